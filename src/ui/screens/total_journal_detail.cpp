/*
 * Edits, for each journal form chosen in the combo, one print state per item, shown as three radio
 * buttons per row. m_values keeps one vector per form. Refresh draws the rows from the current
 * form's vector, a click writes back into it (into all three forms 2–4 at once), and SetItemValues
 * and GetItemValues convert it to and from comma-separated text. LoadPage, run from OnInitDialog,
 * resets every vector to zeros, so SetItemValues only sticks after the dialog is initialised.
 */
#include "ui/screens/total_journal_detail.h"

#include "model/common.h"
#include "model/list_item_config.h"
#include "ui/framework/qt_text.h"
#include "ui/shell/quillant_app.h"

#include <QComboBox>

#include <algorithm>

namespace {

// Per row: the item's label and its three states.
constexpr DlgItem kItems[] = {
    {-1, Kind::Static, "印字項目　　：", 5, 7, 58, 10},
    {10301, Kind::ComboBoxCtrl, "", 65, 5, 190, 200},
    {10101, Kind::Static, "", 5, 24, 128, 9},
    {10401, Kind::RadioCtrl, "印字する", 135, 23, 48, 10, style::Group},
    {10402, Kind::RadioCtrl, "印字しない", 185, 23, 56, 10},
    {10403, Kind::RadioCtrl, "０円スキップ", 243, 23, 64, 10},
    {10102, Kind::Static, "", 5, 34, 128, 9},
    {10404, Kind::RadioCtrl, "印字する", 135, 33, 48, 10, style::Group},
    {10405, Kind::RadioCtrl, "印字しない", 185, 33, 56, 10},
    {10406, Kind::RadioCtrl, "０円スキップ", 243, 33, 64, 10},
    {10103, Kind::Static, "", 5, 44, 128, 9},
    {10407, Kind::RadioCtrl, "印字する", 135, 43, 48, 10, style::Group},
    {10408, Kind::RadioCtrl, "印字しない", 185, 43, 56, 10},
    {10409, Kind::RadioCtrl, "０円スキップ", 243, 43, 64, 10},
    {10104, Kind::Static, "", 5, 54, 128, 9},
    {10410, Kind::RadioCtrl, "印字する", 135, 53, 48, 10, style::Group},
    {10411, Kind::RadioCtrl, "印字しない", 185, 53, 56, 10},
    {10412, Kind::RadioCtrl, "０円スキップ", 243, 53, 64, 10},
    {10105, Kind::Static, "", 5, 64, 128, 9},
    {10413, Kind::RadioCtrl, "印字する", 135, 63, 48, 10, style::Group},
    {10414, Kind::RadioCtrl, "印字しない", 185, 63, 56, 10},
    {10415, Kind::RadioCtrl, "０円スキップ", 243, 63, 64, 10},
    {10106, Kind::Static, "", 5, 74, 128, 9},
    {10416, Kind::RadioCtrl, "印字する", 135, 73, 48, 10, style::Group},
    {10417, Kind::RadioCtrl, "印字しない", 185, 73, 56, 10},
    {10418, Kind::RadioCtrl, "０円スキップ", 243, 73, 64, 10},
    {10107, Kind::Static, "", 5, 84, 128, 9},
    {10419, Kind::RadioCtrl, "印字する", 135, 83, 48, 10, style::Group},
    {10420, Kind::RadioCtrl, "印字しない", 185, 83, 56, 10},
    {10421, Kind::RadioCtrl, "０円スキップ", 243, 83, 64, 10},
    {10108, Kind::Static, "", 5, 94, 128, 9},
    {10422, Kind::RadioCtrl, "印字する", 135, 93, 48, 10, style::Group},
    {10423, Kind::RadioCtrl, "印字しない", 185, 93, 56, 10},
    {10424, Kind::RadioCtrl, "０円スキップ", 243, 93, 64, 10},
    {10109, Kind::Static, "", 5, 104, 128, 9},
    {10425, Kind::RadioCtrl, "印字する", 135, 103, 48, 10, style::Group},
    {10426, Kind::RadioCtrl, "印字しない", 185, 103, 56, 10},
    {10427, Kind::RadioCtrl, "０円スキップ", 243, 103, 64, 10},
    {10110, Kind::Static, "", 5, 114, 128, 9},
    {10428, Kind::RadioCtrl, "印字する", 135, 113, 48, 10, style::Group},
    {10429, Kind::RadioCtrl, "印字しない", 185, 113, 56, 10},
    {10430, Kind::RadioCtrl, "０円スキップ", 243, 113, 64, 10},
    {10111, Kind::Static, "", 5, 124, 128, 9},
    {10431, Kind::RadioCtrl, "印字する", 135, 123, 48, 10, style::Group},
    {10432, Kind::RadioCtrl, "印字しない", 185, 123, 56, 10},
    {10433, Kind::RadioCtrl, "０円スキップ", 243, 123, 64, 10},
    {10112, Kind::Static, "", 5, 134, 128, 9},
    {10434, Kind::RadioCtrl, "印字する", 135, 133, 48, 10, style::Group},
    {10435, Kind::RadioCtrl, "印字しない", 185, 133, 56, 10},
    {10436, Kind::RadioCtrl, "０円スキップ", 243, 133, 64, 10},
    {10113, Kind::Static, "", 5, 144, 128, 9},
    {10437, Kind::RadioCtrl, "印字する", 135, 143, 48, 10, style::Group},
    {10438, Kind::RadioCtrl, "印字しない", 185, 143, 56, 10},
    {10439, Kind::RadioCtrl, "０円スキップ", 243, 143, 64, 10},
    {10114, Kind::Static, "", 5, 154, 128, 9},
    {10440, Kind::RadioCtrl, "印字する", 135, 153, 48, 10, style::Group},
    {10441, Kind::RadioCtrl, "印字しない", 185, 153, 56, 10},
    {10442, Kind::RadioCtrl, "０円スキップ", 243, 153, 64, 10},
    {10115, Kind::Static, "", 5, 164, 128, 9},
    {10443, Kind::RadioCtrl, "印字する", 135, 163, 48, 10, style::Group},
    {10444, Kind::RadioCtrl, "印字しない", 185, 163, 56, 10},
    {10445, Kind::RadioCtrl, "０円スキップ", 243, 163, 64, 10},
    {10116, Kind::Static, "", 5, 174, 128, 9},
    {10446, Kind::RadioCtrl, "印字する", 135, 173, 48, 10, style::Group},
    {10447, Kind::RadioCtrl, "印字しない", 185, 173, 56, 10},
    {10448, Kind::RadioCtrl, "０円スキップ", 243, 173, 64, 10},
};

constexpr DlgTemplate kTemplate{.number = 217, .cx = 370, .cy = 188, .items = kItems};

// メニュー別, 売れ筋（売上枚数）, 売れ筋（売上金額）: one set of values.
constexpr int kSharedFirst = 2;
constexpr int kSharedLast = 4;

// With no application object this is null, and callers then report no items.
const CListItemConfig* Lists() {
    CQuillantApp* app = AfxGetApp();
    return app ? &app->m_lists : nullptr;
}

} // namespace

CTotalJournalDetail::CTotalJournalDetail(QWidget* parent) : CDialogBase(kTemplate, parent) {
    MapNotify(CBN_SELCHANGE, kComboId, &CTotalJournalDetail::Refresh);
    // OnItemClick decodes row and state from the id, which assumes three consecutive ids per row
    // across this range.
    MapNotifyRange(BN_CLICKED, RadioId(1, 0), RadioId(kRows, 2), &CTotalJournalDetail::OnItemClick);
}

bool CTotalJournalDetail::OnInitDialog() {
    CDialogBase::OnInitDialog();
    LoadPage();
    return false;
}

void CTotalJournalDetail::DoDataExchange(CDataExchange& dx) {
    // Each row's m_rows entry is exchanged through the first radio of that row's group.
    for (int r = 1; r <= kRows; ++r) dx.Radio(RadioId(r, 0), m_rows[static_cast<std::size_t>(r - 1)]);
}

int CTotalJournalDetail::StateCount(int form, int item) const {
    const CListItemConfig* lists = Lists();
    if (!lists) return 0;
    int count = 0;
    std::string label;
    // Forms are passed numbered from 1, while the combo is indexed from 0.
    lists->GetTotalJournalListItem(form + 1, item, count, label);
    return count;
}

void CTotalJournalDetail::LoadPage() {
    const CListItemConfig* lists = Lists();
    auto* combo = Ctrl<QComboBox>(kComboId);
    combo->clear();
    // kForms entries are always added, with an empty text where JournalFormItems has none, so
    // combo index and form number stay aligned.
    for (int f = 0; f < kForms; ++f) {
        const int items = lists ? lists->GetTotalJournalListCount(f + 1) : 0;
        m_values[static_cast<std::size_t>(f)].assign(static_cast<std::size_t>(items), 0);
        std::string text;
        if (lists && f < static_cast<int>(lists->JournalFormItems.size()))
            text = lists->JournalFormItems[static_cast<std::size_t>(f)].text;
        combo->addItem(FromSj(text));
    }
    combo->setCurrentIndex(0);
    Refresh();
}

int CTotalJournalDetail::CurrentForm() const { return Ctrl<QComboBox>(kComboId)->currentIndex(); }

void CTotalJournalDetail::Refresh() {
    const int form = CurrentForm();
    const CListItemConfig* lists = Lists();
    for (int r = 1; r <= kRows; ++r) {
        // Every row is blanked and hidden first, so rows past the current form's item count stay
        // empty.
        SetDlgItemText(LabelId(r), {});
        for (int state = 0; state < 3; ++state) GetDlgItem(RadioId(r, state))->setVisible(false);
    }
    // With no valid form or no lists, UpdateData still pushes m_rows to the buttons, with every
    // row hidden.
    if (form < 0 || form >= kForms || !lists) {
        UpdateData(false);
        return;
    }
    const std::vector<int>& values = m_values[static_cast<std::size_t>(form)];
    const int rows = std::min(static_cast<int>(values.size()), kRows);
    for (int r = 1; r <= rows; ++r) {
        int states = 0;
        std::string label;
        lists->GetTotalJournalListItem(form + 1, r - 1, states, label);
        SetDlgItemText(LabelId(r), label);
        GetDlgItem(LabelId(r))->setEnabled(true);
        // An item without states shows its three buttons disabled.
        for (int state = 0; state < 3; ++state) {
            QWidget* radio = GetDlgItem(RadioId(r, state));
            // For example, an item with 2 states shows buttons 0 and 1 enabled and hides button 2;
            // an item with 0 states shows all three, disabled.
            radio->setVisible(states == 0 || state < states);
            radio->setEnabled(state < states);
        }
        // Only rows shown are copied; hidden rows keep their previous m_rows values.
        m_rows[static_cast<std::size_t>(r - 1)] = values[static_cast<std::size_t>(r - 1)];
    }
    UpdateData(false);
}

void CTotalJournalDetail::OnItemClick(int id) {
    // For example, an id 7 past RadioId(1, 0) gives row 2 (counted from 0) and state 1.
    const int row = (id - RadioId(1, 0)) / 3;
    const int value = (id - RadioId(1, 0)) % 3;
    const int form = CurrentForm();
    const auto set = [&](int f) {
        std::vector<int>& values = m_values[static_cast<std::size_t>(f)];
        // A click on a row that a shared form does not have leaves that form's values untouched.
        if (row < static_cast<int>(values.size())) values[static_cast<std::size_t>(row)] = value;
    };
    // Forms kSharedFirst to kSharedLast (2 to 4) always receive the same value.
    if (form >= kSharedFirst && form <= kSharedLast) {
        for (int f = kSharedFirst; f <= kSharedLast; ++f) set(f);
    } else if (form >= 0 && form < kForms) {
        set(form);
    }
}

void CTotalJournalDetail::SetItemValues(int form, const std::string& text) {
    if (form < 0 || form >= kForms) return;
    std::vector<int>& values = m_values[static_cast<std::size_t>(form)];
    std::vector<std::string> pieces;
    CCommon::SplitString(text, ",", pieces);
    // Only as many pieces are used as the form has items, capped at kRows; items past the last
    // piece keep their values.
    const std::size_t n = std::min({pieces.size(), values.size(), static_cast<std::size_t>(kRows)});
    for (std::size_t i = 0; i < n; ++i) {
        const int states = StateCount(form, static_cast<int>(i));
        int value = CCommon::StringToInt(pieces[i]);
        // A state the item does not offer reads as 印字する.
        if (states != 0 && value >= states) value = 0;
        values[i] = value;
    }
}

// For example, values {0, 2, 1} give "0,2,1"; an invalid form or an empty vector gives an empty
// string.
std::string CTotalJournalDetail::GetItemValues(int form) const {
    if (form < 0 || form >= kForms) return {};
    std::string text;
    for (int value : m_values[static_cast<std::size_t>(form)]) {
        if (!text.empty()) text += ",";
        text += std::to_string(value);
    }
    return text;
}
