/*
 * Builds the ticket-text page and wires its controls. Changes in the attribute combos go into the
 * editor's current attributes and its selection, the two buttons open modal pickers, and two user
 * messages from the editor refresh the caret display and the preview. RefreshPreview copies the
 * editor's cells into the preview view, and every path that changes the text or its attributes
 * ends by calling it. OnInitDialog sets default limits and an empty cell array, fills the combos
 * from the app lists and creates the preview inside its group box.
 */
#include "ui/screens/menu_ticket_layout.h"

#include "model/common.h"
#include "model/data_config.h"
#include "model/keys.h"
#include "model/list_item_config.h"
#include "platform/cp932.h"
#include "platform/lcmap.h"
#include "ui/controls/edit_box_view.h"
#include "ui/controls/edit_ticket_ctrl.h"
#include "ui/controls/ticket_view.h"
#include "ui/dialogs/char_valiable.h"
#include "ui/framework/qt_text.h"
#include "ui/framework/user_messages.h"
#include "ui/screens/c23_00_special_char.h"
#include "ui/shell/quillant_app.h"

#include <QComboBox>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The attribute combos 10301..10305 must stay consecutive and in this order, because the
// constructor maps a single selection-change range from IDC_FONT to IDC_LINE_PITCH.
constexpr DlgItem kItems[] = {
    {10103, Kind::EditTicket, "", 8, 6, 236, 152},
    {10105, Kind::Static, "文字数：９９９９／９９９９", 8, 162, 150, 10},
    {10104, Kind::Static, "変数パラメータ：９９，９９，９９", 8, 174, 200, 10},
    {10901, Kind::GroupBox, "【文字属性】", 8, 188, 116, 78},
    {10902, Kind::Static, "フォント　：", 12, 201, 48, 10},
    {10301, Kind::ComboBoxCtrl, "", 62, 199, 58, 60},
    {10903, Kind::Static, "縦倍角　　：", 12, 217, 48, 10},
    {10302, Kind::ComboBoxCtrl, "", 62, 215, 58, 120},
    {10904, Kind::Static, "横倍角　　：", 12, 233, 48, 10},
    {10303, Kind::ComboBoxCtrl, "", 62, 231, 58, 120},
    {10905, Kind::Static, "反転　　　：", 12, 249, 48, 10},
    {10304, Kind::ComboBoxCtrl, "", 62, 247, 58, 60},
    {10906, Kind::Static, "行間ピッチ　：", 130, 201, 56, 10},
    {10305, Kind::ComboBoxCtrl, "", 190, 199, 54, 100},
    {10001, Kind::ButtonCtrl, "特殊文字", 134, 222, 52, 16},
    {10002, Kind::ButtonCtrl, "文字変数", 192, 222, 52, 16},
    {10907, Kind::GroupBox, "【操作説明】", 8, 268, 236, 52},
    {10908, Kind::Static,
     " 文字選択　　Shift + 矢印キー　\n コピー　　　Ctrl  + Ｃキー　\n 切り取り　　Ctrl  + Ｘキー　\n"
     " 貼り付け　　Ctrl  + Ｖキー \n ※複数行のコピー、切り取りは、できません。",
     12, 278, 228, 40},
    {10101, Kind::GroupBox, "【印字イメージ】", 250, 2, 322, 306},
    {10909, Kind::Static, "実際の印字物は文字フォントが異なる場合があります。", 250, 310, 322, 10},
};

constexpr DlgTemplate kTemplate{
    .number = CMenuTicketLayout::kTemplateNumber, .caption = "", .cx = 576, .cy = 324, .items = kItems};

void Fill(QComboBox* combo, const SettingList& list, int selected) {
    combo->clear();
    for (const TYPE_SETTEING_LIST& item : list) combo->addItem(FromSj(item.text));
    combo->setCurrentIndex(selected);
}

} // namespace

CMenuTicketLayout::CMenuTicketLayout() : CDialogBase(kTemplate) {
    // One handler serves all five combos and tells them apart by the id it receives.
    MapNotifyRange(CBN_SELCHANGE, IDC_FONT, IDC_LINE_PITCH, &CMenuTicketLayout::OnAttributeChange);
    MapCommand(IDC_SPECIAL_CHAR, &CMenuTicketLayout::OnSpecialChar);
    MapCommand(IDC_VARIABLE, &CMenuTicketLayout::OnVariable);
    MapMessage(WM_USER_TICKET_CARET, &CMenuTicketLayout::OnTicketCaret);
    MapMessage(WM_USER_REDRAW_PREVIEW, &CMenuTicketLayout::OnRedrawPreview);
}

bool CMenuTicketLayout::OnInitDialog() {
    Bind(IDC_EDITOR, m_editor);
    CDialogBase::OnInitDialog();
    const CQuillantApp& app = *AfxGetApp();
    // Limits until the host sets its own.
    const int chars = std::min(app.m_data.GetTextMaxBytes(key::MenuChar) / 2, 1456);
    m_editor->SetTicketLineCount(52);
    m_editor->SetTicketMaxLineChars(28);
    m_editor->SetTicketMaxChars(chars);
    m_editor->SetShowLineNumbers(1);
    std::vector<TYPE_MENU_CHAR> cells;
    // The editor starts with a cell array sized to that character limit.
    CDataConfig::InitCharArray(chars, cells);
    m_editor->SetTicketData(cells);

    const CListItemConfig& lists = app.m_lists;
    // The font combo starts on entry 1; the other four start on entry 0.
    Fill(Ctrl<QComboBox>(IDC_FONT), lists.FontSizeItems, 1);
    Fill(Ctrl<QComboBox>(IDC_Y_TIMES), lists.YTimesItems, 0);
    Fill(Ctrl<QComboBox>(IDC_X_TIMES), lists.XTimesItems, 0);
    Fill(Ctrl<QComboBox>(IDC_REVERSE), lists.ReverseItems, 0);
    Fill(Ctrl<QComboBox>(IDC_LINE_PITCH), lists.ReturnPitchItems, 0);

    // m_preview stays null until this point, which is why RefreshPreview and OnRedrawPreview check
    // it first. The view is placed at (15, 20) inside the preview group box.
    m_preview = new CTicketView();
    m_preview->Create(GetDlgItem(IDC_PREVIEW_GROUP));
    m_preview->move(15, 20);
    m_preview->show();
    // Focus is placed on the editor here, and the method returns false after setting it.
    GotoDlgCtrl(m_editor);
    return false;
}

void CMenuTicketLayout::InsertChar(unsigned code, LPARAM parameters) {
    m_editor->InsertSpecialChar(code, parameters);
    RefreshPreview();
}

void CMenuTicketLayout::RefreshPreview() {
    // Does nothing before the preview exists or while it has no inner view.
    if (!m_preview || !m_preview->View()) return;
    std::vector<TYPE_MENU_CHAR> cells;
    m_editor->GetTicketData(cells);
    m_preview->View()->SetTicketData(cells);
    m_preview->View()->update();
}

void CMenuTicketLayout::OnAttributeChange(int id) {
    const int index = Ctrl<QComboBox>(id)->currentIndex();
    CTicketEditorModel::Attributes& current = m_editor->Current();
    // Only ids 10301..10305 arrive here, so the default case is IDC_LINE_PITCH.
    switch (id) {
    case IDC_FONT: current.font = index; break;
    case IDC_Y_TIMES: current.yTimes = index; break;
    case IDC_X_TIMES: current.xTimes = index; break;
    case IDC_REVERSE: current.reverse = index; break;
    default: current.linePitch = index; break;
    }
    // Line pitch goes through its own apply call; the other four attributes go through
    // ApplyAttributesToSelection.
    if (id == IDC_LINE_PITCH)
        m_editor->ApplyLinePitchToSelection();
    else
        m_editor->ApplyAttributesToSelection();
    m_editor->update();
    RefreshPreview();
}

void CMenuTicketLayout::ShowCaretState() {
    char counts[32];
    // For example, 12 characters of 1456 give " 12/1456". The whole text, label included, is then
    // mapped to full width.
    std::snprintf(counts, sizeof counts, "%3d/%3d", m_editor->GetCharCount(),
                  m_editor->Model().GetTicketMaxChars());
    SetDlgItemText(IDC_COUNTER, CCommon::MapString("文字数:"_sj + counts, LCMAP_FULLWIDTH));

    int font = 0, xTimes = 0, yTimes = 0, reverse = 0;
    std::string parameters;
    m_editor->GetCaretAttributes(font, xTimes, yTimes, reverse, parameters);
    Ctrl<QComboBox>(IDC_FONT)->setCurrentIndex(font);
    Ctrl<QComboBox>(IDC_X_TIMES)->setCurrentIndex(xTimes);
    Ctrl<QComboBox>(IDC_Y_TIMES)->setCurrentIndex(yTimes);
    Ctrl<QComboBox>(IDC_REVERSE)->setCurrentIndex(reverse);
    SetDlgItemText(IDC_PARAMETERS, parameters);

    // Only a pitch that is a valid index changes the pitch box; otherwise the box keeps its
    // selection. The other four boxes are always set.
    int pitch = -1;
    m_editor->GetCaretLinePitch(pitch);
    auto* pitches = Ctrl<QComboBox>(IDC_LINE_PITCH);
    if (pitch >= 0 && pitch < pitches->count()) pitches->setCurrentIndex(pitch);
}

LRESULT CMenuTicketLayout::OnTicketCaret(WPARAM, LPARAM) {
    ShowCaretState();
    RefreshPreview();
    return 0;
}

LRESULT CMenuTicketLayout::OnRedrawPreview(WPARAM, LPARAM) {
    if (m_preview && m_preview->View()) m_preview->View()->update();
    return 0;
}

void CMenuTicketLayout::ReturnToEditor() {
    // The pickers run without a parent: the screen does not always get the
    // activation back by itself.
    window()->activateWindow();
    GotoDlgCtrl(m_editor);
}

void CMenuTicketLayout::OnSpecialChar() {
    {
        C23_00SpecialChar picker;
        picker.SetMode(C23_00SpecialChar::kPickerMode);
        picker.SetOwnerWindow(window());
        picker.DoModal();
    }
    RefreshPreview();
    ReturnToEditor();
}

void CMenuTicketLayout::OnVariable() {
    std::string code;
    int p1 = 0, p2 = 0, p3 = 0;
    // If a variable sits at the caret, its code and three parameters preload the picker.
    m_editor->GetVariableAtCaret(code, p1, p2, p3);
    {
        CCharValiable picker(window());
        picker.SetInitialVariable(code, p1, p2, p3);
        picker.DoModal();
    }
    RefreshPreview();
    ReturnToEditor();
}
