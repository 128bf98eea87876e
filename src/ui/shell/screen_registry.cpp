#include "ui/shell/screen_registry.h"

#include "ui/framework/dialog_base.h"
#include "ui/screens/c01_term_shop.h"
#include "ui/screens/c06_menu.h"
#include "ui/screens/c08_menu_copy.h"
#include "ui/screens/c15_receipt.h"
#include "ui/screens/c16_coupon_ticket.h"
#include "ui/screens/c17_multi_ticket.h"
#include "ui/screens/c19_name.h"
#include "ui/screens/c23_00_special_char.h"
#include "ui/screens/c24_week_calender.h"
#include "ui/screens/c32_roll_paper.h"

#include <initializer_list>
#include <utility>

namespace {

struct ScreenEntry {
    int number;
    std::unique_ptr<CDialogBase> (*make)(int number);
};

} // namespace

CScreenRegistry& CScreenRegistry::Instance() {
    static CScreenRegistry registry;
    return registry;
}

CScreenRegistry::CScreenRegistry() {
    // One row per setting screen that exists.
    const std::initializer_list<ScreenEntry> screens = {
        {1, &MakeScreen<C01_Term_Shop>},
        {6, &MakeScreen<C06_Menu>},
        {8, &MakeScreen<C08_MenuCopy>},
        {15, &MakeScreen<C15_Receipt>},
        {16, &MakeScreen<C16_CouponTicket>},
        {17, &MakeScreen<C17_MultiTicket>},
        {19, &MakeScreen<C19_Name>},
        {23, &MakeScreen<C23_00SpecialChar>},
        {24, &MakeScreen<C24_Week_Calender>},
        {32, &MakeScreen<C32_RollPaper>},
    };
    for (const ScreenEntry& entry : screens) Register(entry.number, entry.make);
}

bool CScreenRegistry::IsScreenNumber(int number) {
    return (number >= 1 && number <= 21) || (number >= 23 && number <= 37) || number == 101;
}

ScreenFactory CScreenRegistry::Register(int number, ScreenFactory factory) {
    if (!IsScreenNumber(number)) return {};
    ScreenFactory before;
    if (auto it = m_factories.find(number); it != m_factories.end()) {
        before = std::move(it->second);
        m_factories.erase(it);
    }
    if (factory) m_factories.emplace(number, std::move(factory));
    return before;
}

std::unique_ptr<CDialogBase> CScreenRegistry::Create(int number) const {
    if (!IsScreenNumber(number)) return nullptr;
    const auto it = m_factories.find(number);
    return it == m_factories.end() ? nullptr : it->second(number);
}
