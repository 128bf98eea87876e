#pragma once
// Screen 16: coupon tickets (a booklet sold as one item): how its tickets are
// issued, whether a cover is printed, a picture on the cover (ＫＸ－Ｐ), and
// the cover's message.
#include "ui/screens/coupon_ticket_base_setting.h"
#include "ui/screens/message_ticket_screen.h"

class C16_CouponTicket : public CMessageTicketScreen {
  public:
    static constexpr int IDD = 225;
    // The cover message may fill the whole editor.
    static constexpr int kMessageLines = 52;

    explicit C16_CouponTicket(QWidget* parent = nullptr);

    CCouponTicketBaseSetting& BasePage() { return m_base; }
    CMenuTicketLayout& CoverPage() { return m_cover; }

  protected:
    bool OnInitDialog() override;

  private:
    CCouponTicketBaseSetting m_base;
    CMenuTicketLayout m_cover;
};
