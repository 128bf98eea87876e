#pragma once
// The base page of the coupon-ticket screen: how the tickets of a coupon are
// issued, whether a cover is printed, and a picture on the cover with its
// position. The page holds a second picture row that is never shown; its
// stored values stay as they are. Pictures are printed on ＫＸ－Ｐ only;
// models other than ＫＸ－Ｐ and ＫＸ－Ｑ issue loose tickets (バラ発券) only.
#include "ui/framework/dialog_base.h"

#include <string>

class CCouponTicketBaseSetting : public CDialogBase {
  public:
    static constexpr int IDD = 226;
    static constexpr int IDC_TYPE = 10401;  // 10401..10403
    static constexpr int IDC_COVER = 10404; // 10404, 10405
    // Picture row r (1, 2): the edits are numbered by kind first.
    static constexpr int PictureId(int row) { return 10300 + row; }
    static constexpr int VerticalId(int row) { return 10200 + row; }       // 10201, 10202
    static constexpr int HorizontalId(int row) { return 10202 + row; }     // 10203, 10204
    static constexpr int VerticalHintId(int row) { return 10100 + row; }   // 10101, 10102
    static constexpr int HorizontalHintId(int row) { return 10102 + row; } // 10103, 10104

    CCouponTicketBaseSetting();

    // The checked issue-type button.
    int GetFirstTabControl() const override;
    // 10204 when shown, else 10203 when enabled, else the checked cover button.
    int GetLastTabControl() const override;

    // The picture choices of the catalogue; an entry outside the list is an
    // invalid argument (std::invalid_argument).
    int GetPictureCount() const;
    void GetPictureItem(int index, int& value, std::string& text) const;

  protected:
    bool OnInitDialog() override;

  private:
    void EnableForModel();
};
