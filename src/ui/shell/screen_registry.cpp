/*
 * Maps setting-screen numbers to factories that build their dialogs. A single registry, made on
 * the first call to Instance, fills itself with one factory per existing screen. Create looks a
 * number up and returns a new dialog or null. Register replaces or removes a factory and hands
 * back the previous one. Only numbers 1 to 21, 23 to 37 and 101 are accepted anywhere, so other
 * numbers are never stored or built.
 */
#include "ui/shell/screen_registry.h"

#include "ui/framework/dialog_base.h"
#include "ui/screens/c01_term_shop.h"
#include "ui/screens/c02_option.h"
#include "ui/screens/c03_sales_mode.h"
#include "ui/screens/c05_soft_key.h"
#include "ui/screens/c06_menu.h"
#include "ui/screens/c08_menu_copy.h"
#include "ui/screens/c10_sales_time_zone.h"
#include "ui/screens/c11_total_journal.h"
#include "ui/screens/c12_total_time_zone.h"
#include "ui/screens/c13_result_report.h"
#include "ui/screens/c14_change_reserve.h"
#include "ui/screens/c15_receipt.h"
#include "ui/screens/c16_coupon_ticket.h"
#include "ui/screens/c17_multi_ticket.h"
#include "ui/screens/c18_account_bulk.h"
#include "ui/screens/c19_name.h"
#include "ui/screens/c20_issue_no.h"
#include "ui/screens/c21_prize_ticket.h"
#include "ui/screens/c23_00_special_char.h"
#include "ui/screens/c24_week_calender.h"
#include "ui/screens/c25_limit_count.h"
#include "ui/screens/c26_sales_promotion.h"
#include "ui/screens/c27_money_type.h"
#include "ui/screens/c28_network.h"
#include "ui/screens/c29_kitchen_printer.h"
#include "ui/screens/c30_sold_out_terminal.h"
#include "ui/screens/c31_parent_child.h"
#include "ui/screens/c32_roll_paper.h"
#include "ui/screens/c33_pcard.h"
#include "ui/screens/c34_id_card.h"
#include "ui/screens/c35_ic_card.h"
#include "ui/screens/c36_char_valiable_param.h"
#include "ui/screens/c37_ftp.h"
#include "ui/screens/ca01_gateway_board_setting.h"

#include <initializer_list>
#include <utility>

namespace {

struct ScreenEntry {
    int number;
    std::unique_ptr<CDialogBase> (*make)(int number);
};

} // namespace

CScreenRegistry& CScreenRegistry::Instance() {
    // A function-local static, so the table is built once, on the first call.
    static CScreenRegistry registry;
    return registry;
}

// 34 of the 37 valid numbers get a factory here. 4, 7 and 9 are valid but stay empty, so Create
// returns null for them.
CScreenRegistry::CScreenRegistry() {
    // One row per setting screen that exists.
    const std::initializer_list<ScreenEntry> screens = {
        {1, &MakeScreen<C01_Term_Shop>},
        {2, &MakeScreen<C02_Option>},
        {3, &MakeScreen<C03_SalesMode>},
        {5, &MakeScreen<C05_SoftKey>},
        {6, &MakeScreen<C06_Menu>},
        {8, &MakeScreen<C08_MenuCopy>},
        {10, &MakeScreen<C10_SalesTimeZone>},
        {11, &MakeScreen<C11_TotalJournal>},
        {12, &MakeScreen<C12_TotalTimeZone>},
        {13, &MakeScreen<C13_ResultReport>},
        {14, &MakeScreen<C14_ChangeReserve>},
        {15, &MakeScreen<C15_Receipt>},
        {16, &MakeScreen<C16_CouponTicket>},
        {17, &MakeScreen<C17_MultiTicket>},
        {18, &MakeScreen<C18_AccountBulk>},
        {19, &MakeScreen<C19_Name>},
        {20, &MakeScreen<C20_IssueNo>},
        {21, &MakeScreen<C21_PrizeTicket>},
        {23, &MakeScreen<C23_00SpecialChar>},
        {24, &MakeScreen<C24_Week_Calender>},
        {25, &MakeScreen<C25_LimitCount>},
        {26, &MakeScreen<C26_SalesPromotion>},
        {27, &MakeScreen<C27_MoneyType>},
        {28, &MakeScreen<C28_Network>},
        {29, &MakeScreen<C29_KitchenPrinter>},
        {30, &MakeScreen<C30_SoldOutTerminal>},
        {31, &MakeScreen<C31_Parent_Child>},
        {32, &MakeScreen<C32_RollPaper>},
        {33, &MakeScreen<C33_PCard>},
        {34, &MakeScreen<C34_IdCard>},
        {35, &MakeScreen<C35_IcCard>},
        {36, &MakeScreen<C36_CharValiableParam>},
        {37, &MakeScreen<C37_Ftp>},
        {101, &MakeScreen<CA01_GatewayBoard_Setting>},
    };
    for (const ScreenEntry& entry : screens) Register(entry.number, entry.make);
}

bool CScreenRegistry::IsScreenNumber(int number) {
    // Example: 22 and 38 fail, 37 and 101 pass, and 0 and negatives fail.
    return (number >= 1 && number <= 21) || (number >= 23 && number <= 37) || number == 101;
}

ScreenFactory CScreenRegistry::Register(int number, ScreenFactory factory) {
    if (!IsScreenNumber(number)) return {};
    ScreenFactory before;
    // The old entry is erased before the new one is added, because emplace leaves an existing key
    // unchanged.
    if (auto it = m_factories.find(number); it != m_factories.end()) {
        before = std::move(it->second);
        m_factories.erase(it);
    }
    // An empty factory only removes the number; in both cases the removed factory is returned. An
    // invalid number returns an empty factory and changes nothing.
    if (factory) m_factories.emplace(number, std::move(factory));
    return before;
}

std::unique_ptr<CDialogBase> CScreenRegistry::Create(int number) const {
    if (!IsScreenNumber(number)) return nullptr;
    const auto it = m_factories.find(number);
    // The factory receives the number it was registered under. A valid number with no factory also
    // yields null.
    return it == m_factories.end() ? nullptr : it->second(number);
}
