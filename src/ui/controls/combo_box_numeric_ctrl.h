#pragma once
// Combo box of numbers with an edit field: when the focus leaves, a typed
// number selects the first entry that begins with it (zero-padded and cut to
// the width when asked), anything else selects entry 0. Reports
// WM_USER_COMBO_SELCHANGE on a choice of the user and WM_USER_COMBO_KILLFOCUS
// after normalising; Tab, Shift+Tab and Enter go to the dialog, Esc is swallowed.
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
    // What leaving the field does; runs on every focus loss.
    void Normalize();

    void CommitPending() override;

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_width = 10;
    bool m_zeroPad = false;
    bool m_dirty = false;
    bool m_leaving = false;
};
