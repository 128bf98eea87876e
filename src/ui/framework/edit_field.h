#pragma once
// The single-line edit of the dialog layer. Its text is CP932 for the core:
// SetText / GetText keep the original bytes of text the user did not touch,
// the text limit counts CP932 bytes, and characters that CP932 cannot hold
// never get in. It reports EN_SETFOCUS and EN_KILLFOCUS to its dialog.
#include "ui/framework/pending_commit.h"

#include <QLineEdit>

#include <string>

class CEditField : public QLineEdit, public IPendingCommit {
public:
    static constexpr int kDefaultLimit = 30000;

    explicit CEditField(QWidget* parent = nullptr);
    ~CEditField() override;

    void SetText(const std::string& sj);
    std::string GetText() const;

    // Bytes the user may enter (0: no practical limit). Text set by the
    // program may be longer.
    void SetLimitText(int bytes);
    int GetLimitText() const { return m_limit; }

    void CommitPending() override;

protected:
    // Run after the dialog has been told of the focus change.
    virtual void OnSetFocus() {}
    virtual void OnKillFocus() {}
    // Whether the context menu offers to paste.
    virtual bool PasteInMenu() const { return true; }

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    friend class CEditLimitValidator;
    // The input in `text` after an edit of the user, cut to what may stay.
    void FitInput(QString& text, int& cursor) const;

    int m_limit = kDefaultLimit;
    bool m_programmatic = false;
    bool m_dirty = false; // typed into since the last focus change or commit
    QString m_lastText;
    std::string m_originalSj;
    QString m_original;
};
