/*
 * Registers each message page's editor as a ticket field and keeps a pointer to the page. After
 * each load it redraws the caret state and gives the page a preview filled with neutral sample
 * values. WM_USER_INSERT_CHAR from the pickers goes only to the message page the tab control
 * currently shows.
 */
#include "ui/screens/message_ticket_screen.h"

#include "model/ticket_preview_layout.h"
#include "ui/controls/edit_box_view.h"
#include "ui/controls/edit_ticket_ctrl.h"
#include "ui/controls/tab_ctrl_ctrl.h"
#include "ui/controls/ticket_view.h"
#include "ui/framework/user_messages.h"

#include <algorithm>

namespace {
// Free format: the text alone, without the machine's header and footer.
constexpr int kFreeFormat = 1;
} // namespace

CMessageTicketScreen::CMessageTicketScreen(const DlgTemplate& dlgTemplate, QWidget* parent)
    : CSettingScreen(dlgTemplate, parent) {
    MapMessage(WM_USER_INSERT_CHAR, &CMessageTicketScreen::OnInsertChar);
}

void CMessageTicketScreen::AddMessageField(CMenuTicketLayout& page, const char* key,
                                           int lineCount) {
    AddField(page, {CMenuTicketLayout::IDC_EDITOR,
                    FieldKind::Ticket,
                    key,
                    {.lineCount = lineCount, .lineNumbers = true}});
    // The stored pointer is later used by LoadSettings and OnInsertChar, so the page must live as
    // long as the screen.
    m_messagePages.push_back(&page);
}

void CMessageTicketScreen::LoadSettings() {
    // The base load fills the editors first, so the caret state and the preview read the loaded
    // cells.
    CSettingScreen::LoadSettings();
    for (CMenuTicketLayout* page : m_messagePages) {
        page->Editor()->UpdateCaret();
        page->ShowCaretState();
        PrepareMessagePreview(*page);
    }
}

void CMessageTicketScreen::PrepareMessagePreview(CMenuTicketLayout& page) {
    CTicketView* view = page.Preview();
    if (!view || !view->View())
        return;
    view->SetLineCount(kPreviewLines);
    view->SetTicketFormat(kFreeFormat);
    CTicketPreviewLayout& preview = view->Preview();
    // Guides and prices are zeroed, the menu is 1 with no name, and the coupon count is 1, so the
    // preview shows only the message text.
    preview.m_guides.fill(0);
    preview.m_rollIndex = 0;
    view->View()->LoadRollLength();
    preview.m_prices.fill(0);
    preview.m_printPrices.fill(0);
    preview.m_menuNo = 1;
    preview.m_menuName.clear();
    preview.m_couponCount = 1;
    page.RefreshPreview();
}

LRESULT CMessageTicketScreen::OnInsertChar(WPARAM code, LPARAM parameters) {
    CTabCtrlCtrl* tab = GetTabCtrl();
    // If there is no tab control, or the shown page is not a message page, the character is
    // dropped.
    CDialogBase* shown = tab ? tab->GetCurrentPage() : nullptr;
    const auto it = std::find(m_messagePages.begin(), m_messagePages.end(), shown);
    if (it != m_messagePages.end())
        (*it)->InsertChar(static_cast<unsigned>(code), parameters);
    return 0;
}
