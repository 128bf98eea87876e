/*
 * Runs the character-variable picker. OnInitDialog rebuilds the variable format lists, fills the
 * variable list from the application's catalogue and selects the preset variable. ShowVariable
 * then fills the help text, the labels and the parameter boxes for the selected index, again on
 * every list selection change. OnDecide turns the list index and the three box indexes into a code
 * and a number through the application's variable table. It sends them to the owner and ends the
 * dialog. SetInitialVariable must be called before DoModal, because the preset is read while the
 * list and boxes are filled.
 */
#include "ui/dialogs/char_valiable.h"

#include "model/common.h"
#include "ui/controls/combo_box_ctrl.h"
#include "ui/controls/list_box_ctrl.h"
#include "ui/framework/qt_text.h"
#include "ui/shell/quillant_app.h"

#include <algorithm>

namespace {

constexpr int kMachineNumber = 0xF156;

constexpr DlgItem kCharValiableItems[] = {
    {CCharValiable::IDC_VARIABLES, Kind::ListBoxCtrl, "", 14, 19, 136, 211},
    {CCharValiable::IDC_FIRST_PARAM + 0, Kind::ComboBoxCtrl, "", 282, 107, 150, 120},
    {CCharValiable::IDC_FIRST_PARAM + 1, Kind::ComboBoxCtrl, "", 282, 148, 150, 120},
    {CCharValiable::IDC_FIRST_PARAM + 2, Kind::ComboBoxCtrl, "", 282, 189, 150, 120},
    {CCharValiable::IDC_DECIDE, Kind::ButtonCtrl, "決定", 318, 238, 55, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 383, 238, 55, 16},
    {10901, Kind::GroupBox, "【文字変数】", 7, 6, 150, 229},
    {10902, Kind::GroupBox, "【説明】", 165, 6, 278, 84},
    {CCharValiable::IDC_HELP, Kind::Static, "", 172, 19, 264, 66},
    {10903, Kind::GroupBox, "【パラメータ１】", 165, 95, 278, 36},
    {CCharValiable::IDC_FIRST_LABEL + 0, Kind::Static, "ＮＮＮＮＮＮＮＮ：", 172, 109, 106, 10},
    {10904, Kind::GroupBox, "【パラメータ２】", 165, 136, 278, 36},
    {CCharValiable::IDC_FIRST_LABEL + 1, Kind::Static, "ＮＮＮＮＮＮＮＮ：", 172, 150, 106, 10},
    {10905, Kind::GroupBox, "【パラメータ３】", 165, 177, 278, 36},
    {CCharValiable::IDC_FIRST_LABEL + 2, Kind::Static, "ＮＮＮＮＮＮＮＮ：", 172, 191, 106, 10},
};
constexpr DlgTemplate kCharValiableTemplate{.number = CCharValiable::kTemplateNumber,
                                            .caption = "文字変数", .cx = 450, .cy = 260,
                                            .items = kCharValiableItems};

// Every catalogue lookup here goes through the application object, with no null check.
CListItemConfig& Lists() { return AfxGetApp()->m_lists; }

} // namespace

// The dialog itself is built with no parent; `owner` is kept only as the receiver of
// WM_USER_INSERT_CHAR.
CCharValiable::CCharValiable(QWidget* owner) : CDialogBase(kCharValiableTemplate), m_owner(owner) {
    MapCommand(IDC_DECIDE, &CCharValiable::OnDecide);
    MapCommand(IDC_BACK, &CCharValiable::OnBack);
    MapNotify(LBN_SELCHANGE, IDC_VARIABLES, &CCharValiable::OnVariableChanged);
}

void CCharValiable::SetInitialVariable(const std::string& code, int p1, int p2, int p3) {
    // An empty code resets the preset to code 0 and values 0, so the first matches are used.
    if (code.empty()) {
        m_presetCode = 0;
        m_presetValues = {0, 0, 0};
        return;
    }
    // Parameters are stored as given; they are matched later against each box's item values, not
    // its indexes.
    m_presetCode = CCommon::HexToInt(code);
    m_presetValues = {p1, p2, p3};
}

bool CCharValiable::OnInitDialog() {
    Bind(IDC_VARIABLES, m_list);
    for (int p = 0; p < 3; ++p) Bind(IDC_FIRST_PARAM + p, m_params[static_cast<std::size_t>(p)]);
    CDialogBase::OnInitDialog();

    // The offsets' labels show the parameter settings as they are now.
    Lists().BuildVariableFormatLists();
    m_list->ResetContent();
    int selected = -1;
    const SettingList& variables = Lists().VariableItems;
    for (std::size_t i = 0; i < variables.size(); ++i) {
        m_list->AddString(variables[i].text);
        // Only the first variable with the preset code is selected, so duplicates after it are
        // never chosen.
        if (selected < 0 && variables[i].value == m_presetCode) selected = static_cast<int>(i);
    }
    // With no match, or with a preset of 0 that matches nothing, the first variable is selected.
    m_list->SetCurSel(std::max(selected, 0));
    ShowVariable();
    return true;
}

void CCharValiable::OnVariableChanged() { ShowVariable(); }

void CCharValiable::ShowVariable() {
    const int index = m_list->GetCurSel();
    // -1 means no selection, for example when the catalogue is empty; the boxes then keep their
    // old contents.
    if (index < 0) return;
    const CListItemConfig& lists = Lists();
    const int code = lists.VariableItems[static_cast<std::size_t>(index)].value;
    SetDlgItemText(IDC_HELP, lists.GetVariableHelpText(index));
    for (int p = 1; p <= 3; ++p) {
        CComboBoxCtrl* box = m_params[static_cast<std::size_t>(p - 1)];
        SetDlgItemText(IDC_FIRST_LABEL + p - 1, lists.GetVariableParamLabel(index, p));
        // Keeps the box's change signals quiet while it is cleared, refilled and set. The blocker
        // ends with each loop pass, including on continue.
        const QSignalBlocker quiet(box);
        box->clear();
        const int count = lists.GetVariableParamCount(index, p);
        // A parameter the variable lacks leaves its box empty and disabled; OnDecide then passes
        // -1 for it.
        if (count < 1) {
            box->setEnabled(false);
            continue;
        }
        int chosen = -1;
        for (int i = 0; i < count; ++i) {
            int value = 0;
            std::string text;
            lists.GetVariableParamItem(index, p, i, value, text);
            box->addItem(FromSj(text));
            // The chosen item is the first one whose value equals the preset for this parameter.
            if (chosen < 0 && value == m_presetValues[static_cast<std::size_t>(p - 1)]) chosen = i;
        }
        // The machine number is usually printed with all its digits.
        if (chosen < 0) chosen = 0;
        // With the first item in effect, parameter 1 of kMachineNumber gets the last item instead.
        // With 5 items, for example, index 4 is selected.
        if (chosen == 0 && code == kMachineNumber && p == 1) chosen = count - 1;
        box->setEnabled(true);
        box->setCurrentIndex(chosen);
    }
}

void CCharValiable::OnDecide() {
    const int index = m_list->GetCurSel();
    if (index < 0) return;
    int choices[3];
    for (int p = 0; p < 3; ++p) {
        const CComboBoxCtrl* box = m_params[static_cast<std::size_t>(p)];
        // A disabled box gives -1; an enabled one gives its item index, not its item value.
        choices[p] = box->isEnabled() ? box->currentIndex() : -1;
    }
    int code = 0, number = 0;
    // The list index is used as the variable index, which relies on the list holding VariableItems
    // in catalogue order.
    AfxGetApp()->m_variables.EncodeVariable(index, choices[0], choices[1], choices[2], code, number);
    // Sent before EndDialog, so the owner handles the insertion while the picker is still open.
    // Without an owner nothing is sent, but the dialog still closes with IDOK.
    if (m_owner) ::SendMessage(m_owner, WM_USER_INSERT_CHAR, code, number);
    EndDialog(IDOK);
}

void CCharValiable::OnBack() { EndDialog(IDCANCEL); }
