#pragma once
// A file prompt for tests: records every prompt and answers from a script.
#include "platform/file_prompt.h"

#include "support/core/scoped_install.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

struct ShownFilePrompt {
    enum class Kind { Open, Save, Folder };
    Kind kind = Kind::Open;
    std::string filter;      // CP932 (empty for a folder)
    std::string defExt;      // CP932 (empty for a folder)
    std::string initialName; // CP932; the title for a folder
};

class CScriptedFilePrompt : public IFilePrompt {
public:
    bool OpenFile(const std::string& filterSj, const std::string& defExtSj,
                  const std::string& initialNameSj, std::string& pathOut) override;
    bool SaveFile(const std::string& filterSj, const std::string& defExtSj,
                  const std::string& initialNameSj, std::string& pathOut) override;
    bool BrowseFolder(const std::string& titleSj, std::string& pathOut) override;

    // The next prompt chooses `path`.
    void Choose(std::string path) { m_answers.emplace_back(std::move(path)); }
    // The next prompt is cancelled (also every prompt once the script is used up).
    void Cancel() { m_answers.emplace_back(std::nullopt); }
    const std::vector<ShownFilePrompt>& Prompts() const { return m_prompts; }
    std::size_t PendingAnswers() const { return m_answers.size(); }

private:
    bool Answer(ShownFilePrompt shown, std::string& pathOut);
    std::deque<std::optional<std::string>> m_answers;
    std::vector<ShownFilePrompt> m_prompts;
};

using CFilePromptInstaller = CScopedInstall<IFilePrompt, &SetFilePrompt>;

using CScriptedFilePromptScope = CInstalledScript<CScriptedFilePrompt, IFilePrompt, &SetFilePrompt>;
