#pragma once
// The ticket-text editor: the window over CTicketEditorModel. It draws the grid
// in 12-pixel cells (characters in the editor font, special characters and
// variable pieces as pictures), the line numbers, the selection and a caret of
// its own; it turns keys, clicks, focus changes and input-method results into
// the model's operations and the model's notices into user messages to its
// dialog (wParam its control id; 1 for WM_USER_TICKET_CARET).
//
// Tab and Shift+Tab are caught in event() before Qt moves the focus; Ctrl+C,
// Ctrl+V, Ctrl+X and the editing keys are claimed through ShortcutOverride.
// The clip buffer is the editor's own: the system clipboard is never used.
// Committed input-method text is typed; the text being composed is only drawn
// at the caret.
#include "model/ticket_editor_model.h"
#include "ui/framework/paint_util.h"
#include "ui/framework/user_messages.h"

#include <QBasicTimer>
#include <QFont>
#include <QWidget>

#include <string>
#include <vector>

class CEditTicketCtrl : public QWidget, private ITicketEditorView {
public:
    static constexpr COLORREF kSelectionBack = RGB(49, 106, 197);
    static constexpr COLORREF kCaretLineBack = RGB(25, 25, 112);
    static constexpr COLORREF kDisabledText = RGB(132, 132, 132);
    static constexpr COLORREF kDisabledBack = RGB(211, 211, 211);

    explicit CEditTicketCtrl(QWidget* parent = nullptr);
    ~CEditTicketCtrl() override;

    // ---- Settings of the host ----
    void SetTicketLineCount(int n) { m_model.SetTicketLineCount(n); }
    void SetTicketMaxLineChars(int n);
    void SetTicketMaxChars(int n) { m_model.SetTicketMaxChars(n); }
    void SetShowLineNumbers(int on) { m_model.SetShowLineNumbers(on); }
    void SetOtherFieldsCharCount(int n) { m_model.SetOtherFieldsCharCount(n); }
    // Sets the enabled flag and enables or disables the window.
    void SetEnabled(int on);
    void ResetAttributes() { m_model.ResetAttributes(); }
    // The attributes new cells take; write them before the Apply calls.
    CTicketEditorModel::Attributes& Current() { return m_model.m_current; }
    void ApplyAttributesToSelection() { m_model.ApplyAttributesToSelection(); }
    void ApplyLinePitchToSelection() { m_model.ApplyLinePitchToSelection(); }

    // ---- Text ----
    void SetTicketData(const std::vector<TYPE_MENU_CHAR>& cells) { m_model.SetTicketData(cells); }
    void GetTicketData(std::vector<TYPE_MENU_CHAR>& cells) const { m_model.GetTicketData(cells); }
    int GetCharCount() const { return m_model.GetCharCount(); }
    // The host's WM_USER_INSERT_CHAR: wParam the code, lParam the parameters.
    void InsertSpecialChar(unsigned code, LPARAM parameter) { m_model.InsertSpecialChar(code, parameter); }
    void GetCaretAttributes(int& font, int& xTimes, int& yTimes, int& reverse, std::string& variableText) {
        m_model.GetCaretAttributes(font, xTimes, yTimes, reverse, variableText);
    }
    int GetVariableAtCaret(std::string& code, int& p1, int& p2, int& p3) const {
        return m_model.GetVariableAtCaret(code, p1, p2, p3);
    }
    void GetCaretLinePitch(int& pitch) const { m_model.GetCaretLinePitch(pitch); }
    // Editing as the keys do it (CP932 text; linear cell positions).
    void InsertText(const std::string& sj) { m_model.InsertText(sj); }
    void DeleteRange(int pos1, int pos2) { m_model.DeleteRange(pos1, pos2); }
    int InsertCellsAtCaret(int col, int row, const TYPE_MENU_CHAR& cell, int n) {
        return m_model.InsertCellsAtCaret(col, row, cell, n);
    }

    // ---- Display ----
    int GetLineNumberMargin() const { return m_model.GetLineNumberMargin(); }
    void UpdateLineNumberMargin() { m_model.UpdateLineNumberMargin(); }
    // Recomputes the visible area and puts the caret at its cell.
    void UpdateCaret() { m_model.UpdateCaret(); }
    // Where the caret stands (1 x 12 pixels); it stays put while its cell is
    // scrolled out of view.
    QRect CaretRect() const { return m_caretRect; }
    const QString& PreeditText() const { return m_preedit; }
    const QFont& EditorFont() const { return m_font; }

    CTicketEditorModel& Model() { return m_model; }
    const CTicketEditorModel& Model() const { return m_model; }

    QSize sizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void OnTicketNotice(TicketNotice notice) override;
    void OnTicketUpdate() override;
    void PlaceCaret();
    void RestartBlink();
    void PaintLineNumber(QPainter& painter, int row, int y);
    void PaintCell(QPainter& painter, const TYPE_MENU_CHAR& cell, int x, int y, bool selected);
    void PaintPreedit(QPainter& painter);

    CTicketEditorModel m_model;
    QFont m_font;
    QRect m_caretRect;
    bool m_caretOn = false; // the blinking caret's phase
    QBasicTimer m_blink;
    QString m_preedit;
};
