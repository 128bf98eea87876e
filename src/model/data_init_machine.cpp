// Factory values of the terminal, options, sales mode, account layout, soft
// keys, menus and accounts.
#include "model/data_init.h"

#include "model/data_config.h"
#include "model/data_init_util.h"
#include "model/ini_file_config.h"
#include "model/keys.h"
#include "model/list_item_config.h"

#include <vector>

using namespace data_init;

namespace {

constexpr int kMenus = 300;
constexpr int kDayClasses = 4;
constexpr int kTimeDivisions = 3;
constexpr int kMenuDivisions = 4; // all day, then the three time divisions
constexpr int kMenuLevels = 4;    // standard, then the actions A1 to A3
constexpr int kOptions = 128;
constexpr int kChangeButton = 105; // "おつり" in the account list

// Accounts of a model in the layout and the account keys. ＫＸ－Ｒ writes 36
// whatever the extended-accounts flag: the layout then blanks 25 to 36.
int AccountsOfModel(int model) {
    switch (model) {
    case 1:
        return 72;
    case 2:
        return 64;
    case 3:
        return 36;
    default:
        return 0;
    }
}

constexpr const char* kShopTexts[] = {key::ShopName, key::ShopAddress, key::ShopData1,
                                      key::ShopData2};

constexpr int kOptionsOn[] = {1, 2, 3, 15, 25, 26, 27, 35, 36};

struct SoftKeyRow {
    int softKey;
    int bulkCount;
};
// Soft keys 1 to 8.
constexpr SoftKeyRow kSoftKeys[] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {0, 1}, {0, 1}, {0, 1}, {4, 1}};

// What one menu key holds.
enum class MenuValue { Zero, One, TicketSize, NameCells, TextCells };

struct MenuRow {
    const char* key;
    int first; // index range appended after the menu number; 0 for none
    int last;
    MenuValue value;
};

constexpr int kMenuNameCells = 27;
constexpr int kMenuTextCells = 500;

// One menu's keys in the order written.
constexpr MenuRow kMenuRows[] = {
    {key::MenuName, 0, 0, MenuValue::NameCells},
    {key::MenuGroup, 0, 0, MenuValue::Zero},
    {key::MenuCustmCount, 0, 0, MenuValue::One},
    {key::MenuPadCount, 0, 0, MenuValue::One},
    {key::MenuSalesType, 1, 3, MenuValue::Zero},
    {key::MenuSalesPrice, 1, 4, MenuValue::Zero},
    {key::MenuPrintPrice, 1, 4, MenuValue::Zero},
    {key::MenuHostMenuNo, 0, 0, MenuValue::Zero},
    {key::MenuKdColor, 0, 0, MenuValue::Zero},
    {key::MenuTaxKind, 0, 0, MenuValue::Zero},
    {key::MenuChar, 0, 0, MenuValue::TextCells},
    {key::MenuCharCount, 0, 0, MenuValue::One},
    {key::MenuTicketSize, 0, 0, MenuValue::TicketSize},
    {key::MenuTicketFormat, 0, 0, MenuValue::Zero},
    {key::MenuRollPaper, 0, 0, MenuValue::Zero},
    {key::MenuPerforations, 1, 5, MenuValue::Zero},
    {key::MenuBitMap, 1, 1, MenuValue::Zero},
    {key::MenuBitMapYTimes, 1, 1, MenuValue::Zero},
    {key::MenuBitMapXTimes, 1, 1, MenuValue::Zero},
    {key::MenuBitMap, 2, 2, MenuValue::Zero},
    {key::MenuBitMapYTimes, 2, 2, MenuValue::Zero},
    {key::MenuBitMapXTimes, 2, 2, MenuValue::Zero},
    {key::MenuKitchenPrinter, 0, 0, MenuValue::Zero},
    {key::MenuKitchenPrinterLst, 0, 0, MenuValue::Zero},
    {key::MenuSetMenu, 1, 5, MenuValue::Zero},
};

} // namespace

void CDataInit::InitTermShop() {
    WriteInt(m_data, key::TermNo, 1);
    // Sized by the text rows: without them each record has no cells.
    for (const char* k : kShopTexts)
        WriteTextInCells(m_data, k, {});
    WriteInt(m_data, key::ShopCode, 1);
}

void CDataInit::InitOption(int model) {
    for (int n = 1; n <= kOptions; ++n)
        WriteIntAt(m_data, key::Option, n, 0);
    for (int n : kOptionsOn)
        WriteIntAt(m_data, key::Option, n, 1);
    // Option 40 is now off, so the extended accounts of ＫＸ－Ｒ are too. The
    // model argument decides, so flag, account list and option always agree.
    if (model == 3 && m_data.GetInt(key::AccountExUse) != 0)
        m_data.ApplyAccountExUse(0);
}

void CDataInit::InitSalesMode() {
    // 2-action and card payment follow the INI settings, not the caller's arguments.
    WriteInt(m_data, key::SalePatern, 1);
    WriteInt(m_data, key::_2Action, m_ini ? m_ini->m_2Action : 0);
    WriteInt(m_data, key::AccountWiteTime, 30);
    WriteInt(m_data, key::ChangeWaitTime, 10);
    WriteInt(m_data, key::ReducedTax, 8);
    WriteInt(m_data, key::TAX, 1000);
    WriteInt(m_data, key::CardUnit, m_ini ? m_ini->m_cardUnit : 0);
}

void CDataInit::InitAccountLayout(int model, int twoAction, int cardUnit) {
    // The layout below has no extended accounts; on ＫＸ－Ｒ the flag follows,
    // so that it, the account list and AccountExUse agree.
    if (model == 3 && m_accounts && m_accounts->IsAccountExtended())
        m_data.ApplyAccountExUse(0);
    if (m_lists)
        m_lists->BuildAccountList(model, twoAction, cardUnit);

    const int accounts = AccountsOfModel(model);
    WriteInt(m_data, key::AccountExUse, 0);
    for (int p = 1; p <= accounts; ++p)
        WriteIntAt(m_data, key::AccountLayOut, p, p);
    if (model == 3)
        for (int p = 25; p <= 36; ++p)
            WriteIntAt(m_data, key::AccountLayOut, p, 0);
    if (model == 1) {
        // Position 73 is the change button: its place in the account list.
        const IStoreCatalogue* catalogue = m_data.GetCatalogue();
        const CListItemConfig* lists = m_lists ? m_lists : catalogue ? catalogue->Lists() : nullptr;
        WriteIntAt(m_data, key::AccountLayOut, 73,
                   lists ? lists->FindAccountListIndex(kChangeButton) : 0);
    }
    WriteInt(m_data, key::AccountPanel, 0);
}

void CDataInit::InitSoftKey(int /*model*/) {
    int k = 1;
    for (const SoftKeyRow& row : kSoftKeys) {
        WriteIntAt(m_data, key::SoftKey, k, row.softKey);
        WriteIntAt(m_data, key::BulkCount, k, row.bulkCount);
        ++k;
    }
}

void CDataInit::InitMenu(int model) {
    const std::vector<TYPE_MENU_CHAR> nameCells = DefaultCells(kMenuNameCells);
    const std::vector<TYPE_MENU_CHAR> textCells = DefaultCells(kMenuTextCells);
    const int ticketSize = model == 1 ? 1 : 0;
    for (int menu = 1; menu <= kMenus; ++menu) {
        for (const MenuRow& row : kMenuRows) {
            const std::string k = key::MenuKey(row.key, menu);
            int value = 0;
            switch (row.value) {
            case MenuValue::NameCells:
                WriteCells(m_data, k, nameCells);
                continue;
            case MenuValue::TextCells:
                WriteCells(m_data, k, textCells);
                continue;
            case MenuValue::Zero:
                value = 0;
                break;
            case MenuValue::One:
                value = 1;
                break;
            case MenuValue::TicketSize:
                value = ticketSize;
                break;
            }
            if (row.first == 0)
                WriteInt(m_data, k, value);
            else
                for (int i = row.first; i <= row.last; ++i)
                    WriteIntAt(m_data, k, i, value);
        }
    }
}

void CDataInit::InitAccount(int model) {
    const int accounts = AccountsOfModel(model);
    for (int c = 1; c <= kDayClasses; ++c) {
        for (int a = 1; a <= accounts; ++a) {
            for (int z = 1; z <= kTimeDivisions; ++z)
                WriteInt(m_data, key::AccountTimeZoneKey(c, a, z), 0);
            for (int d = 1; d <= kMenuDivisions; ++d)
                for (int level = 1; level <= kMenuLevels; ++level)
                    WriteInt(m_data, key::AccountMenuKey(c, a, level, d), 0);
        }
    }
}
