// The catalogue of screens, data parts, options and price bands.
#include "model/list_item_config.h"

#include "model/ini_file_config.h"
#include "platform/cp932.h"

#include <string_view>

namespace {

// Calls the _sj literal operator by name, because the table texts here are string_view values
// rather than literals.
std::string Sj(std::string_view utf8) { return operator""_sj(utf8.data(), utf8.size()); }

// One button of a screen tab: its screen number and caption, where -1 means the slot has no
// screen.
struct ScreenRow {
    int screenId;
    std::string_view name;
};

// Empty slots keep each later button at its fixed slot position.
constexpr ScreenRow kEmptySlot{-1, ""};

// Tab 0 of machine models 1 to 3, by slot.
constexpr ScreenRow kStaffTab[CListItemConfig::kTabSlots] = {
    {1, "号機／店舗"},
    {2, "オプション"},
    {3, "販売モード"},
    {4, "口座レイアウト"},
    {5, "ソフトキー"},
    {6, "メニュー"},
    {7, "口座登録"},
    {8, "コピー（メニュー）"},
    {9, "コピー（口座）"},
    {10, "販売時間帯"},
    {11, "集計ジャーナル"},
    {12, "集計時間帯"},
    {13, "係員結果印字"},
    {14, "つり銭準備金"},
    kEmptySlot,
    {15, "領収書"},
    {16, "回数券"},
    {17, "マルチ発券"},
    {18, "口座まとめ買い"},
    {19, "各種名称"},
    {20, "発券連番"},
    {21, "当たり券"},
    {36, "文字変数パラメータ"},
    {23, "特殊文字"},
    kEmptySlot,
    {24, "曜日／カレンダー"},
    {25, "制限枚数"},
    {26, "販促用表示"},
    {27, "入金金種"},
    kEmptySlot,
    {28, "ネットワーク"},
    {29, "キッチンプリンタ"},
    {30, "売切装置"},
    {31, "親子"},
    {32, "ロール紙"},
    {33, "Ｐカード"},
    {34, "ＩＤカード"},
    {35, "ＩＣカード"},
    {37, "ＦＴＰ"},
    kEmptySlot,
};

// One line of the settings tree. Level 1 lines sit under the level 0 line above them. In the
// table, each grouping line carries 1000 plus the part number of its first child, for example 1007
// above part 7.
struct TreeRow {
    int level;
    int partId;
    std::string_view name;
};

// A blank line that keeps the fixed-size tree at its full length.
constexpr TreeRow kEmptyLine{0, -1, ""};

// The data parts in display order. Parts 30, 46, 48 and 51 travel with their
// partners and have no line; the four lines of part 11 are the day classes.
constexpr TreeRow kSettingMenuTree[CListItemConfig::kTreeLines] = {
    {0, 1001, "号機／店舗"},
    {1, 1, "号機"},
    {1, 2, "店舗"},
    {0, 3, "オプション"},
    {0, 4, "販売モード"},
    {0, 5, "口座レイアウト"},
    {0, 6, "ソフトキー"},
    {0, 1007, "メニュー"},
    {1, 7, "名称／価格"},
    {1, 8, "券面入力"},
    {1, 9, "券面様式"},
    {1, 10, "オプション"},
    kEmptyLine,
    kEmptyLine,
    kEmptyLine,
    kEmptyLine,
    {0, 1011, "口座登録"},
    {1, 11, "口座－曜日区分１"},
    {1, 11, "口座－曜日区分２"},
    {1, 11, "口座－曜日区分３"},
    {1, 11, "口座－曜日区分４"},
    {0, 12, "販売時間帯"},
    {0, 13, "集計ジャーナル"},
    {0, 14, "集計時間帯"},
    {0, 15, "係員結果印字"},
    {0, 16, "つり銭準備金"},
    {0, 17, "領収書"},
    {0, 18, "回数券"},
    {0, 19, "マルチ発券"},
    {0, 20, "口座まとめ買い"},
    {0, 21, "各種名称"},
    {0, 22, "集計用ﾒﾆｭｰｸﾞﾙｰﾌﾟ名称"},
    {0, 23, "発券連番"},
    {0, 24, "当たり券"},
    {0, 25, "文字変数パラメータ"},
    {0, 26, "特殊文字"},
    {0, 1027, "曜日／カレンダー"},
    {1, 27, "曜日"},
    {1, 28, "カレンダー"},
    {0, 1029, "制限枚数"},
    {1, 29, "制限枚数グループ名称"},
    {1, 31, "制限枚数"},
    {0, 32, "販促用表示"},
    {0, 33, "入金金種"},
    {0, 34, "ネットワーク"},
    {0, 35, "キッチンプリンタ"},
    {0, 36, "売切装置"},
    {0, 37, "親子"},
    {0, 38, "ロール紙"},
    {0, 1039, "Ｐカード"},
    {1, 39, "カード種"},
    {1, 40, "カード入金口座"},
    {1, 41, "カード販売口座"},
    {1, 42, "カード設定"},
    {0, 1043, "ＩＤカード"},
    {1, 43, "ＩＤフォーマット"},
    {1, 44, "ＩＤポジデータ"},
    {1, 45, "ランクコード"},
    {1, 47, "ＩＤコード入替設定"},
    {0, 49, "ＩＤ－ネガデータ"},
    {0, 50, "ＩＣカード"},
    {0, 52, "ＦＴＰ"},
    kEmptyLine,
    kEmptyLine,
};

// One option with the captions shown for its off and on states; optionNo counts from 1.
struct OptionRow {
    int optionNo;
    std::string_view name;
    std::string_view offText;
    std::string_view onText;
};

// Options 37, 39 and 51 to 128 have no entry.
constexpr OptionRow kOptionCatalogue[] = {
    {1, "払戻し機能", "なし", "あり"},
    {2, "払戻金の出金", "しない", "する"},
    {3, "払戻券の発券", "しない", "する"},
    {4, "金銭管理", "しない", "する"},
    {5, "機内在高不足日計クリア", "しない", "する"},
    {6, "日計クリア集計ファイル作成", "しない", "する"},
    {7, "日計クリアトランファイル作成", "しない", "する"},
    {8, "売上有設定変更", "しない", "する"},
    {9, "本体扉開－蛍光灯", "消灯", "点灯"},
    {10, "待機中呼出ボタン", "無効", "有効"},
    {11, "取引中呼出ボタン", "無効", "有効"},
    {12, "エラー発生時ブザー音", "無効", "有効"},
    {13, "待機中の発売中表示", "しない", "する"},
    {14, "メニュー別売切", "しない", "する"},
    {15, "ロール紙オートチェンジ", "なし", "あり"},
    {16, "横ミシン目ユニット", "なし", "あり"},
    {17, "トランザクション管理", "しない", "する"},
    {18, "上位端末状態通知", "しない", "する"},
    {19, "上位端末エラー通知", "しない", "する"},
    {20, "上位端末呼出ボタン通知", "しない", "する"},
    {21, "上位端末取引データ通知", "しない", "する"},
    {22, "上位端末販売問合せ通知", "しない", "する"},
    {23, "親子集計機能", "子機", "親機"},
    {24, "親子別集計印字", "しない", "する"},
    {25, "硬貨自動回収", "なし", "あり"},
    {26, "５００円硬貨ホッパー使用", "なし", "あり"},
    {27, "５０円硬貨ホッパー使用", "なし", "あり"},
    {28, "ジャーナルプリンタの集計印字", "しない", "する"},
    {29, "現金取引ジャーナルプリンタ出力", "しない", "する"},
    {30, "カード取引ジャーナルプリンタ出力", "しない", "する"},
    {31, "ＦＴＰ機能", "しない", "する"},
    {32, "ＦＴＰクライアント機能", "しない", "する"},
    {33, "拡張通信Ｐ１", "しない", "する"},
    {34, "拡張通信Ｐ２", "しない", "する"},
    // Worded in the negative, so its off and on texts are swapped.
    {35, "払戻なし時販売情報印字しない", "する", "しない"},
    {36, "時間帯別集計・全体０スキップする", "しない", "する"},
    {38, "販売中止－蛍光灯", "しない", "する"},
    {40, "拡張口座使用有", "なし", "あり"},
    {41, "累計有設定変更", "しない", "する"},
    {42, "日計クリアファイル無限保持", "しない", "する"},
    {43, "集計ファイル領収書枚数付加", "しない", "する"},
    {44, "設定ファイル色情報付加", "しない", "する"},
    {45, "状態ファイルＰＧＶｅｒ付加", "しない", "する"},
    {46, "税率詳細ファイル出力", "しない", "する"},
    {47, "適格請求書方式", "しない", "する"},
    {48, "領収書強制印字", "しない", "する"},
    {49, "マルチ券消費税０スキップ", "しない", "する"},
    {50, "領収書消費税０スキップ", "しない", "する"},
};

// Index 0 is the unused band and indexes 1 to 3 are prices A to C.
constexpr std::string_view kPriceBandNames[CListItemConfig::kPriceBands] = {
    "未使用", "価格Ａ", "価格Ｂ", "価格Ｃ"};

constexpr std::string_view kConverterScreen = "コンバータ設定";
// The converter board's screen and its data part share the number.
constexpr int kConverterId = 101;

// The template parameter is the table itself, so each table gets its own static CP932 copy, built
// on the first call and reused after that.
template <const auto& Rows>
const auto& ConvertedScreens() {
    static const auto converted = [] {
        std::array<ScreenButtonEntry, std::size(Rows)> out;
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = {Rows[i].screenId, Sj(Rows[i].name)};
        return out;
    }();
    return converted;
}

} // namespace

CListItemConfig::CListItemConfig(CDataConfig& data, const CIniFileConfig& ini)
    : m_data(data), m_ini(ini) {
    // Registers this object so that code holding only the data can reach the lists through
    // GetCatalogue, as InitReceipt does when it has no lists of its own.
    m_data.SetCatalogue(this);
}

CListItemConfig::~CListItemConfig() {
    // Unregisters only while still registered, so a newer catalogue that has replaced this one
    // stays in place.
    if (m_data.GetCatalogue() == this) m_data.SetCatalogue(nullptr);
}

void CListItemConfig::SetScreenButton(int tab, int slot, int screenId, const std::string& name) {
    // A bad tab or slot is ignored without notice. Both tabs share one array, and tab 1 starts at
    // index kTabSlots.
    if (tab < 0 || tab > 1 || slot < 0 || slot >= kTabSlots) return;
    m_screenButtons[static_cast<std::size_t>(tab * kTabSlots + slot)] = {screenId, name};
}

void CListItemConfig::ClearScreenTab(int tab) {
    // Sets each slot to -1 with an empty name, so any slot a build leaves out stays empty.
    for (int slot = 0; slot < kTabSlots; ++slot) SetScreenButton(tab, slot, -1, {});
}

void CListItemConfig::SetSettingMenuEntry(int index, int level, int partId, const std::string& name) {
    if (index < 0 || index >= kTreeLines) return;
    m_settingMenuTree[static_cast<std::size_t>(index)] = {level, partId, name};
}

void CListItemConfig::ClearSettingMenuTree() {
    for (int i = 0; i < kTreeLines; ++i) SetSettingMenuEntry(i, 0, -1, {});
}

void CListItemConfig::SetOptionEntry(int index, int optionNo, const std::string& name,
                                     const std::string& offText, const std::string& onText) {
    if (index < 0 || index >= kOptions) return;
    m_optionCatalogue[static_cast<std::size_t>(index)] = {optionNo, name, offText, onText};
}

void CListItemConfig::ClearOptionCatalogue() {
    for (int i = 0; i < kOptions; ++i) SetOptionEntry(i, -1, {}, {}, {});
}

void CListItemConfig::BuildStaffTab() {
    const auto& tab = ConvertedScreens<kStaffTab>();
    // kStaffTab has exactly kTabSlots rows, so the loop below overwrites every cleared slot.
    ClearScreenTab(0);
    for (int slot = 0; slot < kTabSlots; ++slot) {
        const ScreenButtonEntry& e = tab[static_cast<std::size_t>(slot)];
        SetScreenButton(0, slot, e.screenId, e.name);
    }
}

void CListItemConfig::BuildConverterTab() {
    static const std::string name = Sj(kConverterScreen);
    ClearScreenTab(0);
    SetScreenButton(0, 0, kConverterId, name);
    SetScreenButton(0, 1, -1, {});
}

void CListItemConfig::BuildFavoritesTab() {
    ClearScreenTab(1);
    // Each favourite keeps its own slot; an id of 0 leaves a gap, and -1 an
    // empty (hidden) slot that still carries the stored name.
    for (int i = 0; i < kTabSlots; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const int id = m_ini.m_favoriteIds[at];
        if (id != 0) SetScreenButton(1, i, id, m_ini.m_favoriteNames[at]);
    }
}

void CListItemConfig::BuildSettingMenuTree() {
    // Converted to CP932 once and then copied into the member tree on every call.
    static const auto tree = [] {
        std::array<SettingMenuTreeEntry, kTreeLines> out;
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = {kSettingMenuTree[i].level, kSettingMenuTree[i].partId,
                      Sj(kSettingMenuTree[i].name)};
        return out;
    }();
    ClearSettingMenuTree();
    for (int i = 0; i < kTreeLines; ++i) {
        const SettingMenuTreeEntry& e = tree[static_cast<std::size_t>(i)];
        SetSettingMenuEntry(i, e.level, e.partId, e.name);
    }
}

void CListItemConfig::BuildConverterSettingMenuTree() {
    static const std::string name = Sj(kConverterScreen);
    ClearSettingMenuTree();
    SetSettingMenuEntry(0, 0, kConverterId, name);
    SetSettingMenuEntry(1, 0, -1, {});
}

void CListItemConfig::BuildOptionCatalogue() {
    static const auto options = [] {
        std::array<OptionCatalogueEntry, std::size(kOptionCatalogue)> out;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const OptionRow& r = kOptionCatalogue[i];
            out[i] = {r.optionNo, Sj(r.name), Sj(r.offText), Sj(r.onText)};
        }
        return out;
    }();
    ClearOptionCatalogue();
    // Each option lands at index optionNo - 1, so option 40 goes to index 39, and unlisted numbers
    // such as 37 keep the cleared entry with optionNo -1.
    for (const OptionCatalogueEntry& e : options)
        SetOptionEntry(e.optionNo - 1, e.optionNo, e.name, e.offText, e.onText);
}

void CListItemConfig::InitPriceBandNames() {
    static const auto names = [] {
        std::array<std::string, kPriceBands> out;
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = Sj(kPriceBandNames[i]);
        return out;
    }();
    // Each band value equals its index, so after this call FindPriceBandIndex(v) returns v for 0
    // to 3 and -1 for anything else.
    for (int i = 0; i < kPriceBands; ++i) m_priceBandValues[static_cast<std::size_t>(i)] = i;
    m_priceBandNames = names;
}

std::string CListItemConfig::GetScreenButtonName(int tab, int slot) const {
    if (tab < 0 || tab > 1 || slot < 0 || slot >= kTabSlots) return {};
    return m_screenButtons[static_cast<std::size_t>(tab * kTabSlots + slot)].name;
}

// Model 3 depends on SetAccountExtended: 36 accounts when it is on and 24 when it is off. Models
// 0, 4 and any other number give 0.
int CListItemConfig::GetAccountCount(int model) const {
    switch (model) {
    case 1: return 72;
    case 2: return 64;
    case 3: return m_accountExtended == 1 ? 36 : 24;
    default: return 0;
    }
}

int CListItemConfig::GetPriceBandValue(int index) const {
    if (index < 0 || index >= kPriceBands) return 0;
    return m_priceBandValues[static_cast<std::size_t>(index)];
}

// Returns the first matching index, which matters only if two bands hold the same value.
int CListItemConfig::FindPriceBandIndex(int value) const {
    for (int i = 0; i < kPriceBands; ++i)
        if (m_priceBandValues[static_cast<std::size_t>(i)] == value) return i;
    return -1;
}

int CListItemConfig::ScreenOfChangedSlot(int index) const {
    if (index < 0 || index > kTabSlots) return -1;
    return m_screenButtons[static_cast<std::size_t>(index)].screenId;
}

void CListItemConfig::SetAccountExtended(bool on) { m_accountExtended = on ? 1 : 0; }

void CListItemConfig::RebuildAccountList() {
    // Uses the model, 2-action and card-unit values that are in memory at call time, not the
    // values last saved to the file.
    BuildAccountList(m_ini.m_termType, m_ini.m_2Action, m_ini.m_cardUnit);
}
