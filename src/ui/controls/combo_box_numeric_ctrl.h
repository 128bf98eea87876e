#pragma once
// Combo box of numbers with an edit field: when the focus leaves after the
// user typed, a typed number selects the first entry that begins with it
// (zero-padded and cut to the width when asked), anything else selects entry
// 0. Leaving without typing or choosing leaves the field as it is, so a
// stored value the list cannot show survives the focus passing through.
// Reports WM_USER_COMBO_SELCHANGE on a choice of the user and
// WM_USER_COMBO_KILLFOCUS whenever the focus has left; Tab, Shift+Tab and
// Enter go to the dialog, Esc is swallowed.
#include "ui/framework/pending_commit.h"

#include <QComboBox>

#include <string>

class CComboBoxNumericCtrl : public QComboBox, public IPendingCommit {
public:
    explicit CComboBoxNumericCtrl(QWidget* parent = nullptr);

    void SetWidth(int width) { m_width = width; }
    void SetZeroPad(bool zeroPad) { m_zeroPad = zeroPad; }
    int GetWidth() const { return m_width; }
    bool GetZeroPad() const { return m_zeroPad; }

    // Selects the first entry whose text begins with `sj`, ignoring case;
    // entry 0 when none does.
    void SetSelText(const std::string& sj);
    // Text of the selected entry; empty when none is selected.
    std::string GetSelText() const;
    // SetSelText for a stored text; a non-empty text that no entry begins
    // with shows no choice instead and is kept (IsKept, GetKeptText) until
    // the user types or chooses, or the owner selects an entry.
    void ShowStoredText(const std::string& sj);
    bool IsKept() const { return m_kept; }
    const std::string& GetKeptText() const { return m_keptText; }
    // The text the field stands for: the kept text, else GetSelText.
    std::string GetValueText() const;
    // What leaving the field after typing does.
    void Normalize();

    void CommitPending() override;

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The first entry beginning with `sj`, ignoring case; -1 for none.
    int FindPrefix(const std::string& sj) const;

    int m_width = 10;
    bool m_zeroPad = false;
    bool m_dirty = false;
    bool m_leaving = false;
    bool m_kept = false;
    std::string m_keptText;
};
