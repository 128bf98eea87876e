/*
 * Paints a one-line label from stored settings: each setter stores its value and schedules a
 * repaint. paintEvent fills the background, draws a sunken edge or else a frame, then draws the
 * text cut to m_maxBytes and placed by the DT_ flags.
 */
#include "ui/controls/static_ctrl.h"

#include "platform/cp932.h"
#include "ui/framework/font_map.h"
#include "ui/framework/qt_text.h"

#include <QPainter>

// Never takes focus, so Tab passes over it.
CStaticCtrl::CStaticCtrl(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void CStaticCtrl::SetText(const std::string& sj) {
    m_text = sj;
    update();
}

void CStaticCtrl::SetMaxBytes(int bytes) {
    m_maxBytes = bytes;
    update();
}

void CStaticCtrl::SetBkColor(COLORREF color) {
    m_bkColor = color;
    update();
}

void CStaticCtrl::SetTextColor(COLORREF color) {
    m_textColor = color;
    update();
}

void CStaticCtrl::SetFontDesc(int height, const std::string& faceUtf8) {
    m_fontHeight = height;
    m_face = faceUtf8;
    update();
}

void CStaticCtrl::SetSunken(bool on) {
    m_sunken = on;
    update();
}

void CStaticCtrl::SetFrame(bool on) {
    m_frame = on;
    update();
}

void CStaticCtrl::SetFormat(unsigned dtFlags) {
    m_format = dtFlags;
    update();
}

void CStaticCtrl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect client = rect();
    painter.fillRect(client, ToQColor(m_bkColor));
    if (m_sunken) {
        DrawEdge(painter, client, Edge::Sunken);
    } else if (m_frame) {
        painter.setPen(Qt::black);
        painter.drawRect(client.adjusted(0, 0, -1, -1));
    }
    // At most m_maxBytes bytes, never half a double-byte character.
    const std::size_t cut =
        cp932::CutPoint(m_text, m_maxBytes > 0 ? static_cast<std::size_t>(m_maxBytes) : 0);
    painter.setFont(PixelFont(QString::fromStdString(m_face), m_fontHeight));
    painter.setPen(ToQColor(m_textColor));
    Qt::Alignment align = Qt::AlignLeft;
    // DT_CENTER wins when both DT_CENTER and DT_RIGHT are set.
    if (m_format & DT_CENTER)
        align = Qt::AlignHCenter;
    else if (m_format & DT_RIGHT)
        align = Qt::AlignRight;
    // The text is inset 3 pixels from the left and right edges and centred vertically.
    painter.drawText(client.adjusted(3, 0, -3, 0), align | Qt::AlignVCenter | Qt::TextSingleLine,
                     FromSj(m_text.substr(0, cut)));
}
