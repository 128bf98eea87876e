/*
 * Holds the preview page, a CImage placed inside the viewport static, and scrolls it by moving it
 * upward. OnInitDialog binds the viewport and the bar before it creates the image, because
 * ResetPreview and UpdateScrollBar need all three. A change of ticket length goes through
 * UpdateScrollBar, which resets the bar and puts the page back at the top. Bar notifications go
 * through OnVScroll: the bar keeps the position in range, and ScrollTo then turns it into a pixel
 * offset.
 */
#include "ui/controls/ticket_view.h"

#include "ui/controls/edit_box_view.h"
#include "ui/controls/image.h"
#include "ui/controls/scroll_bar_ctrl.h"
#include "ui/shell/quillant_app.h"

#include <algorithm>

namespace {

constexpr DlgItem kTicketViewItems[] = {
    {CTicketView::IDC_VIEWPORT, Kind::Static, "", 0, 0, 295, 282, style::Sunken},
    {CTicketView::IDC_SCROLL, Kind::ScrollBarCtrl, "", 296, 0, 10, 282, style::Vertical},
};
constexpr DlgTemplate kTicketViewTemplate{.number = CTicketView::kTemplateNumber, .caption = "",
                                          .cx = 306, .cy = 282, .items = kTicketViewItems};

} // namespace

CTicketView::CTicketView(QWidget* parent) : CDialogBase(kTicketViewTemplate, parent) {
    // Routes the bar's notifications to OnVScroll with their code and thumb position.
    MapScroll(IDC_SCROLL, &CTicketView::OnVScroll);
}

bool CTicketView::OnInitDialog() {
    m_viewport = GetDlgItem(IDC_VIEWPORT);
    Bind(IDC_SCROLL, m_scroll);
    CDialogBase::OnInitDialog();
    // Until the image exists, View() returns null, SetTicketFormat does nothing and ScrollTo
    // returns early.
    m_image = new CImage(m_viewport);
    m_image->Create(m_viewport);
    m_image->move(0, 0);
    m_image->show();
    // Must come after the image is created, because ResetPreview reaches the layout through
    // View().
    ResetPreview();
    UpdateScrollBar();
    return false;
}

CEditBoxView* CTicketView::View() const { return m_image ? m_image->View() : nullptr; }

// Valid only once OnInitDialog has created the image; before that View() is null and this
// dereferences it.
CTicketPreviewLayout& CTicketView::Preview() const { return View()->Preview(); }

void CTicketView::ResetPreview() {
    const CQuillantApp* app = AfxGetApp();
    // Without an application object the defaults of term type 0 are used.
    SetLineCount(CTicketPreviewLayout::DefaultLineCount(app ? app->m_ini.m_termType : 0));
    SetTicketFormat(0);
    CTicketPreviewLayout& preview = Preview();
    preview.m_guides.fill(0);
    preview.m_prices.fill(0);
}

void CTicketView::SetLineCount(int L) {
    // The bar is reset only when the length really changes. The image always gets the new length.
    const bool changed = L != m_lineCount;
    m_lineCount = L;
    if (changed) UpdateScrollBar();
    if (m_image) m_image->SetLineCount(L);
}

void CTicketView::SetTicketFormat(int format) {
    if (!View()) return;
    Preview().m_format = format;
    // A new format always shows the ticket from its top, in both the bar and the page.
    if (m_scroll) m_scroll->SetScrollPos(0);
    ScrollTo(0);
    View()->update();
}

void CTicketView::UpdateScrollBar() {
    if (!m_scroll) return;
    const int range = CTicketPreviewLayout::ScrollRange(m_lineCount);
    // A negative range from ScrollRange means the ticket needs no scrolling. The bar is hidden and
    // the page is pinned to the top.
    if (range < 0) {
        m_scroll->hide();
        ScrollTo(0);
        return;
    }
    m_scroll->SetScrollRange(0, range);
    m_scroll->SetScrollPos(0);
    m_scroll->show();
    ScrollTo(0);
}

void CTicketView::OnVScroll(int code, int pos) {
    if (!m_scroll) return;
    // Steps start from the bar's current position: one position per line and eight per page.
    int position = m_scroll->GetScrollPos();
    switch (code) {
    case SB_LINEUP: position -= 1; break;
    case SB_LINEDOWN: position += 1; break;
    case SB_PAGEUP: position -= 8; break;
    case SB_PAGEDOWN: position += 8; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = pos; break;
    case SB_TOP: position = m_scroll->minimum(); break;
    case SB_BOTTOM: position = m_scroll->maximum(); break;
    // Any other code leaves the bar and the page where they are.
    default: return;
    }
    m_scroll->SetScrollPos(position);
    position = m_scroll->GetScrollPos(); // the bar keeps it within its range
    ScrollTo(position);
}

void CTicketView::ScrollTo(int position) {
    if (!m_image || !m_viewport) return;
    // The page never moves past the ticket's end: the last positions of a
    // long range would otherwise scroll white space into view.
    const int hidden = std::max(0, m_image->height() - m_viewport->height());
    // Example: a page 600 pixels high in a 282-pixel viewport hides 318 pixels. Position 50 would
    // give 400, so it is clamped to 318.
    const int offset = std::clamp(position * kScrollStep, 0, hidden);
    m_image->move(0, -offset);
}

// The page only moves upward, so its y is the negative scroll offset.
int CTicketView::PageOffset() const { return m_image ? m_image->y() : 0; }
