#pragma once
// Screen 14: the change reserve. Two reserve settings, one per page, each
// with the count of every note and coin; the radio buttons choose which one
// the machine applies. Both pages are always checked and stored.
#include "ui/screens/setting_screen.h"

#include <array>

class CReserveSetting;

class C14_ChangeReserve : public CSettingScreen {
public:
    static constexpr int kPages = 2;

    explicit C14_ChangeReserve(QWidget* parent = nullptr);

    // Page 1 or 2.
    CReserveSetting* GetPage(int pageNumber) const;

    // Amounts and totals follow the loaded counts.
    void LoadSettings() override;

private:
    std::array<CReserveSetting*, kPages> m_pages{};
};
