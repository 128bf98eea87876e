#pragma once
// The device context of a QPrinter. Qt places a text by its baseline where the
// lists give the top-left corner of the character cells: TextOut converts, and
// nothing else does. A font's cell height (ascent plus descent) is the height
// asked for, as the original fonts were made.
//
// A document is one print job. When the printer writes a file (PDF), a second
// document would overwrite the first, so the documents of one context go into
// the same file, each starting on a new page; the file is finished when the
// context is destroyed.
#include "ui/framework/print_dc.h"

#include <QFont>
#include <QPainter>

#include <memory>

class QPrinter;

class CQtPrintDC : public IPrintDC {
public:
    explicit CQtPrintDC(std::unique_ptr<QPrinter> printer);
    ~CQtPrintDC() override;
    CQtPrintDC(const CQtPrintDC&) = delete;
    CQtPrintDC& operator=(const CQtPrintDC&) = delete;

    int GetDeviceCaps(int index) const override;
    void ResetOrientation(int orientation) override;
    int StartDoc(const std::string& docNameSj) override;
    int StartPage() override;
    int EndPage() override;
    int EndDoc() override;
    PrintFont SelectFont(const PrintFont& font) override;
    int SelectPen(int width) override;
    void TextOut(int x, int y, const std::string& textSj) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;

    QPrinter& Printer() const { return *m_printer; }
    // The Qt font drawn for `font`.
    static QFont MakeFont(const PrintFont& font);

private:
    bool WritesFile() const;

    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    bool m_pagePrinted = false; // a page of the painter's job is done: the next one needs a new sheet
    PrintFont m_font;
    QFont m_qfont;
    int m_pen = 1;
    int m_x = 0;
    int m_y = 0;
};
