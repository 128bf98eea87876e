#include "ui/framework/text_room.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <utility>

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

// How far control `self` may reach: the first column past its right end and
// its leftmost column.
std::pair<int, int> Room(const std::vector<QWidget*>& controls, const std::vector<QRect>& rects,
                         std::size_t self, int clientWidth) {
    const QRect r = rects[self];
    int right = clientWidth - kGap;
    int left = kGap;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const QRect o = rects[i];
        if (i == self || o.isEmpty() || !SharesRows(o, r)) continue;
        if (o.contains(r)) {
            // Inside a group box's frame (or any control the row lies on).
            const int inset = qobject_cast<QGroupBox*>(controls[i]) ? kFrameInset : 0;
            right = std::min(right, o.right() + 1 - inset);
            left = std::max(left, o.left() + inset);
        } else if (o.left() >= r.right() + 1) {
            right = std::min(right, o.left() - kGap);
        } else if (o.right() + 1 <= r.left()) {
            left = std::max(left, o.right() + 1 + kGap);
        } else {
            // The template overlaps them on purpose: no growth on either side.
            return {r.right() + 1, r.left()};
        }
    }
    return {std::max(right, r.right() + 1), std::min(left, r.left())};
}

} // namespace

void GrowTextsIntoRoom(const std::vector<QWidget*>& controls, int clientWidth) {
    // Every room is measured against the rectangles as built, then applied.
    std::vector<QRect> rects;
    rects.reserve(controls.size());
    for (const QWidget* control : controls) rects.push_back(control->geometry());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Grow grow = GrowthOf(controls[i]);
        if (grow == Grow::No) continue;
        const auto [right, left] = Room(controls, rects, i, clientWidth);
        QRect r = rects[i];
        if (grow == Grow::Right) r.setRight(right - 1);
        if (grow == Grow::Left) r.setLeft(left);
        if (grow == Grow::Both) {
            const int add = std::min(r.left() - left, right - 1 - r.right());
            r.adjust(-add, 0, add, 0);
        }
        if (r != rects[i]) controls[i]->setGeometry(r);
    }
}
