// The entry points of the factory defaults: the whole configuration, one
// screen, and the model's choice lists.
#include "model/data_init.h"

#include "model/data_config.h"
#include "model/ini_file_config.h"
#include "model/list_item_config.h"

#include <array>

namespace {

// Every screen initializer gets the same three arguments and uses only the ones it needs.
struct ScreenArgs {
    int model;
    int twoAction;
    int cardUnit;
};

using ScreenInit = void (*)(CDataInit&, const ScreenArgs&);

// The screen number counts from 1.
struct ScreenEntry {
    int screen;
    ScreenInit init;
};

// The table covers screens 1 to 101.
constexpr int kScreens = 101;

// Screens with factory values; every other number from 1 to 101 (the copy
// screens 8 and 9, the tax rate 22 written by screen 3, 38 to 100) has none.
constexpr ScreenEntry kScreenInits[] = {
    {1, [](CDataInit& d, const ScreenArgs&) { d.InitTermShop(); }},
    {2, [](CDataInit& d, const ScreenArgs& a) { d.InitOption(a.model); }},
    {3, [](CDataInit& d, const ScreenArgs&) { d.InitSalesMode(); }},
    {4, [](CDataInit& d,
           const ScreenArgs& a) { d.InitAccountLayout(a.model, a.twoAction, a.cardUnit); }},
    {5, [](CDataInit& d, const ScreenArgs& a) { d.InitSoftKey(a.model); }},
    {6, [](CDataInit& d, const ScreenArgs& a) { d.InitMenu(a.model); }},
    {7, [](CDataInit& d, const ScreenArgs& a) { d.InitAccount(a.model); }},
    {10, [](CDataInit& d, const ScreenArgs&) { d.InitSalesTimeZone(); }},
    {11, [](CDataInit& d, const ScreenArgs&) { d.InitTotalJournal(); }},
    {12, [](CDataInit& d, const ScreenArgs&) { d.InitTotalTimeZone(); }},
    {13, [](CDataInit& d, const ScreenArgs&) { d.InitResultReport(); }},
    {14, [](CDataInit& d, const ScreenArgs&) { d.InitChangeReserve(); }},
    {15, [](CDataInit& d, const ScreenArgs&) { d.InitReceipt(); }},
    {16, [](CDataInit& d, const ScreenArgs& a) { d.InitCouponTicket(a.model); }},
    {17, [](CDataInit& d, const ScreenArgs&) { d.InitMultiTicket(); }},
    {18, [](CDataInit& d, const ScreenArgs& a) { d.InitAccountBulk(a.model); }},
    {19, [](CDataInit& d, const ScreenArgs&) { d.InitName(); }},
    {20, [](CDataInit& d, const ScreenArgs&) { d.InitIssueNo(); }},
    {21, [](CDataInit& d, const ScreenArgs&) { d.InitPrizeTicket(); }},
    {23, [](CDataInit& d, const ScreenArgs&) { d.InitSpecialChar(); }},
    {24,
     [](CDataInit& d, const ScreenArgs&) {
         // Same order as in InitAll: week, then calendar.
         d.InitWeek();
         d.InitCalendar();
     }},
    {25, [](CDataInit& d, const ScreenArgs&) { d.InitLimitCount(); }},
    {26, [](CDataInit& d, const ScreenArgs&) { d.InitSalesPromotion(); }},
    {27, [](CDataInit& d, const ScreenArgs& a) { d.InitMoneyType(a.model); }},
    {28, [](CDataInit& d, const ScreenArgs&) { d.InitNetwork(); }},
    {29, [](CDataInit& d, const ScreenArgs&) { d.InitKitchenPrinter(); }},
    {30, [](CDataInit& d, const ScreenArgs&) { d.InitSoldOutTerminal(); }},
    {31, [](CDataInit& d, const ScreenArgs&) { d.InitParentChild(); }},
    {32, [](CDataInit& d, const ScreenArgs&) { d.InitRollPaper(); }},
    {33, [](CDataInit& d, const ScreenArgs&) { d.InitPCard(); }},
    {34, [](CDataInit& d, const ScreenArgs&) { d.InitIdCard(); }},
    {35, [](CDataInit& d, const ScreenArgs& a) { d.InitIcCard(a.model); }},
    {36, [](CDataInit& d, const ScreenArgs&) { d.InitCharValiableParam(); }},
    {37, [](CDataInit& d, const ScreenArgs&) { d.InitFtp(); }},
    {101, [](CDataInit& d, const ScreenArgs&) { d.InitGatewayBoard(); }},
};

// Entry n - 1 serves screen n.
constexpr std::array<ScreenInit, kScreens> MakeScreenTable() {
    // Value-initialized to null pointers, so a screen without an entry keeps null and InitScreen
    // skips it. If a screen appeared twice, the later entry would win.
    std::array<ScreenInit, kScreens> table{};
    for (const ScreenEntry& e : kScreenInits)
        table[static_cast<std::size_t>(e.screen - 1)] = e.init;
    return table;
}

// Built at compile time, so a screen number outside 1 to 101 in kScreenInits fails the build.
constexpr std::array<ScreenInit, kScreens> kScreenTable = MakeScreenTable();

} // namespace

// Both the account and list pointers are set from the same lists object.
CDataInit::CDataInit(CDataConfig& data, CListItemConfig& lists, const CIniFileConfig& ini)
    : m_data(data), m_accounts(&lists), m_lists(&lists), m_ini(&ini) {}

void CDataInit::InitAll(int model, int twoAction, int cardUnit) {
    // The store is emptied first, so every default is written into an empty store.
    m_data.ClearValues();

    // Model 4 takes the gateway path only. It builds the converter tab and menu tree, then gateway
    // ranges, board and lists, and returns without the terminal screens or InitListItems.
    if (model == 4) {
        if (m_lists) {
            m_lists->BuildConverterTab();
            m_lists->BuildConverterSettingMenuTree();
        }
        InitGatewayRanges();
        InitGatewayBoard();
        InitGatewayLists();
        return;
    }

    // The tab, menu tree and catalogue builders run only when lists are set.
    if (m_lists) {
        m_lists->BuildStaffTab();
        m_lists->BuildFavoritesTab();
        m_lists->BuildSettingMenuTree();
        m_lists->BuildOptionCatalogue();
    }
    // The text rows size the records of the terminal and name screens, and the
    // receipt cells take their magnification positions from the lists.
    InitRanges(model, twoAction, cardUnit);
    // The magnification lists are built here for the receipt defaults and again in InitListItems.
    if (m_lists)
        m_lists->BuildMagnificationLists(model);

    InitTermShop();
    InitOption(model); // before the layout: it switches the extended accounts off
    InitSalesMode();
    InitAccountLayout(model, twoAction, cardUnit);
    InitSoftKey(model);
    InitMenu(model);
    InitAccount(model);
    InitSalesTimeZone();
    InitTotalJournal();
    InitTotalTimeZone();
    InitResultReport();
    InitChangeReserve();
    InitReceipt();
    InitCouponTicket(model);
    InitMultiTicket();
    InitAccountBulk(model);
    InitName();
    InitIssueNo();
    InitPrizeTicket();
    // Runs out of screen-number order, with screen 36 ahead of the special characters of screen
    // 23.
    InitCharValiableParam();
    InitSpecialChar();
    InitWeek();
    InitCalendar();
    InitLimitCount();
    InitSalesPromotion();
    InitMoneyType(model);
    InitNetwork();
    InitKitchenPrinter();
    InitSoldOutTerminal();
    InitParentChild();
    InitRollPaper();
    InitPCard();
    InitIdCard();
    InitIcCard(model);
    InitFtp();

    // The lists are built last, after every default value is in the store.
    InitListItems(model, twoAction, cardUnit);
}

// An out-of-range screen, or one without an entry, does nothing. The store is not cleared and no
// list is rebuilt, so values of other screens stay as they were.
void CDataInit::InitScreen(int model, int twoAction, int cardUnit, int screen) {
    if (screen < 1 || screen > kScreens)
        return;
    if (const ScreenInit init = kScreenTable[static_cast<std::size_t>(screen - 1)])
        init(*this, ScreenArgs{model, twoAction, cardUnit});
}

// Does nothing when no lists are set.
void CDataInit::InitListItems(int model, int twoAction, int cardUnit) {
    if (!m_lists)
        return;
    CListItemConfig& l = *m_lists;
    // Each builder empties its list first, so a second call replaces every list.
    l.BuildAccountFunctionList(model, twoAction, cardUnit);
    l.BuildAccountList(model, twoAction, cardUnit);
    l.BuildMenuList();
    l.BuildMenuGroupList();
    l.BuildPaymentMethodList(model, twoAction, cardUnit);
    l.BuildColorList();
    l.BuildFontSizeList();
    l.BuildMagnificationLists(model); // vertical and horizontal
    l.BuildReverseList();
    l.BuildReturnPitchList();
    l.BuildBitMapList();
    l.BuildTicketSizeList(model);
    l.BuildKitchenPrinterList();
    l.BuildTimeNumberLists();
    l.BuildVariableList();
    l.BuildVariableFormatLists(); // reads the hour, minute and count lists
    l.BuildTotalJournalLists(model);
    l.BuildDigitList();
    l.BuildDivisionList();
    l.BuildSalesTimeZoneList();
    l.InitPriceBandNames();
    l.BuildConfirmList();
    l.BuildIcReaderList(model);
}

// In the shown code, only the model 4 path of InitAll calls this.
void CDataInit::InitGatewayLists() {
    if (!m_lists)
        return;
    CListItemConfig& l = *m_lists;
    l.BuildBaudRateList();
    l.BuildDataBitList();
    l.BuildAccountButtonList();
    l.BuildStopBitList();
    l.BuildParityList();
    l.BuildTransTypeList();
    l.BuildTransSpeedList();
}
