#include "ui/controls/edit_box_view.h"

#include "ui/framework/font_map.h"
#include "ui/framework/paint_util.h"
#include "ui/framework/qt_text.h"
#include "ui/shell/quillant_app.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

CQuillantApp& App() {
    CQuillantApp* app = AfxGetApp();
    if (!app) throw std::logic_error("the ticket preview needs the application object");
    return *app;
}

constexpr int kGuideStep = 3; // one black pixel every 3 pixels

// Pixels of dot row or column `i` at `percent`: the whole part, and one more
// on every second row or column when the magnification has a half.
int DotSpan(int i, int percent) { return percent / 100 + (percent % 100 != 0 && i % 2 == 1 ? 1 : 0); }

} // namespace

CEditBoxView::CEditBoxView(QWidget* parent)
    : QWidget(parent), m_layout(App().m_data, App().m_lists, App().m_variables) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(CTicketPreviewLayout::kViewWidth, m_layout.ViewHeight());
}

void CEditBoxView::SetTicketData(const std::vector<TYPE_MENU_CHAR>& cells) {
    if (m_layout.SetTicketData(cells, App().m_ini.m_termType)) update();
}

void CEditBoxView::PaintCharacter(QPainter& painter, const PreviewGlyph& glyph) {
    const QRect box(glyph.x, glyph.top, glyph.width, glyph.height);
    const QColor ink = glyph.reverse ? Qt::white : Qt::black;
    painter.fillRect(box, glyph.reverse ? Qt::black : Qt::white);
    const QString text = FromSj(glyph.text);
    if (text.trimmed().isEmpty() || glyph.height <= 0) return;
    QFont font = PixelFont(QStringLiteral("ＭＳ ゴシック"), glyph.height);
    font.setWeight(QFont::Bold);
    const QFontMetrics metrics(font);
    const int advance = std::max(1, metrics.horizontalAdvance(text));
    const int height = std::max(1, metrics.height());
    // The character fills its box: a full-width character is as wide as the
    // box, a narrow one is stretched as the printer stretches it.
    painter.save();
    painter.setClipRect(box);
    painter.translate(glyph.x, glyph.top);
    painter.scale(static_cast<double>(glyph.width) / advance, static_cast<double>(glyph.height) / height);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(0, metrics.ascent(), text);
    painter.restore();
}

void CEditBoxView::PaintSpecial(QPainter& painter, const PreviewGlyph& glyph) {
    const QColor black = glyph.reverse ? Qt::white : Qt::black;
    const QColor white = glyph.reverse ? Qt::black : Qt::white;
    const std::size_t dots = static_cast<std::size_t>(glyph.dot);
    int y = glyph.top;
    for (std::size_t row = 0; row < dots; ++row) {
        const int h = DotSpan(static_cast<int>(row), glyph.yPercent);
        int x = glyph.x;
        for (std::size_t column = 0; column < dots; ++column) {
            const int w = DotSpan(static_cast<int>(column), glyph.xPercent);
            const std::size_t at = row * dots + column;
            // A pattern shorter than its size draws its missing dots white.
            const bool set = at < glyph.pattern.size() && glyph.pattern[at] == '1';
            painter.fillRect(x, y, w, h, set ? black : white);
            x += w;
        }
        y += h;
    }
}

void CEditBoxView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    DrawEdge(painter, rect(), Edge::Sunken);
    for (const PreviewGlyph& glyph : m_layout.Layout()) {
        if (glyph.kind == PreviewGlyph::Kind::Special)
            PaintSpecial(painter, glyph);
        else
            PaintCharacter(painter, glyph);
    }
    painter.setPen(Qt::black);
    for (int y : m_layout.HorizontalGuides(height()))
        for (int x = 0; x < width(); x += kGuideStep) painter.drawPoint(x, y);
    const int guide = m_layout.VerticalGuide(width());
    if (guide >= 0)
        for (int y = 0; y < height(); y += kGuideStep) painter.drawPoint(guide, y);
}
