#pragma once
// Screen 10: the ten sales time zones, each a start and an end time of day
// ("HHMM,HHMM"; the empty text for a zone not used). A zone is either wholly
// set or wholly empty; the order of start and end is free (a zone may run
// past midnight).
#include "ui/screens/setting_screen.h"

class C10_SalesTimeZone : public CSettingScreen {
public:
    static constexpr int kZones = 10;
    // Combo ids of zone n (1-10).
    static constexpr int StartHourId(int n) { return 10300 + n; }
    static constexpr int StartMinuteId(int n) { return 10320 + n; }
    static constexpr int EndHourId(int n) { return 10310 + n; }
    static constexpr int EndMinuteId(int n) { return 10330 + n; }

    explicit C10_SalesTimeZone(QWidget* parent = nullptr);

private:
    void AddZone(int n);
};
