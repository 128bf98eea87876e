#pragma once
// Detail page of the totals-journal screen: for each print form, whether each
// item of the printout is printed (0), left out (1) or left out when zero
// (2). A row offers only the states its item has; the forms メニュー別,
// 売れ筋（売上枚数） and 売れ筋（売上金額） always share their values.
#include "ui/framework/dialog_base.h"

#include <array>
#include <string>
#include <vector>

class CTotalJournalDetail : public CDialogBase {
public:
    static constexpr int kComboId = 10301;
    static constexpr int kForms = 13;
    static constexpr int kRows = 16;
    static constexpr int LabelId(int row) { return 10100 + row; }        // row 1-16
    static constexpr int RadioId(int row, int state) { return 10398 + 3 * row + state; }

    explicit CTotalJournalDetail(QWidget* parent = nullptr);

    // Form f's item states from the stored text ("0,1,2,0"); pieces beyond
    // the form's items are ignored.
    void SetItemValues(int form, const std::string& text);
    // Form f's item states as stored.
    std::string GetItemValues(int form) const;
    // Shows the rows of the form chosen in the combo box.
    void Refresh();
    int GetComboId() const { return kComboId; }

    // The number of states item i of form f offers (0 to 3).
    int StateCount(int form, int item) const;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    void LoadPage();
    void OnItemClick(int id);
    int CurrentForm() const;

    std::array<std::vector<int>, kForms> m_values;
    std::array<int, kRows> m_rows{};
};
