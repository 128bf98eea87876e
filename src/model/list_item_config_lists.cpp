// The choice lists of the combo boxes, the character cells and the settings
// blocks, and the lookups between a list position and a list value.
#include "model/list_item_config.h"

#include "model/common.h"
#include "model/keys.h"
#include "platform/cp932.h"
#include "platform/lcmap.h"

#include <cstdio>
#include <string_view>

namespace {

// Pairs a list value with its caption. The caption is stored as UTF-8 and turned into the store's
// encoding only when the table is first converted.
struct Item {
    int value;
    std::string_view text; // UTF-8
};

// Copies the table in order, so list position i is table row i. Each caption passes through the
// `_sj` conversion; the values are copied unchanged.
SettingList Convert(const Item* items, std::size_t n) {
    SettingList out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        out.push_back({items[i].value, operator""_sj(items[i].text.data(), items[i].text.size())});
    return out;
}

// A fixed table in CP932, converted on first use.
template <const auto& Items>
const SettingList& Fixed() {
    // A function-local static, so each table is converted once per run and then shared. Every
    // builder assigns a copy, which means editing a built list never changes the cached table.
    static const SettingList list = Convert(std::data(Items), std::size(Items));
    return list;
}

// The 32-byte buffer is enough for any int with these formats. For example, `Format("%02d", 5)`
// gives "05" and `Format("%dmm", 120)` gives "120mm".
std::string Format(const char* format, int value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

// `prefix` followed by i in full-width digits for i = first..last.
SettingList Numbered(std::string_view prefixUtf8, int first, int last) {
    // The prefix is converted once, and each number is appended in full-width form. For example,
    // `Numbered("Ｐ", 1, 4)` gives values 1..4 with captions "Ｐ１" to "Ｐ４". If first > last, the
    // list is empty.
    const std::string prefix = operator""_sj(prefixUtf8.data(), prefixUtf8.size());
    SettingList out;
    for (int i = first; i <= last; ++i) out.push_back({i, prefix + CCommon::MapNumber(i, LCMAP_FULLWIDTH)});
    return out;
}

// Appends in place and keeps the order of `items`. The builders use it to put fixed or numbered
// tails after a head list.
SettingList& Append(SettingList& list, const SettingList& items) {
    list.insert(list.end(), items.begin(), items.end());
    return list;
}

// These come after the numbered accounts, so the 100+ values never clash with account numbers,
// which reach at most 72.
constexpr Item kSpecialAccounts[] = {
    {100, "標準"},
    {101, "アクション１"},
    {102, "アクション２"},
    {103, "アクション３"},
    {104, "領収書"},
    {105, "おつり"},
    {106, "回数券"},
    {110, "ｶｰﾄﾞ入金"},
    {111, "ｶｰﾄﾞ追加"},
    {112, "ｶｰﾄﾞ入金口座1"},
    {113, "ｶｰﾄﾞ入金口座2"},
    {114, "ｶｰﾄﾞ入金口座3"},
    {115, "ｶｰﾄﾞ販売口座1"},
    {116, "ｶｰﾄﾞ販売口座2"},
    {120, "残高照会"},
    {121, "確定"},
    {122, "ICカード1"},
    {123, "ICカード2"},
    {124, "ICカード3"},
};
// Always the first row of the account list, so a lookup that finds nothing (index 0) lands on it.
constexpr Item kUnusedAccount[] = {{255, "未使用"}};

// Value 0 "なし" sits at index 0, which is also where `FindAccountFunctionIndex` falls back when a
// value is unknown.
constexpr Item kAccountFunctions[] = {
    {0, "なし"},
    {110, "まとめ買い"},
    {111, "両替"},
    {112, "領収書"},
    {113, "おつり"},
    {114, "回数券"},
    {115, "パネル選択"},
    {120, "カード入金"},
    {121, "カード追加"},
    {130, "残高照会"},
    {131, "確定"},
    {132, "ＩＣカード１"},
    {133, "ＩＣカード２"},
    {134, "ＩＣカード３"},
};

// Value 5 has no method.
constexpr Item kPaymentMethods[] = {
    {0, "未設定"},
    {1, "Ｐカード"},
    {2, "Ｐカード＋現金"},
    {3, "ＩＤ即決済"},
    {4, "ＩＤ後決済"},
    {6, "ＩＣカード１"},
    {7, "ＩＣカード２"},
    {8, "ＩＣカード３"},
};

// `FindColorCode` matches these captions by exact text after conversion and returns the value, not
// the position.
constexpr Item kColors[] = {
    {0, "指定なし"}, {1, "赤"}, {2, "青"}, {3, "黄"}, {4, "緑"}, {5, "橙"}, {6, "紫"},
};

constexpr Item kFontSizes[] = {{0, "１６ドット"}, {1, "２４ドット"}};

// The value is the cell code's 3-bit magnification.
constexpr Item kMagnifications[] = {
    {0, "１．０倍"}, {1, "１．５倍"}, {2, "２．０倍"}, {3, "２．５倍"},
    {4, "３．０倍"}, {5, "３．５倍"}, {6, "４．０倍"},
};
// ＫＸ－Ｒ prints whole magnifications only.
constexpr Item kMagnificationsR[] = {{0, "１．０倍"}, {2, "２．０倍"}};

constexpr Item kReverse[] = {{0, "反転しない"}, {1, "反転する"}};

constexpr Item kReturnPitches[] = {
    {0, "なし"}, {2, "２ﾄﾞｯﾄ"}, {4, "４ﾄﾞｯﾄ"}, {6, "６ﾄﾞｯﾄ"}, {8, "８ﾄﾞｯﾄ"},
};

// Shared head row for the bitmap and kitchen-printer lists. Because of it, value n of those lists
// sits at index n.
constexpr Item kNone[] = {{0, "なし"}};

// Used as the whole ticket-size list for model 3, instead of the 6 mm range the other models get.
constexpr Item kTicketSizesR[] = {
    {38, "38mm"}, {42, "42mm"}, {48, "48mm"}, {54, "54mm"}, {60, "60mm"},
};

// The value is the form number 1..13, and form n's detail rows live in `JournalDetailItems[n -
// 1]`.
constexpr Item kJournalFormNames[] = {
    {1, "共通設定"},
    {2, "総計情報"},
    {3, "メニュー別"},
    {4, "売れ筋（売上枚数）"},
    {5, "売れ筋（売上金額）"},
    {6, "メニューグループ別"},
    {7, "口座別"},
    {8, "オプション・簡易メニューグループ別集計"},
    {9, "オプション・時間帯別集計"},
    {10, "オプション・価格帯別集計"},
    {11, "オプション・後決済集計"},
    {12, "オプション・入出金情報集計"},
    {13, "オプション・Ｐカード集計"},
};

// Detail rows: the value is how many of "印字する", "印字しない" and
// "０円スキップ" the row offers.
constexpr Item kJournalCommon[] = {{3, "消費税"}, {2, "単価情報（客単価）"}};
// The same six rows serve forms 3 to 7.
constexpr Item kJournalSales[] = {
    {3, "売上・合計"},   {3, "売上・内訳（価格ＡＢＣ）"},   {3, "販売・合計"},
    {3, "販売・内訳（価格ＡＢＣ）"}, {3, "払戻し・合計"}, {3, "払戻し・内訳（価格ＡＢＣ）"},
};
// Added only to form 7, after the six sales rows, so form 7 has seven rows.
constexpr Item kJournalAccountExtra[] = {{2, "割付メニュー売上情報"}};
constexpr Item kJournalMenuName[] = {{2, "メニュー名称"}};
constexpr Item kJournalTimeZone[] = {
    {3, "時間帯・内訳（価格ＡＢＣ）"},
    {3, "時間帯区分・内訳（価格ＡＢＣ）"},
    {3, "総合計・内訳（価格ＡＢＣ）"},
};
constexpr Item kJournalBreakdown[] = {{3, "内訳"}};
constexpr Item kJournalCoins[] = {{2, "硬貨入出金印字"}};

// Form 2: the choices per model; the breakdowns of models 0 and 4 and the
// card rows of models 2 and 3 offer none.
struct TotalsRow {
    std::string_view text;
    int model1;
    int model23;
    int model04;
};
// Sixteen rows. For example, "総カード発行・合計" has 3 choices on model 1 but 0 on models 2 and 3.
constexpr TotalsRow kJournalTotals[] = {
    {"総売上・合計", 3, 3, 3},
    {"総売上・取引別内訳", 3, 3, 0},
    {"総売上・アクション別内訳", 3, 3, 3},
    {"総売上・価格帯別内訳", 3, 3, 0},
    {"総販売・合計", 3, 3, 3},
    {"総販売・取引別内訳", 3, 3, 0},
    {"総販売・アクション別内訳", 3, 3, 3},
    {"総販売・価格帯別内訳", 3, 3, 0},
    {"総払戻し・合計", 3, 3, 3},
    {"総払戻し・取引別内訳", 3, 3, 0},
    {"総払戻し・アクション別内訳", 3, 3, 3},
    {"総払戻し・価格帯別内訳", 3, 3, 0},
    {"総カード発行・合計", 3, 0, 0},
    {"総カード発行・内訳", 3, 0, 0},
    {"特殊券", 3, 3, 3},
    {"日計クリア履歴", 3, 3, 3},
};

// Value 0..3 stands for 2..5 digits; the value is not the digit count.
constexpr Item kDigits[] = {{0, "２桁"}, {1, "３桁"}, {2, "４桁"}, {3, "５桁"}};
constexpr Item kConfirm[] = {{1, "確定なし"}, {2, "確定あり"}};
constexpr Item kIcReaders[] = {{0, "交通系"}, {1, "マルチ１"}, {2, "マルチ２"}};
constexpr Item kIcReaderP[] = {{3, "マルチ３"}};

constexpr Item kBaudRates[] = {
    {1200, "1200"}, {2400, "2400"}, {4800, "4800"}, {9600, "9600"}, {19200, "19200"},
};
constexpr Item kDataBits[] = {{7, "7"}, {8, "8"}};
constexpr Item kAccountButtons[] = {
    {8, "8"}, {16, "16"}, {24, "24"}, {32, "32"}, {40, "40"}, {48, "48"}, {64, "64"},
};
constexpr Item kStopBits[] = {{0, "1"}, {1, "2"}};
constexpr Item kParities[] = {{0, "なし"}, {1, "奇数"}, {2, "偶数"}};
// The leading row has value -1 and an empty caption, so the two modes sit at indices 1 and 2.
constexpr Item kTransTypes[] = {{-1, ""}, {0, "モード１"}, {1, "モード２"}};
constexpr Item kTransSpeeds[] = {{10, "10"}, {100, "100"}};

} // namespace

// ---- Builders ----

void CListItemConfig::BuildAccountList(int model, int /*twoAction*/, int /*cardUnit*/) {
    // Starting from the fixed head resets the list, so earlier contents never survive. For
    // example, with 24 accounts the result is 255 "未使用", then 1..24 "口座01".."口座24", then the 19
    // special rows: 44 entries. The two ignored parameters do not affect the list.
    AccountItems = Fixed<kUnusedAccount>();
    // Converted once, then reused by every rebuild.
    static const std::string account = "口座"_sj;
    // A model without accounts (count 0) gets only the unused row and the special rows.
    const int n = GetAccountCount(model);
    for (int i = 1; i <= n; ++i) AccountItems.push_back({i, account + Format("%02d", i)});
    Append(AccountItems, Fixed<kSpecialAccounts>());
}

void CListItemConfig::BuildAccountFunctionList(int, int, int) {
    AccountFunctionItems = Fixed<kAccountFunctions>();
}

void CListItemConfig::BuildMenuList() {
    // Index 0 is a blank row with value -1, so menu n sits at index n, for 301 entries in all. The
    // names are read from the store at build time, so later edits to a name need a rebuild to show
    // here.
    MenuItems.clear();
    MenuItems.push_back({-1, {}});
    for (int n = 1; n <= 300; ++n) MenuItems.push_back({n, m_data.GetString(key::MenuKey(key::MenuName, n))});
}

void CListItemConfig::BuildMenuGroupList() {
    MenuGroupItems.clear();
    // Groups 1..12 sit at indices 0..11 with no blank row, so `FindMenuGroupIndex(g)` returns g -
    // 1.
    for (int g = 1; g <= 12; ++g) MenuGroupItems.push_back({g, m_data.GetStringAt(key::NameMenuGroup, g)});
}

void CListItemConfig::BuildPaymentMethodList(int, int, int) { PaymentMethodItems = Fixed<kPaymentMethods>(); }

void CListItemConfig::BuildColorList() { ColorItems = Fixed<kColors>(); }

void CListItemConfig::BuildFontSizeList() { FontSizeItems = Fixed<kFontSizes>(); }

void CListItemConfig::BuildMagnificationLists(int model) {
    // On model 3 both lists hold only 1.0 and 2.0. A code such as 4 is then not found, and
    // `GetYTimesIndex` or `GetXTimesIndex` falls back to index 0.
    YTimesItems = model == 3 ? Fixed<kMagnificationsR>() : Fixed<kMagnifications>();
    XTimesItems = YTimesItems;
}

void CListItemConfig::BuildReverseList() { ReverseItems = Fixed<kReverse>(); }

void CListItemConfig::BuildReturnPitchList() { ReturnPitchItems = Fixed<kReturnPitches>(); }

void CListItemConfig::BuildBitMapList() {
    // Gives 0 "なし", then "画像１" to "画像３" with values 1..3.
    static const SettingList pictures = Numbered("画像", 1, 3);
    BitMapItems = Fixed<kNone>();
    Append(BitMapItems, pictures);
}

void CListItemConfig::BuildTicketSizeList(int model) {
    TicketSizeItems.clear();
    // The defaults 0 and -1 make the loop below add nothing, which leaves a model-3 list or an
    // empty list for any other model.
    int first = 0, last = -1;
    if (model == 1) {
        first = 24;
        last = 120;
    } else if (model == 2) {
        first = 30;
        last = 90;
    } else if (model == 3) {
        TicketSizeItems = Fixed<kTicketSizesR>();
    }
    // Model 1 gets 24, 30, …, 120 (17 sizes), and model 2 gets 30..90 (11 sizes). An unknown
    // model's empty list makes `FindTicketSizeIndex` return 0.
    for (int mm = first; mm <= last; mm += 6) TicketSizeItems.push_back({mm, Format("%dmm", mm)});
}

void CListItemConfig::BuildKitchenPrinterList() {
    static const SettingList printers = Numbered("Ｐ", 1, 4);
    KitchenPrinterItems = Fixed<kNone>();
    Append(KitchenPrinterItems, printers);
}

void CListItemConfig::BuildTimeNumberLists() {
    // Each list opens with a blank row of value -1, so value v sits at index v + 1. The lists have
    // 25, 61 and 242 rows. `BuildVariableFormatLists` reads these lists, so this must run before
    // it.
    HourItems.assign(1, {-1, {}});
    for (int h = 0; h <= 23; ++h) HourItems.push_back({h, Format("%02d", h)});
    MinuteItems.assign(1, {-1, {}});
    for (int m = 0; m <= 59; ++m) MinuteItems.push_back({m, Format("%02d", m)});
    CountItems.assign(1, {-1, {}});
    for (int v = 0; v <= 240; ++v) CountItems.push_back({v, Format("%d", v)});
}

void CListItemConfig::BuildTotalJournalLists(int model) {
    JournalFormItems = Fixed<kJournalFormNames>();

    // Built once for all three model groups, because only the choice counts differ between groups.
    static const std::array<SettingList, 3> totals = [] {
        std::array<SettingList, 3> out; // model 1, models 2 and 3, models 0 and 4
        for (const TotalsRow& r : kJournalTotals) {
            const std::string text = operator""_sj(r.text.data(), r.text.size());
            out[0].push_back({r.model1, text});
            out[1].push_back({r.model23, text});
            out[2].push_back({r.model04, text});
        }
        return out;
    }();
    // Model 1 picks group 0 and models 2 and 3 pick group 1. Every other model number, including 0
    // and 4, picks group 2.
    const std::size_t totalsOf = model == 1 ? 0 : (model == 2 || model == 3) ? 1 : 2;

    const SettingList& sales = Fixed<kJournalSales>();
    JournalDetailItems[0] = Fixed<kJournalCommon>();
    JournalDetailItems[1] = totals[totalsOf];
    // Forms 3 to 6 fill indices 2 to 5.
    for (std::size_t form = 3; form <= 6; ++form) JournalDetailItems[form - 1] = sales;
    JournalDetailItems[6] = sales;
    Append(JournalDetailItems[6], Fixed<kJournalAccountExtra>());
    JournalDetailItems[7] = Fixed<kJournalMenuName>();
    JournalDetailItems[8] = Fixed<kJournalTimeZone>();
    JournalDetailItems[9] = Fixed<kJournalBreakdown>();
    JournalDetailItems[10] = Fixed<kJournalBreakdown>();
    JournalDetailItems[11] = Fixed<kJournalCoins>();
    JournalDetailItems[12] = Fixed<kJournalBreakdown>();
}

void CListItemConfig::BuildDigitList() { DigitItems = Fixed<kDigits>(); }

void CListItemConfig::BuildDivisionList() {
    static const SettingList divisions = Numbered("区分", 1, 4);
    DivisionItems = divisions;
}

void CListItemConfig::BuildSalesTimeZoneList() {
    static const SettingList zones = Numbered("販売時間帯", 1, 10);
    // The blank head has value 0 rather than -1, so time zone n sits at index n.
    SalesTimeZoneItems.assign(1, {0, {}});
    Append(SalesTimeZoneItems, zones);
}

void CListItemConfig::BuildConfirmList() { ConfirmItems = Fixed<kConfirm>(); }

void CListItemConfig::BuildIcReaderList(int model) {
    // Only model 1 adds a fourth reader, "マルチ３" with value 3.
    IcReaderItems = Fixed<kIcReaders>();
    if (model == 1) Append(IcReaderItems, Fixed<kIcReaderP>());
}

void CListItemConfig::BuildBaudRateList() { BaudRateItems = Fixed<kBaudRates>(); }
void CListItemConfig::BuildDataBitList() { DataBitItems = Fixed<kDataBits>(); }
void CListItemConfig::BuildAccountButtonList() { AccountButtonItems = Fixed<kAccountButtons>(); }
void CListItemConfig::BuildStopBitList() { StopBitItems = Fixed<kStopBits>(); }
void CListItemConfig::BuildParityList() { ParityItems = Fixed<kParities>(); }
void CListItemConfig::BuildTransTypeList() { TransTypeItems = Fixed<kTransTypes>(); }
void CListItemConfig::BuildTransSpeedList() { TransSpeedItems = Fixed<kTransSpeeds>(); }

// ---- Lookups ----

void CListItemConfig::GetListItem(const SettingList& list, int index, int& value, std::string& text) {
    // Also covers an empty, unbuilt list, which gives value 0 and an empty text.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        value = 0;
        text.clear();
        return;
    }
    const TYPE_SETTEING_LIST& item = list[static_cast<std::size_t>(index)];
    value = item.value;
    text = item.text;
}

// A linear scan that returns the first match. `notFound` lets each caller choose: 0 lands on the
// list's first row, while -1 signals no match.
int CListItemConfig::FindValueIndex(const SettingList& list, int value, int notFound) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].value == value) return static_cast<int>(i);
    return notFound;
}

void CListItemConfig::GetAccountListItem(int index, int& value, std::string& text) const {
    GetListItem(AccountItems, index, value, text);
}

int CListItemConfig::FindAccountListIndex(int value) const { return FindValueIndex(AccountItems, value, 0); }

int CListItemConfig::FindAccountFunctionIndex(int value) const {
    return FindValueIndex(AccountFunctionItems, value, 0);
}

int CListItemConfig::FindMenuGroupIndex(int value) const { return FindValueIndex(MenuGroupItems, value, -1); }

void CListItemConfig::GetPaymentMethodItem(int index, int& value, std::string& text) const {
    GetListItem(PaymentMethodItems, index, value, text);
}

int CListItemConfig::FindPaymentMethodIndex(int value) const {
    return FindValueIndex(PaymentMethodItems, value, -1);
}

// An exact, case-sensitive byte comparison. For example, the converted text of "赤" gives 1, while
// any other text gives -1.
int CListItemConfig::FindColorCode(const std::string& text) const {
    for (const TYPE_SETTEING_LIST& item : ColorItems)
        if (item.text == text) return item.value;
    return -1;
}

int CListItemConfig::GetYTimesIndex(int code) const { return FindValueIndex(YTimesItems, code, 0); }

int CListItemConfig::GetXTimesIndex(int code) const { return FindValueIndex(XTimesItems, code, 0); }

int CListItemConfig::FindTicketSizeIndex(int value) const { return FindValueIndex(TicketSizeItems, value, 0); }

int CListItemConfig::FindKitchenPrinterIndex(int value) const {
    return FindValueIndex(KitchenPrinterItems, value, -1);
}

int CListItemConfig::GetTotalJournalListCount(int form) const {
    // Forms outside 1..13 report zero rows instead of reading past the array.
    if (form < 1 || form > kJournalForms) return 0;
    return static_cast<int>(JournalDetailItems[static_cast<std::size_t>(form - 1)].size());
}

void CListItemConfig::GetTotalJournalListItem(int form, int index, int& value, std::string& text) const {
    // A shared empty list for forms outside 1..13, so `GetListItem` returns value 0 and an empty
    // text.
    static const SettingList none;
    const SettingList& list =
        form < 1 || form > kJournalForms ? none : JournalDetailItems[static_cast<std::size_t>(form - 1)];
    GetListItem(list, index, value, text);
}

// Index 0..3 gives "区分１" to "区分４"; any other index gives an empty string.
std::string CListItemConfig::GetDivisionName(int index) const {
    int value = 0;
    std::string text;
    GetListItem(DivisionItems, index, value, text);
    return text;
}

// ---- Character variables ----

void CListItemConfig::BuildVariableList() { m_variables.BuildVariableList(); }

// Passes the current hour, minute and count lists by reference. Lists that are still empty give
// the variable catalogue nothing to draw from.
void CListItemConfig::BuildVariableFormatLists() {
    m_variables.BuildVariableFormatLists(m_data, HourItems, MinuteItems, CountItems);
}

// The variable queries below simply forward to the catalogue.
int CListItemConfig::GetVariableParamKind(int index, int request) const {
    return m_variables.GetVariableParamKind(index, request);
}

int CListItemConfig::GetVariableParamCount(int index, int request) const {
    return m_variables.GetVariableParamCount(index, request);
}

std::string CListItemConfig::GetVariableParamLabel(int index, int request) const {
    return m_variables.GetVariableParamLabel(index, request);
}

void CListItemConfig::GetVariableParamItem(int index, int request, int item, int& value,
                                           std::string& text) const {
    m_variables.GetVariableParamItem(index, request, item, value, text);
}

std::string CListItemConfig::GetVariableHelpText(int index) const { return m_variables.GetVariableHelpText(index); }
