#pragma once
// Screen 26: how many seconds each of the three sales-promotion pictures is
// shown (0 not used, 99 no limit).
#include "ui/screens/setting_screen.h"

class C26_SalesPromotion : public CSettingScreen {
public:
    explicit C26_SalesPromotion(QWidget* parent = nullptr);
};
