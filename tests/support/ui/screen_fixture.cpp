/*
 * Drives the program's screens as a user would and reads their controls back. The Run, Within and
 * Open methods open a screen through the modal drivers. While the script runs they set m_dialog,
 * m_screen and m_number, or m_front for a nested dialog, and they clear these afterwards. Every
 * control helper goes through Control. It looks in m_front when that is set, and otherwise in the
 * selected page of the screen's tab control, then in the screen itself. Helpers that act on a
 * control focus it first, switching the tab to the page that holds it.
 */
#include "support/ui/screen_fixture.h"

#include "support/ui/artifacts.h"
#include "support/ui/modal_driver.h"

#include "platform/cp932.h"
#include "ui/controls/address_ctrl.h"
#include "ui/controls/button_color_ctrl.h"
#include "ui/controls/tab_ctrl_ctrl.h"
#include "ui/framework/dialog_base.h"
#include "ui/framework/message_wnd.h"
#include "ui/framework/user_messages.h"
#include "ui/framework/window_text.h"
#include "ui/screens/setting_screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>


namespace {

// Otherwise uses the control with id IDC_TAB, or null when the screen has neither.
CTabCtrlCtrl* TabOf(const CDialogBase& screen) {
    // A setting screen knows its tab control, whatever its id.
    if (const auto* setting = dynamic_cast<const CSettingScreen*>(&screen)) return setting->GetTabCtrl();
    return dynamic_cast<CTabCtrlCtrl*>(screen.GetDlgItem(IDC_TAB));
}

QLineEdit* LineEditOf(QWidget* control) {
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit;
    // Only an editable combo box has a line edit; a non-editable one gives null here.
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->lineEdit();
    return nullptr;
}

} // namespace

void ScreenFixture::UseModel(int model, int twoAction, int cardUnit) {
    app->m_ini.m_termType = model;
    app->m_ini.m_2Action = twoAction;
    app->m_ini.m_cardUnit = cardUnit;
    app->m_dataInit.InitAll(model, twoAction, cardUnit);
}

bool ScreenFixture::Run(CSettingScreen& screen, int number, const std::function<void()>& script) {
    screen.SetScreenNumber(number);
    m_screen = &screen;
    return Run(static_cast<CDialogBase&>(screen), number, script);
}

bool ScreenFixture::Run(CDialogBase& screen, int number, const std::function<void()>& script) {
    m_dialog = &screen;
    m_number = number;
    // A script that closes the screen itself counts as success. Otherwise the fixture ends the
    // dialog with 0 and Run returns false. The fixture state is cleared after DriveModal returns,
    // also when the watchdog ended the run.
    bool closedByScript = true;
    DriveModal(screen, [&] {
        script();
        closedByScript = !screen.isVisible();
        if (!closedByScript) screen.EndDialog(0);
    });
    m_screen = nullptr;
    m_dialog = nullptr;
    m_page = -1;
    return closedByScript;
}

CDialogBase& ScreenFixture::Dialog() const {
    if (!m_dialog) throw std::logic_error("no screen is open");
    return *m_dialog;
}

// Runs the script only the first time this very dialog is active while open runs, and ignores
// other modal windows. m_front is saved and restored around the script, so after a nested Within,
// Control looks in the outer dialog again.
bool ScreenFixture::Within(CDialogBase& dialog, const std::function<void()>& open,
                           const std::function<void()>& script) {
    bool closedByScript = true;
    bool done = false;
    DriveModalWindows(open, [&](QWidget* window) {
        if (window != &dialog || done) return;
        done = true;
        CDialogBase* before = m_front;
        m_front = &dialog;
        script();
        closedByScript = !dialog.isVisible();
        if (!closedByScript) dialog.EndDialog(0);
        m_front = before;
    });
    return closedByScript;
}

int ScreenFixture::OpenFromButton(CQuillantDlg& dlg, int slot, const std::function<void()>& script) {
    const int tab = dlg.Tab()->GetCurSel();
    // The screen id comes from the screen-button list at tab times kScreenButtons plus slot. Say
    // kScreenButtons is 12: slot 3 on tab 1 reads entry 15.
    const int number =
        app->m_lists.m_screenButtons[static_cast<std::size_t>(tab * CQuillantDlg::kScreenButtons + slot)].screenId;
    int opened = 0;
    DriveModalWindows(
        [&] {
            // The button posts its press to the window, which opens the screen.
            QTest::mouseClick(dlg.ScreenButton(slot), Qt::LeftButton);
            // The click only posts its press; sending the posted events opens the screen inside
            // this trigger.
            QCoreApplication::sendPostedEvents();
        },
        [&](QWidget* window) {
            auto* screen = dynamic_cast<CDialogBase*>(window);
            // Skips windows that are not CDialogBase, the main window itself, and every screen
            // after the first.
            if (!screen || screen == &dlg || opened != 0) return;
            m_screen = dynamic_cast<CSettingScreen*>(screen);
            // A setting screen reports its own number, and any other dialog is credited with the
            // button's number. The method returns 0 when nothing opened.
            opened = m_screen ? m_screen->GetScreenNumber() : number;
            m_dialog = screen;
            m_number = opened;
            script();
            if (screen->isVisible()) screen->EndDialog(0);
            m_screen = nullptr;
            m_dialog = nullptr;
            m_page = -1;
        });
    return opened;
}

bool ScreenFixture::StillOpen() const { return m_dialog && m_dialog->isVisible(); }

bool ScreenFixture::OpenFromMainWindow(int model, int number,
                                       const std::function<void(CSettingScreen&)>& script) {
    SetIniModel(model);
    bool opened = false;
    RunMain([&](CQuillantDlg& dlg) {
        // The button of the screen on the standard tab.
        int slot = -1;
        // Searches the first kTabSlots entries and stops at the first one whose screen id matches.
        for (int i = 0; i < CListItemConfig::kTabSlots && slot < 0; ++i)
            if (app->m_lists.m_screenButtons[static_cast<std::size_t>(i)].screenId == number) slot = i;
        // ASSERT_GE returns from this lambda only, so RunMain still finishes and opened stays
        // false.
        ASSERT_GE(slot, 0) << "no button opens screen " << number;
        DriveModalWindows(
            [&] { dlg.SendMessage(WM_USER_ACTIVATE_FIELD, CQuillantDlg::IDC_SCREEN_FIRST + slot, 0); },
            [&](QWidget* w) {
                auto* screen = dynamic_cast<CSettingScreen*>(w);
                if (!screen || opened || screen->GetScreenNumber() != number) return;
                opened = true;
                m_screen = screen;
                m_dialog = screen;
                m_number = number;
                script(*screen);
                m_screen = nullptr;
                m_dialog = nullptr;
            });
    });
    return opened;
}

CSettingScreen& ScreenFixture::Screen() const {
    if (!m_screen) throw std::logic_error("no screen is open");
    return *m_screen;
}

QWidget* ScreenFixture::Control(int id) const {
    QWidget* control = nullptr;
    if (m_front) {
        control = m_front->GetDlgItem(id);
    } else {
        // A control on the open page wins over one with the same id elsewhere on the screen. An
        // m_page of -1, or one past the tab's page count, skips this lookup.
        if (CTabCtrlCtrl* tab = TabOf(Dialog()); tab && m_page >= 0 && m_page < tab->GetPageCount())
            control = tab->GetPage(m_page)->GetDlgItem(id);
        if (!control) control = m_screen ? m_screen->Control(id) : Dialog().GetDlgItem(id);
    }
    // A missing control is a non-fatal failure; callers get null and must check for it.
    EXPECT_NE(control, nullptr) << "no control " << id;
    return control;
}

void ScreenFixture::Focus(int id) {
    QWidget* control = Control(id);
    if (!control) return;
    // With a nested dialog in front no tab is switched. Otherwise the tab moves to the page
    // holding the control before the control takes focus.
    if (CTabCtrlCtrl* tab = m_front ? nullptr : TabOf(Dialog())) {
        for (int i = 0; i < tab->GetPageCount(); ++i)
            if (tab->GetPage(i)->isAncestorOf(control) && tab->GetCurSel() != i) tab->SetCurSel(i);
    }
    control->setFocus();
}

void ScreenFixture::Type(int id, std::string_view text) {
    Focus(id);
    QLineEdit* edit = LineEditOf(Control(id));
    ASSERT_NE(edit, nullptr) << "control " << id << " takes no typing";
    // Select-all plus Delete clears the field by keystrokes, so the control's key handling sees
    // the new text as typed.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void ScreenFixture::SetText(int id, std::string_view text) {
    QLineEdit* edit = LineEditOf(Control(id));
    ASSERT_NE(edit, nullptr) << "control " << id << " has no text field";
    edit->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void ScreenFixture::Choose(int id, int position) {
    auto* combo = qobject_cast<QComboBox*>(Control(id));
    ASSERT_NE(combo, nullptr) << "control " << id << " is no combo box";
    Focus(id);
    combo->setCurrentIndex(position);
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's pick, so it
    // is emitted here for the handlers connected to it.
    emit combo->activated(position);
}

void ScreenFixture::Click(int id) {
    Focus(id);
    QTest::mouseClick(Control(id), Qt::LeftButton);
}

void ScreenFixture::Tick(int id, bool on) {
    auto* box = qobject_cast<QAbstractButton*>(Control(id));
    ASSERT_NE(box, nullptr) << "control " << id << " is no check box";
    // Clicks only when the state differs, so calling Tick twice with the same value clicks at most
    // once.
    if (box->isChecked() != on) Click(id);
}

void ScreenFixture::SetAddress(int id, std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    auto* address = dynamic_cast<CAddressCtrl*>(Control(id));
    ASSERT_NE(address, nullptr) << "control " << id << " is no address field";
    address->SetAddress(a, b, c, d);
}

void ScreenFixture::Press(int id) {
    QWidget* button = Control(id);
    // Unlike Click, Press neither focuses the control nor switches pages first.
    if (button) QTest::mouseClick(button, Qt::LeftButton);
}

std::string ScreenFixture::Text(int id) const {
    QWidget* control = Control(id);
    // GetWindowText gives the control's text in CP932, which is turned into UTF-8 with the lossy
    // conversion.
    return control ? cp932::ToUtf8Lossy(GetWindowText(control)) : std::string();
}

int ScreenFixture::Selected(int id) const {
    QWidget* control = Control(id);
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentIndex();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        if (QButtonGroup* group = button->group())
            return static_cast<int>(group->buttons().indexOf(group->checkedButton()));
        return button->isChecked() ? 0 : -1;
    }
    ADD_FAILURE() << "control " << id << " has no selection";
    return -1;
}

bool ScreenFixture::Ticked(int id) const {
    auto* box = qobject_cast<QAbstractButton*>(Control(id));
    return box && box->isChecked();
}

bool ScreenFixture::Usable(int id) const {
    QWidget* control = Control(id);
    return control && control->isEnabled() && !control->isHidden();
}

int ScreenFixture::Focused() const {
    QWidget* top = m_front ? static_cast<QWidget*>(m_front) : m_dialog;
    // Walks up from the focus widget to the front dialog or screen. Inside a nested dialog, the id
    // must map back to that very widget. Otherwise, the first widget with a positive id and a
    // dialog parent gives the answer.
    for (QWidget* w = QApplication::focusWidget(); w && w != top; w = w->parentWidget()) {
        const int id = GetDlgCtrlID(w);
        if (m_front) {
            if (id > 0 && m_front->GetDlgItem(id) == w) return id;
            continue;
        }
        // A control of the screen or of one of its pages (ids may repeat there).
        if (id > 0 && dynamic_cast<CDialogBase*>(w->parentWidget())) return id;
    }
    return -1;
}

int ScreenFixture::CurrentPage() const {
    CTabCtrlCtrl* tab = TabOf(Dialog());
    return tab ? tab->GetCurSel() : -1;
}

void ScreenFixture::SelectPage(int index) {
    CTabCtrlCtrl* tab = TabOf(Dialog());
    ASSERT_NE(tab, nullptr) << "the screen has no tabs";
    // Clicks the centre of the tab's rectangle, so the change goes through the tab's own mouse
    // handling.
    QTest::mouseClick(tab, Qt::LeftButton, {}, tab->tabRect(index).center());
}

void ScreenFixture::Snapshot(const std::string& name) {
    // Waits 30 ms so pending events are processed before the grab.
    QTest::qWait(30);
    QWidget& shown = m_front ? static_cast<QWidget&>(*m_front) : Dialog();
    SaveArtifact(shown, QString::fromStdString(name) + ".png");
}

// Reports whether the data store marks this screen number as changed.
bool ScreenFixture::Registered() const { return app->m_data.IsScreenChanged(m_number) != 0; }

std::string ScreenFixture::StoredText(std::string_view key) const {
    return cp932::ToUtf8Lossy(app->m_data.GetString(key));
}
