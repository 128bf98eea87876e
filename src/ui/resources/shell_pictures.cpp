/*
 * Draws the main window's pictures with QPainter at run time, not from image files. kPictures
 * gives each of the ten toolbar commands its key text, name and tint. ToolbarPicture paints a
 * tinted rounded frame, lets DrawSymbol draw the command's symbol in the upper area, then writes
 * the key and the name in two 13-pixel rows below it. Machine and Arrow are pieces shared by
 * several symbols. ApplicationIcon draws one design in 32-unit coordinates, scales it to four
 * pixmap sizes and collects them in one QIcon.
 */
#include "ui/resources/shell_pictures.h"

#include "ui/framework/font_map.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// One row per toolbar command, indexed by command number. key and name are UTF-8 literals, turned
// into QString only when drawn. tint sets the frame pen, a lighter fill and a darker symbol pen.
struct PictureText {
    const char* key;
    const char* name;
    QColor tint;
};

// Colours by group, so the toolbar reads as the groups its separators make.
const std::array<PictureText, 10> kPictures = {{
    {"F1", "通信設定", QColor(70, 130, 180)},
    {"F2", "開く", QColor(205, 133, 63)},
    {"F3", "保存", QColor(205, 133, 63)},
    {"F4", "送信", QColor(46, 139, 87)},
    {"F5", "受信", QColor(46, 139, 87)},
    {"F6", "クリア", QColor(178, 34, 34)},
    {"F7", "お気に入り", QColor(218, 165, 32)},
    {"F8", "機種選択", QColor(106, 90, 205)},
    {"F9", "印刷", QColor(95, 95, 95)},
    {"Esc", "終了", QColor(120, 60, 60)},
}};

// Draws a line with a filled triangular head at `to`, in the current pen colour; the brush is left
// set to that colour. The head's base lies 7 units back along the line and reaches 5 units to
// either side.
void Arrow(QPainter& p, QPointF from, QPointF to) {
    p.drawLine(from, to);
    // d is the unit direction. The max with 1.0 keeps a zero-length line from dividing by zero; d
    // is then zero and the head shrinks to a point. For example, (8,22) to (38,22) gives d = (1,0)
    // and n = (0,1), so the head is (38,22), (31,27), (31,17).
    const QPointF d = (to - from) / std::max(1.0, std::hypot(to.x() - from.x(), to.y() - from.y()));
    const QPointF n(-d.y(), d.x());
    QPolygonF head;
    head << to << to - d * 7 + n * 5 << to - d * 7 - n * 5;
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
}

// The machine: a cabinet with a screen and a ticket slot.
void Machine(QPainter& p, QRectF r) {
    // The caller's pen outlines every part, and the brush is left set to the screen's blue.
    p.setBrush(QColor(240, 240, 240));
    p.drawRoundedRect(r, 2, 2);
    p.setBrush(QColor(120, 170, 220));
    // The screen is inset 3 units and takes the top 40 % of the cabinet's height.
    p.drawRect(QRectF(r.left() + 3, r.top() + 3, r.width() - 6, r.height() * 0.4));
    p.drawLine(QPointF(r.left() + 4, r.bottom() - 5), QPointF(r.right() - 4, r.bottom() - 5));
}

// The symbol of each command in the 70 × 44 area above the texts.
void DrawSymbol(QPainter& p, int command, const QColor& tint) {
    // Each symbol starts with a 2-pixel pen a shade darker than the tint. The case numbers follow
    // the order of kPictures.
    p.setPen(QPen(tint.darker(130), 2));
    switch (command) {
    case 0: // two ends of a line
        p.setBrush(QColor(240, 240, 240));
        p.drawRect(QRectF(10, 12, 18, 14));
        p.drawRect(QRectF(42, 12, 18, 14));
        p.drawLine(QPointF(28, 19), QPointF(34, 15));
        p.drawLine(QPointF(34, 15), QPointF(36, 23));
        p.drawLine(QPointF(36, 23), QPointF(42, 19));
        p.drawLine(QPointF(14, 30), QPointF(24, 30));
        p.drawLine(QPointF(46, 30), QPointF(56, 30));
        break;
    case 1: { // an open folder
        QPainterPath folder;
        folder.moveTo(14, 14);
        folder.lineTo(28, 14);
        folder.lineTo(32, 18);
        folder.lineTo(56, 18);
        folder.lineTo(56, 34);
        folder.lineTo(14, 34);
        folder.closeSubpath();
        p.setBrush(tint.lighter(150));
        p.drawPath(folder);
        QPolygonF flap;
        flap << QPointF(18, 23) << QPointF(60, 23) << QPointF(56, 34) << QPointF(14, 34);
        p.setBrush(tint.lighter(120));
        p.drawPolygon(flap);
        break;
    }
    case 2: // a disk
        p.setBrush(tint.lighter(150));
        p.drawRect(QRectF(22, 8, 26, 28));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(27, 8, 16, 9));
        p.drawRect(QRectF(26, 24, 18, 12));
        break;
    case 3: // to the machine
        Machine(p, QRectF(42, 6, 20, 32));
        // The pen changes only after Machine, so the cabinet keeps the thin dark outline and the
        // arrow gets the thicker tint.
        p.setPen(QPen(tint, 3));
        Arrow(p, QPointF(8, 22), QPointF(38, 22));
        break;
    case 4: // from the machine
        Machine(p, QRectF(8, 6, 20, 32));
        p.setPen(QPen(tint, 3));
        Arrow(p, QPointF(32, 22), QPointF(62, 22));
        break;
    case 5: // a sheet struck out
        p.setBrush(Qt::white);
        p.drawRect(QRectF(22, 6, 26, 32));
        p.setPen(QPen(tint, 4));
        p.drawLine(QPointF(18, 10), QPointF(52, 34));
        p.drawLine(QPointF(52, 10), QPointF(18, 34));
        break;
    case 6: { // a star
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 ? 7.0 : 17.0;
            // Ten points alternate between radius 17 and radius 7, 36° apart, starting straight up
            // from the centre (35,23). For example, i = 0 gives (35,6), the top tip.
            const double a = -M_PI / 2 + i * M_PI / 5;
            star << QPointF(35 + r * std::cos(a), 23 + r * std::sin(a));
        }
        p.setBrush(QColor(255, 215, 0));
        p.drawPolygon(star);
        break;
    }
    case 7: // machine with choices
        Machine(p, QRectF(10, 6, 22, 32));
        p.setBrush(tint.lighter(140));
        for (int i = 0; i < 3; ++i) p.drawEllipse(QRectF(40, 8 + i * 10, 7, 7));
        p.drawLine(QPointF(50, 11), QPointF(60, 11));
        p.drawLine(QPointF(50, 21), QPointF(60, 21));
        p.drawLine(QPointF(50, 31), QPointF(60, 31));
        break;
    case 8: // a printer
        p.setBrush(Qt::white);
        p.drawRect(QRectF(24, 6, 22, 12));
        p.setBrush(tint.lighter(160));
        p.drawRoundedRect(QRectF(14, 16, 42, 16), 3, 3);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(24, 26, 22, 12));
        break;
    case 9: // a door and the way out
        p.setBrush(tint.lighter(170));
        p.drawRect(QRectF(12, 6, 22, 32));
        p.setPen(QPen(tint, 3));
        Arrow(p, QPointF(28, 22), QPointF(60, 22));
        break;
    // An unknown command draws no symbol; ToolbarPicture has already turned such numbers away.
    default:
        break;
    }
}

} // namespace

QPixmap ToolbarPicture(int command) {
    // Any number outside 0..9 returns a null pixmap, as the header states.
    if (command < 0 || command >= static_cast<int>(kPictures.size())) return {};
    const PictureText& text = kPictures[static_cast<std::size_t>(command)];
    QPixmap pixmap(kToolbarPictureSize, kToolbarPictureSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(text.tint, 1));
    p.setBrush(text.tint.lighter(185));
    // The frame spans 1..69, so the 1-pixel pen is not clipped at the pixmap's edges.
    p.drawRoundedRect(QRectF(1, 1, 68, 68), 6, 6);
    DrawSymbol(p, command, text.tint);

    p.setPen(Qt::black);
    QFont keyFont = PixelFont(QStringLiteral("ＭＳ ゴシック"), 11);
    keyFont.setBold(true);
    p.setFont(keyFont);
    // The key text is bold in the row from y 40 to 53. The name follows in the same face, not
    // bold, from y 54 to 67.
    p.drawText(QRectF(0, 40, 70, 13), Qt::AlignCenter, QString::fromUtf8(text.key));
    p.setFont(PixelFont(QStringLiteral("ＭＳ ゴシック"), 11));
    p.drawText(QRectF(0, 54, 70, 13), Qt::AlignCenter, QString::fromUtf8(text.name));
    return pixmap;
}

QIcon ApplicationIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // The factor maps the 32-unit design onto each size; for example, 48 gives 1.5 and 16
        // gives 0.5.
        p.scale(size / 32.0, size / 32.0);
        // A ticket machine: cabinet, screen, buttons and a ticket coming out.
        p.setPen(QPen(QColor(40, 60, 90), 1.5));
        p.setBrush(QColor(100, 149, 237));
        p.drawRoundedRect(QRectF(5, 2, 22, 28), 3, 3);
        p.setBrush(QColor(230, 240, 255));
        p.drawRect(QRectF(8, 5, 16, 8));
        p.setBrush(QColor(255, 200, 60));
        // The six buttons form two rows of three, 6 units apart across and 4 units apart down.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c) p.drawRect(QRectF(8 + c * 6, 15 + r * 4, 4, 3));
        p.setBrush(Qt::white);
        // The slot reaches y 31, below the cabinet's bottom edge at 30, so the ticket sticks out
        // of the cabinet.
        p.drawRect(QRectF(11, 24, 10, 7));
        icon.addPixmap(pixmap);
    }
    return icon;
}
