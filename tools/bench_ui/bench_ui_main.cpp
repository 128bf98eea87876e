// Start-up time of the program, each start in a fresh process: from main to
// the main window painted, offscreen, with the INI file naming the model (a
// settings file opened at the first file dialog) and without an INI file (the
// first file dialog cancelled and the model chosen in the model dialog, or a
// settings file opened at once); each beside its floor measured in the same
// run, also in fresh processes: the InitAll calls that start makes plus a bare
// window with the tool's font painted. Then, in this process, the time of
// InitAll alone, the time to open the sales limits screen with every menu in
// eight groups, the time to open and close every screen of a full
// configuration, and the time to print both lists of a full configuration to a
// PDF file.
#include "files/file_io.h"
#include "platform/cp932.h"
#include "platform/file_prompt.h"
#include "platform/message_box.h"
#include "model/keys.h"
#include "ui/framework/dialog_template.h"
#include "ui/framework/dialog_units.h"
#include "ui/framework/font_map.h"
#include "ui/framework/qt_japanese.h"
#include "ui/framework/qt_platform.h"
#include "ui/framework/qt_print_dc.h"
#include "ui/shell/quillant_app.h"
#include "ui/shell/print.h"
#include "ui/shell/quillant_dlg.h"
#include "ui/shell/screen_registry.h"
#include "ui/shell/select_option.h"
#include "ui/shell/toolkit_arguments.h"
#include "ui/screens/c25_limit_count.h"
#include "ui/screens/c06_menu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPrinter>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Answers every file dialog with one file; an empty name cancels it.
class CChooseFile : public IFilePrompt {
public:
    explicit CChooseFile(std::string path) : m_path(std::move(path)) {}
    bool OpenFile(const std::string&, const std::string&, const std::string&, std::string& out) override {
        out = m_path;
        return !m_path.empty();
    }
    bool SaveFile(const std::string&, const std::string&, const std::string&, std::string&) override {
        return false;
    }
    bool BrowseFolder(const std::string&, std::string&) override { return false; }

private:
    std::string m_path;
};

// A benchmark shows no boxes: it prints them and answers with the first button.
class CPrintedBox : public IMessageBox {
public:
    int Show(const std::string& text, const std::string&, unsigned type) override {
        std::printf("message: %s\n", cp932::ToUtf8Lossy(text).c_str());
        return (type & MB_TYPEMASK) == MB_YESNO || (type & MB_TYPEMASK) == MB_YESNOCANCEL ? IDYES : IDOK;
    }
};

// Notes when a window has been painted for the first time (the whole tree of
// its controls: the timer runs once the paint has finished) and then runs
// `done`; until then it answers the model dialog, when one opens, with
// ＫＸ－Ｐ and 登録, as a user choosing the model would.
class CPaintedWatcher : public QObject {
public:
    CPaintedWatcher(Clock::time_point from, std::function<bool(QObject*)> isTarget, std::function<void()> done)
        : m_from(from), m_isTarget(std::move(isTarget)), m_done(std::move(done)) {
        qApp->installEventFilter(this);
    }
    ~CPaintedWatcher() override { qApp->removeEventFilter(this); }
    double painted = -1; // milliseconds from `from`
    int modelDialogs = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* option = dynamic_cast<CSelectOption*>(watched)) {
                ++modelDialogs;
                QTimer::singleShot(0, option, [option] {
                    static_cast<QAbstractButton*>(option->GetDlgItem(CSelectOption::IDC_MODEL_P))->click();
                    static_cast<QAbstractButton*>(option->GetDlgItem(IDC_REGISTER))->click();
                });
            }
        }
        if (event->type() == QEvent::Paint && !m_seen && m_isTarget(watched)) {
            m_seen = true;
            QTimer::singleShot(0, watched, [this] {
                painted = std::chrono::duration<double, std::milli>(Clock::now() - m_from).count();
                m_done();
            });
        }
        return false;
    }

private:
    Clock::time_point m_from;
    std::function<bool(QObject*)> m_isTarget;
    std::function<void()> m_done;
    bool m_seen = false;
};

// The ways the program starts that are measured, each with the InitAll calls
// (model, 2-action, card payment) it makes on its way to the main window.
struct InitAllCall {
    int model, twoAction, cardUnit;
};
struct StartCase {
    const char* name;  // its argument for the child process
    const char* title; // its line of the report
    bool iniNamesModel;
    bool fileOpened; // else the first file dialog is cancelled
    std::vector<InitAllCall> initAll;
};
const std::vector<StartCase>& StartCases() {
    static const std::vector<StartCase> cases{
        // The INI model's defaults; the file is of the same model.
        {"ini", "start, INI names ＫＸ－Ｐ, ＫＸ－Ｐ file opened", true, true, {{1, 0, 0}}},
        // No model's defaults, then ＫＸ－Ｐ's when the model dialog registers it.
        {"no-ini", "start, no INI, model dialog: ＫＸ－Ｐ 登録", false, false, {{0, 0, 0}, {1, 0, 0}}},
        // No model's defaults, then the file's model's when the file is read.
        {"no-ini-file", "start, no INI, ＫＸ－Ｐ file opened", false, true, {{0, 0, 0}, {1, 0, 0}}},
    };
    return cases;
}
const StartCase* FindStartCase(const char* name) {
    for (const StartCase& c : StartCases())
        if (std::strcmp(c.name, name) == 0) return &c;
    return nullptr;
}

// Child process: the program's own start in `folder` (its INI file and lock
// live there), as its main runs it, until the main window has been painted.
int RunStart(const StartCase& startCase, const std::string& folder, const std::string& file,
             Clock::time_point mainEntry, char* program) {
    std::filesystem::current_path(folder);
    CToolkitArguments toolkitArgs(1, &program);
    QApplication qtApp(toolkitArgs.Argc(), toolkitArgs.Argv());
    InstallJapaneseTranslation();
    InstallQtPlatform();
    CChooseFile prompt(startCase.fileOpened ? file : std::string());
    SetFilePrompt(&prompt);
    CPrintedBox box;
    SetMessageBox(&box);
    CPaintedWatcher watcher(
        mainEntry, [](QObject* o) { return dynamic_cast<CQuillantDlg*>(o) != nullptr; },
        [] {
            if (CQuillantApp* app = AfxGetApp(); app && app->m_pMainWnd) app->m_pMainWnd->done(0);
        });
    bool asMeant = false;
    {
        CQuillantApp app;
        app.SetCommandLine(1, &program);
        app.m_lockFolder = folder;
        app.InitInstance();
        // Every case ends on ＫＸ－Ｐ, the model dialog shown only where the
        // file dialog was cancelled: a start that went another way would
        // measure something else.
        asMeant = app.m_ini.m_termType == 1 && watcher.modelDialogs == (startCase.fileOpened ? 0 : 1) &&
                  app.m_fileIO.GetFileName().empty() != startCase.fileOpened;
    }
    SetFilePrompt(nullptr);
    SetMessageBox(nullptr);
    if (!asMeant) {
        std::printf("the start (%s) did not go as meant\n", startCase.name);
        return 1;
    }
    std::printf("elapsed %.3f\n", watcher.painted);
    return watcher.painted < 0 ? 1 : 0;
}

// Child process: the floor of a start, from main: the same InitAll calls on
// the application's objects and a bare window of the main window's size with
// the tool's font, one text in it, until painted.
int RunFloor(const StartCase& startCase, Clock::time_point mainEntry, char* program) {
    CToolkitArguments toolkitArgs(1, &program);
    QApplication qtApp(toolkitArgs.Argc(), toolkitArgs.Argv());
    {
        CQuillantApp app;
        for (const InitAllCall& call : startCase.initAll) {
            app.m_ini.m_termType = call.model;
            app.m_dataInit.InitAll(call.model, call.twoAction, call.cardUnit);
        }
    }
    const DlgTemplate dialogDefaults;
    const QFont font = DialogFont(QString::fromUtf8(dialogDefaults.font), dialogDefaults.pointSize);
    QWidget window;
    window.setFont(font);
    const CDialogUnits units(font);
    constexpr int kMainWidth = 566, kMainHeight = 403; // the main window's size in dialog units
    window.setFixedSize(units.ToPixelsX(kMainWidth), units.ToPixelsY(kMainHeight));
    window.setWindowTitle(QStringLiteral("券売機（KX）設定ツール"));
    QLabel label(window.windowTitle(), &window);
    label.move(10, 10);
    CPaintedWatcher watcher(mainEntry, [&](QObject* o) { return o == &window; }, [] { qApp->quit(); });
    window.show();
    qtApp.exec();
    std::printf("elapsed %.3f\n", watcher.painted);
    return watcher.painted < 0 ? 1 : 0;
}

// Runs this program again with `args` (none may hold a quote); the
// milliseconds it reports, or -1. Anything else it prints is passed on.
double RunChild(const std::vector<std::string>& args) {
    std::string command = "exec";
    for (const std::string& arg : args) command.append(" '").append(arg).append("'");
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    double ms = -1;
    char line[1024];
    while (std::fgets(line, sizeof line, pipe)) {
        if (std::sscanf(line, "elapsed %lf", &ms) != 1) std::fputs(line, stdout);
    }
    return pclose(pipe) == 0 ? ms : -1;
}

// A full configuration: 300 named menus with prices, and a menu on every
// account, day class, action and sales time.
void FillFullConfiguration(CQuillantApp& app) {
    std::vector<TYPE_MENU_CHAR> cells;
    for (int m = 1; m <= 300; ++m) {
        CCommon::StringToMenuChars("特製カツカレー大盛り温玉トッピング"_sj, 27, cells);
        app.m_data.SetCharRecord(key::MenuKey(key::MenuName, m), cells, 1);
        for (int k = 1; k <= 4; ++k) app.m_data.SetIntAt(key::MenuKey(key::MenuSalesPrice, m), k, 1000 + m, 1);
    }
    for (int d = 1; d <= 4; ++d)
        for (int a = 1; a <= 72; ++a)
            for (int level = 1; level <= 4; ++level)
                for (int t = 1; t <= 4; ++t) app.m_data.SetInt(key::AccountMenuKey(d, a, level, t), a, 1);
}

// Both lists of the configuration printed to a PDF file at 300 pixels per
// inch, every account page (64) included; milliseconds.
double PrintBothListsToPdf(const std::string& path) {
    const auto t0 = Clock::now();
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(path));
        printer->setResolution(300);
        CQtPrintDC dc(std::move(printer));
        CPrint print;
        print.SetResolution(dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY));
        const PrintHeader header = print.BuildHeader();
        std::vector<MenuSheetItem> items;
        CPrint::SetOrientation(dc, DMORIENT_PORTRAIT);
        print.BuildMenuSheet(items);
        print.PrintMenuList(dc, header, items);
        std::vector<AccountSheetPage> pages;
        CPrint::SetOrientation(dc, DMORIENT_LANDSCAPE);
        print.BuildAccountSheet(pages, 0, 0, 0);
        print.PrintAccountList(dc, header, pages);
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Every menu in eight limit groups (1 to 8), so the first group lists all 300.
void PutEveryMenuInEightGroups(CQuillantApp& app) {
    const std::string groups = std::string(64, '0') + std::string(8, '1');
    for (int m = 1; m <= 300; ++m) app.m_data.SetStringAt(key::LimitGroupMenu, m, groups, 0);
}

// The sales limits screen from its construction until its modal run has
// started (shown and filled), in milliseconds.
double OpenLimitCountScreen() {
    const auto t0 = Clock::now();
    double opened = -1;
    C25_LimitCount screen;
    screen.SetScreenNumber(25);
    QTimer::singleShot(0, &screen, [&] {
        opened = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        screen.EndDialog(0);
    });
    screen.DoModal();
    return opened;
}

// Every screen the registry holds, from its construction until its modal run
// has started (shown and filled) and until it is closed again, in milliseconds.
struct ScreenTiming {
    int number;
    double opened;
    double closed;
};

std::vector<ScreenTiming> OpenAndCloseEveryScreen() {
    std::vector<ScreenTiming> timings;
    for (int number = 1; number <= 101; ++number) {
        const auto t0 = Clock::now();
        std::unique_ptr<CDialogBase> screen = CScreenRegistry::Instance().Create(number);
        if (!screen) continue;
        double opened = -1;
        CDialogBase* dialog = screen.get();
        QTimer::singleShot(0, dialog, [&] {
            opened = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            dialog->EndDialog(0);
        });
        dialog->DoModal();
        screen.reset();
        timings.push_back({number, opened, std::chrono::duration<double, std::milli>(Clock::now() - t0).count()});
    }
    return timings;
}

// The menu screen opened on a full configuration (until its first event
// runs) and moved with ">" from menu 1 to menu 300; milliseconds.
struct MenuScreenTimes {
    double open = 0;
    double stepAll = 0;
};
MenuScreenTimes TimeMenuScreen() {
    MenuScreenTimes times;
    const auto t0 = Clock::now();
    C06_Menu screen;
    screen.SetScreenNumber(6);
    QTimer::singleShot(0, &screen, [&] {
        times.open = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        const auto t1 = Clock::now();
        while (screen.GetCurrentMenu() < C06_Menu::kMenus) screen.OnStepButton(C06_Menu::IDC_NEXT);
        times.stepAll = std::chrono::duration<double, std::milli>(Clock::now() - t1).count();
        screen.EndDialog(0);
    });
    screen.DoModal();
    return times;
}

// `text` (UTF-8) followed by blanks up to `columns` columns; characters
// outside ASCII take two.
std::string PadTo(const std::string& text, int columns) {
    int width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) ++width;
        else if (byte >= 0xC0) width += 2;
    }
    return text + std::string(static_cast<std::size_t>(std::max(1, columns - width)), ' ');
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const Clock::time_point mainEntry = Clock::now();
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc == 5 && std::strcmp(argv[1], "--start") == 0)
        if (const StartCase* c = FindStartCase(argv[2])) return RunStart(*c, argv[3], argv[4], mainEntry, argv[0]);
    if (argc == 3 && std::strcmp(argv[1], "--floor") == 0)
        if (const StartCase* c = FindStartCase(argv[2])) return RunFloor(*c, mainEntry, argv[0]);

    // A private folder: the INI file is read from the current folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quillant-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);

    QApplication qtApp(argc, argv);
    InstallQtPlatform();

    // The settings file the first dialog chooses.
    std::string file = (folder / "SETTEI.KXP").string();
    {
        CQuillantApp writer;
        writer.m_ini.m_termType = 1;
        writer.m_dataInit.InitAll(1, 0, 0);
        std::vector<TYPE_SETTING_MENU> parts{{0, 0}};
        // Terminal and shop, options, sales mode, layout, soft keys and the
        // ticket texts of three menus.
        for (int part : {1, 2, 3, 4, 5, 6}) parts.push_back({0, part});
        for (int part : {7, 8, 9, 10}) parts.push_back({static_cast<std::uint8_t>(part), part});
        int error = 0;
        if (writer.m_fileIO.SaveFile(file, parts, {1, 2, 3}, {}, &error) != 0) {
            std::printf("the settings file could not be written (%d)\n", error);
            return 1;
        }
    }

    // Every start in a fresh process and a fresh folder, each case beside its
    // floor, the cases taking turns so that a slow spell of the machine
    // falls on all of them alike.
    constexpr int kStartRuns = 11;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::vector<StartCase>& cases = StartCases();
    std::vector<std::vector<double>> starts(cases.size()), floors(cases.size());
    for (int run = 0; run < kStartRuns; ++run) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const std::filesystem::path runFolder = folder / ("start-" + std::to_string(run) + "-" + cases[i].name);
            std::filesystem::create_directories(runFolder);
            if (cases[i].iniNamesModel) {
                CIniFileConfig ini;
                ini.OpenIn(runFolder.string());
                ini.m_termType = 1;
                ini.WriteOption();
            }
            starts[i].push_back(RunChild({self, "--start", cases[i].name, runFolder.string(), file}));
            floors[i].push_back(RunChild({self, "--floor", cases[i].name}));
        }
    }
    bool startsFailed = false;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const bool failed = std::count(starts[i].begin(), starts[i].end(), -1.0) +
                                std::count(floors[i].begin(), floors[i].end(), -1.0) > 0;
        startsFailed = startsFailed || failed;
        const double start = Median(starts[i]);
        const double floor = Median(floors[i]);
        std::printf("%s%10.3f ms   floor %10.3f ms   ratio %8.3f   (median of %d processes each%s)\n",
                    PadTo(cases[i].title, 48).c_str(), start, floor, floor > 0 ? start / floor : 0.0,
                    kStartRuns, failed ? ", SOME FAILED" : "");
    }
    std::printf("  floor: the start's InitAll calls (");
    for (std::size_t i = 0; i < cases.size(); ++i)
        std::printf("%s%zu for %s", i ? ", " : "", cases[i].initAll.size(), cases[i].name);
    std::printf(") and a bare window with the tool's font painted; all from main\n");

    CPrintedBox box;
    std::vector<double> initAll;
    std::vector<double> printed;
    std::vector<double> limits;
    std::vector<std::vector<ScreenTiming>> everyScreen;
    std::vector<double> menuOpen;
    std::vector<double> menuSteps;
    {
        CQuillantApp timed;
        timed.m_ini.m_termType = 1;
        for (int i = 0; i < 9; ++i) {
            const auto t0 = Clock::now();
            timed.m_dataInit.InitAll(1, 0, 0);
            initAll.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
        FillFullConfiguration(timed);
        PutEveryMenuInEightGroups(timed);
        for (int i = 0; i < 5; ++i) limits.push_back(OpenLimitCountScreen());
        for (int i = 0; i < 3; ++i) printed.push_back(PrintBothListsToPdf((folder / "lists.pdf").string()));
        SetMessageBox(&box);
        for (int i = 0; i < 3; ++i) {
            const MenuScreenTimes t = TimeMenuScreen();
            menuOpen.push_back(t.open);
            menuSteps.push_back(t.stepAll);
        }
        OpenAndCloseEveryScreen(); // the first run loads fonts and pictures
        for (int i = 0; i < 3; ++i) everyScreen.push_back(OpenAndCloseEveryScreen());
        SetMessageBox(nullptr);
    }
    std::filesystem::current_path(folder.parent_path());
    std::filesystem::remove_all(folder);

    std::printf("InitAll(ＫＸ－Ｐ) alone: median %.2f ms of %zu runs\n", Median(initAll), initAll.size());
    std::printf("opening the sales limits screen (300 named menus, every one in eight groups): "
                "median %.1f ms of %zu runs\n",
                Median(limits), limits.size());
    if (!everyScreen.empty()) {
        std::vector<double> totals;
        for (const auto& run : everyScreen) {
            double total = 0;
            for (const ScreenTiming& t : run) total += t.closed;
            totals.push_back(total);
        }
        std::printf("opening and closing every screen of a full ＫＸ－Ｐ configuration (%zu screens): "
                    "median %.1f ms of %zu runs, beside InitAll's %.2f ms\n",
                    everyScreen.front().size(), Median(totals), totals.size(), Median(initAll));
        for (std::size_t i = 0; i < everyScreen.front().size(); ++i) {
            std::vector<double> opened, closed;
            for (const auto& run : everyScreen) {
                opened.push_back(run[i].opened);
                closed.push_back(run[i].closed);
            }
            std::printf("  screen %3d: opened %.1f ms, closed %.1f ms\n", everyScreen.front()[i].number,
                        Median(opened), Median(closed));
        }
    }
    std::printf("printing both lists of a full ＫＸ－Ｐ configuration (25 + 64 pages) to PDF: "
                "median %.1f ms of %zu runs\n",
                Median(printed), printed.size());
    std::printf("menu screen on a full ＫＸ－Ｐ configuration: opened in median %.1f ms, "
                "menus 1 to 300 stepped through in median %.1f ms (%.2f ms a menu) of %zu runs\n",
                Median(menuOpen), Median(menuSteps), Median(menuSteps) / 299.0, menuOpen.size());
    return startsFailed ? 1 : 0;
}
