/*
 * Draws the printed lists on a QPrinter through one QPainter that StartDoc begins and EndDoc ends.
 * For file output the painter stays open across documents and the destructor ends it. StartPage
 * asks for a new sheet only after a page has ended, so the first page uses the sheet that begin
 * provides. SelectFont turns the requested cell height into a pixel em size of the list face, and
 * TextOut moves y down by the ascent so the text is placed by its top.
 */
#include "ui/framework/qt_print_dc.h"

#include "ui/framework/font_map.h"
#include "ui/framework/qt_text.h"

#include <QFontMetricsF>
#include <QPen>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {

const QString& ListFace() {
    static const QString face = QString::fromUtf8("ＭＳ ゴシック");
    return face;
}

// Cell height (ascent + descent) per pixel of em size of the list face.
double CellPerEm() {
    // The ratio is measured once at a 1000-pixel em for precision; a zero cell falls back to 1,
    // which treats the em as the cell.
    static const double ratio = [] {
        const QFont probe = PixelFont(ListFace(), 1000);
        const QFontMetricsF m(probe);
        const double cell = m.ascent() + m.descent();
        return cell > 0 ? cell / 1000.0 : 1.0;
    }();
    return ratio;
}

} // namespace

CQtPrintDC::CQtPrintDC(std::unique_ptr<QPrinter> printer) : m_printer(std::move(printer)) {}

CQtPrintDC::~CQtPrintDC() {
    if (m_painter.isActive()) m_painter.end();
}

bool CQtPrintDC::WritesFile() const { return !m_printer->outputFileName().isEmpty(); }

int CQtPrintDC::GetDeviceCaps(int index) const {
    switch (index) {
    case LOGPIXELSX: return m_printer->logicalDpiX();
    case LOGPIXELSY: return m_printer->logicalDpiY();
    default: return 0;
    }
}

void CQtPrintDC::ResetOrientation(int orientation) {
    // While a file is being written the change applies from the next page on.
    m_printer->setPageOrientation(orientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape
                                                                    : QPageLayout::Portrait);
}

int CQtPrintDC::StartDoc(const std::string& docNameSj) {
    // For file output EndDoc leaves the painter active, so a later document continues the same
    // job.
    if (m_painter.isActive()) return 1; // the next document of the same file
    m_printer->setDocName(FromSj(docNameSj));
    if (!m_painter.begin(m_printer.get())) return -1;
    m_pagePrinted = false;
    return 1;
}

int CQtPrintDC::StartPage() {
    if (!m_painter.isActive()) return -1;
    // begin already provides the first sheet; each later page needs newPage, and its failure is
    // reported as -1.
    if (m_pagePrinted && !m_printer->newPage()) return -1;
    return 1;
}

int CQtPrintDC::EndPage() {
    if (!m_painter.isActive()) return -1;
    m_pagePrinted = true;
    return 1;
}

int CQtPrintDC::EndDoc() {
    if (!m_painter.isActive()) return -1;
    if (WritesFile()) return 1; // finished with the context
    return m_painter.end() ? 1 : -1;
}

QFont CQtPrintDC::MakeFont(const PrintFont& font) {
    // Example: a cell height of 40 with a ratio of 1.25 asks for a 32-pixel em; the em is never
    // below 1.
    QFont qfont = PixelFont(ListFace(), std::max(1, static_cast<int>(std::lround(font.height / CellPerEm()))));
    qfont.setWeight(font.weight >= FW_BOLD ? QFont::Bold : QFont::Normal);
    qfont.setKerning(false);
    return qfont;
}

PrintFont CQtPrintDC::SelectFont(const PrintFont& font) {
    const PrintFont previous = m_font;
    m_font = font;
    m_qfont = MakeFont(font);
    return previous;
}

int CQtPrintDC::SelectPen(int width) {
    const int previous = m_pen;
    m_pen = width;
    return previous;
}

void CQtPrintDC::TextOut(int x, int y, const std::string& textSj) {
    if (!m_painter.isActive() || textSj.empty()) return;
    m_painter.setFont(m_qfont);
    m_painter.setPen(Qt::black);
    const QFontMetricsF metrics(m_qfont, m_printer.get());
    m_painter.drawText(QPointF(x, y + metrics.ascent()), FromSj(textSj));
}

void CQtPrintDC::MoveTo(int x, int y) {
    m_x = x;
    m_y = y;
}

void CQtPrintDC::LineTo(int x, int y) {
    if (m_painter.isActive()) {
        // A pen width of 0 or less still draws one pixel wide.
        m_painter.setPen(QPen(Qt::black, std::max(1, m_pen), Qt::SolidLine, Qt::RoundCap));
        m_painter.drawLine(m_x, m_y, x, y);
    }
    m_x = x;
    m_y = y;
}
