#pragma once
// Screen 21: prize tickets: whether they are used, the winning probability,
// and the prize-ticket serial number with its clearing.
#include "ui/screens/setting_screen.h"

class C21_PrizeTicket : public CSettingScreen {
public:
    explicit C21_PrizeTicket(QWidget* parent = nullptr);
};
