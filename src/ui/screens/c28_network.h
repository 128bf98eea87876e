#pragma once
// Screen 28: the machine's own address, mask, gateway and listening ports,
// and its link to an upper terminal. The upper terminal and the FTP function
// (option 31) are two upper functions the machine cannot have at once.
#include "ui/screens/peer_screen.h"

class C28_Network : public CPeerScreen {
  public:
    explicit C28_Network(QWidget* parent = nullptr);

    bool CheckInput() override;

  protected:
    bool CheckBeforeChangedTest() override { return CheckUpperFunction(); }

  private:
    // "接続する" while the stored FTP function is on is refused.
    bool CheckUpperFunction();
};
