#pragma once
// Screen 36: the parameters character variables print by row: 30 dates
// (months and days), 30 durations (hours and minutes), 30 start times and 30
// end times, one tab page each. Every field holds a list position: 0 is the
// empty choice, k stands for the number k - 1. A row is set in both fields or
// in neither.
#include "ui/controls/char_valible_param_select.h"
#include "ui/screens/setting_screen.h"

#include <array>
#include <string>

class C36_CharValiableParam : public CSettingScreen {
public:
    static constexpr int IDD = 206;
    static constexpr int kPages = 4;
    static constexpr int kRows = CCharValibleParamSelect::kRows;

    explicit C36_CharValiableParam(QWidget* parent = nullptr);

    // Page 0 dates, 1 times, 2 start times, 3 end times.
    CCharValibleParamSelect& GetPage(int page) { return m_pages[static_cast<std::size_t>(page)]; }

    void LoadSettings() override;
    bool IsChanged() override;
    bool CheckInput() override;
    void SaveSettings() override;

protected:
    bool OnInitDialog() override;

private:
    // First and second position of each row of each page.
    using Values = std::array<std::array<std::array<int, 2>, kRows>, kPages>;

    void ReadValues(Values& values) const;
    void ValuesToControls();
    void ControlsToValues();

    std::array<CCharValibleParamSelect, kPages> m_pages;
    Values m_values{};
    Values m_loaded{}; // as read when the screen opened
};
