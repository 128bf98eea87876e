/*
 * Edits one special character's dots with two CSpecialCharCtrl controls, a drawing grid and a
 * preview. LoadSettings runs after SetDotSize and SetCharIndex: it reads the stored pattern into
 * both controls and places them for the 16- or 24-dot size. The preview copies the grid on every
 * mouse move over the dialog, while Clear and Invert act on both controls directly. The view-size
 * radio doubles the preview's cells. IsChanged and SaveSettings compare or write only the grid's
 * pattern.
 */
#include "ui/screens/c23_01_special_char_edit.h"

#include "model/data_config.h"
#include "model/keys.h"
#include "ui/controls/special_char_ctrl.h"
#include "ui/shell/quillant_app.h"

#include <QMouseEvent>

namespace {

constexpr int kPreviewGroupId = 10103;
constexpr int kGridCell = 16;   // pixels of a grid cell
// Doubled to 6 pixels for "２倍表示".
constexpr int kPreviewCell = 3; // pixels of a preview cell at "等倍表示"

// The grid and preview rectangles here are replaced in pixels by LoadSettings and SizePreview.
constexpr DlgItem kItems[] = {
    {C23_01SpecialCharEdit::kGridId, Kind::Custom, "", 13, 15, 256, 256},
    {kPreviewGroupId, Kind::GroupBox, "【プレビュー】", 290, 75, 110, 100},
    {C23_01SpecialCharEdit::kPreviewId, Kind::Custom, "", 293, 85, 48, 48},
    {10104, Kind::Static, "マウスの左ボタンで描画。", 290, 15, 130, 10},
    {10105, Kind::Static, "マウスの右ボタンで消去。", 290, 27, 130, 10},
    {10001, Kind::ButtonCtrl, "クリア", 290, 46, 50, 16},
    {10002, Kind::ButtonCtrl, "反転", 350, 46, 50, 16},
    {10401, Kind::RadioCtrl, "等倍表示", 290, 200, 60, 12},
    {10402, Kind::RadioCtrl, "２倍表示", 350, 200, 60, 12},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 290, 250, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 350, 250, 50, 16},
};
constexpr DlgTemplate kTemplate{.number = 109, .caption = "特殊文字作成", .cx = 420, .cy = 276,
                                .items = kItems};

} // namespace

C23_01SpecialCharEdit::C23_01SpecialCharEdit(QWidget* parent) : CSettingScreen(kTemplate, parent) {
    MapCommand(10001, &C23_01SpecialCharEdit::OnClear);
    MapCommand(10002, &C23_01SpecialCharEdit::OnInvert);
    MapCommand(10401, &C23_01SpecialCharEdit::OnViewSize);
    MapCommand(10402, &C23_01SpecialCharEdit::OnViewSize);
    MapMessage(WM_MOUSEMOVE, &C23_01SpecialCharEdit::OnMouseMove);
    // Moves over the dialog itself refresh the preview as well.
    setMouseTracking(true);
}

// Exactly the grid and preview ids become CSpecialCharCtrl.
QWidget* C23_01SpecialCharEdit::CreateControl(const DlgItem& item, QWidget* parent) {
    if (item.kind == Kind::Custom && (item.id == kGridId || item.id == kPreviewId))
        return new CSpecialCharCtrl(parent);
    return CSettingScreen::CreateControl(item, parent);
}

// The radio group starting at 10401 maps to m_viewSize: 0 for 等倍表示, 1 for ２倍表示.
void C23_01SpecialCharEdit::DoDataExchange(CDataExchange& dx) { dx.Radio(10401, m_viewSize); }

const char* C23_01SpecialCharEdit::Key() const {
    // Only 24 selects the 24-dot key; any other size reads and writes SpecialChar16.
    return m_dotSize == 24 ? key::SpecialChar24 : key::SpecialChar16;
}

void C23_01SpecialCharEdit::LoadSettings() {
    // Any size other than 16 lays out a 24-dot grid.
    const int n = m_dotSize == 16 ? 16 : 24;
    // m_charIndex is 0-based while the store is 1-based, so index 0 reads entry 1.
    const std::string pattern = Data().GetStringAt(n == 16 ? key::SpecialChar16 : key::SpecialChar24,
                                                   m_charIndex + 1);
    if (n == 16) {
        setWindowTitle(QString::fromUtf8("特殊文字作成（１６ｘ１６）"));
        // Positions are in pixels: 16 cells of 16 pixels make a 256-pixel square at (40, 20), and
        // 24 cells make a 384-pixel square at (20, 30).
        m_gridPos = QPoint(40, 20);
    } else {
        setWindowTitle(QString::fromUtf8("特殊文字作成（２４ｘ２４）"));
        m_gridPos = QPoint(20, 30);
    }
    m_previewPos = QPoint(440, 150);

    auto* grid = Ctrl<CSpecialCharCtrl>(kGridId);
    grid->SetDotCount(n, n);
    grid->SetCellSize(kGridCell, false);
    grid->SetGrid(true);
    grid->setGeometry(m_gridPos.x(), m_gridPos.y(), n * kGridCell, n * kGridCell);
    grid->SetPattern(pattern);

    auto* preview = Ctrl<CSpecialCharCtrl>(kPreviewId);
    preview->SetDotCount(n, n);
    preview->SetCellSize(kPreviewCell, false);
    preview->SetGrid(false);
    preview->SetPattern(pattern);
    SizePreview();

    // Each load starts at 等倍表示, matching the 3-pixel cells just set, and UpdateData(false) checks
    // that radio.
    m_viewSize = 0;
    UpdateData(false);
}

void C23_01SpecialCharEdit::SizePreview() {
    // The preview grows with its cells so "２倍表示" shows the whole pattern.
    auto* preview = Ctrl<CSpecialCharCtrl>(kPreviewId);
    const int n = m_dotSize == 16 ? 16 : 24;
    const int side = n * preview->CellSize();
    preview->setGeometry(m_previewPos.x(), m_previewPos.y(), side, side);
    if (QWidget* group = GetDlgItem(kPreviewGroupId)) {
        // The box is sized for the doubled preview, so it fits either view: 24 dots give 24 × 6 =
        // 144 pixels and a 164 × 176 box.
        const int maxSide = n * kPreviewCell * 2;
        group->setGeometry(m_previewPos.x() - 10, m_previewPos.y() - 22, maxSide + 20, maxSide + 32);
    }
}

bool C23_01SpecialCharEdit::IsChanged() {
    UpdateData(true);
    // Only the grid counts, compared with the stored entry as a string.
    return Ctrl<CSpecialCharCtrl>(kGridId)->GetPattern() != Data().GetStringAt(Key(), m_charIndex + 1);
}

void C23_01SpecialCharEdit::SaveSettings() {
    UpdateData(true);
    Data().SetStringAt(Key(), m_charIndex + 1, Ctrl<CSpecialCharCtrl>(kGridId)->GetPattern(), 0);
}

void C23_01SpecialCharEdit::OnClear() {
    // Both controls change at once, so the preview matches before the next mouse move.
    Ctrl<CSpecialCharCtrl>(kGridId)->Clear(true);
    Ctrl<CSpecialCharCtrl>(kPreviewId)->Clear(true);
}

void C23_01SpecialCharEdit::OnInvert() {
    Ctrl<CSpecialCharCtrl>(kGridId)->Invert(true);
    Ctrl<CSpecialCharCtrl>(kPreviewId)->Invert(true);
}

void C23_01SpecialCharEdit::OnViewSize() {
    UpdateData(true);
    auto* preview = Ctrl<CSpecialCharCtrl>(kPreviewId);
    // m_viewSize 1 gives 6-pixel cells and anything else gives 3. For a 16-dot character,
    // SizePreview then makes the preview 96 or 48 pixels square.
    preview->SetCellSize(m_viewSize == 1 ? kPreviewCell * 2 : kPreviewCell, true);
    SizePreview();
    update();
}

LRESULT C23_01SpecialCharEdit::OnMouseMove(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    // The preview follows the grid only on mouse moves, so a stroke shows in it once the pointer
    // moves.
    Ctrl<CSpecialCharCtrl>(kPreviewId)->SetPattern(Ctrl<CSpecialCharCtrl>(kGridId)->GetPattern());
    return 0;
}

void C23_01SpecialCharEdit::mouseMoveEvent(QMouseEvent* event) {
    // The dialog's own mouse moves, enabled by setMouseTracking, run the same copy before the base
    // handling.
    OnMouseMove(0, 0);
    CSettingScreen::mouseMoveEvent(event);
}
