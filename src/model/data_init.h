#pragma once
// Writes the factory configuration of a machine model into the settings store.
// Each group of initialisers lives in its own source file (data_init_*.cpp).

class CDataConfig;
class CIniFileConfig;
class CListItemConfig;

// The catalogue's extended-accounts flag (36 instead of 24 accounts on ＫＸ－Ｒ).
class IAccountExtension {
public:
    virtual ~IAccountExtension() = default;
    virtual bool IsAccountExtended() const = 0;
};

class CDataInit {
public:
    // `accounts` may be null: the accounts then count as not extended.
    explicit CDataInit(CDataConfig& data, const IAccountExtension* accounts = nullptr)
        : m_data(data), m_accounts(accounts) {}
    // The full form used by the application: the catalogue rebuilds its
    // model-dependent parts and the INI object gives the model, 2-action and
    // card payment the sales-mode and option defaults follow.
    CDataInit(CDataConfig& data, CListItemConfig& lists, const CIniFileConfig& ini);
    virtual ~CDataInit() = default;

    // ---- Whole configuration ----
    void InitAll(int model, int twoAction, int cardUnit);
    // Factory values of one screen (1..101); other numbers change nothing.
    void InitScreen(int model, int twoAction, int cardUnit, int screen);
    void InitListItems(int model, int twoAction, int cardUnit);
    void InitGatewayLists();
    void InitIdNega();

    // ---- Screen initialisers ----
    void InitTermShop();
    void InitOption(int model);
    void InitSalesMode();
    void InitAccountLayout(int model, int twoAction, int cardUnit);
    void InitSoftKey(int model);
    void InitMenu(int model);
    void InitAccount(int model);
    void InitSalesTimeZone();
    void InitTotalJournal();
    void InitTotalTimeZone();
    void InitResultReport();
    void InitChangeReserve();
    void InitReceipt();
    void InitCouponTicket(int model);
    void InitMultiTicket();
    void InitAccountBulk(int model);
    void InitName();
    void InitIssueNo();
    void InitPrizeTicket();
    void InitSpecialChar();
    void InitWeek();
    void InitCalendar();
    void InitLimitCount();
    void InitSalesPromotion();
    void InitMoneyType(int model);
    void InitNetwork();
    void InitKitchenPrinter();
    void InitSoldOutTerminal();
    void InitParentChild();
    void InitRollPaper();
    void InitPCard();
    void InitIdCard();
    void InitIcCard(int model);
    void InitCharValiableParam();
    void InitFtp();
    void InitGatewayBoard();

    // ---- Range rows ----
    // Replaces the range table by the rows of models 0 to 3. Only the model
    // changes a row (`AccountNo`, `MoneyMAX`); the account maximum on ＫＸ－Ｒ
    // follows the extended-accounts flag as it stands now.
    void InitRanges(int model, int twoAction, int cardUnit);
    // Replaces the range table by the rows of the converter board.
    void InitGatewayRanges();

private:
    CDataConfig& m_data;
    const IAccountExtension* m_accounts;
    CListItemConfig* m_lists = nullptr;
    const CIniFileConfig* m_ini = nullptr;
};
