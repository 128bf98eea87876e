#pragma once
// A printer for tests: a device context that writes down every document,
// page, text and line (in device pixels) into a log the test keeps, and a
// printer prompt answering from a script.
#include "support/core/scoped_install.h"
#include "ui/framework/print_prompt.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

struct PrintedText {
    int x = 0, y = 0;
    std::string text; // CP932
    PrintFont font;
};

struct PrintedLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int width = 0;
    bool operator==(const PrintedLine&) const = default;
};

struct PrintedPage {
    int orientation = 0;
    std::vector<PrintedText> texts;
    std::vector<PrintedLine> lines;
    // The text placed at (x, y); empty when none is.
    std::string TextAt(int x, int y) const;
    const PrintedText* Find(int x, int y) const;
    // The texts placed at x, top to bottom, as "y:text" in UTF-8.
    std::vector<std::string> ColumnUtf8(int x) const;
};

struct PrintedDoc {
    std::string name; // CP932
    std::vector<PrintedPage> pages;
};

struct PrintLog {
    std::vector<PrintedDoc> docs;
};

class CRecordingPrintDC : public IPrintDC {
public:
    CRecordingPrintDC(PrintLog& log, int dpiX, int dpiY) : m_log(log), m_dpiX(dpiX), m_dpiY(dpiY) {}
    // StartDoc fails from its call number `failStartDocFrom` (1 the first) on; 0 never.
    int failStartDocFrom = 0;

    int GetDeviceCaps(int index) const override;
    void ResetOrientation(int orientation) override { m_orientation = orientation; }
    int StartDoc(const std::string& docNameSj) override;
    int StartPage() override;
    int EndPage() override { return 1; }
    int EndDoc() override { return 1; }
    PrintFont SelectFont(const PrintFont& font) override;
    int SelectPen(int width) override;
    void TextOut(int x, int y, const std::string& textSj) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;

private:
    PrintedPage& Page();

    PrintLog& m_log;
    int m_dpiX, m_dpiY;
    int m_orientation = 0;
    int m_startDocs = 0;
    PrintFont m_font;
    int m_pen = 1;
    int m_x = 0, m_y = 0;
};

// Answers the printer prompts in order: a device context made by the next
// factory, or cancelled (no factory left counts as cancelled too).
class CScriptedPrintPrompt : public IPrintPrompt {
public:
    using Factory = std::function<std::unique_ptr<IPrintDC>()>;
    void Choose(Factory factory) { m_answers.push_back(std::move(factory)); }
    void Cancel() { m_answers.push_back(nullptr); }
    std::unique_ptr<IPrintDC> ChoosePrinter() override;
    int Prompts() const { return m_prompts; }

private:
    std::deque<Factory> m_answers;
    int m_prompts = 0;
};

using CScriptedPrintPromptScope = CInstalledScript<CScriptedPrintPrompt, IPrintPrompt, &SetPrintPrompt>;
