#pragma once
// The base page of the receipt screen: how receipts are issued, how long the
// receipt button stays active, and two pictures with their positions. Only
// ＫＸ－Ｐ prints pictures; elsewhere the picture block is shown disabled.
#include "ui/framework/dialog_base.h"

class CReceiptBaseSetting : public CDialogBase {
  public:
    static constexpr int IDD = 224;
    static constexpr int IDC_ISSUE = 10401; // 10401..10404
    static constexpr int IDC_ACTIVE_TIME = 10201;
    static constexpr int IDC_ACTIVE_HINT = 10101;
    // Picture row r (1, 2): combo, vertical and horizontal position, hints.
    static constexpr int PictureId(int row) { return 10300 + row; }
    static constexpr int VerticalId(int row) { return 10201 + row; }       // 10202, 10203
    static constexpr int HorizontalId(int row) { return 10203 + row; }     // 10204, 10205
    static constexpr int VerticalHintId(int row) { return 10101 + row; }   // 10102, 10103
    static constexpr int HorizontalHintId(int row) { return 10103 + row; } // 10104, 10105

    CReceiptBaseSetting();

    // The checked issue button; the last position field that can be used,
    // else the active time.
    int GetFirstTabControl() const override;
    int GetLastTabControl() const override;

  protected:
    bool OnInitDialog() override;

  private:
    void EnableForModel();
};
