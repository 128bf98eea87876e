/*
 * Builds the coupon-ticket screen on the shared message-screen template, with a base page and a
 * cover-message page. Fields are registered in check order: ticket type, cover print, then the
 * bitmap list position and its two scales for pictures 1 and 2. The cover message comes last and
 * may use up to kMessageLines lines. OnInitDialog focuses the base page.
 */
#include "ui/screens/c16_coupon_ticket.h"

#include "model/keys.h"

namespace {

constexpr DlgTemplate kTemplate{.number = C16_CouponTicket::IDD,
                                .caption = "回数券",
                                .cx = kMessageScreenCx,
                                .cy = kMessageScreenCy,
                                .items = kMessageScreenItems};

using B = CCouponTicketBaseSetting;

} // namespace

C16_CouponTicket::C16_CouponTicket(QWidget* parent) : CMessageTicketScreen(kTemplate, parent) {
    AddPage("　　基本設定　　", m_base);
    AddPage("メッセージ（表紙）", m_cover);
    // The changed test runs in this order; the checks follow it too.
    AddField(m_base, {B::IDC_TYPE, FieldKind::Radio, key::CouponTicketType});
    AddField(m_base, {B::IDC_COVER, FieldKind::Radio, key::CouponCoverPrint});
    // Both pictures share the same three keys and are told apart only by index r.
    for (int r = 1; r <= 2; ++r) {
        AddField(
            m_base,
            {B::PictureId(r),
             FieldKind::ChoiceCombo,
             key::CouponBitMap,
             {.index = r, .list = &CListItemConfig::BitMapItems, .store = ChoiceStore::Position}});
        AddField(m_base, {B::VerticalId(r),
                          FieldKind::Numeric,
                          key::CouponBitMapYTimes,
                          {.index = r, .hintId = B::VerticalHintId(r)}});
        AddField(m_base, {B::HorizontalId(r),
                          FieldKind::Numeric,
                          key::CouponBitMapXTimes,
                          {.index = r, .hintId = B::HorizontalHintId(r)}});
    }
    AddMessageField(m_cover, key::CouponChar, kMessageLines);
}

bool C16_CouponTicket::OnInitDialog() {
    CMessageTicketScreen::OnInitDialog();
    GotoDlgCtrl(&m_base);
    return false;
}
