#pragma once
// The application over a fresh temporary folder (the INI file lives in the
// current folder), scripted message boxes and file prompts, settings files
// written by a separate codec, and a driver for the main window's modal run.
#include "files/file_io.h"
#include "support/core/model_fixture.h"
#include "support/core/scripted_file_prompt.h"
#include "support/core/scripted_message_box.h"
#include "support/core/temp_folder.h"
#include "ui/shell/quillant_app.h"
#include "ui/shell/quillant_dlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ShellFixture : public ::testing::Test {
protected:
    ShellFixture();
    ~ShellFixture() override;

    // Writes the OPTION section of the INI file before the application reads it.
    void SetIniModel(int model, int twoAction = 0, int cardUnit = 0);
    // A settings file `name` in the folder from the factory defaults of
    // `model`, changed by `edit`, holding `parts` (the header included).
    std::string WriteSettingsFile(const std::string& name, int model,
                                  const std::vector<TYPE_SETTING_MENU>& parts,
                                  const std::function<void(CModelGraph&)>& edit = {},
                                  const std::vector<int>& menus = {});
    // A file `name` holding exactly `bytes`.
    std::string WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes);

    // Runs the main window. The start-up's file prompt takes the scripted
    // answer (none: cancelled); a model dialog opened at start is closed
    // unchanged and counted. `script` runs once the window is active; the
    // window is ended afterwards unless the script closed it.
    void RunMain(const std::function<void(CQuillantDlg&)>& script);
    int ModelDialogsAtStart() const { return m_modelDialogs; }

    // The status text of control `id` in UTF-8.
    static std::string StatusUtf8(const CQuillantDlg& dlg, int id);

    CTempFolder folder;
    CScriptedMessageBoxScope boxes;
    CScriptedFilePromptScope prompts;
    std::unique_ptr<CQuillantApp> app;

private:
    std::filesystem::path m_oldDir;
    int m_modelDialogs = 0;
};
