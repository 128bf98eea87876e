#pragma once
// A message box for tests: records every box and answers from a script.
#include "platform/message_box.h"

#include "support/core/scoped_install.h"

#include <deque>
#include <string>
#include <vector>

struct ShownMessageBox {
    std::string text;    // CP932
    std::string caption; // CP932
    unsigned type = 0;
};

class CScriptedMessageBox : public IMessageBox {
public:
    int Show(const std::string& text, const std::string& caption, unsigned type) override;

    // Answers for the next boxes, in order. Once they run out, a box is
    // answered with its first button (IDOK, or IDYES for a yes/no box).
    void Answer(int id) { m_answers.push_back(id); }
    const std::vector<ShownMessageBox>& Boxes() const { return m_boxes; }
    // The texts shown, in UTF-8, for readable test failures.
    std::vector<std::string> TextsUtf8() const;
    std::size_t PendingAnswers() const { return m_answers.size(); }
    void Clear();

private:
    std::deque<int> m_answers;
    std::vector<ShownMessageBox> m_boxes;
};

using CMessageBoxInstaller = CScopedInstall<IMessageBox, &SetMessageBox>;

using CScriptedMessageBoxScope = CInstalledScript<CScriptedMessageBox, IMessageBox, &SetMessageBox>;
