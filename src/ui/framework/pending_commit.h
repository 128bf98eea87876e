#pragma once
// A field that commits its value when it loses the focus. Qt does not always
// take the focus away before a command runs (shortcuts, buttons that take no
// focus), so the dialog asks the focused field to commit first.
class IPendingCommit {
public:
    virtual ~IPendingCommit() = default;
    // Commits what was typed since the last focus change or commit, as losing
    // the focus would; does nothing when nothing was typed.
    virtual void CommitPending() = 0;
};
