/*
 * Builds a dialog from a template table and runs it. EnsureBuilt makes each row's control once, on
 * the first DoModal or Create, and places it in dialog units. It then forms radio groups and the
 * list of focus stops that MoveFocus and the entry lookups walk. Controls and callers reach the
 * dialog through WindowProc, which tries scroll entries, then the message map, then the built-in
 * field moves and close handling. OnCommand checks the notify map before it falls back to the IDOK
 * and IDCANCEL defaults. CommitFocusedField flushes a pending edit before clicks, tab changes and
 * scrolls, so handlers see final values.
 */
#include "ui/framework/dialog_base.h"

#include "ui/controls/tab_ctrl_ctrl.h"
#include "ui/framework/control_factory.h"
#include "ui/framework/font_map.h"
#include "ui/framework/pending_commit.h"
#include "ui/framework/text_room.h"
#include "ui/framework/window_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

namespace {

// Unit conversion and the dialog's own font both come from the template's font name and point
// size, so sizes follow the text actually drawn.
QFont TemplateFont(const DlgTemplate& t) {
    return DialogFont(QString::fromUtf8(t.font), t.pointSize);
}

// The keypad Enter counts as well as Return.
bool IsEnterKey(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

// Shift is not tested, so Shift+Enter and Shift+Esc still count as plain keys.
bool NoCommandModifier(const QKeyEvent* e) {
    return !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

// ---------------------------------------------------------------- CDataExchange

void CDataExchange::Radio(int firstId, int& index) {
    // An id in no radio group throws, so a wrong id fails on the first exchange.
    QButtonGroup* group = m_dialog.RadioGroupOf(firstId);
    if (!group) m_dialog.ThrowBadControl(firstId, typeid(QButtonGroup));
    const QList<QAbstractButton*> buttons = group->buttons();
    if (m_save) {
        // indexOf gives -1 when checkedButton is null, which is the documented value for no
        // selection.
        index = static_cast<int>(buttons.indexOf(group->checkedButton()));
        return;
    }
    // An index outside the group, such as -1, clears every button.
    if (index >= 0 && index < buttons.size()) {
        buttons[index]->setChecked(true);
    } else {
        // An exclusive group cannot be emptied one button at a time.
        group->setExclusive(false);
        for (QAbstractButton* b : buttons) b->setChecked(false);
        group->setExclusive(true);
    }
}

// Any non-zero value checks the box; reading back always yields 0 or 1.
void CDataExchange::Check(int id, int& value) {
    auto* box = m_dialog.Ctrl<QAbstractButton>(id);
    if (m_save)
        value = box->isChecked() ? 1 : 0;
    else
        box->setChecked(value != 0);
}

// Uses the window-text helpers, so any control that has text works here, not one class.
void CDataExchange::Text(int id, std::string& sj) {
    QWidget* control = m_dialog.Ctrl<QWidget>(id);
    if (m_save)
        sj = GetWindowText(control);
    else
        SetWindowText(control, sj);
}

// Loading passes the index to setCurrentIndex as it is; -1 leaves the combo with no selection.
void CDataExchange::CBIndex(int id, int& index) {
    auto* combo = m_dialog.Ctrl<QComboBox>(id);
    if (m_save)
        index = combo->currentIndex();
    else
        combo->setCurrentIndex(index);
}

// ---------------------------------------------------------------- building

CDialogBase::CDialogBase(const DlgTemplate& dlgTemplate, QWidget* parent)
    : QDialog(parent), m_template(dlgTemplate), m_units(TemplateFont(dlgTemplate)) {
    // A fixed-size window with a title, system menu and close box. Its pixel size is the
    // template's cx and cy converted with the template font's units.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(TemplateFont(dlgTemplate));
    setWindowTitle(QString::fromUtf8(dlgTemplate.caption));
    setFixedSize(m_units.ToPixelsX(dlgTemplate.cx), m_units.ToPixelsY(dlgTemplate.cy));
}

CDialogBase::~CDialogBase() = default;

// m_built is set before building, so whichever of DoModal and Create runs first builds the
// controls and any later call does nothing. All rows must exist before BuildGroupsAndStops, which
// walks m_rows in template order.
void CDialogBase::EnsureBuilt() {
    if (m_built) return;
    m_built = true;
    for (const DlgItem& item : m_template.items) BuildControl(item);
    BuildGroupsAndStops();
    // Labels, check boxes and radio buttons take the free room beside them.
    std::vector<QWidget*> controls;
    controls.reserve(m_rows.size());
    for (const Row& row : m_rows)
        if (row.widget) controls.push_back(row.widget);
    // Runs only after every row exists, so each text can see its neighbours; the room is bounded
    // by the dialog's width.
    GrowTextsIntoRoom(controls, width());
    // Group boxes are drawn behind the controls they frame and take no clicks from them.
    for (const Row& row : m_rows)
        if (qobject_cast<QGroupBox*>(row.widget)) row.widget->lower();
    // Runs again on each show, which also catches buttons added after the build.
    NoAutoDefaultButtons();
}

void CDialogBase::BuildControl(const DlgItem& item) {
    // A null control is still recorded in m_rows; lookups and grouping skip it.
    QWidget* control = CreateControl(item, this);
    m_rows.push_back({&item, control});
    if (!control) return;
    // A screen's CreateControl may make the widget under another parent; it is moved onto the
    // dialog so its geometry is in dialog coordinates.
    if (control->parentWidget() != this) control->setParent(this);
    SetDlgCtrlID(control, item.id);

    QRect r = m_units.ToPixels(QRect(item.x, item.y, item.cx, item.cy));
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // The template height of a combo box includes its dropped list.
        const int editHeight = std::min(r.height(), combo->sizeHint().height());
        const int rowHeight = std::max(1, combo->fontMetrics().height() + 2);
        // Example: a 120-pixel template height, a 22-pixel edit and a 15-pixel font give
        // (120-22)/17 = 5 visible rows. The count is held between 1 and 30.
        combo->setMaxVisibleItems(std::clamp((r.height() - editHeight) / rowHeight, 1, 30));
        r.setHeight(editHeight);
    }
    control->setGeometry(r);
    // Null or empty template text leaves the control's own text.
    if (item.text && *item.text) SetWindowTextQ(control, QString::fromUtf8(item.text));
    if (item.style & style::Disabled) control->setEnabled(false);
    control->setVisible(!(item.style & style::Hidden));
    // A tab-stop row whose widget came up with no focus policy gets strong focus, unless it hands
    // its focus to a proxy.
    if (IsTabStop(item) && control->focusPolicy() == Qt::NoFocus && !control->focusProxy())
        control->setFocusPolicy(Qt::StrongFocus);
}

// Walks rows in template order. Consecutive radio rows form one exclusive group; a non-radio row
// ends the run, and a Group-styled radio starts a new group. Each group is one focus stop, made
// only if its first button is a tab stop.
void CDialogBase::BuildGroupsAndStops() {
    QButtonGroup* group = nullptr;
    Stop* groupStop = nullptr; // a radio group is one stop, as its first button says
    for (const Row& row : m_rows) {
        if (!row.widget) continue;
        if (!IsRadio(row.item->kind)) {
            group = nullptr;
            if (IsTabStop(*row.item)) m_stops.push_back({{row.widget}});
            continue;
        }
        if (!group || (row.item->style & style::Group)) {
            group = new QButtonGroup(this);
            group->setExclusive(true);
            m_radioGroups.push_back(group);
            groupStop = nullptr;
            if (IsTabStop(*row.item)) groupStop = &m_stops.emplace_back();
        }
        group->addButton(static_cast<QAbstractButton*>(row.widget));
        if (groupStop) groupStop->widgets.push_back(row.widget);
    }
}

void CDialogBase::NoAutoDefaultButtons() {
    // Qt makes every push button of a dialog an auto-default one, which would
    // let Enter press whatever button last had the focus.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
}

QWidget* CDialogBase::CreateControl(const DlgItem& item, QWidget* parent) {
    return CreateTemplateControl(item, parent);
}

// The message names the dialog number and the id, and tells a missing control apart from one of
// another class.
void CDialogBase::ThrowBadControl(int id, const std::type_info& wanted) const {
    const QWidget* found = GetDlgItem(id);
    throw std::logic_error("dialog " + std::to_string(m_template.number) + ": control " +
                           std::to_string(id) + (found ? " is not a " : " is missing, wanted ") +
                           wanted.name());
}

// ---------------------------------------------------------------- running

int CDialogBase::DoModal() {
    // OnInitDialog returning true puts the focus on the first usable stop; false leaves it
    // wherever the screen put it.
    EnsureBuilt();
    if (OnInitDialog()) {
        const int first = GetFirstTabControl();
        if (first != -1) GotoDlgCtrl(first);
    }
    return exec();
}

void CDialogBase::Create(QWidget* parent) {
    // An embedded page becomes a plain child widget, so isWindow() turns false and IsChildPage
    // holds. Focus is placed only for a top-level dialog, never for a page.
    if (parent) setParent(parent, Qt::Widget);
    EnsureBuilt();
    if (OnInitDialog() && !parent) {
        const int first = GetFirstTabControl();
        if (first != -1) GotoDlgCtrl(first);
    }
    show();
}

void CDialogBase::EndDialog(int result) { done(result); }

bool CDialogBase::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialogBase::OnOK() {
    // UpdateData returns true in every case, so OK always ends the dialog unless a screen
    // overrides OnOK.
    if (UpdateData(true)) EndDialog(IDOK);
}

void CDialogBase::OnCancel() { EndDialog(IDCANCEL); }

bool CDialogBase::UpdateData(bool saveAndValidate) {
    CDataExchange dx(*this, saveAndValidate);
    DoDataExchange(dx);
    // Returns true whatever DoDataExchange does; nothing reports a failure back.
    return true;
}

// ---------------------------------------------------------------- controls

QWidget* CDialogBase::GetDlgItem(int id) const {
    // Template rows are searched first, and rows with no widget are skipped, so a child made in
    // code can still claim such an id.
    for (const Row& row : m_rows)
        if (row.item->id == id && row.widget) return row.widget;
    // Controls a screen made in code and gave an id.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (GetDlgCtrlID(child) == id) return child;
    return nullptr;
}

std::string CDialogBase::GetDlgItemText(int id) const { return GetWindowText(GetDlgItem(id)); }

void CDialogBase::SetDlgItemText(int id, const std::string& sj) { SetWindowText(GetDlgItem(id), sj); }

QButtonGroup* CDialogBase::RadioGroupOf(int id) const {
    QWidget* control = GetDlgItem(id);
    for (QButtonGroup* group : m_radioGroups)
        for (QAbstractButton* b : group->buttons())
            if (b == control) return group;
    return nullptr;
}

// ---------------------------------------------------------------- focus order

bool CDialogBase::IsUsable(const QWidget* widget) const {
    // Requires tab focus in the policy as well as being visible within this dialog and enabled.
    return widget->isVisibleTo(this) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
}

// Example: five buttons, from 2, forward, with 2 and 3 disabled, scans 2, 3, 4 and returns 4. If 4
// were disabled too, it scans back over 1 and 0 and returns 1.
QWidget* CDialogBase::NearestUsable(const std::vector<QWidget*>& widgets, std::size_t from, bool forward) const {
    const int n = static_cast<int>(widgets.size());
    const int at = static_cast<int>(from);
    const int step = forward ? 1 : -1;
    // Not the focus policy: Qt takes the tab focus from a group's other
    // buttons whenever one of them has the focus.
    const auto usable = [this](const QWidget* w) { return w->isVisibleTo(this) && w->isEnabled(); };
    // The direction of travel first, then back the other way.
    for (int i = at; i >= 0 && i < n; i += step)
        if (usable(widgets[static_cast<std::size_t>(i)])) return widgets[static_cast<std::size_t>(i)];
    for (int i = at - step; i >= 0 && i < n; i -= step)
        if (usable(widgets[static_cast<std::size_t>(i)])) return widgets[static_cast<std::size_t>(i)];
    return nullptr;
}

// A one-widget stop that is an embedded page is entered at the page's own entry control, so the
// tab order runs through pages.
QWidget* CDialogBase::StopTarget(const Stop& stop, bool forward) const {
    if (stop.widgets.size() == 1) {
        QWidget* w = stop.widgets.front();
        if (auto* page = dynamic_cast<CDialogBase*>(w)) {
            if (!page->isVisibleTo(this) || !page->isEnabled()) return nullptr;
            const int id = page->GetEntryTabControl(forward);
            return id == -1 ? nullptr : page->GetDlgItem(id);
        }
        return IsUsable(w) ? w : nullptr;
    }
    // A radio group is entered at its checked button, or at the nearest one
    // the user can use when the model disables the checked one.
    const auto checked = std::find_if(stop.widgets.begin(), stop.widgets.end(), [](QWidget* w) {
        return static_cast<QAbstractButton*>(w)->isChecked();
    });
    // With no button checked, the scan starts at the first button and runs forward in either
    // direction.
    const auto from = checked != stop.widgets.end() ? checked - stop.widgets.begin() : 0;
    return NearestUsable(stop.widgets, static_cast<std::size_t>(from), checked == stop.widgets.end() || forward);
}

// A stop matches the widget or any of its descendants, so focus inside a page or a compound
// control maps to the stop that holds it.
int CDialogBase::StopIndexOf(const QWidget* widget) const {
    if (!widget) return -1;
    for (std::size_t i = 0; i < m_stops.size(); ++i)
        for (QWidget* w : m_stops[i].widgets)
            if (w == widget || w->isAncestorOf(widget)) return static_cast<int>(i);
    return -1;
}

int CDialogBase::StopIndexOfId(int id) const { return StopIndexOf(GetDlgItem(id)); }

// Different ids match when both lie in one stop, so any two buttons of one radio group count as
// the same stop.
bool CDialogBase::SameStop(int idA, int idB) const {
    if (idA == -1 || idB == -1) return false;
    if (idA == idB) return true;
    const int a = StopIndexOfId(idA);
    return a != -1 && a == StopIndexOfId(idB);
}

void CDialogBase::MoveFocus(bool forward) {
    const int n = static_cast<int>(m_stops.size());
    if (n == 0) return;
    const int current = StopIndexOf(window()->focusWidget());
    // With no focused stop, start sits just outside the list, so the first step lands on 0 going
    // forward or on n-1 going back.
    const int start = current != -1 ? current : (forward ? -1 : n);
    for (int k = 1; k <= n; ++k) {
        // Wraps both ways: with n=4 and start=0, going back at k=1 gives ((0-1)%4+4)%4 = 3. Each
        // stop is tried at most once, so when none is usable the focus stays put.
        const int i = ((start + (forward ? k : -k)) % n + n) % n;
        if (QWidget* target = StopTarget(m_stops[static_cast<std::size_t>(i)], forward)) {
            target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void CDialogBase::NextDlgCtrl() { MoveFocus(true); }

void CDialogBase::PrevDlgCtrl() { MoveFocus(false); }

void CDialogBase::GotoDlgCtrl(QWidget* control) {
    if (!control) return;
    // Another dialog embedded as a page is entered at its own entry control; the page != this
    // check keeps a dialog from handing the focus to itself.
    if (auto* page = dynamic_cast<CDialogBase*>(control); page && page != this) {
        page->GotoDlgCtrl(page->GetEntryTabControl(true));
        return;
    }
    control->setFocus(Qt::TabFocusReason);
}

void CDialogBase::GotoDlgCtrl(int id) { GotoDlgCtrl(GetDlgItem(id)); }

// The first stop with a usable target gives the id; for a page stop, that is the id of the page's
// entry control.
int CDialogBase::GetFirstTabControl() const {
    for (const Stop& stop : m_stops)
        if (QWidget* w = StopTarget(stop, true)) return GetDlgCtrlID(w);
    return -1;
}

int CDialogBase::GetLastTabControl() const {
    for (auto it = m_stops.rbegin(); it != m_stops.rend(); ++it)
        if (QWidget* w = StopTarget(*it, false)) return GetDlgCtrlID(w);
    return -1;
}

// An override of the first or last lookup may name a control that cannot be used. The nearest
// usable control in its own stop is tried next, then the stops after it (or before it) with
// wrap-around. A control in no stop falls back to the base class's lookups.
int CDialogBase::GetEntryTabControl(bool forward) const {
    const int id = forward ? GetFirstTabControl() : GetLastTabControl();
    const QWidget* named = GetDlgItem(id);
    if (!named || IsUsable(named)) return id;
    const int at = StopIndexOf(named);
    if (at == -1) return forward ? CDialogBase::GetFirstTabControl() : CDialogBase::GetLastTabControl();
    const Stop& own = m_stops[static_cast<std::size_t>(at)];
    const auto place = std::find(own.widgets.begin(), own.widgets.end(), named);
    if (place != own.widgets.end())
        if (QWidget* w = NearestUsable(own.widgets, static_cast<std::size_t>(place - own.widgets.begin()), forward))
            return GetDlgCtrlID(w);
    const int n = static_cast<int>(m_stops.size());
    // k stops at n-1 so the named control's own stop is not tried a second time.
    for (int k = 1; k < n; ++k) {
        const int i = ((at + (forward ? k : -k)) % n + n) % n;
        if (QWidget* w = StopTarget(m_stops[static_cast<std::size_t>(i)], forward)) return GetDlgCtrlID(w);
    }
    return -1;
}

// An afterId in no stop appends as well, because StopIndexOfId returns -1. Otherwise the new stop
// goes right after the stop that holds afterId.
void CDialogBase::AddTabStop(QWidget* widget, int afterId) {
    if (!widget) return;
    const int after = afterId == -1 ? -1 : StopIndexOfId(afterId);
    const auto at = after == -1 ? m_stops.end() : m_stops.begin() + after + 1;
    m_stops.insert(at, Stop{{widget}});
}

CTabCtrlCtrl* CDialogBase::TabWithPages() const {
    // Most screens number their tab control 1000, a few otherwise.
    for (const Row& row : m_rows)
        if (auto* tab = dynamic_cast<CTabCtrlCtrl*>(row.widget); tab && tab->GetPageCount() > 0) return tab;
    return nullptr;
}

// Returns false when there is no tab control with pages, no current page, or no usable control on
// it, so the caller falls back to the dialog's own order.
bool CDialogBase::FocusIntoPage(bool first) {
    CTabCtrlCtrl* tab = TabWithPages();
    CDialogBase* page = tab ? tab->GetCurrentPage() : nullptr;
    const int id = page ? page->GetEntryTabControl(first) : -1;
    if (id == -1) return false;
    page->GotoDlgCtrl(id);
    return true;
}

LRESULT CDialogBase::OnNextField(WPARAM wParam, LPARAM) {
    // wParam carries the id of the control the focus is leaving.
    const int from = static_cast<int>(wParam);
    if (IsChildPage()) {
        // The page's last control hands on to the tab control, which tells the screen.
        if (SameStop(from, GetEntryTabControl(false)))
            ::SendMessage(GetParentWnd(this), WM_USER_NEXT_FIELD, wParam, 0);
        else
            NextDlgCtrl();
        return 0;
    }
    // On a top-level screen, moving on from the tab control itself enters the current page at its
    // first control.
    if (const CTabCtrlCtrl* tab = TabWithPages(); tab && from == GetDlgCtrlID(tab) && FocusIntoPage(true))
        return 0;
    NextDlgCtrl();
    return 0;
}

LRESULT CDialogBase::OnPrevField(WPARAM wParam, LPARAM) {
    const int from = static_cast<int>(wParam);
    if (IsChildPage()) {
        // The page's first control sends the focus to the tab control.
        if (SameStop(from, GetEntryTabControl(true)))
            ::SendMessage(GetParentWnd(this), WM_USER_FOCUS_FIELD, wParam, 0);
        else
            PrevDlgCtrl();
        return 0;
    }
    // Going back from IDC_REGISTER enters the current page at its last control.
    if (from == IDC_REGISTER && FocusIntoPage(false)) return 0;
    PrevDlgCtrl();
    return 0;
}

LRESULT CDialogBase::OnFocusField(WPARAM wParam, LPARAM) {
    GotoDlgCtrl(static_cast<int>(wParam));
    return 0;
}

bool CDialogBase::focusNextPrevChild(bool next) {
    // Tab on a plain control: the dialog's own order, never Qt's window-wide chain.
    MoveFocus(next);
    // Returning true tells Qt the move was handled, even when no stop took the focus.
    return true;
}

// ---------------------------------------------------------------- messages

void CDialogBase::MapNotify(int code, int first, int last, CommandHandler handler) {
    // Entries are searched in the order they were added and the first match wins, so an earlier
    // mapping shadows a later one over the same ids.
    m_notifies.push_back({code, first, last, std::move(handler)});
}

void CDialogBase::MapMessage(UINT message, MessageHandler handler) {
    m_messages.push_back({message, std::move(handler)});
}

void CDialogBase::MapScroll(int id, ScrollHandler handler) {
    m_scrolls.push_back({id, std::move(handler)});
}

// Scroll messages carry the bar's id in lParam, and every matching scroll entry runs. Mapped
// messages come before the built-in cases, so a screen can replace WM_CLOSE or the field moves.
LRESULT CDialogBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) return OnCommand(LOWORD(wParam), HIWORD(wParam));
    if (message == WM_VSCROLL || message == WM_HSCROLL) {
        CommitFocusedField();
        const int id = static_cast<int>(lParam);
        for (const ScrollEntry& entry : m_scrolls)
            if (entry.id == id) entry.handler(id, LOWORD(wParam), HIWORD(wParam));
        return 0;
    }
    for (const MessageEntry& entry : m_messages)
        if (entry.message == message) return entry.handler(wParam, lParam);
    switch (message) {
    case WM_USER_NEXT_FIELD:
        return OnNextField(wParam, lParam);
    case WM_USER_PREV_FIELD:
        return OnPrevField(wParam, lParam);
    case WM_USER_FOCUS_FIELD:
        return OnFocusField(wParam, lParam);
    case WM_CLOSE:
        // Closing becomes a cancel click, so a mapped IDCANCEL handler also decides what closing
        // does.
        return OnCommand(IDCANCEL, BN_CLICKED);
    default:
        return 0;
    }
}

LRESULT CDialogBase::OnCommand(int id, int code) {
    if (code == BN_CLICKED || code == TCN_SELCHANGE) CommitFocusedField();
    for (const NotifyEntry& entry : m_notifies) {
        if (entry.code == code && id >= entry.first && id <= entry.last) {
            entry.handler(id);
            return 0;
        }
    }
    // Only IDOK and IDCANCEL clicks that no entry claimed reach the defaults.
    if (code == BN_CLICKED) {
        if (id == IDOK)
            OnOK();
        else if (id == IDCANCEL)
            OnCancel();
    }
    return 0;
}

// Walks up from the focused widget and commits only the nearest one that implements
// IPendingCommit; focus outside this dialog is ignored.
void CDialogBase::CommitFocusedField() {
    QWidget* focus = window()->focusWidget();
    if (!focus || !isAncestorOf(focus)) return;
    for (QWidget* w = focus; w && w != this; w = w->parentWidget()) {
        if (auto* field = dynamic_cast<IPendingCommit*>(w)) {
            field->CommitPending();
            return;
        }
    }
}

void CDialogBase::SendDefaultCommand() {
    // A focused plain push button is the one Enter presses.
    if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        button && isAncestorOf(button) && button->isEnabled()) {
        button->click();
        return;
    }
    // With no focused push button, the first Default-styled row names the command. If that row's
    // control is disabled, Enter does nothing, and with no Default row IDOK is sent.
    int id = IDOK;
    for (const Row& row : m_rows) {
        if (row.item->style & style::Default) {
            if (row.widget && !row.widget->isEnabled()) return;
            id = row.item->id;
            break;
        }
    }
    OnCommand(id, BN_CLICKED);
}

void CDialogBase::keyPressEvent(QKeyEvent* event) {
    // Alt+F4 asks the window to close, as its close box does (a desktop that
    // keeps the key for itself sends the close request instead).
    if (!IsChildPage() && event->key() == Qt::Key_F4 &&
        (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier) {
        event->accept();
        WindowProc(WM_CLOSE, 0, 0);
        return;
    }
    // Only keys of plain controls get here; a page leaves them to its screen.
    const bool esc = event->key() == Qt::Key_Escape && NoCommandModifier(event);
    const bool enter = IsEnterKey(event) && NoCommandModifier(event);
    // A page passes every key on to the base handler; a top-level dialog acts on Esc and Enter
    // only.
    if (IsChildPage() || (!esc && !enter)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (esc)
        OnCommand(IDCANCEL, BN_CLICKED);
    else
        SendDefaultCommand();
}

void CDialogBase::closeEvent(QCloseEvent* event) {
    // Qt's close is refused and routed as WM_CLOSE, so the window closes only when the cancel path
    // calls EndDialog.
    event->ignore();
    WindowProc(WM_CLOSE, 0, 0);
}

void CDialogBase::showEvent(QShowEvent* event) {
    NoAutoDefaultButtons();
    QDialog::showEvent(event);
}

// Qt's accept and reject take the same command path as the OK and Cancel buttons, including any
// mapped handlers.
void CDialogBase::accept() { OnCommand(IDOK, BN_CLICKED); }

void CDialogBase::reject() { OnCommand(IDCANCEL, BN_CLICKED); }
