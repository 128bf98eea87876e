#pragma once
// Screen 7: what each account sells, per day class. One (day class, account)
// pair is shown at a time: three sales time zones for the three time
// divisions of the day and a grid of 16 menu buttons (標準 and アクション１ to
// ３ by 終日 and the three divisions), filled by dragging menus from the menu
// list or stepping with Up and Down. Switching to another pair asks first when
// the shown one was changed; 適用 stores the shown pair and stays open.
#include "ui/screens/setting_screen.h"

#include <cstddef>
#include <string>

class CDDButtonColorCtrl;
class CEditNumericCtrl;
class QComboBox;

class C07_Account : public CSettingScreen {
public:
    static constexpr int kDayClassId = 10301;
    static constexpr int kWeekdaysId = 10101;
    static constexpr int kAccountId = 10201;
    static constexpr int kFirstStepId = 10001; // |<  <  >  >|
    static constexpr int kAllDayHeadingId = 10102;
    static constexpr int kFirstZoneHeadingId = 10103;
    static constexpr int kFirstZoneComboId = 10302;
    static constexpr int kFirstMenuButtonId = 10005; // 10005 + 4 × level + column
    static constexpr int kMenuButtons = 16;
    static constexpr int kMenuListId = 1181;
    static constexpr int kDropAreaId = 101;
    static constexpr int kAccountListId = 1282;
    static constexpr int kApplyId = 1008;
    static constexpr int kDivisions = 3;
    static constexpr int kLevels = 4;
    static constexpr int kMenus = 300;
    static constexpr int kNameBytes = 12;

    explicit C07_Account(QWidget* parent = nullptr);

    // "%03d  name" of menu 1..300; empty for any other number.
    std::string MenuEntryText(int menu) const;
    // "HH:MM ～ HH:MM" of sales time zone 1..10; "－－－－" when it is not set.
    std::string ZoneText(int zone) const;
    // The weekdays whose day class is `dayClass` (0-based), "・" for the others.
    std::string WeekdayText(int dayClass) const;

    int ShownDayClass() const { return m_dayClass; }
    int ShownAccount() const { return m_account; }
    int AccountCount() const { return m_accounts; }

    void LoadSettings() override;
    bool IsChanged() override;
    void SaveSettings() override { SaveAccount(); }

protected:
    LRESULT OnNextField(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnPrevField(WPARAM wParam, LPARAM lParam) override;

private:
    void LoadAccount();
    void SaveAccount();
    bool ConfirmSwitch();
    void OnDayClassChange();
    void OnAccountKillFocus();
    void OnAccountStep(int id);
    void OnApply();
    void OnAccountList();
    void OnZoneChange(int id);
    LRESULT OnMoveMenu(WPARAM id, int step);
    void UpdateStepButtons(bool moveFocus);
    void SetMenu(CDDButtonColorCtrl* button, int menu);
    int MenuOf(const CDDButtonColorCtrl* button) const;
    // Value i of the registration (key::AccountRegistrationKeys order) as the
    // controls show it (-1: a zone combo showing nothing), and a stored value
    // as the screen can show it (a menu outside 1..300 shows empty: 0).
    int Shown(std::size_t i) const;
    static int ShowableValue(std::size_t i, int stored);

    CDDButtonColorCtrl* MenuButton(int i) const;
    QComboBox* ZoneCombo(int z) const; // z = 1..3
    CEditNumericCtrl* AccountEdit() const;
    QComboBox* DayClassCombo() const;

    int m_model = 0;
    int m_twoAction = 0;
    int m_accounts = 0;
    int m_dayClass = 0; // shown pair: day class 0..3, account 1..count
    int m_account = 1;
    bool m_switching = false; // a question is open; focus changes ask nothing more
};
