#pragma once
// Screen 29: up to four kitchen printers (connection, address, port each)
// and what they print. The reprint keep shows 999 where the store holds 255.
#include "ui/screens/peer_screen.h"

class C29_KitchenPrinter : public CPeerScreen {
  public:
    static constexpr int kPrinters = 4;
    static constexpr int kRePrintId = 10205;
    static constexpr int kRePrintHintId = 10101;

    explicit C29_KitchenPrinter(QWidget* parent = nullptr);

  protected:
    bool CheckOwnRules() override;

  private:
    Field RePrintField();
};
