/*
 * Builds the multi-ticket screen on the shared message-screen template with two message pages,
 * upper and lower. Each page is bound to its own key with up to kMessageLines lines, and
 * OnInitDialog focuses the upper page.
 */
#include "ui/screens/c17_multi_ticket.h"

#include "model/keys.h"

namespace {

constexpr DlgTemplate kTemplate{.number = C17_MultiTicket::IDD,
                                .caption = "マルチ発券",
                                .cx = kMessageScreenCx,
                                .cy = kMessageScreenCy,
                                .items = kMessageScreenItems};

} // namespace

C17_MultiTicket::C17_MultiTicket(QWidget* parent) : CMessageTicketScreen(kTemplate, parent) {
    AddPage("メッセージ（上段）", m_upper);
    AddPage("メッセージ（下段）", m_lower);
    AddMessageField(m_upper, key::MultiUpChar, kMessageLines);
    AddMessageField(m_lower, key::MultiLowChar, kMessageLines);
}

bool C17_MultiTicket::OnInitDialog() {
    CMessageTicketScreen::OnInitDialog();
    GotoDlgCtrl(&m_upper);
    return false;
}
