#pragma once
// Screen 27: which notes and coins the machine accepts, and the largest
// amount a customer may insert. Note rows a machine model cannot take are
// disabled and keep their stored values.
#include "ui/screens/setting_screen.h"

class C27_MoneyType : public CSettingScreen {
public:
    static constexpr int kMaxAmountId = 10201;

    explicit C27_MoneyType(QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;

private:
    void EnableForModel();
};
