/*
 * Each test gets the application built inside a temporary folder that is made the current
 * directory, so the INI file it reads and writes lands there; the old directory comes back only
 * after the application is destroyed. RunMain drives the main window's modal run with two timers.
 * A 10 ms poll closes any model dialog unchanged and counts it, then runs the script once, when
 * the main window is the active modal widget. A 15-second watchdog closes every modal widget still
 * open. Settings files are written through CFileIO from a freshly initialised model graph.
 */
#include "support/ui/shell_fixture.h"

#include "platform/cp932.h"
#include "ui/shell/select_option.h"

#include <QApplication>
#include <QTimer>

ShellFixture::ShellFixture() : m_oldDir(std::filesystem::current_path()) {
    // The directory changes before the application is made, so its constructor already works in
    // the temporary folder.
    std::filesystem::current_path(folder.Path());
    app = std::make_unique<CQuillantApp>();
}

ShellFixture::~ShellFixture() {
    // The application goes first, so it is gone before the current directory is set back.
    app.reset();
    std::filesystem::current_path(m_oldDir);
}

void ShellFixture::SetIniModel(int model, int twoAction, int cardUnit) {
    CIniFileConfig ini;
    // Opened first so the object holds the file's current values; only the three OPTION fields
    // below are replaced before WriteOption writes them.
    ini.Open();
    ini.m_termType = model;
    ini.m_2Action = twoAction;
    ini.m_cardUnit = cardUnit;
    ini.WriteOption();
}

std::string ShellFixture::WriteSettingsFile(const std::string& name, int model,
                                            const std::vector<TYPE_SETTING_MENU>& parts,
                                            const std::function<void(CModelGraph&)>& edit,
                                            const std::vector<int>& menus) {
    CModelGraph graph;
    graph.InitAll(model);
    if (edit) edit(graph);
    CFileIO io(graph.data, graph.ini, graph.lists, graph.init);
    const std::string path = folder.File(name);
    // A failed save is reported as a test failure, but the path is still returned.
    EXPECT_EQ(io.SaveFile(path, parts, menus, {}), 0) << name;
    return path;
}

std::string ShellFixture::WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const std::string path = folder.File(name);
    CTempFolder::WriteBytes(path, std::string(bytes.begin(), bytes.end()));
    return path;
}

void ShellFixture::RunMain(const std::function<void(CQuillantDlg&)>& script) {
    CQuillantDlg dlg;
    bool ran = false;
    bool watchdogFired = false;
    constexpr int kMainWatchdogMs = 15000;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // A model dialog is closed with 0 and counted; the script keeps waiting until the main
        // window itself is the active modal widget.
        if (auto* option = dynamic_cast<CSelectOption*>(modal)) {
            ++m_modelDialogs;
            option->done(0);
            return;
        }
        // The script runs once, and only when the main window is both the top modal widget and the
        // active window.
        if (ran || modal != &dlg || !dlg.isActiveWindow()) return;
        ran = true;
        poll.stop();
        // A script may open every screen in turn: its own time is not the
        // main window's. Each modal run inside it has its own watchdog.
        watchdog.stop();
        script(dlg);
        watchdog.start(kMainWatchdogMs);
        // Ends the main window if the script left it shown, so DoModal below returns.
        if (dlg.isVisible()) dlg.done(0);
    });
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        watchdogFired = true;
        // Closes modal widgets from the top down, dialogs with -99 and others by hiding; the loop
        // stops if a widget stays modal after events are processed, or it would spin on it for
        // ever.
        while (QWidget* modal = QApplication::activeModalWidget()) {
            if (auto* d = qobject_cast<QDialog*>(modal)) d->done(-99);
            else modal->hide();
            QCoreApplication::processEvents();
            if (QApplication::activeModalWidget() == modal) break;
        }
    });
    poll.start(10);
    watchdog.start(kMainWatchdogMs);
    dlg.DoModal();
    poll.stop();
    watchdog.stop();
    EXPECT_FALSE(watchdogFired) << "the main window's run did not end";
    EXPECT_TRUE(ran) << "the main window never became active";
}

std::string ShellFixture::StatusUtf8(const CQuillantDlg& dlg, int id) {
    return cp932::ToUtf8Lossy(dlg.GetDlgItemText(id));
}
