/*
 * Builds the IC card settings screen: timeouts and limits, a 16-digit card number mask, the reader
 * type and the multi-information radio. The allowed range of the payment timeout and the retry
 * time depends on the reader type. The screen writes those ranges into the store's range table
 * when it loads and when the type changes. LoadSettings keeps the original range rows once, and
 * the destructor puts them back unless SaveSettings ran. CheckInput checks the two times with
 * messages naming the reader, then the option conflicts, then the remaining fields.
 */
#include "ui/screens/c35_ic_card.h"

#include "model/common.h"
#include "model/data_config.h"
#include "model/ini_file_config.h"
#include "model/keys.h"
#include "platform/cp932.h"
#include "platform/message_box.h"
#include "ui/controls/edit_numeric_ctrl.h"
#include "ui/framework/qt_text.h"
#include "ui/shell/quillant_app.h"

#include <QComboBox>

#include <array>

namespace {

// The terminal type value compared with m_ini.m_termType. On that model the reader combo is
// disabled and combo index kKxqReader is shown.
constexpr int kModelKxq = 2;
constexpr int kKxqReader = 2;
constexpr int kMaskDigits = 16;
// Mask digit i (1..16) uses id 10206 + i, that is 10207..10222.
constexpr int kFirstMaskId = 10207;

// What a reader type allows and sets when it is chosen.
struct ReaderRule {
    // Rules are indexed by reader combo position. timeOut, retryTime and multiInfo are the values
    // put into the controls when a type is selected; name and rangeText go into the error
    // messages.
    int maximum;
    int timeOut, retryTime;
    int multiInfo;
    const char* name;
    const char* rangeText;
};

constexpr std::array<ReaderRule, 4> kReaders = {{
    {20, 20, 20, 0, "交通系", "０～２０"},
    {60, 30, 60, 1, "マルチ１", "０～６０"},
    {255, 60, 30, 1, "マルチ２", "０～２５５"},
    {255, 20, 20, 1, "マルチ３", "０～２５５"},
}};

// Upper range bound for a combo index: 0 gives 20, 1 gives 60, anything else 255 (3 gives 255).
int MaximumFor(int type) { return type == 0 ? 20 : type == 1 ? 60 : 255; }

constexpr DlgItem kItems[] = {
    {10901, Kind::Static, "決済カード待ちタイムアウト　　：", 12, 12, 130, 10},
    {10902, Kind::Static, "カード処理リトライ時間　　　　：", 12, 30, 130, 10},
    {10903, Kind::Static, "残高照会カード待ちタイムアウト：", 12, 48, 130, 10},
    {10904, Kind::Static, "残高表示時間　　　　　　　　　：", 12, 66, 130, 10},
    {10905, Kind::Static, "購入パターン　　　　　　　　　：", 12, 84, 130, 10},
    {10906, Kind::Static, "購入上限額　　　　　　　　　　：", 12, 102, 130, 10},
    {10101, Kind::Static, "", 192, 12, 110, 10},
    {10102, Kind::Static, "", 192, 30, 110, 10},
    {10103, Kind::Static, "", 192, 48, 110, 10},
    {10104, Kind::Static, "", 192, 66, 110, 10},
    {10106, Kind::Static, "", 192, 102, 110, 10},
    {10201, Kind::EditNumeric, "", 146, 10, 40, 13, style::Right | style::Number},
    {10202, Kind::EditNumeric, "", 146, 28, 40, 13, style::Right | style::Number},
    {10203, Kind::EditNumeric, "", 146, 46, 40, 13, style::Right | style::Number},
    {10204, Kind::EditNumeric, "", 146, 64, 40, 13, style::Right | style::Number},
    {10301, Kind::ComboBoxCtrl, "", 146, 82, 70, 60},
    {10206, Kind::EditNumeric, "", 146, 100, 40, 13, style::Right | style::Number},
    {10907, Kind::GroupBox, "【カード番号マスク】", 7, 120, 300, 52},
    {10908, Kind::Static, "（1=印字する、0=印字しない）", 17, 133, 150, 10},
    {10207, Kind::EditNumeric, "", 17, 150, 12, 13, style::Center | style::Number},
    {10208, Kind::EditNumeric, "", 31, 150, 12, 13, style::Center | style::Number},
    {10209, Kind::EditNumeric, "", 45, 150, 12, 13, style::Center | style::Number},
    {10210, Kind::EditNumeric, "", 59, 150, 12, 13, style::Center | style::Number},
    {10211, Kind::EditNumeric, "", 87, 150, 12, 13, style::Center | style::Number},
    {10212, Kind::EditNumeric, "", 101, 150, 12, 13, style::Center | style::Number},
    {10213, Kind::EditNumeric, "", 115, 150, 12, 13, style::Center | style::Number},
    {10214, Kind::EditNumeric, "", 129, 150, 12, 13, style::Center | style::Number},
    {10215, Kind::EditNumeric, "", 157, 150, 12, 13, style::Center | style::Number},
    {10216, Kind::EditNumeric, "", 171, 150, 12, 13, style::Center | style::Number},
    {10217, Kind::EditNumeric, "", 185, 150, 12, 13, style::Center | style::Number},
    {10218, Kind::EditNumeric, "", 199, 150, 12, 13, style::Center | style::Number},
    {10219, Kind::EditNumeric, "", 227, 150, 12, 13, style::Center | style::Number},
    {10220, Kind::EditNumeric, "", 241, 150, 12, 13, style::Center | style::Number},
    {10221, Kind::EditNumeric, "", 255, 150, 12, 13, style::Center | style::Number},
    {10222, Kind::EditNumeric, "", 269, 150, 12, 13, style::Center | style::Number},
    {10909, Kind::Static, "リーダー種別　　　　　　　　　：", 12, 182, 130, 10},
    {10302, Kind::ComboBoxCtrl, "", 146, 180, 70, 70},
    {10910, Kind::Static, "トランザクションファイル　　　：", 12, 200, 130, 10},
    {10911, Kind::Static, "マルチ情報付加", 12, 212, 130, 10},
    {1279, Kind::RadioCtrl, "付加しない", 146, 200, 60, 12, style::Group},
    {10412, Kind::RadioCtrl, "付加する", 210, 200, 60, 12},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 197, 232, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 257, 232, 50, 16},
};

constexpr DlgTemplate kTemplate{.number = 218, .caption = "ＩＣカード", .cx = 314, .cy = 256, .items = kItems};

const FieldRow kFields[] = {
    {10201, FieldKind::Numeric, key::Ic2_TimeOut, {.hintId = 10101}},
    {10202, FieldKind::Numeric, key::Ic2_RetryTime, {.hintId = 10102}},
    {10203, FieldKind::Numeric, key::Ic2_RemainTimeOut, {.hintId = 10103}},
    {10204, FieldKind::Numeric, key::Ic2_RemainShowTime, {.hintId = 10104}},
    {10301, FieldKind::ChoiceCombo, key::Ic2_Pattern, {.list = &CListItemConfig::ConfirmItems}},
    {10206, FieldKind::Numeric, key::Ic2_LimitPrice, {.hintId = 10106}},
};

// Returns the stored range row for key, or an empty string when there is none, so that PutRow can
// restore its absence.
std::string RowOf(const CDataConfig& data, const char* key) {
    const auto it = data.Ranges().find(key);
    return it == data.Ranges().end() ? std::string() : it->second;
}

// An empty row is erased rather than stored, so restoring a key that had no row leaves none.
void PutRow(CDataConfig& data, const char* key, const std::string& row) {
    if (row.empty())
        data.Ranges().erase(key);
    else
        data.Ranges()[key] = row;
}

} // namespace

C35_IcCard::C35_IcCard(QWidget* parent) : CSettingScreen(kTemplate, parent) {
    AddFields(kFields);
    // All sixteen mask edits share key Ic2_Mask and differ only in index.
    for (int i = 1; i <= kMaskDigits; ++i)
        AddField({kFirstMaskId + i - 1, FieldKind::Numeric, key::Ic2_Mask, {.index = i}});
    // The reader type shown is the one the screen works with: on ＫＸ－Ｑ
    // マルチ２ whatever is stored, elsewhere the first item when the stored type
    // is not offered; it is written even though the box may be disabled.
    Field reader;
    // Refills the combo on each load and selects m_shownType, which LoadSettings computes before
    // the base load runs this.
    reader.load = [this] {
            auto* combo = Ctrl<QComboBox>(kReaderId);
            combo->clear();
            for (const auto& item : Lists().IcReaderItems) combo->addItem(FromSj(item.text));
            combo->setEnabled(App().m_ini.m_termType != kModelKxq);
            combo->setCurrentIndex(m_shownType);
        };
    // Reports a change when the selected item's value differs from the stored type. On ＫＸ－Ｑ the
    // forced index can differ from the store, so saving writes it. With no selection (-1), nothing
    // counts as changed and nothing is saved.
    reader.changed = [this] {
            const int pos = Ctrl<QComboBox>(kReaderId)->currentIndex();
            return pos >= 0 && Lists().IcReaderItems[static_cast<std::size_t>(pos)].value !=
                                   Data().GetInt(key::Ic2_ReaderType);
        };
    reader.save = [this] {
            const int pos = Ctrl<QComboBox>(kReaderId)->currentIndex();
            if (pos >= 0)
                Data().SetInt(key::Ic2_ReaderType, Lists().IcReaderItems[static_cast<std::size_t>(pos)].value, 0);
        };
    AddField(std::move(reader));
    AddField({kMultiInfoId, FieldKind::Radio, key::Ic2_MultiInfo}); // 付加しない 0, 付加する 1
    MapNotify(CBN_SELCHANGE, kReaderId, &C35_IcCard::OnReaderTypeChange);
}

C35_IcCard::~C35_IcCard() {
    // Restores the two range rows only when they were captured and the screen never registered.
    // This way, ranges set by choosing a reader type do not outlive a screen closed without
    // registering.
    if (!m_rowsKept || m_registered) return;
    CDataConfig& data = Data();
    PutRow(data, key::Ic2_TimeOut, m_timeOutRow);
    PutRow(data, key::Ic2_RetryTime, m_retryTimeRow);
}

void C35_IcCard::LoadSettings() {
    CDataConfig& data = Data();
    // Captured only on the first load, since later loads would find the ranges this screen already
    // wrote.
    if (!m_rowsKept) {
        m_timeOutRow = RowOf(data, key::Ic2_TimeOut);
        m_retryTimeRow = RowOf(data, key::Ic2_RetryTime);
        m_rowsKept = true;
    }
    m_shownType = ShownReaderType(data.GetInt(key::Ic2_ReaderType));
    // The ranges for the shown type are written before the base class loads the fields.
    SetTimeRanges(m_shownType);
    CSettingScreen::LoadSettings();
}

int C35_IcCard::ShownReaderType(int storedType) const {
    // On ＫＸ－Ｑ the stored type is ignored. Elsewhere the result is the combo position of the stored
    // value, or 0 when no item has it.
    if (App().m_ini.m_termType == kModelKxq) return kKxqReader;
    const SettingList& list = Lists().IcReaderItems;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].value == storedType) return static_cast<int>(i);
    return 0;
}

void C35_IcCard::SetTimeRanges(int type) {
    static const std::string seconds = "秒"_sj;
    // Only the upper bound depends on the type; the other arguments are the same for both keys.
    Data().SetRange(key::Ic2_TimeOut, 0, 0, MaximumFor(type), 1, seconds);
    Data().SetRange(key::Ic2_RetryTime, 0, 0, MaximumFor(type), 1, seconds);
}

void C35_IcCard::SetupTimeField(int id, const char* key, int hintId) {
    // Reapplies the store's current range to the control and shows its hint text.
    SetupNumericRange(*Ctrl<CEditNumericCtrl>(id), Data(), key);
    SetDlgItemText(hintId, Data().GetRangeHint(key));
}

void C35_IcCard::OnReaderTypeChange() {
    const int type = Ctrl<QComboBox>(kReaderId)->currentIndex();
    // Positions outside the four rules, including -1 for no selection, are ignored.
    if (type < 0 || type >= static_cast<int>(kReaders.size())) return;
    const ReaderRule& rule = kReaders[static_cast<std::size_t>(type)];
    // New ranges go into the store first, then into the controls and hints, then the defaults are
    // set, so the defaults fall inside the new range. Example: マルチ１ (index 1) gives range 0..60,
    // timeout 30, retry 60 and multi-information 1.
    SetTimeRanges(type);
    SetupTimeField(kTimeOutId, key::Ic2_TimeOut, 10101);
    SetupTimeField(kRetryTimeId, key::Ic2_RetryTime, 10102);
    Ctrl<CEditNumericCtrl>(kTimeOutId)->SetValue(rule.timeOut);
    Ctrl<CEditNumericCtrl>(kRetryTimeId)->SetValue(rule.retryTime);
    int multiInfo = rule.multiInfo;
    CDataExchange dx(*this, false);
    dx.Radio(kMultiInfoId, multiInfo);
}

bool C35_IcCard::Fails(int id, const std::string& messageSj) {
    // True only when the value fails its check and ReportError returns false; callers stop on
    // true.
    return !Ctrl<CEditNumericCtrl>(id)->CheckValue() && !ReportError(messageSj, GetDlgItem(id));
}

bool C35_IcCard::CheckInput() {
    UpdateData(true);
    // name and range stay empty when no valid reader is selected, leaving gaps in the messages.
    const int type = Ctrl<QComboBox>(kReaderId)->currentIndex();
    std::string name, range;
    if (type >= 0 && type < static_cast<int>(kReaders.size())) {
        cp932::FromUtf8(kReaders[static_cast<std::size_t>(type)].name, name);
        cp932::FromUtf8(kReaders[static_cast<std::size_t>(type)].rangeText, range);
    }
    static const std::string wrong = "入力項目に誤りがあります。"_sj;
    static const std::string crlf = "\r\n";
    // The two times are checked first, with messages naming the chosen reader and its range, for
    // example マルチ２ with ０～２５５.
    if (Fails(kTimeOutId, wrong + crlf + name + "選択時は決済カード待ちタイムアウトを"_sj + crlf + range +
                              "の範囲で設定してください。"_sj))
        return false;
    if (Fails(kRetryTimeId, wrong + crlf + name + "選択時はカード処理リトライ時間を"_sj + crlf + range +
                                "の範囲で設定してください。"_sj))
        return false;

    // Option n counts as on only when its stored value is exactly 1.
    const auto option = [this](int n) { return Data().GetIntAt(key::Option, n) == 1; };
    // The multi-information rules leave the focus where it is.
    const auto refuse = [this](const std::string& textSj, bool focusReader) {
        return ReportError(textSj, focusReader ? GetDlgItem(kReaderId) : nullptr);
    };
    // Every index but 0 (交通系) counts as a multi reader here.
    const bool multi = type != 0;
    if (option(23) && multi)
        return refuse("オプション設定「２３：親子集計機能」と「リーダー種別：マルチ」\r\nは同時に使用できません。"_sj, true);
    if (option(33) && multi)
        return refuse("オプション設定「３３：拡張通信Ｐ１」と「リーダー種別：マルチ」\r\nは同時に使用できません。"_sj, true);
    if (option(34) && multi)
        return refuse("オプション設定「３４：拡張通信Ｐ２」と「リーダー種別：マルチ」\r\nは同時に使用できません。"_sj, true);
    // Multi-information is read from the radio's value, not derived from the reader type.
    const int multiInfo = Value(kMultiInfoId);
    if (option(33) && multiInfo == 1)
        return refuse("オプション設定「３３：拡張通信Ｐ１」と「トランザクションファ\r\nイルマルチ情報付加」は同時に使用できません。"_sj,
                      false);
    if (option(34) && multiInfo == 1)
        return refuse("オプション設定「３４：拡張通信Ｐ２」と「トランザクションファ\r\nイルマルチ情報付加」は同時に使用できません。"_sj,
                      false);

    // The remaining fields and then the mask digits get the generic message, in screen order; the
    // first failure stops the check.
    for (int id : {10202, 10203, 10204, 10206})
        if (Fails(id, wrong)) return false;
    for (int i = 0; i < kMaskDigits; ++i)
        if (Fails(kFirstMaskId + i, wrong)) return false;
    return true;
}

void C35_IcCard::SaveSettings() {
    // The flag is set only after the base save, so the destructor then keeps the newly written
    // range rows.
    CSettingScreen::SaveSettings();
    m_registered = true;
}
