#include "ui/shell/quillant_app.h"

#include "model/keys.h"
#include "platform/cp932.h"
#include "platform/message_box.h"
#include "platform/single_instance.h"
#include "ui/shell/quillant_dlg.h"

#include <csignal>
#include <filesystem>

namespace {

CQuillantApp* g_app = nullptr;

} // namespace

CQuillantApp* AfxGetApp() { return g_app; }

CQuillantApp::CQuillantApp()
    : m_dataInit(m_data, m_lists, m_ini), m_lists(m_data, m_ini),
      m_fileIO(m_data, m_ini, m_lists, m_dataInit), m_variables(m_data, m_lists) {
    // File names and filters follow this INI object's machine model.
    m_previousIni = CCommon::SetIniConfig(&m_ini);
    m_previousApp = g_app;
    g_app = this;
}

CQuillantApp::~CQuillantApp() {
    if (g_app == this) g_app = m_previousApp;
    if (CCommon::GetIniConfig() == &m_ini) CCommon::SetIniConfig(m_previousIni);
}

void CQuillantApp::SetCommandLine(int argc, char** argv) {
    m_argc = argc;
    m_argv = argv;
    if (argc > 0 && argv && argv[0] && *argv[0]) {
        const std::string stem = std::filesystem::path(argv[0]).stem().string();
        if (!stem.empty()) m_appName = stem;
    }
}

int CQuillantApp::InitInstance() {
    // The socket layer needs nothing on this platform but a peer that closes
    // must not end the program with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);

    CMyCommandLineInfo cmdInfo;
    cmdInfo.ParseCommandLine(m_argc, m_argv);

    CSingleInstance instance(m_appName, m_lockFolder);
    if (!instance.Lock()) {
        static const std::string text = "設定ツールは、既に起動しています。"_sj;
        // Titled like every other box of the tool, whatever the executable is called.
        GetMessageBox()->Show(text, key::Text(key::P_ProgramName), MB_OK | MB_ICONSTOP);
        return 0;
    }
    {
        CQuillantDlg dlg;
        m_pMainWnd = &dlg;
        dlg.DoModal();
        m_pMainWnd = nullptr;
        instance.Unlock();
    }
    return 0;
}
