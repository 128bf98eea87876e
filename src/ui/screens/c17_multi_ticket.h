#pragma once
// Screen 17: the two message texts printed on multi tickets, above and below.
// Nothing to validate: the editors limit the texts while typing.
#include "ui/screens/message_ticket_screen.h"

class C17_MultiTicket : public CMessageTicketScreen {
  public:
    static constexpr int IDD = 135;
    static constexpr int kMessageLines = 5;

    explicit C17_MultiTicket(QWidget* parent = nullptr);

    CMenuTicketLayout& UpperPage() { return m_upper; }
    CMenuTicketLayout& LowerPage() { return m_lower; }

  protected:
    bool OnInitDialog() override;

  private:
    CMenuTicketLayout m_upper;
    CMenuTicketLayout m_lower;
};
