#pragma once
// Screen 2: the machine's 128 option switches on three pages. Registering
// refuses combinations of options that the machine cannot run together; a
// conflict of upper functions already in the store blocks 登録 even when
// nothing on the screen changed. On ＫＸ－Ｒ, option 40 switches the extended
// accounts on and off.
#include "ui/screens/option_detail.h"
#include "ui/screens/setting_screen.h"

#include <array>

class C02_Option : public CSettingScreen {
public:
    static constexpr int kPages = 3;
    // What registering does to the extended accounts (set by IsChanged).
    enum AccountExChange { kNoChange = 0, kSwitchOff = 1, kSwitchOn = 2 };

    explicit C02_Option(QWidget* parent = nullptr);

    COptionDetail& Page(int index) { return m_pages[static_cast<std::size_t>(index)]; }
    // The check box of option n (1-128).
    QWidget* OptionBox(int n) const;
    int GetAccountExChange() const { return m_accountExChange; }

    void LoadSettings() override;
    bool IsChanged() override;
    void SaveSettings() override;
    // Option 31 with option 23 or a connected upper terminal.
    bool CheckUpperFunction();
    bool CheckOptionRules();

    // The upper-function rule holds even when nothing changed.
    void OnRegister() override;
    void OnBack() override;

protected:
    bool OnInitDialog() override;

private:
    bool Checked(int n) const;
    int Model() const;
    // The rules, then store and mark the screen when something changed; a
    // refused option rule puts the focus on `rulesFocusId`.
    bool RegisterChecked(int rulesFocusId);

    std::array<COptionDetail, kPages> m_pages{COptionDetail(0), COptionDetail(1), COptionDetail(2)};
    int m_accountExChange = kNoChange;
};
