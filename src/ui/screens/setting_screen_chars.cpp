// Special characters and character variables on a setting screen: the ticket
// field that had the focus last receives what the pickers send.
#include "ui/screens/setting_screen.h"

#include "ui/controls/edit_ticket_ctrl.h"
#include "ui/screens/c23_00_special_char.h"

#include <QApplication>

#include <algorithm>

// Routing can be set again: each call replaces m_routing and maps the command ids it names. The
// focus hook and the insert-character handler are set up only on the first call, which m_routed
// guards, so later calls add no second connection.
void CSettingScreen::SetCharRouting(CharRouting routing) {
    m_routing = std::move(routing);
    if (!m_routed) {
        m_routed = true;
        // Fields on pages report their focus to their page, not to the
        // screen: the screen follows the focus itself.
        m_focusWatch = QObject::connect(qApp, &QApplication::focusChanged, this,
                                        [this](QWidget*, QWidget* now) { ObserveFocus(now); });
        // The character code comes in wParam and its parameters in lParam; with no ticket
        // remembered, the message is dropped and still returns 0.
        MapMessage(WM_USER_INSERT_CHAR, [this](WPARAM code, LPARAM parameters) -> LRESULT {
            if (CEditTicketCtrl* edit = RememberedTicket())
                edit->InsertSpecialChar(static_cast<unsigned>(code), parameters);
            return 0;
        });
    }
    if (m_routing.specialCharId >= 0)
        MapCommand(m_routing.specialCharId, [this](int) { OnSpecialChar(); });
    if (m_routing.variableId >= 0)
        MapCommand(m_routing.variableId, [this](int) { OnCharVariable(); });
}

// Focus reports are only observed here, and every message still goes on to the base class. The two
// custom focus messages carry the whole control id in wParam, while a WM_COMMAND from an edit
// packs the id into the low word and EN_SETFOCUS into the high word.
LRESULT CSettingScreen::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_routed) {
        const int id = static_cast<int>(LOWORD(wParam));
        if (message == WM_USER_TICKET_FOCUS || message == WM_USER_BUTTON_FOCUS)
            ObserveFocusId(static_cast<int>(wParam));
        else if (message == WM_COMMAND && HIWORD(wParam) == EN_SETFOCUS)
            ObserveFocusId(id);
    }
    return CDialogBase::WindowProc(message, wParam, lParam);
}

void CSettingScreen::ObserveFocus(QWidget* now) {
    // Focus moving to another window, such as a modal picker, is ignored, so the remembered ticket
    // survives while a picker is open.
    if (!now || now->window() != this) return;
    // The template control of the screen or a page holding the focus (a
    // sub-field of an address field reports as the address field).
    for (QWidget* w = now; w && w != this; w = w->parentWidget()) {
        const int id = GetDlgCtrlID(w);
        if (id > 0 && dynamic_cast<CDialogBase*>(w->parentWidget())) return ObserveFocusId(id, w);
    }
}

// A ticket id remembers that field under its position in ticketIds. Focus on either picker button
// changes nothing, so clicking one keeps the target. Any other id forgets the field when forgetIds
// is empty; otherwise only listed ids forget it. For example, with forgetIds {5}, focus on id 7
// keeps the ticket.
void CSettingScreen::ObserveFocusId(int id, QWidget* control) {
    const std::vector<int>& tickets = m_routing.ticketIds;
    if (const auto it = std::find(tickets.begin(), tickets.end(), id); it != tickets.end()) {
        // If the control found is not a CEditTicketCtrl, nothing is remembered and the earlier
        // choice stays.
        auto* edit = dynamic_cast<CEditTicketCtrl*>(control ? control : Control(id));
        if (edit) Remember(static_cast<int>(it - tickets.begin()), edit);
        return;
    }
    if (id == m_routing.specialCharId || id == m_routing.variableId) return;
    const std::vector<int>& forget = m_routing.forgetIds;
    if (forget.empty() || std::find(forget.begin(), forget.end(), id) != forget.end()) Remember(-1);
}

// A null edit clears the index even when a valid index is passed. Both picker buttons are enabled
// only while a ticket is remembered.
void CSettingScreen::Remember(int index, CEditTicketCtrl* edit) {
    m_remembered = edit ? index : -1;
    m_rememberedEdit = edit;
    if (!m_routed) return;
    for (int button : {m_routing.specialCharId, m_routing.variableId})
        if (QWidget* control = button >= 0 ? Control(button) : nullptr) control->setEnabled(m_remembered >= 0);
}

CEditTicketCtrl* CSettingScreen::RememberedTicket() const {
    return m_remembered >= 0 ? m_rememberedEdit.data() : nullptr;
}

void CSettingScreen::OnSpecialChar() {
    CEditTicketCtrl* edit = RememberedTicket();
    if (!edit) return;
    {
        C23_00SpecialChar picker;
        picker.SetMode(C23_00SpecialChar::kPickerMode);
        picker.SetSizeRestriction(m_routing.sizeRestriction);
        picker.SetOwnerWindow(this);
        picker.DoModal();
    }
    FocusControl(edit);
}

void CSettingScreen::OnCharVariable() {
    CEditTicketCtrl* edit = RememberedTicket();
    // Nothing happens unless a ticket is remembered and a variables callback was supplied.
    if (!edit || !m_routing.openVariables) return;
    m_routing.openVariables(*edit);
    FocusControl(edit);
}
