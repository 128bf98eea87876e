#pragma once
// Screen 19: names printed or shown for sales: the set ticket, the standard
// price and price bands Ａ to Ｃ, the standard action and actions 1 to 3 (short
// ticket texts that may hold 16-dot special characters), and the twelve menu
// groups of the totals (plain texts). Price-band names need card payment,
// action names the 2-action setting; without them they are shown disabled.
#include "ui/screens/setting_screen.h"

class C19_Name : public CSettingScreen {
  public:
    static constexpr int IDD = 140;
    static constexpr int IDC_SET_TICKET = 10101;
    static constexpr int IDC_PRICE_FIRST = 10102;  // 10102..10105
    static constexpr int IDC_ACTION_FIRST = 10106; // 10106..10109
    static constexpr int IDC_GROUP_FIRST = 10201;  // 10201..10212
    static constexpr int IDC_SPECIAL_CHAR = 10001;
    static constexpr int kGroups = 12;

    explicit C19_Name(QWidget* parent = nullptr);

    void SaveSettings() override;
    using CSettingScreen::OnSpecialChar;

  protected:
    void LoadSettings() override;

  private:
    void EnableForOptions();
};
