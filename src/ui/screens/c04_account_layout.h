#pragma once
// Screen 4: what each physical button of the account panel does. Each logical
// position of the model sits on one of the 72 position combos and holds a
// position in the account list (an account, a special function or 未使用). On
// ＫＸ－Ｐ an optional panel covers the upper-left or upper-right block of
// buttons, and a 73rd combo gives the function of the change button.
#include "ui/screens/setting_screen.h"

#include <vector>

class QComboBox;

class C04_AccountLayout : public CSettingScreen {
public:
    static constexpr int kPositions = 72;
    static constexpr int kFirstComboId = 10301; // position combo p (1..72) is 10300 + p
    static constexpr int kFirstLabelId = 10101; // its label 10100 + p
    static constexpr int kChangeComboId = 10373;
    static constexpr int kChangeLabelId = 10173;
    static constexpr int kAllUnusedId = 10001;
    static constexpr int kDefaultAccountsId = 10002;
    static constexpr int kPanelGroupId = 10174;
    static constexpr int kFirstPanelRadioId = 10401;
    static constexpr int kPanelRadios = 3;

    explicit C04_AccountLayout(QWidget* parent = nullptr);

    // Combo index (0-based, combo 10301 + index) of each logical position of
    // `model` with `accounts` accounts, in logical order.
    static std::vector<int> PositionMap(int model, int accounts);

    void LoadSettings() override;
    bool IsChanged() override;
    void SaveSettings() override;

    void OnAllUnused();
    void OnDefaultAccounts();
    void OnPanelChange();

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    QComboBox* PositionCombo(int comboIndex) const;
    QComboBox* LogicalCombo(int k) const;
    bool IsEnabled(const QComboBox* combo) const;
    void ApplyPanelRule(int value);
    // List positions of the entries 未使用 and おつり (0 when the list has none).
    int UnusedIndex() const;
    int ChangeIndex() const;

    int m_model = 0;
    int m_cardUnit = 0;
    int m_twoAction = 0;
    int m_accounts = 0;
    std::vector<int> m_map;
    int m_panel = -1;
};
