/*
 * Records printing into a PrintLog. StartDoc opens a document, StartPage adds a page with the
 * current orientation, and TextOut and LineTo append to the last page with the selected font and
 * pen. The page lookups let tests read the result by position. CScriptedPrintPrompt hands out its
 * queued answers in order.
 */
#include "support/ui/recording_print_dc.h"

#include "platform/cp932.h"

#include <algorithm>

std::string PrintedPage::TextAt(int x, int y) const {
    const PrintedText* text = Find(x, y);
    return text ? text->text : std::string();
}

const PrintedText* PrintedPage::Find(int x, int y) const {
    // Returns the first text placed exactly at that spot; a later text at the same spot is never
    // returned.
    for (const PrintedText& t : texts)
        if (t.x == x && t.y == y) return &t;
    return nullptr;
}

std::vector<std::string> PrintedPage::ColumnUtf8(int x) const {
    std::vector<const PrintedText*> column;
    for (const PrintedText& t : texts)
        if (t.x == x) column.push_back(&t);
    // stable_sort keeps texts at the same y in drawing order. For example, texts at y 40, 10 and
    // 40 give the one at 10 first, then the two at 40 as drawn.
    std::stable_sort(column.begin(), column.end(), [](auto* a, auto* b) { return a->y < b->y; });
    std::vector<std::string> out;
    for (const PrintedText* t : column) out.push_back(std::to_string(t->y) + ":" + cp932::ToUtf8Lossy(t->text));
    return out;
}

int CRecordingPrintDC::GetDeviceCaps(int index) const {
    return index == LOGPIXELSX ? m_dpiX : index == LOGPIXELSY ? m_dpiY : 0;
}

int CRecordingPrintDC::StartDoc(const std::string& docNameSj) {
    ++m_startDocs;
    // With failStartDocFrom 2, the first call succeeds, and the second and every later call return
    // -1 without adding a document. The count rises on failed calls too.
    if (failStartDocFrom > 0 && m_startDocs >= failStartDocFrom) return -1;
    m_log.docs.push_back({docNameSj, {}});
    return 1;
}

int CRecordingPrintDC::StartPage() {
    // StartPage before any successful StartDoc fails with -1.
    if (m_log.docs.empty()) return -1;
    m_log.docs.back().pages.push_back({m_orientation, {}, {}});
    return 1;
}

PrintedPage& CRecordingPrintDC::Page() {
    // Drawing without StartDoc or StartPage still gets recorded: an unnamed document and a default
    // page are created as needed.
    if (m_log.docs.empty()) m_log.docs.push_back({});
    if (m_log.docs.back().pages.empty()) m_log.docs.back().pages.emplace_back();
    return m_log.docs.back().pages.back();
}

PrintFont CRecordingPrintDC::SelectFont(const PrintFont& font) {
    const PrintFont previous = m_font;
    m_font = font;
    return previous;
}

int CRecordingPrintDC::SelectPen(int width) {
    const int previous = m_pen;
    m_pen = width;
    return previous;
}

void CRecordingPrintDC::TextOut(int x, int y, const std::string& textSj) { Page().texts.push_back({x, y, textSj, m_font}); }

void CRecordingPrintDC::MoveTo(int x, int y) {
    m_x = x;
    m_y = y;
}

void CRecordingPrintDC::LineTo(int x, int y) {
    // A line runs from the last MoveTo or LineTo point, or from (0, 0) at first, and its end
    // becomes the next start.
    Page().lines.push_back({m_x, m_y, x, y, m_pen});
    m_x = x;
    m_y = y;
}

std::unique_ptr<IPrintDC> CScriptedPrintPrompt::ChoosePrinter() {
    ++m_prompts;
    // Every call counts as a prompt, answered or not. An empty queue, or the null entry that
    // Cancel queues, gives nullptr.
    if (m_answers.empty()) return nullptr;
    Factory factory = std::move(m_answers.front());
    m_answers.pop_front();
    return factory ? factory() : nullptr;
}
