#include "ui/screens/c17_multi_ticket.h"

#include "model/keys.h"

namespace {

constexpr DlgItem kItems[] = {
    {IDC_TAB, Kind::TabCtrl, "", 7, 7, 594, 358},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 491, 372, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 551, 372, 50, 16},
};
constexpr DlgTemplate kTemplate{
    .number = C17_MultiTicket::IDD, .caption = "マルチ発券", .cx = 608, .cy = 396, .items = kItems};

} // namespace

C17_MultiTicket::C17_MultiTicket(QWidget* parent) : CMessageTicketScreen(kTemplate, parent) {
    AddPage("メッセージ（上段）", m_upper);
    AddPage("メッセージ（下段）", m_lower);
    AddMessageField(m_upper, key::MultiUpChar, kMessageLines);
    AddMessageField(m_lower, key::MultiLowChar, kMessageLines);
}

bool C17_MultiTicket::OnInitDialog() {
    CMessageTicketScreen::OnInitDialog();
    m_upper.GotoDlgCtrl(m_upper.GetFirstTabControl());
    return false;
}
