#pragma once
// Screen 101: the converter board between a ticket machine and an upper
// device: its own network address and port, the serial link upward and the
// network link to the ticket machine. The converter model's only screen.
#include "ui/screens/setting_screen.h"

class CA01_GatewayBoard_Setting : public CSettingScreen {
public:
    static constexpr int kBoardIpId = 1009;
    static constexpr int kMachineIpId = 1013;
    static constexpr int kTransTypeId = 10211;

    explicit CA01_GatewayBoard_Setting(QWidget* parent = nullptr);

protected:
    // The board's address must differ from the ticket machine's.
    bool CheckOwnRules() override;
};
