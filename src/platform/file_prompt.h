#pragma once
// File-open, file-save and folder prompts: the core asks through this
// interface; the program answers with real dialogs, tests with a script.
#include <string>
#include <utility>
#include <vector>

class IFilePrompt {
public:
    virtual ~IFilePrompt() = default;
    // `filterSj` is the pipe-joined form in CP932: description, patterns,
    // description, patterns, ..., ended by "||" ("説明|*.KXP;*.KX2P||").
    // `defExtSj` is the extension added to a name typed without one, and
    // `initialNameSj` the name proposed. On true `pathOut` holds the chosen
    // file-system path (UTF-8); false means cancelled.
    virtual bool OpenFile(const std::string& filterSj, const std::string& defExtSj,
                          const std::string& initialNameSj, std::string& pathOut) = 0;
    // Asks before overwriting an existing file.
    virtual bool SaveFile(const std::string& filterSj, const std::string& defExtSj,
                          const std::string& initialNameSj, std::string& pathOut) = 0;
    // A file-system folder; `titleSj` is shown above the tree.
    virtual bool BrowseFolder(const std::string& titleSj, std::string& pathOut) = 0;
};

// The prompt in force; never null. Without one installed every prompt is cancelled.
IFilePrompt* GetFilePrompt();
// Installs `prompt` (nullptr: none) and returns the one installed before.
IFilePrompt* SetFilePrompt(IFilePrompt* prompt);

// The (description, patterns) pairs of a pipe-joined filter, CP932 kept. A "|"
// that is the second byte of a double-byte character ("－" is 0x81 0x7C) does not split.
std::vector<std::pair<std::string, std::string>> SplitFileFilter(const std::string& filterSj);
