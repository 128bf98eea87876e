#pragma once
// Screen 11: how the machine prints its totals journal. The print page holds
// the print form, the copies and the optional totals; the detail page, per
// print form, which items are printed, left out or left out when zero.
#include "ui/screens/setting_screen.h"
#include "ui/screens/total_journal_detail.h"
#include "ui/screens/total_journal_print.h"

class C11_TotalJournal : public CSettingScreen {
public:
    explicit C11_TotalJournal(QWidget* parent = nullptr);

    CTotalJournalPrint& PrintPage() { return m_print; }
    CTotalJournalDetail& DetailPage() { return m_detail; }

protected:
    bool OnInitDialog() override;

private:
    CTotalJournalPrint m_print;
    CTotalJournalDetail m_detail;
};
