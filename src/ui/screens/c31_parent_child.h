#pragma once
// Screen 31: parent-child totalling, the machine being the parent of up to
// seven child machines (connection, address and port of each).
#include "ui/screens/peer_screen.h"

class C31_Parent_Child : public CPeerScreen {
  public:
    static constexpr int kChildren = 7;

    explicit C31_Parent_Child(QWidget* parent = nullptr);

  protected:
    bool CheckOwnRules() override;
};
