#pragma once
// Print page of the totals-journal screen: the print form, the number of
// copies and the optional totals. Boxes a machine model lacks are disabled
// and keep their stored values.
#include "ui/framework/dialog_base.h"

class CTotalJournalPrint : public CDialogBase {
public:
    static constexpr int kFirstFormId = 10401; // six radio buttons
    static constexpr int kForms = 6;
    static constexpr int kCopiesId = 10201;
    static constexpr int kCopiesHintId = 10101;
    static constexpr int kOptions = 10;
    static constexpr int OptionId(int i) { return 10500 + i; } // i = 1-10

    explicit CTotalJournalPrint(QWidget* parent = nullptr);

    // The machine model's rules (the screen loads the values).
    void LoadPage();
    // The radio button of the chosen form; the first one when none is chosen.
    int GetFirstFocusId();

protected:
    bool OnInitDialog() override;
};
