#include "ui/framework/text_room.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <climits>

namespace {

// Space kept free before the next control, and inside a group box's frame.
constexpr int kGap = 2;
constexpr int kFrameInset = 4;

enum class Grow { No, Right, Left, Both };

Grow GrowthOf(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->frameShape() != QFrame::NoFrame || label->autoFillBackground()) return Grow::No;
        const Qt::Alignment h = label->alignment() & Qt::AlignHorizontal_Mask;
        if (h & Qt::AlignHCenter) return Grow::Both;
        if (h & Qt::AlignRight) return Grow::Left;
        return Grow::Right;
    }
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) return Grow::Right;
    return Grow::No;
}

bool SharesRows(const QRect& a, const QRect& b) { return a.top() <= b.bottom() && b.top() <= a.bottom(); }

// How far `r` may reach to the right and to the left among `rows`.
std::pair<int, int> Room(const std::vector<TextRoomRow>& rows, const TextRoomRow& self, int clientWidth) {
    const QRect r = self.rect;
    int right = clientWidth - kGap;
    int left = kGap;
    for (const TextRoomRow& other : rows) {
        if (&other == &self || !other.widget || other.rect.isEmpty()) continue;
        const QRect o = other.rect;
        if (!SharesRows(o, r)) continue;
        if (o.contains(r)) {
            // Inside a group box's frame (or any control the row lies on).
            const int inset = qobject_cast<QGroupBox*>(other.widget) ? kFrameInset : 0;
            right = std::min(right, o.right() + 1 - inset);
            left = std::max(left, o.left() + inset);
        } else if (o.left() >= r.right() + 1) {
            right = std::min(right, o.left() - kGap);
        } else if (o.right() + 1 <= r.left()) {
            left = std::max(left, o.right() + 1 + kGap);
        } else {
            // The template overlaps them on purpose: no growth on either side.
            right = std::min(right, r.right() + 1);
            left = std::max(left, r.left());
        }
    }
    return {std::max(right, r.right() + 1), std::min(left, r.left())};
}

} // namespace

void GrowTextsIntoRoom(const std::vector<TextRoomRow>& rows, int clientWidth) {
    std::vector<QRect> grown;
    grown.reserve(rows.size());
    for (const TextRoomRow& row : rows) {
        QRect r = row.rect;
        const Grow grow = row.widget ? GrowthOf(row.widget) : Grow::No;
        if (grow != Grow::No) {
            const auto [right, left] = Room(rows, row, clientWidth);
            const int addRight = right - (r.right() + 1), addLeft = r.left() - left;
            switch (grow) {
            case Grow::Right: r.setRight(r.right() + addRight); break;
            case Grow::Left: r.setLeft(r.left() - addLeft); break;
            case Grow::Both: {
                const int add = std::min(addLeft, addRight);
                r.adjust(-add, 0, add, 0);
                break;
            }
            case Grow::No: break;
            }
        }
        grown.push_back(r);
    }
    // Every room is measured against the template rectangles, then applied.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].widget && grown[i] != rows[i].rect) rows[i].widget->setGeometry(grown[i]);
}
