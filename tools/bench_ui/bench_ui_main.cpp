// Start-up time of the program: from process start (and from main) to the
// main window shown, offscreen, with a ＫＸ－Ｐ settings file chosen at the first
// file dialog; beside it the time of InitAll alone, measured in the same run,
// the time to open the sales limits screen with every menu in eight groups,
// the time to open and close every screen of a full configuration, and the time to print both lists of a full configuration to a PDF file.
#include "files/file_io.h"
#include "platform/cp932.h"
#include "platform/file_prompt.h"
#include "platform/message_box.h"
#include "model/keys.h"
#include "ui/framework/qt_platform.h"
#include "ui/framework/qt_print_dc.h"
#include "ui/shell/quillant_app.h"
#include "ui/shell/print.h"
#include "ui/shell/quillant_dlg.h"
#include "ui/shell/screen_registry.h"
#include "ui/screens/c25_limit_count.h"
#include "ui/screens/c06_menu.h"

#include <QApplication>
#include <QPrinter>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds since the kernel started this process (clock-tick resolution).
double MsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    const auto close = line.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(line.substr(close + 2));
    std::string field;
    // Fields after the name start at 3 (state); starttime is field 22.
    for (int i = 3; i < 22; ++i) rest >> field;
    unsigned long long startTicks = 0;
    rest >> startTicks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    return nowMs - startTicks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

class CChooseFile : public IFilePrompt {
public:
    explicit CChooseFile(std::string path) : m_path(std::move(path)) {}
    bool OpenFile(const std::string&, const std::string&, const std::string&, std::string& out) override {
        out = m_path;
        return true;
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

// Ends the main window as soon as it is shown and notes when that was.
class CShownWatcher : public QObject {
public:
    double shownFromStart = -1;
    double shownFromMain = -1;
    double shownFromInit = -1;
    Clock::time_point mainEntry;
    Clock::time_point initEntry;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && shownFromStart < 0) {
            if (auto* dlg = dynamic_cast<CQuillantDlg*>(watched)) {
                shownFromStart = MsSinceProcessStart();
                shownFromMain = std::chrono::duration<double, std::milli>(Clock::now() - mainEntry).count();
                shownFromInit = std::chrono::duration<double, std::milli>(Clock::now() - initEntry).count();
                QTimer::singleShot(0, dlg, [dlg] { dlg->done(0); });
            }
        }
        return false;
    }
};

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

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    CShownWatcher watcher;
    watcher.mainEntry = Clock::now();
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);

    // A private folder: the INI file is read from the current folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quillant-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);

    QApplication qtApp(argc, argv);
    InstallQtPlatform();

    // The settings file the first dialog chooses, written before the clock
    // that matters here runs on.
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
            file.clear();
        }
    }

    CChooseFile prompt(file);
    SetFilePrompt(&prompt);
    CPrintedBox box;
    SetMessageBox(&box);
    qtApp.installEventFilter(&watcher);
    {
        CQuillantApp app;
        app.SetCommandLine(argc, argv);
        app.m_lockFolder = folder.string();
        watcher.initEntry = Clock::now();
        app.InitInstance();
    }
    SetFilePrompt(nullptr);
    SetMessageBox(nullptr);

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

    // Process start and main include writing the settings file (one InitAll).
    std::printf("main window shown: %.1f ms from process start, %.1f ms from main, "
                "%.1f ms from InitInstance (settings file %s)\n",
                watcher.shownFromStart, watcher.shownFromMain, watcher.shownFromInit,
                file.empty() ? "not written" : "read");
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
    return watcher.shownFromStart < 0 ? 1 : 0;
}
