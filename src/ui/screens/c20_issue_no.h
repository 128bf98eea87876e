#pragma once
// Screen 20: the issue serial numbers printed on tickets, machine-wide and per
// menu, each with the way the machine clears it. 0 keeps the machine's counter.
#include "ui/screens/setting_screen.h"

class C20_IssueNo : public CSettingScreen {
public:
    explicit C20_IssueNo(QWidget* parent = nullptr);
};
