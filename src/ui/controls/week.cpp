/*
 * Builds the weekday page's template at compile time and connects it to m_dayClass and the time
 * fields. MakeItems lays out the items in a fixed order: day headings, class labels, nine radio
 * groups of four, then the change option and the time fields. The radio ids come from
 * CWeek::RadioId. The Group style on each day's first button lets DoDataExchange exchange a whole
 * group through that first id. OnInitDialog fills the hour and minute combos from the
 * application's catalogue lists, then runs the base initialisation.
 */
#include "ui/controls/week.h"

#include "platform/cp932.h"
#include "ui/controls/combo_box_numeric_ctrl.h"
#include "ui/framework/qt_text.h"
#include "ui/shell/quillant_app.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <array>
#include <iterator>

namespace {

// Columns of the days and rows of the classes, in dialog units.
constexpr int kColumnX[CWeek::kDays] = {54, 88, 122, 156, 190, 224, 258, 294, 338};
constexpr int kColumnWidth[CWeek::kDays] = {32, 32, 32, 32, 32, 32, 32, 40, 40};
constexpr int kHeadingY = 24;
constexpr int kRowY = 44;
constexpr int kRowPitch = 24;
constexpr int kRadioSize = 10;

constexpr const char* kDayLabels[CWeek::kDays] = {"［ 月 ］", "［ 火 ］", "［ 水 ］", "［ 木 ］", "［ 金 ］",
                                                  "［ 土 ］", "［ 日 ］", "［休祭日］", "［特定日］"};
constexpr const char* kClassLabels[CWeek::kClasses] = {"区分１　：", "区分２　：", "区分３　：", "区分４　："};

// This is 44 + 24 * 4 + 16 = 156, just below the last class row.
constexpr int kOptionY = kRowY + kRowPitch * CWeek::kClasses + 16;

// 9 headings + 4 labels + 36 radio buttons + 4 option items = 53 items. n must end exactly at this
// count.
constexpr std::size_t kItemCount = CWeek::kDays + CWeek::kClasses + CWeek::kDays * CWeek::kClasses + 4;

constexpr std::array<DlgItem, kItemCount> MakeItems() {
    std::array<DlgItem, kItemCount> items{};
    std::size_t n = 0;
    for (int d = 0; d < CWeek::kDays; ++d)
        items[n++] = {10101 + d, Kind::Static, kDayLabels[d], kColumnX[d], kHeadingY, kColumnWidth[d], 10,
                      style::Center};
    for (int k = 0; k < CWeek::kClasses; ++k)
        items[n++] = {10110 + k, Kind::Static, kClassLabels[k], 8, kRowY + kRowPitch * k + 1, 44, 10};
    // One group per day: its four buttons follow each other, top to bottom.
    for (int d = 0; d < CWeek::kDays; ++d)
        for (int k = 0; k < CWeek::kClasses; ++k)
            items[n++] = {CWeek::RadioId(d, k), Kind::RadioCtrl, "",
                          kColumnX[d] + (kColumnWidth[d] - kRadioSize) / 2, kRowY + kRowPitch * k, kRadioSize,
                          kRadioSize, k == 0 ? unsigned{style::Group} : 0u};
    items[n++] = {CWeek::IDC_CHANGE, Kind::CheckBoxCtrl, "クリア無し曜日切替", 8, kOptionY, 100, 12};
    items[n++] = {CWeek::IDC_HOUR, Kind::ComboNumeric, "", 120, kOptionY - 1, 30, 120};
    items[n++] = {10114, Kind::Static, "：", 152, kOptionY + 1, 8, 10, style::Center};
    items[n++] = {CWeek::IDC_MINUTE, Kind::ComboNumeric, "", 162, kOptionY - 1, 30, 120};
    return items;
}

constexpr std::array<DlgItem, kItemCount> kItems = MakeItems();
constexpr DlgTemplate kTemplate{.number = CWeek::IDD, .cx = 384, .cy = 320, .items = kItems};

// The texts of a catalogue list without its first (empty) entry.
void FillTimeCombo(CComboBoxNumericCtrl* combo, const SettingList* list) {
    combo->clear();
    // Starts at index 1, so a list with only its empty entry, or no list at all, leaves the combo
    // empty.
    if (list)
        for (std::size_t i = 1; i < list->size(); ++i) combo->addItem(FromSj((*list)[i].text));
    // The edit field takes at most two characters.
    combo->lineEdit()->setMaxLength(2);
    // The first entry is selected; an empty combo gets -1.
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

} // namespace

// Every day has no class (-1) until OnInitDialog sets them.
CWeek::CWeek(QWidget* parent) : CDialogBase(kTemplate, parent) { std::fill(std::begin(m_dayClass), std::end(m_dayClass), -1); }

bool CWeek::OnInitDialog() {
    m_app = AfxGetApp();
    // After initialisation every day starts on class 0 (区分１) and the option is off, until the
    // screen loads its values.
    std::fill(std::begin(m_dayClass), std::end(m_dayClass), 0);
    SetChangeWithoutClear(0);
    m_hour = Ctrl<CComboBoxNumericCtrl>(IDC_HOUR);
    m_minute = Ctrl<CComboBoxNumericCtrl>(IDC_MINUTE);
    // Without an application object both combos stay empty.
    FillTimeCombo(m_hour, m_app ? &m_app->m_lists.HourItems : nullptr);
    FillTimeCombo(m_minute, m_app ? &m_app->m_lists.MinuteItems : nullptr);
    return CDialogBase::OnInitDialog();
}

void CWeek::DoDataExchange(CDataExchange& dx) {
    // Each group is exchanged through its first button's id; the value is the checked button's
    // position, 0-3.
    for (int d = 0; d < kDays; ++d) dx.Radio(RadioId(d, 0), m_dayClass[d]);
}

int CWeek::GetChangeWithoutClear() const { return Ctrl<QAbstractButton>(IDC_CHANGE)->isChecked() ? 1 : 0; }

void CWeek::SetChangeWithoutClear(int on) { Ctrl<QAbstractButton>(IDC_CHANGE)->setChecked(on != 0); }

void CWeek::SetChangeTime(const std::string& hour, const std::string& minute) {
    SetDlgItemText(IDC_HOUR, hour);
    SetDlgItemText(IDC_MINUTE, minute);
}

// Example: "09" and "30" give "0930". Empty or short fields give a shorter text, such as "9" for
// hour "9" with an empty minute.
std::string CWeek::GetChangeTime() const { return GetDlgItemText(IDC_HOUR) + GetDlgItemText(IDC_MINUTE); }

int CWeek::GetFirstTabControl() const {
    for (int k = 0; k < kClasses; ++k)
        if (Ctrl<QAbstractButton>(RadioId(kMonday, k))->isChecked()) return RadioId(kMonday, k);
    return CDialogBase::GetFirstTabControl();
}
