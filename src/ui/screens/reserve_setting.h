#pragma once
// One page of the change-reserve screen: the count of every note and coin in
// reserve setting 1 or 2, with the amount of each row and the total. Rows the
// machine model does not have are disabled but still show, sum and store
// their counts.
#include "ui/framework/dialog_base.h"

class CReserveSetting : public CDialogBase {
public:
    static constexpr int kRows = 8;
    static constexpr int CountId(int row) { return 10200 + row; }
    static constexpr int AmountId(int row) { return 10108 + row; }
    static constexpr int kTotalId = 10117;

    explicit CReserveSetting(int pageNumber, QWidget* parent = nullptr);

    int GetPageNumber() const { return m_pageNumber; }
    // The key of row r (1-8), to be followed by the page number.
    static const char* RowKey(int row);
    // Yen of one note or coin of row r.
    static int Denomination(int row);

    // The model's rows disabled, amounts shown (the screen loads the counts).
    void LoadPage();
    // Each row's amount and the total, from the counts as they stand.
    void UpdateAmounts();
    int GetFirstFocusId() const;
    int GetLastFocusId() const { return CountId(kRows); }

protected:
    bool OnInitDialog() override;

private:
    void OnCountLeft(int /*id*/) { UpdateAmounts(); }

    int m_pageNumber;
};
