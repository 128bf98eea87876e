/*
 * Builds the FTP screen's dialog at compile time, binds its controls to store keys as fields, and
 * checks and orders the input before it is registered. The constructor adds the fields in screen
 * order. The upper PC's credentials and each time pair are custom fields whose load, changed and
 * save closures read the store afresh through a `stored` lambda. m_login is the screen's copy of
 * the credentials: it is loaded from the store, handed to m_passwordDialog, and written back only
 * by the login field's save. Time boxes may keep a stored text their lists cannot show, and the
 * checks and the sort leave such times where they are.
 */
#include "ui/screens/c37_ftp.h"

#include "model/common.h"
#include "model/data_config.h"
#include "model/keys.h"
#include "platform/cp932.h"
#include "platform/message_box.h"
#include "ui/controls/combo_box_numeric_ctrl.h"
#include "ui/controls/edit_english_nmeric_ctrl.h"

#include <QLineEdit>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kTimes = C37_Ftp::kTimes;
constexpr int kFileKinds = C37_Ftp::kFileKinds;
// There is one label per scheduled time, in the order of the HourId and MinuteId numbers 1 to 12.
constexpr const char* kTimeLabels[kTimes] = {
    "時刻０１：", "時刻０２：", "時刻０３：", "時刻０４：", "時刻０５：", "時刻０６：",
    "時刻０７：", "時刻０８：", "時刻０９：", "時刻１０：", "時刻１１：", "時刻１２："};
constexpr const char* kFileKindTexts[kFileKinds] = {"号機別集計",
                                                    "メニュー別集計",
                                                    "時間帯別集計",
                                                    "メニュー別時間帯別集計",
                                                    "グループ別時間帯別集計",
                                                    "カード種別集計",
                                                    "Ｐカード発行集計",
                                                    "入出金集計",
                                                    "トランザクション",
                                                    "メニュー設定",
                                                    "メニューグループ設定",
                                                    "口座設定",
                                                    "販売時間帯設定"};

// This is the left edge of the right column. The template's width is this value plus 257.
constexpr int kRightX = 264;

// These items have a fixed place. The last two entries must stay the register and back buttons,
// because MakeItems takes them off the end and appends them after the generated rows.
constexpr DlgItem kFixedItems[] = {
    // Machine.
    {10901, Kind::GroupBox, "【券売機】", 7, 6, 250, 118},
    {10902, Kind::Static, "待受ポート番号　　：", 14, 21, 84, 10},
    {10201, Kind::EditNumeric, "", 100, 19, 36, 13, style::Right},
    {10903, Kind::Static, "データ用ポート番号：", 14, 36, 84, 10},
    {10202, Kind::EditNumeric, "", 100, 34, 36, 13, style::Right},
    {10904, Kind::Static, "ＩＤ　　　　　　　：", 14, 51, 84, 10},
    {10204, Kind::EditEnglish, "", 100, 49, 80, 13},
    {10905, Kind::Static, "パスワード　　　　：", 14, 66, 84, 10},
    {10205, Kind::EditEnglish, "", 100, 64, 80, 13, style::Password},
    {10906, Kind::Static, "通信モード　　　　：", 14, 81, 84, 10},
    {1279, Kind::RadioCtrl, "パッシブモード（ＰＡＳＶ）", 100, 80, 120, 11, style::Group},
    {10412, Kind::RadioCtrl, "アクティブモード（ＰＯＲＴ）", 100, 93, 128, 11},
    {10907, Kind::Static, "形式　　　　　　　：", 14, 108, 84, 10},
    {1280, Kind::RadioCtrl, "ＷＩＮＤＯＷＳ形式", 100, 107, 86, 11, style::Group},
    {1281, Kind::RadioCtrl, "ＵＮＩＸ形式", 190, 107, 60, 11},
    // Upper PC.
    {10908, Kind::GroupBox, "【上位ＰＣ】", 7, 130, 250, 164},
    {10909, Kind::Static, "ＩＰアドレス　　　：", 14, 145, 84, 10},
    {1009, Kind::AddressCtrl, "", 100, 143, 100, 13},
    {10910, Kind::Static, "ポート番号　　　　：", 14, 160, 84, 10},
    {10203, Kind::EditNumeric, "", 100, 158, 36, 13, style::Right},
    {10911, Kind::GroupBox, "＜保存用パスワード入力＞", 14, 176, 236, 56},
    {10912, Kind::Static, "ＩＤ　　　　：", 22, 190, 56, 10},
    {10913, Kind::Static, "パスワード　：", 22, 205, 56, 10},
    {C37_Ftp::kEntryId, Kind::EditEnglish, "", 80, 203, 80, 13, style::Password},
    {C37_Ftp::kLoginId, Kind::ButtonCtrl, "ログイン", 80, 218 - 2, 50, 13},
    {C37_Ftp::kClearId, Kind::ButtonCtrl, "保存用パスワードクリア", 134, 216, 100, 13},
    {10914, Kind::Static, "フォルダ", 14, 238, 60, 10},
    {10915, Kind::Static, "集計 ：", 22, 252, 36, 10},
    {10207, Kind::EditEnglish, "", 60, 250, 140, 13},
    {10916, Kind::Static, "設定 ：", 22, 267, 36, 10},
    {10208, Kind::EditEnglish, "", 60, 265, 140, 13},
    {10917, Kind::Static, "状態 ：", 22, 282, 36, 10},
    {10209, Kind::EditEnglish, "", 60, 280, 140, 13},
    // Device state.
    {10918, Kind::GroupBox, "【装置状態通知】", 7, 300, 250, 30},
    {10514, Kind::CheckBoxCtrl, "エラー情報送信", 17, 314, 76, 11},
    {10515, Kind::CheckBoxCtrl, "警告情報送信", 110, 314, 70, 11},
    // Sending.
    {10919, Kind::GroupBox, "【送信設定】", kRightX, 6, 250, 84},
    {10920, Kind::Static, "集計ファイル送信：", kRightX + 7, 21, 76, 10},
    {10401, Kind::RadioCtrl, "集計クリア時", kRightX + 84, 20, 62, 11, style::Group},
    {10402, Kind::RadioCtrl, "送信時刻", kRightX + 150, 20, 46, 11},
    {10921, Kind::Static, "送信時刻　　　　：", kRightX + 7, 37, 76, 10},
    {C37_Ftp::kSendHourId, Kind::ComboNumeric, "", kRightX + 84, 35, 34, 100},
    {10922, Kind::Static, "：", kRightX + 120, 37, 8, 10},
    {C37_Ftp::kSendMinuteId, Kind::ComboNumeric, "", kRightX + 128, 35, 34, 100},
    {10923, Kind::Static, "リトライ限度回数：", kRightX + 7, 53, 76, 10},
    {10210, Kind::EditNumeric, "", kRightX + 84, 51, 20, 13, style::Right},
    {10924, Kind::Static, "回", kRightX + 107, 53, 12, 10},
    {10925, Kind::Static, "リトライ間隔　　：", kRightX + 7, 69, 76, 10},
    {10211, Kind::EditNumeric, "", kRightX + 84, 67, 20, 13, style::Right},
    {10926, Kind::Static, "分", kRightX + 107, 69, 12, 10},
    {10927, Kind::GroupBox, "【定時送信時刻】", kRightX, 96, 250, 106},
    {10928, Kind::GroupBox, "【送信ファイル】", kRightX, 208, 250, 122},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", kRightX + 140, 338, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", kRightX + 200, 338, 50, 16},
};

// A check box as wide as its text (full-width characters, three bytes each in UTF-8).
constexpr int BoxWidth(const char* utf8) {
    // For example, five full-width characters are 15 bytes, which gives a box 12 + 8 * 5 = 52
    // wide. A single-byte character counts as a third of a full-width one, and the division rounds
    // down.
    return 12 + 8 * static_cast<int>(std::char_traits<char>::length(utf8) / 3);
}

// Each scheduled time adds four items: its label, hour box, colon and minute box.
constexpr std::size_t kTimeRows = 4;
// The generated rows add 12 * 4 + 13 = 61 items to the fixed ones.
constexpr std::size_t kItemCount = std::size(kFixedItems) + kTimes * kTimeRows + kFileKinds;

// The fixed rows up to the sending box's last field, then the scheduled
// times and file kinds, then the buttons, so the focus runs down the screen.
constexpr std::array<DlgItem, kItemCount> MakeItems() {
    std::array<DlgItem, kItemCount> items{};
    std::size_t n = 0;
    const std::size_t buttons = std::size(kFixedItems) - 2;
    for (std::size_t i = 0; i < buttons; ++i)
        items[n++] = kFixedItems[i];
    for (int i = 1; i <= kTimes; ++i) {
        // The times fill two columns of six, 122 apart horizontally and 15 apart vertically. For
        // example, time 7 starts the second column at x = 392, y = 110.
        const int x = kRightX + 6 + ((i - 1) / 6) * 122;
        const int y = 110 + ((i - 1) % 6) * 15;
        // The label and colon ids 10930 + 2i and 10931 + 2i run from 10932 to 10955 with no
        // overlap.
        items[n++] = {10930 + 2 * i, Kind::Static, kTimeLabels[i - 1], x, y + 2, 42, 10};
        items[n++] = {C37_Ftp::HourId(i), Kind::ComboNumeric, "", x + 42, y, 34, 100};
        items[n++] = {10931 + 2 * i, Kind::Static, "：", x + 78, y + 2, 8, 10};
        items[n++] = {C37_Ftp::MinuteId(i), Kind::ComboNumeric, "", x + 86, y, 34, 100};
    }
    for (int i = 1; i <= kFileKinds; ++i) {
        // The check boxes fill two columns of seven. For example, file kind 8 starts the second
        // column at x = 394, y = 222.
        const int x = kRightX + 10 + ((i - 1) / 7) * 120;
        const int y = 222 + ((i - 1) % 7) * 15;
        items[n++] = {10500 + i,
                      Kind::CheckBoxCtrl,
                      kFileKindTexts[i - 1],
                      x,
                      y,
                      BoxWidth(kFileKindTexts[i - 1]),
                      11};
    }
    // The buttons are appended last, so the focus reaches them after every generated row.
    items[n++] = kFixedItems[buttons];
    items[n++] = kFixedItems[buttons + 1];
    return items;
}

constexpr auto kItems = MakeItems();

constexpr DlgTemplate kTemplate{
    .number = 235, .caption = "FTP", .cx = kRightX + 257, .cy = 362, .items = kItems};

// The fields before the login texts, in the screen's order.
const FieldRow kMachineFields[] = {
    {10201, FieldKind::Port, key::FtpKmPort, {.index = 1}},
    {10202, FieldKind::Port, key::FtpKmPort, {.index = 2}},
    {10204, FieldKind::Text, key::FtpKmID},
    {10205, FieldKind::Text, key::FtpKmPassWord},
    {1009, FieldKind::Address, key::FtpPcAddress},
    {10203, FieldKind::Port, key::FtpPcPort},
};

const FieldRow kFolderFields[] = {
    {10207, FieldKind::Text, key::FtpFolder, {.index = 1}},
    {10208, FieldKind::Text, key::FtpFolder, {.index = 2}},
    {10209, FieldKind::Text, key::FtpFolder, {.index = 3}},
    {10401, FieldKind::Radio, key::FtpSendTiming},
};

const FieldRow kRetryFields[] = {
    {10210, FieldKind::Numeric, key::FtpRtryCnt},
    {10211, FieldKind::Numeric, key::FtpRtryInterval},
};

const FieldRow kLastFields[] = {
    {1279, FieldKind::Radio, key::FtpKmMode},
    {1280, FieldKind::Radio, key::FtpKmForm},
    {10514, FieldKind::Check, key::FtpStatusKind, {.index = 1}},
    {10515, FieldKind::Check, key::FtpStatusKind, {.index = 2}},
};

constexpr int kScreen = 37;
// This is the index within key::Option that CheckInput reads to see whether the FTP function is
// on.
constexpr int kFtpOption = 31;
// An empty scheduled time sorts after every time of day.
constexpr int kNoTime = 9999;

} // namespace

C37_Ftp::C37_Ftp(QWidget* parent)
    : CPeerScreen(kTemplate, kScreen, parent), m_passwordDialog(*this) {
    // The login field sits between the upper PC's port and the folder texts, which is where its
    // entry and buttons appear on screen.
    AddFields(kMachineFields);
    AddField(LoginField());
    AddFields(kFolderFields);
    // Index -1 makes the send time read and write key::FtpSendTime as one string, while scheduled
    // time i uses entry i of key::FtpSetTime.
    AddField(TimeField({kSendHourId, kSendMinuteId}, key::FtpSendTime, -1));
    AddFields(kRetryFields);
    for (int i = 1; i <= kTimes; ++i)
        AddField(TimeField({HourId(i), MinuteId(i)}, key::FtpSetTime, i));
    for (int i = 1; i <= kFileKinds; ++i)
        AddField({10500 + i, FieldKind::Check, key::FtpFileKind, {.index = i}});
    AddFields(kLastFields);
    MapCommand(kLoginId, &C37_Ftp::OnLogin);
    MapCommand(kClearId, &C37_Ftp::OnClearSavePassword);
}

void C37_Ftp::LoadSettings() {
    // The edits are set up before the base load, so the loaded texts go into edits that already
    // have these settings.
    for (int id : {10204, 10205, kEntryId, 10207, 10208, 10209})
        Ctrl<CEditEnglishNmericCtrl>(id)->SetAllowAsterisk(false);
    // The storage password entry accepts no more bytes than the store allows for
    // key::FtpPcSavePassWord.
    Ctrl<CEditEnglishNmericCtrl>(kEntryId)->SetLimitText(
        Data().GetTextMaxBytes(key::FtpPcSavePassWord));
    CSettingScreen::LoadSettings();
}

void C37_Ftp::ClearEntry() {
    SetDlgItemText(kEntryId, std::string());
}

// ---- The upper PC's credentials ----

CSettingScreen::Field C37_Ftp::LoginField() {
    // `stored` reads the three credentials each time it runs, so changed and save compare against
    // the store as it is at that moment.
    auto stored = [this] {
        const CDataConfig& data = Data();
        return CFtpLogin{data.GetString(key::FtpPcID), data.GetString(key::FtpPcPassWord),
                         data.GetString(key::FtpPcSavePassWord)};
    };
    Field field;
    field.load = [this, stored] {
        m_login = stored();
        m_passwordDialog.SetTexts(m_login);
    };
    field.changed = [this, stored] { return m_login != stored(); };
    field.save = [this, stored] {
        // Only the parts that differ from the store are written, so unchanged credentials cause no
        // write.
        const CFtpLogin before = stored();
        CDataConfig& data = Data();
        if (m_login.id != before.id)
            data.SetString(key::FtpPcID, m_login.id, 0);
        if (m_login.password != before.password)
            data.SetString(key::FtpPcPassWord, m_login.password, 0);
        if (m_login.savePassword != before.savePassword)
            data.SetString(key::FtpPcSavePassWord, m_login.savePassword, 0);
    };
    return field;
}

void C37_Ftp::OnLogin() {
    const std::string entry = GetDlgItemText(kEntryId);
    // An empty entry never logs in, not even while no storage password is set.
    if (!entry.empty() && (m_login.savePassword.empty() || m_login.savePassword == entry)) {
        // The dialog receives the entry as its storage password text, so if none is stored, the
        // entry becomes that text.
        m_passwordDialog.SetTexts({m_login.id, m_login.password, entry});
        m_passwordDialog.DoModal();
        return;
    }
    static const std::string text =
        "入力されたパスワードでログインできませんでした。再入力してください。"_sj;
    CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP, text);
    // After a failed login, the entry is emptied and focused for a new try.
    ClearEntry();
    GotoDlgCtrl(kEntryId);
}

void C37_Ftp::OnClearSavePassword() {
    static const std::string question =
        "接続先ＰＣのユーザＩＤ、パスワードもクリアされます。クリアしますか？"_sj;
    // Any answer other than Yes leaves the entry and the credentials as they are.
    if (CCommon::ShowMessage(0, MB_YESNO, MB_ICONEXCLAMATION, question) != IDYES)
        return;
    ClearEntry();
    // All three credentials are cleared in the screen's copy and in the dialog. The store changes
    // only when the login field is saved.
    m_login = {};
    m_passwordDialog.SetTexts(m_login);
}

// ---- Times ----

void C37_Ftp::FillTimeBoxes(TimePair pair) {
    // The hour box gets 00 to 23 and the minute box 00 to 59, each after an empty first entry that
    // stands for no choice.
    const std::array<std::pair<int, int>, 2> boxes = {{{pair.hourId, 24}, {pair.minuteId, 60}}};
    for (const auto& [id, count] : boxes) {
        auto* combo = Ctrl<CComboBoxNumericCtrl>(id);
        combo->clear();
        combo->addItem(QString());
        for (int v = 0; v < count; ++v)
            combo->addItem(QString::asprintf("%02d", v));
        // A maximum of two characters plus zero padding keeps typed values in the same two-digit
        // form as the list entries.
        combo->lineEdit()->setMaxLength(2);
        combo->SetWidth(2);
        combo->SetZeroPad(true);
    }
}

void C37_Ftp::ShowTime(TimePair pair, const std::string& stored) {
    auto* hour = Ctrl<CComboBoxNumericCtrl>(pair.hourId);
    auto* minute = Ctrl<CComboBoxNumericCtrl>(pair.minuteId);
    if (stored.empty()) {
        hour->SetSelText(std::string());
        minute->SetSelText(std::string());
        return;
    }
    // A part no entry stands for shows no choice and is kept until the user picks one.
    hour->ShowStoredText(stored.substr(0, 2));
    minute->ShowStoredText(stored.size() > 2 ? stored.substr(2, 2) : std::string());
}

bool C37_Ftp::IsKept(TimePair pair) const {
    return Ctrl<CComboBoxNumericCtrl>(pair.hourId)->IsKept() ||
           Ctrl<CComboBoxNumericCtrl>(pair.minuteId)->IsKept();
}

// TimeText serves both the changed test and the duplicate check in CheckTimes.
std::string C37_Ftp::TimeText(TimePair pair) const {
    return Ctrl<CComboBoxNumericCtrl>(pair.hourId)->GetValueText() +
           Ctrl<CComboBoxNumericCtrl>(pair.minuteId)->GetValueText();
}

// A kept time saves what TimeText gives. Any other time saves both parts or an empty string; for
// example, hour 09 with no minute gives "".
std::string C37_Ftp::StoredTimeText(TimePair pair) const {
    if (IsKept(pair))
        return TimeText(pair);
    const std::string hour = Ctrl<CComboBoxNumericCtrl>(pair.hourId)->GetSelText();
    const std::string minute = Ctrl<CComboBoxNumericCtrl>(pair.minuteId)->GetSelText();
    return hour.empty() || minute.empty() ? std::string() : hour + minute;
}

CSettingScreen::Field C37_Ftp::TimeField(TimePair pair, const char* k, int index) {
    const std::string name = k;
    auto stored = [this, name, index] {
        return index >= 0 ? Data().GetStringAt(name, index) : Data().GetString(name);
    };
    Field field;
    field.load = [this, pair, stored] {
        FillTimeBoxes(pair);
        ShowTime(pair, stored());
    };
    // The changed test uses TimeText, while save uses StoredTimeText, which empties a half-filled
    // time.
    field.changed = [this, pair, stored] { return TimeText(pair) != stored(); };
    field.save = [this, pair, stored, name, index] {
        const std::string text = StoredTimeText(pair);
        // The store is written only when the text differs from what is stored.
        if (text == stored())
            return;
        if (index >= 0)
            Data().SetStringAt(name, index, text, 0);
        else
            Data().SetString(name, text, 0);
    };
    return field;
}

bool C37_Ftp::CheckTimes() {
    // Both parts of a time or neither; a time that keeps a stored text the
    // boxes cannot show is left as it is.
    auto both = [this](TimePair pair) {
        if (IsKept(pair))
            return true;
        const bool hour = Ctrl<CComboBoxNumericCtrl>(pair.hourId)->GetSelText().empty();
        const bool minute = Ctrl<CComboBoxNumericCtrl>(pair.minuteId)->GetSelText().empty();
        if (hour == minute)
            return true;
        // The error points at the empty part: an empty hour with minute 30 reports the hour box.
        ReportInputError(Control(hour ? pair.hourId : pair.minuteId));
        return false;
    };
    // The send time is checked first, then the scheduled times 1 to 12 in order; the first failure
    // stops the check.
    if (!both({kSendHourId, kSendMinuteId}))
        return false;
    for (int i = 1; i <= kTimes; ++i)
        if (!both({HourId(i), MinuteId(i)}))
            return false;
    // Duplicates are looked for only among the scheduled times; the send time is not compared.
    // Empty and kept times are skipped. For example, if times 3 and 7 both read 0930, the error
    // points at time 3's hour box.
    for (int j = 1; j < kTimes; ++j) {
        const std::string time = TimeText({HourId(j), MinuteId(j)});
        if (time.empty() || IsKept({HourId(j), MinuteId(j)}))
            continue;
        for (int k = j + 1; k <= kTimes; ++k) {
            if (!IsKept({HourId(k), MinuteId(k)}) && TimeText({HourId(k), MinuteId(k)}) == time) {
                ReportInputError(Control(HourId(j)));
                return false;
            }
        }
    }
    // The sort runs only after every check has passed.
    SortScheduledTimes();
    return true;
}

// The scheduled times stand in ascending order, the empty ones last. A time
// that keeps a stored text the boxes cannot show stays where it is.
void C37_Ftp::SortScheduledTimes() {
    std::vector<int> places;
    std::vector<int> minutes;
    for (int i = 1; i <= kTimes; ++i) {
        if (IsKept({HourId(i), MinuteId(i)}))
            continue;
        const std::string hour = Ctrl<CComboBoxNumericCtrl>(HourId(i))->GetSelText();
        const std::string minute = Ctrl<CComboBoxNumericCtrl>(MinuteId(i))->GetSelText();
        places.push_back(i);
        // The value is minutes since midnight. An empty time gets kNoTime, which is above the
        // largest real value, 23 * 60 + 59 = 1439.
        minutes.push_back(hour.empty() || minute.empty()
                              ? kNoTime
                              : std::atoi(hour.c_str()) * 60 + std::atoi(minute.c_str()));
    }
    // Only the minute values are sorted. `places` keeps ascending ids, so the n-th smallest time
    // goes into the n-th place that is not kept. For example, time 1 empty, time 2 10:05 and time
    // 3 08:30 give 510, 605, 9999, so time 1 becomes 0830, time 2 1005, and time 3 is left empty.
    std::sort(minutes.begin(), minutes.end());
    for (std::size_t n = 0; n < places.size(); ++n) {
        const int i = places[n];
        const int m = minutes[n];
        // An empty text takes ShowTime's empty branch, which clears both boxes.
        char text[24] = "";
        if (m != kNoTime)
            std::snprintf(text, sizeof text, "%02d%02d", m / 60, m % 60);
        ShowTime({HourId(i), MinuteId(i)}, text);
    }
}

// ---- Checks ----

bool C37_Ftp::CheckText(int id) {
    auto* edit = Ctrl<CEditEnglishNmericCtrl>(id);
    if (edit->CheckText())
        return true;
    ReportInputError(edit);
    return false;
}

bool C37_Ftp::CheckInput() {
    static const std::string portsRepeat = "券売機ポート設定が重複しています。"_sj;
    UpdateData(true);
    // The checks run in screen order: machine ports, machine ID and password, distinct machine
    // ports, upper PC port, address, storage password entry, times. The first failure ends the
    // check.
    if (!CheckPort(10201) || !CheckPort(10202))
        return false;
    if (!CheckText(10204) || !CheckText(10205))
        return false;
    if (!CheckPortsDiffer({10201, 10202}, portsRepeat))
        return false;
    if (!CheckPort(10203))
        return false;
    // The upper PC is a peer of the other screens only while the FTP function is on.
    if (Data().GetIntAt(key::Option, kFtpOption) != 0 && !CheckAddressFree(1009))
        return false;
    if (!CheckText(kEntryId))
        return false;
    return CheckTimes();
}
