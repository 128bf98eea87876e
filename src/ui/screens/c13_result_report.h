#pragma once
// Screen 13: which attendant operations print a result slip (coin collection,
// change refill, change withdrawal). There are no checks.
#include "ui/screens/setting_screen.h"

class C13_ResultReport : public CSettingScreen {
public:
    explicit C13_ResultReport(QWidget* parent = nullptr);
};
