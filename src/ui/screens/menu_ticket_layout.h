#pragma once
// The page on which a ticket text is typed and laid out: the ticket-text
// editor with its attribute boxes, the character counter, the parameters of
// the variable at the caret, the special-character and variable buttons and
// the print preview. The page reads and writes no ticket text itself: its
// host (the menu screen and the receipt, coupon and multi-ticket screens)
// sets the editor's limits, loads the cells, reads them back, stores them
// under its own key, gives the preview its context and hands the pickers'
// WM_USER_INSERT_CHAR to InsertChar.
#include "ui/framework/dialog_base.h"

class CEditTicketCtrl;
class CTicketView;

class CMenuTicketLayout : public CDialogBase {
public:
    static constexpr int kTemplateNumber = 131;
    static constexpr int IDC_SPECIAL_CHAR = 10001;
    static constexpr int IDC_VARIABLE = 10002;
    static constexpr int IDC_PREVIEW_GROUP = 10101;
    static constexpr int IDC_EDITOR = 10103;
    static constexpr int IDC_PARAMETERS = 10104;
    static constexpr int IDC_COUNTER = 10105;
    static constexpr int IDC_FONT = 10301;
    static constexpr int IDC_Y_TIMES = 10302;
    static constexpr int IDC_X_TIMES = 10303;
    static constexpr int IDC_REVERSE = 10304;
    static constexpr int IDC_LINE_PITCH = 10305;

    CMenuTicketLayout();

    CEditTicketCtrl* Editor() const { return m_editor; }
    CTicketView* Preview() const { return m_preview; }

    // The special character or variable `code` with `parameters` at the caret.
    void InsertChar(unsigned code, LPARAM parameters);
    // The editor's cells into the preview, which repaints.
    void RefreshPreview();
    // Counter, parameter line and attribute boxes from the caret.
    void ShowCaretState();

protected:
    bool OnInitDialog() override;

private:
    void OnAttributeChange(int id);
    void OnSpecialChar();
    void OnVariable();
    void ReturnToEditor();
    LRESULT OnTicketCaret(WPARAM, LPARAM);
    LRESULT OnRedrawPreview(WPARAM, LPARAM);

    CEditTicketCtrl* m_editor = nullptr;
    CTicketView* m_preview = nullptr;
};
