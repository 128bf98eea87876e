/*
 * Each of the three prompt kinds records what it was shown, then takes its reply from the one
 * answer queue in Answer. Prompts therefore use up the script strictly in call order, whatever
 * their kind.
 */
#include "support/core/scripted_file_prompt.h"

bool CScriptedFilePrompt::OpenFile(const std::string& filterSj, const std::string& defExtSj,
                                   const std::string& initialNameSj, std::string& pathOut) {
    return Answer({ShownFilePrompt::Kind::Open, filterSj, defExtSj, initialNameSj}, pathOut);
}

bool CScriptedFilePrompt::SaveFile(const std::string& filterSj, const std::string& defExtSj,
                                   const std::string& initialNameSj, std::string& pathOut) {
    return Answer({ShownFilePrompt::Kind::Save, filterSj, defExtSj, initialNameSj}, pathOut);
}

bool CScriptedFilePrompt::BrowseFolder(const std::string& titleSj, std::string& pathOut) {
    return Answer({ShownFilePrompt::Kind::Folder, {}, {}, titleSj}, pathOut);
}

bool CScriptedFilePrompt::Answer(ShownFilePrompt shown, std::string& pathOut) {
    // The prompt is recorded before the script is read, so cancelled and unscripted prompts still
    // appear in Prompts.
    m_prompts.push_back(std::move(shown));
    if (m_answers.empty()) return false;
    std::optional<std::string> answer = std::move(m_answers.front());
    m_answers.pop_front();
    // A scripted cancel leaves pathOut untouched.
    if (!answer) return false;
    pathOut = std::move(*answer);
    return true;
}
