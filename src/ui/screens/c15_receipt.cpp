/*
 * Builds the receipt screen on the shared message-screen template, with three tab pages: base
 * settings, upper message and lower message. The constructor registers fields in the order the
 * changed test and the checks use. That order is the issue radio, the active time, both message
 * texts, then the bitmap and its vertical and horizontal scales for pictures 1 and 2. OnInitDialog
 * moves focus to the base page.
 */
#include "ui/screens/c15_receipt.h"

#include "model/keys.h"

namespace {

constexpr DlgTemplate kTemplate{.number = C15_Receipt::IDD,
                                .caption = "領収書",
                                .cx = kMessageScreenCx,
                                .cy = kMessageScreenCy,
                                .items = kMessageScreenItems};

using B = CReceiptBaseSetting;

} // namespace

C15_Receipt::C15_Receipt(QWidget* parent) : CMessageTicketScreen(kTemplate, parent) {
    AddPage("　　基本設定　　", m_base);
    AddPage("メッセージ（上段）", m_upper);
    AddPage("メッセージ（下段）", m_lower);
    // The changed test runs in this order; the checks follow it too.
    AddField(m_base, {B::IDC_ISSUE, FieldKind::Radio, key::ReceiptIssue});
    AddField(m_base, {B::IDC_ACTIVE_TIME,
                      FieldKind::Numeric,
                      key::ReceiptActiveTime,
                      {.hintId = B::IDC_ACTIVE_HINT}});
    AddMessageField(m_upper, key::ReceiptUpChar, kMessageLines);
    AddMessageField(m_lower, key::ReceiptLowChar, kMessageLines);
    // r serves both as the argument to the control-id helpers and as the 1-based index into each
    // array key. The picture is stored as its position in BitMapItems, not as its text.
    for (int r = 1; r <= 2; ++r) {
        AddField(
            m_base,
            {B::PictureId(r),
             FieldKind::ChoiceCombo,
             key::ReceiptBitMap,
             {.index = r, .list = &CListItemConfig::BitMapItems, .store = ChoiceStore::Position}});
        AddField(m_base, {B::VerticalId(r),
                          FieldKind::Numeric,
                          key::ReceiptBitMapYTimes,
                          {.index = r, .hintId = B::VerticalHintId(r)}});
        AddField(m_base, {B::HorizontalId(r),
                          FieldKind::Numeric,
                          key::ReceiptBitMapXTimes,
                          {.index = r, .hintId = B::HorizontalHintId(r)}});
    }
}

bool C15_Receipt::OnInitDialog() {
    CMessageTicketScreen::OnInitDialog();
    GotoDlgCtrl(&m_base);
    return false;
}
