/*
 * Shows the 20 special characters in both 16-dot and 24-dot form as 40 pattern buttons, on a
 * dialog whose layout MakeItems computes at compile time. CreateControl makes those buttons
 * CSpecialCharBtnCtrl, and InitButtons sizes them and loads each pattern from the SpecialChar16 or
 * SpecialChar24 key. Clicks reach OnCharClicked through the two command ranges or the
 * activate-field message. The mode set before opening decides the result: the
 * C23_01SpecialCharEdit dot editor opens and the button is reloaded, or the character goes to
 * m_owner and the list closes. The size restriction only disables the buttons of one size.
 */
#include "ui/screens/c23_00_special_char.h"

#include "model/data_config.h"
#include "model/keys.h"
#include "ui/controls/special_char_btn_ctrl.h"
#include "ui/screens/c23_01_special_char_edit.h"
#include "ui/shell/quillant_app.h"

#include <QApplication>

#include <array>

namespace {

// Pixels of a pattern button: the dots in 2-pixel cells and an 8-pixel margin.
constexpr int kCellPixels = 2;
constexpr int kMarginPixels = 8;

// Index n holds the label of character n + 1.
constexpr const char* kNumbers[] = {"1",  "2",  "3",  "4",  "5",  "6",  "7",
                                    "8",  "9",  "10", "11", "12", "13", "14",
                                    "15", "16", "17", "18", "19", "20"};

// Layout in dialog units: two rows of ten per size, each button under its number.
constexpr int kLeft = 14;
// The 16-dot buttons are placed on the 24-dot column step as well, so both sizes line up in the
// same columns.
constexpr int kStep16 = 38, kButton16 = 34;
constexpr int kStep24 = 48, kButton24 = 44;
constexpr int kTop16 = 22;
// Each button row takes a 10-unit label, the button and a 4-unit gap, so kTop24 = 22 + 2 × (10 +
// 34 + 4) + 24 = 142.
constexpr int kTop24 = kTop16 + 2 * (10 + kButton16 + 4) + 24;
// Ten 24-dot columns plus both margins: 28 + 9 × 48 + 44 = 504.
constexpr int kWidth = kLeft * 2 + 9 * kStep24 + kButton24;

// Two group boxes, 40 number labels, 40 pattern buttons and 戻る; MakeItems fills exactly this many.
constexpr int kItemCount = 2 + 40 + 40 + 1;

// Ids run in parallel for loop index n: labels 10101 + n and 10121 + n, buttons 10001 + n and
// 10021 + n. The button ids match kFirst16Id and kFirst24Id.
constexpr std::array<DlgItem, kItemCount> MakeItems() {
    std::array<DlgItem, kItemCount> items{};
    int i = 0;
    items[i++] = {10141, Kind::GroupBox, "【１６ドット】", 7, kTop16 - 16,
                  kWidth - 14, 2 * (10 + kButton16 + 4) + 10};
    items[i++] = {10142, Kind::GroupBox, "【２４ドット】", 7, kTop24 - 16,
                  kWidth - 14, 2 * (10 + kButton24 + 4) + 10};
    for (int n = 0; n < 20; ++n) {
        const int row = n / 10, col = n % 10;
        items[i++] = {10101 + n, Kind::Static, kNumbers[n], kLeft + col * kStep24,
                      kTop16 + row * (10 + kButton16 + 4), kButton16, 9, style::Center};
    }
    for (int n = 0; n < 20; ++n) {
        const int row = n / 10, col = n % 10;
        items[i++] = {10121 + n, Kind::Static, kNumbers[n], kLeft + col * kStep24,
                      kTop24 + row * (10 + kButton24 + 4), kButton24, 9, style::Center};
    }
    for (int n = 0; n < 20; ++n) {
        const int row = n / 10, col = n % 10;
        // A button sits 10 units below the top of its 9-unit-high number label.
        items[i++] = {10001 + n, Kind::Custom, "", kLeft + col * kStep24,
                      kTop16 + row * (10 + kButton16 + 4) + 10, kButton16, kButton16,
                      style::TabStop};
    }
    for (int n = 0; n < 20; ++n) {
        const int row = n / 10, col = n % 10;
        items[i++] = {10021 + n, Kind::Custom, "", kLeft + col * kStep24,
                      kTop24 + row * (10 + kButton24 + 4) + 10, kButton24, kButton24,
                      style::TabStop};
    }
    // 戻る goes 4 units under the last 24-dot row, at y = 142 + 116 + 4 = 262, and ends 7 units from
    // the right edge.
    items[i++] = {IDC_BACK, Kind::ButtonCtrl, "戻る", kWidth - 57, kTop24 + 2 * (10 + kButton24 + 4) + 4,
                  50, 16};
    return items;
}

constexpr std::array<DlgItem, kItemCount> kItems = MakeItems();
// cy = 142 + 116 + 26 = 284 leaves 6 units below 戻る, which ends at 278.
constexpr DlgTemplate kTemplate{.number = 108,
                                .caption = "特殊文字",
                                .cx = kWidth,
                                .cy = kTop24 + 2 * (10 + kButton24 + 4) + 26,
                                .items = kItems};

static_assert(kStep16 <= kStep24);

} // namespace

C23_00SpecialChar::C23_00SpecialChar(QWidget* parent) : CSettingScreen(kTemplate, parent) {
    // Ids 10001–10020 go to the 16-dot handler and 10021–10040 to the 24-dot one; each handler
    // receives the clicked id.
    MapCommandRange(kFirst16Id, kFirst16Id + kCharCount - 1, &C23_00SpecialChar::OnChar16Clicked);
    MapCommandRange(kFirst24Id, kFirst24Id + kCharCount - 1, &C23_00SpecialChar::OnChar24Clicked);
    MapMessage(WM_USER_ACTIVATE_FIELD, &C23_00SpecialChar::OnActivateField);
}

QWidget* C23_00SpecialChar::CreateControl(const DlgItem& item, QWidget* parent) {
    // Only the 40 pattern buttons become CSpecialCharBtnCtrl; any other Custom id falls to the
    // base.
    if (item.kind == Kind::Custom && item.id >= kFirst16Id && item.id < kFirst24Id + kCharCount)
        return new CSpecialCharBtnCtrl(parent);
    return CSettingScreen::CreateControl(item, parent);
}

bool C23_00SpecialChar::OnInitDialog() {
    // In picker mode the list has no parent: the pick goes to the window that
    // opened it, the one active now.
    if (!m_owner && m_mode == kPickerMode) m_owner = QApplication::activeWindow();
    CSettingScreen::OnInitDialog();
    InitButtons();
    return true;
}

void C23_00SpecialChar::InitButtons() {
    const CDataConfig& data = Data();
    for (int size : {16, 24}) {
        const int firstId = size == 16 ? kFirst16Id : kFirst24Id;
        const char* key = size == 16 ? key::SpecialChar16 : key::SpecialChar24;
        // The other size's "only" value disables this size. With kOnly16, the 24-dot pass gets
        // kOnly16 != kOnly16, which is false; kBothSizes leaves both sizes enabled.
        const bool enabled = m_restriction != (size == 16 ? kOnly24 : kOnly16);
        for (int n = 1; n <= kCharCount; ++n) {
            auto* button = Ctrl<CSpecialCharBtnCtrl>(firstId + n - 1);
            button->SetDotCount(size, size);
            button->SetCellSize(kCellPixels, false);
            button->SetMargin(kMarginPixels);
            button->SetGrid(false);
            // Patterns are stored 1-based, so the button with id firstId + n − 1 shows entry n.
            button->SetPattern(data.GetStringAt(key, n));
            // The button fits its pattern exactly, whatever the font's units.
            const int pixels = 2 * kMarginPixels + size * kCellPixels;
            // 16 dots give 16 + 32 = 48 pixels and 24 dots give 16 + 48 = 64.
            button->resize(pixels, pixels);
            button->setEnabled(enabled);
        }
    }
    UpdateData(false);
}

// Id 10001 is character 1; the id itself is passed on so that button can be repainted.
void C23_00SpecialChar::OnChar16Clicked(int id) { OnCharClicked(16, id - kFirst16Id + 1, id); }

void C23_00SpecialChar::OnChar24Clicked(int id) { OnCharClicked(24, id - kFirst24Id + 1, id); }

void C23_00SpecialChar::OnCharClicked(int size, int number, int id) {
    // Numbers outside 1–20 come from ids that are not pattern buttons and are ignored; for
    // example, id 10045 arrives as 24-dot number 25.
    if (number < 1 || number > kCharCount) return;
    if (m_mode == kEditMode) {
        C23_01SpecialCharEdit editor;
        editor.SetDotSize(size);
        editor.SetCharIndex(number - 1);
        editor.SetScreenNumber(GetScreenNumber());
        editor.DoModal();
        const char* key = size == 16 ? key::SpecialChar16 : key::SpecialChar24;
        // The pattern is re-read from the store whether or not the editor registered, so the
        // button shows what is saved now.
        Ctrl<CSpecialCharBtnCtrl>(id)->SetPattern(Data().GetStringAt(key, number));
    } else if (m_mode == kPickerMode) {
        // Nothing is sent when there is no owner or the owner is the list itself, but the list
        // still closes. For example, 24-dot number 3 sends code 0xF020 + 2 = 0xF022 with lParam 24
        // × 1000000 = 24000000.
        if (m_owner && m_owner != this)
            ::SendMessage(m_owner, WM_USER_INSERT_CHAR, kFirstCharCode + number - 1,
                          static_cast<LPARAM>(size) * 1000000);
        EndDialog(0);
    }
}

LRESULT C23_00SpecialChar::OnActivateField(WPARAM wParam, LPARAM /*lParam*/) {
    // wParam is a control id: anything below kFirst24Id takes the 16-dot path and the rest take
    // the 24-dot path.
    const int id = static_cast<int>(wParam);
    if (id < kFirst24Id)
        OnChar16Clicked(id);
    else
        OnChar24Clicked(id);
    return 0;
}

LRESULT C23_00SpecialChar::OnNextField(WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CSettingScreen::OnNextField(wParam, lParam);
    update(); // the focus frames follow
    return result;
}

LRESULT C23_00SpecialChar::OnPrevField(WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CSettingScreen::OnPrevField(wParam, lParam);
    update();
    return result;
}
