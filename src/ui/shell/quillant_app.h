#pragma once
// The application object: owns the settings model and the common services,
// which every window reaches through AfxGetApp(), and runs the tool: one copy
// at a time, the main window as a modal dialog.
#include "files/file_io.h"
#include "model/common.h"
#include "model/data_config.h"
#include "model/data_init.h"
#include "model/ini_file_config.h"
#include "model/list_item_config.h"
#include "model/variable_config.h"
#include "ui/shell/my_command_line_info.h"

#include <string>

class CQuillantDlg;

class CQuillantApp {
public:
    CQuillantApp();
    ~CQuillantApp();
    CQuillantApp(const CQuillantApp&) = delete;
    CQuillantApp& operator=(const CQuillantApp&) = delete;

    // The program's arguments; the first names the executable, whose file name
    // without folder and extension is the application name.
    void SetCommandLine(int argc, char** argv);
    // Runs the tool; always 0 (FALSE): no message loop follows.
    int InitInstance();

    const std::string& AppName() const { return m_appName; }
    // Where the single-instance lock lives; empty: the user's runtime folder.
    std::string m_lockFolder;
    // The main window during its modal run, else nullptr.
    CQuillantDlg* m_pMainWnd = nullptr;

    // Owned objects, constructed in this order and destroyed in reverse. The
    // defaults writer keeps references to the store and the catalogue that are
    // constructed after it; it uses them only once everything exists.
    CCommon m_common;
    CMyCommandLineInfo m_cmdInfo; // never used
    CIniFileConfig m_ini;
    CDataInit m_dataInit;
    CDataConfig m_data;
    CListItemConfig m_lists;
    CFileIO m_fileIO;
    CVariableConfig m_variables;
    std::string m_spare; // never used

private:
    std::string m_appName = "quillant";
    int m_argc = 0;
    char** m_argv = nullptr;
    const CIniFileConfig* m_previousIni = nullptr;
    CQuillantApp* m_previousApp = nullptr;
};

// The application object in force (the last one constructed that still
// exists), or nullptr.
CQuillantApp* AfxGetApp();
