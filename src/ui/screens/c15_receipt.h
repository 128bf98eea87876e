#pragma once
// Screen 15: the receipt the machine prints on request: whether and how it is
// issued, how long the receipt button stays active, two pictures (ＫＸ－Ｐ),
// and the messages above and below the receipt body.
#include "ui/screens/message_ticket_screen.h"
#include "ui/screens/receipt_base_setting.h"

class C15_Receipt : public CMessageTicketScreen {
  public:
    static constexpr int IDD = 223;
    static constexpr int kMessageLines = 5;

    explicit C15_Receipt(QWidget* parent = nullptr);

    CReceiptBaseSetting& BasePage() { return m_base; }
    CMenuTicketLayout& UpperPage() { return m_upper; }
    CMenuTicketLayout& LowerPage() { return m_lower; }

  protected:
    bool OnInitDialog() override;

  private:
    CReceiptBaseSetting m_base;
    CMenuTicketLayout m_upper;
    CMenuTicketLayout m_lower;
};
