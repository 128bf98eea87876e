#pragma once
// The page of thirty character-variable parameters of one kind: each row has
// a first and a second choice field (editable number lists) with their unit
// texts. The page kind decides the lists and units: 1 dates (months and days,
// 0..240), 2 time offsets (hours and minutes), 3 times of day (hour and
// minute). Position 0 of every list is the empty choice; position k stands
// for the number k - 1. The owning screen reads and sets the selected
// positions and stores them; the page keeps nothing itself.
//
// Tab from the last field (row 30, second value) goes up to the page's parent
// as WM_USER_NEXT_FIELD; Shift+Tab from the first field (row 1, first value)
// sends WM_USER_FOCUS_FIELD to it; the owner's tab control passes both on.
#include "ui/framework/dialog_base.h"

#include <array>

class CComboBoxNumericCtrl;
class QLabel;

class CCharValibleParamSelect : public CDialogBase {
public:
    static constexpr int kTemplateNumber = 205;
    static constexpr int kRows = 30;
    static constexpr int IDC_FIRST_UNIT = 10101;  // 10101..10130
    static constexpr int IDC_SECOND_UNIT = 10131; // 10131..10160
    static constexpr int IDC_FIRST_VALUE = 10301; // 10301..10330
    static constexpr int IDC_SECOND_VALUE = 10331; // 10331..10360
    enum PageKind { kDate = 1, kTime = 2, kTimeOfDay = 3 };

    explicit CCharValibleParamSelect(QWidget* parent = nullptr);

    // Before Create.
    void SetPageKind(int kind) { m_pageKind = kind; }
    int GetPageKind() const { return m_pageKind; }

    // Row 1..30; field 0 the first value, 1 the second.
    CComboBoxNumericCtrl* Field(int row, int field) const;
    // The selected list position (-1 none) and setting it (-1 clears it).
    int GetCurSel(int row, int field) const;
    void SetCurSel(int row, int field, int position);

    int GetFirstTabControl() const override { return IDC_FIRST_VALUE; }
    int GetLastTabControl() const override { return IDC_SECOND_VALUE + kRows - 1; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    LRESULT OnNextField(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnPrevField(WPARAM wParam, LPARAM lParam) override;

private:
    void LoadPage();
    void FillLists();

    int m_pageKind = kDate;
    std::array<CComboBoxNumericCtrl*, 2 * kRows> m_fields{};
    std::array<QLabel*, 2 * kRows> m_units{};
};
