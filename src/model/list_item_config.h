#pragma once
// The tool's fixed knowledge of itself: which screen each screen button opens,
// which data parts the save, download and clear dialogs offer, what each option
// switch is called, the price bands, the extended-accounts flag and the choice
// lists of the combo boxes. Nothing here is a setting: the tables are built
// from fixed texts, the machine model, the INI favourites and, for a few
// lists, snapshots of texts in the store.
#include "model/data_config.h"
#include "model/data_init.h"
#include "model/setting_list.h"
#include "model/variable_catalogue.h"

#include <array>
#include <string>

class CIniFileConfig;

// One screen button; screenId -1 is an empty slot whose button is hidden.
struct ScreenButtonEntry {
    int screenId = 0;
    std::string name;
};

// One line of the data-part check list. partId is the settings-file block id,
// 1000 + n a heading over the parts that start at n, -1 an empty line.
struct SettingMenuTreeEntry {
    int level = 0; // 0 top level, 1 under the heading above
    int partId = 0;
    std::string name;
};

// Option switch optionNo (key `Option` followed by the number); -1 when the
// switch has no entry.
struct OptionCatalogueEntry {
    int optionNo = 0;
    std::string name;
    std::string offText; // wording of value 0
    std::string onText;  // wording of value 1
};

class CListItemConfig : public IStoreCatalogue, public IAccountExtension {
public:
    static constexpr int kTabSlots = 40;
    static constexpr int kScreenButtons = 2 * kTabSlots;
    static constexpr int kTreeLines = 64;
    static constexpr int kOptions = 128;
    static constexpr int kPriceBands = 4;
    static constexpr int kJournalForms = 13;

    // Builds nothing. Registers itself as the store's catalogue; the INI object
    // supplies the favourites and the options the account list is rebuilt for.
    CListItemConfig(CDataConfig& data, const CIniFileConfig& ini);
    ~CListItemConfig() override;
    CListItemConfig(const CListItemConfig&) = delete;
    CListItemConfig& operator=(const CListItemConfig&) = delete;

    // ---- Entry setters ----
    void SetScreenButton(int tab, int slot, int screenId, const std::string& name);
    void ClearScreenTab(int tab);
    void SetSettingMenuEntry(int index, int level, int partId, const std::string& name);
    void ClearSettingMenuTree();
    void SetOptionEntry(int index, int optionNo, const std::string& name,
                        const std::string& offText, const std::string& onText);
    void ClearOptionCatalogue();

    // ---- Catalogue builders ----
    void BuildStaffTab();
    void BuildConverterTab();
    void BuildFavoritesTab();
    void BuildSettingMenuTree();
    void BuildConverterSettingMenuTree();
    void BuildOptionCatalogue();
    void InitPriceBandNames();

    // ---- Catalogue readers ----
    // The caption of a slot; empty for a tab other than 0 and 1 or a slot outside 0..39.
    std::string GetScreenButtonName(int tab, int slot) const;
    // Accounts of a model: 72, 64, 36 or 24 (ＫＸ－Ｒ by the flag), else 0.
    int GetAccountCount(int model) const;
    // The value of price band `index`; 0 outside the bands.
    int GetPriceBandValue(int index) const;
    // Position of the band carrying `value`; -1 when none does.
    int FindPriceBandIndex(int value) const;

    // ---- Choice-list builders: each empties its list(s) first ----
    void BuildAccountList(int model, int twoAction, int cardUnit);
    void BuildAccountFunctionList(int model, int twoAction, int cardUnit);
    void BuildMenuList();
    void BuildMenuGroupList();
    void BuildPaymentMethodList(int model, int twoAction, int cardUnit);
    void BuildColorList();
    void BuildFontSizeList();
    void BuildMagnificationLists(int model);
    void BuildReverseList();
    void BuildReturnPitchList();
    void BuildBitMapList();
    void BuildTicketSizeList(int model);
    void BuildKitchenPrinterList();
    void BuildTimeNumberLists();
    void BuildTotalJournalLists(int model);
    void BuildDigitList();
    void BuildDivisionList();
    void BuildSalesTimeZoneList();
    void BuildConfirmList();
    void BuildIcReaderList(int model);
    void BuildBaudRateList();
    void BuildDataBitList();
    void BuildAccountButtonList();
    void BuildStopBitList();
    void BuildParityList();
    void BuildTransTypeList();
    void BuildTransSpeedList();

    // ---- Choice-list lookups ----
    // A position outside a list gives value 0 and an empty text.
    static void GetListItem(const SettingList& list, int index, int& value, std::string& text);
    // Position of the first item carrying `value`, or `notFound`.
    static int FindValueIndex(const SettingList& list, int value, int notFound);

    void GetAccountListItem(int index, int& value, std::string& text) const;
    int FindAccountListIndex(int value) const;       // 0 when none
    int FindAccountFunctionIndex(int value) const;   // 0 when none
    int FindMenuGroupIndex(int value) const;         // -1 when none
    void GetPaymentMethodItem(int index, int& value, std::string& text) const;
    int FindPaymentMethodIndex(int value) const;     // -1 when none
    // The code of the colour named exactly `text`; -1 when no colour is.
    int FindColorCode(const std::string& text) const;
    int GetYTimesIndex(int code) const;              // 0 when none
    int GetXTimesIndex(int code) const;              // 0 when none
    int FindTicketSizeIndex(int value) const;        // 0 when none
    int FindKitchenPrinterIndex(int value) const;    // -1 when none
    // Detail rows of totals-journal print form 1..13; any other form has none.
    int GetTotalJournalListCount(int form) const;
    void GetTotalJournalListItem(int form, int index, int& value, std::string& text) const;
    // The text of a day class; empty outside the list.
    std::string GetDivisionName(int index) const;

    // ---- Character variables (lists 14 to 27) ----
    void BuildVariableList();
    // Reads the date and time offsets of the store as they are now; needs the
    // hour, minute and count lists built before.
    void BuildVariableFormatLists();
    int GetVariableParamKind(int index, int request) const;
    int GetVariableParamCount(int index, int request) const;
    std::string GetVariableParamLabel(int index, int request) const;
    void GetVariableParamItem(int index, int request, int item, int& value, std::string& text) const;
    std::string GetVariableHelpText(int index) const;
    // Lists 14..27 by number.
    const CVariableCatalogue& Variables() const { return m_variables; }

    // ---- IStoreCatalogue, IAccountExtension ----
    int ScreenOfChangedSlot(int index) const override;
    void SetAccountExtended(bool on) override;
    void RebuildAccountList() override;
    const CListItemConfig* Lists() const override { return this; }
    bool IsAccountExtended() const override { return m_accountExtended != 0; }

    // ---- Tables, read directly by index ----
    // Entry tab * 40 + slot; the store's changed check reads the first 41 as one run.
    std::array<ScreenButtonEntry, kScreenButtons> m_screenButtons{};
    std::array<SettingMenuTreeEntry, kTreeLines> m_settingMenuTree{};
    // Entry i describes option i + 1.
    std::array<OptionCatalogueEntry, kOptions> m_optionCatalogue{};
    std::array<int, kPriceBands> m_priceBandValues{};
    std::array<std::string, kPriceBands> m_priceBandNames{};

private:
    CVariableCatalogue m_variables;

public:

    // ---- The choice lists, in list-number order ----
    SettingList AccountItems;         // 0
    SettingList AccountFunctionItems; // 1
    SettingList MenuItems;            // 2
    SettingList MenuGroupItems;       // 3
    SettingList PaymentMethodItems;   // 4
    SettingList ColorItems;           // 5
    SettingList FontSizeItems;        // 6
    SettingList YTimesItems;          // 7
    SettingList XTimesItems;          // 8
    SettingList ReverseItems;         // 9
    SettingList ReturnPitchItems;     // 10
    SettingList BitMapItems;          // 11
    SettingList TicketSizeItems;      // 12
    SettingList KitchenPrinterItems;  // 13
    const SettingList& VariableItems = m_variables.VariableItems(); // 14; 15..27 in Variables()
    SettingList HourItems;            // 28
    SettingList MinuteItems;          // 29
    SettingList CountItems;           // 30
    SettingList JournalFormItems;     // 31
    std::array<SettingList, kJournalForms> JournalDetailItems; // 32..44: forms 1..13
    SettingList DigitItems;           // 45
    SettingList DivisionItems;        // 46
    SettingList SalesTimeZoneItems;   // 47
    SettingList ConfirmItems;         // 48
    SettingList IcReaderItems;        // 49
    SettingList BaudRateItems;        // 50
    SettingList DataBitItems;         // 51
    SettingList AccountButtonItems;   // 52
    SettingList StopBitItems;         // 53
    SettingList ParityItems;          // 54
    SettingList TransTypeItems;       // 55
    SettingList TransSpeedItems;      // 56

private:
    CDataConfig& m_data;
    const CIniFileConfig& m_ini;
    // 1 while the extended accounts of ＫＸ－Ｒ are in use; only the store's
    // ApplyAccountExUse (through SetAccountExtended) changes it.
    int m_accountExtended = 0;
};
