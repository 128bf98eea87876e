/*
 * Show logs every box and returns the next scripted button id, falling back to the box's first
 * button once the queue is empty; TextsUtf8 and Clear work on that log.
 */
#include "support/core/scripted_message_box.h"

#include "platform/cp932.h"

int CScriptedMessageBox::Show(const std::string& text, const std::string& caption,
                              unsigned type) {
    m_boxes.push_back({text, caption, type});
    if (!m_answers.empty()) {
        const int id = m_answers.front();
        m_answers.pop_front();
        return id;
    }
    // Masking keeps only the button group, so icon and other flags don't change the default.
    const unsigned buttons = type & MB_TYPEMASK;
    return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
}

std::vector<std::string> CScriptedMessageBox::TextsUtf8() const {
    std::vector<std::string> texts;
    for (const ShownMessageBox& box : m_boxes) texts.push_back(cp932::ToUtf8Lossy(box.text));
    return texts;
}

void CScriptedMessageBox::Clear() {
    m_answers.clear();
    m_boxes.clear();
}
