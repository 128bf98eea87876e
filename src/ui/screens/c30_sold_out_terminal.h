#pragma once
// Screen 30: the link to the sold-out device (connection, address, port).
#include "ui/screens/peer_screen.h"

class C30_SoldOutTerminal : public CPeerScreen {
  public:
    explicit C30_SoldOutTerminal(QWidget* parent = nullptr);

  protected:
    bool CheckOwnRules() override;
};
