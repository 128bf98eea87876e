#pragma once
// The program's file and folder prompts on QFileDialog (Qt's own dialog, so it
// looks and behaves the same everywhere), with Japanese labels. The core's
// pipe-joined filters become Qt name filters; the description is shown as the
// core wrote it.
#include "platform/file_prompt.h"

#include <QStringList>

class CQtFilePrompt : public IFilePrompt {
public:
    bool OpenFile(const std::string& filterSj, const std::string& defExtSj,
                  const std::string& initialNameSj, std::string& pathOut) override;
    bool SaveFile(const std::string& filterSj, const std::string& defExtSj,
                  const std::string& initialNameSj, std::string& pathOut) override;
    bool BrowseFolder(const std::string& titleSj, std::string& pathOut) override;
};

// "説明|*.KXP;*.KX2P||" -> {"説明 (*.KXP *.KX2P)"}; patterns match in any case.
QStringList ToQtNameFilters(const std::string& filterSj);
