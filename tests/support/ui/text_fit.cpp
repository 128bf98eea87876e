/*
 * Finds captions a user would see cut in a window. CutTexts walks every descendant that would be
 * visible within the window, and Measure picks the widget kind and returns one Need per text: the
 * size the text takes in the font it is drawn with, against the rectangle it is given. Fits
 * compares both dimensions. Each failure becomes one line from Describe, naming the window class,
 * the title of the control's top window, the control id, its class, the text and both sizes.
 * Combo-box entries are measured only when asked, each against the combo's edit field.
 */
#include "support/ui/text_fit.h"

#include "ui/controls/button_color_ctrl.h"
#include "ui/controls/static_ctrl.h"
#include "ui/framework/font_map.h"
#include "ui/framework/message_wnd.h"
#include "ui/framework/qt_text.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

namespace {

// Room a push button's text keeps from its frame on each side, so that it
// does not touch the edges.
constexpr int kButtonPadding = 3;

struct Need {
    // need is the size the text takes, have the room the control gives it; text is the measured
    // string, kept for the report.
    QSize need;
    QSize have;
    QString text;
};

QString Describe(const QWidget& window, const QWidget& control, const Need& n) {
    const QWidget* top = control.window();
    return QStringLiteral("%1 [%2] id %3 %4 \"%5\": needs %6x%7, has %8x%9")
        .arg(QString::fromLatin1(window.metaObject()->className()),
             top ? top->windowTitle() : QString(), QString::number(GetDlgCtrlID(&control)),
             QString::fromLatin1(control.metaObject()->className()), n.text,
             QString::number(n.need.width()), QString::number(n.need.height()),
             QString::number(n.have.width()), QString::number(n.have.height()));
}

// Both width and height must fit: a text one pixel too wide fails even with spare height.
bool Fits(const Need& n) { return n.need.width() <= n.have.width() && n.need.height() <= n.have.height(); }

// The lines of a text as drawn on one line each (no wrapping).
QSize LinesSize(const QFontMetrics& fm, const QString& text) {
    // With TextShowMnemonic, an ampersand marker is left out of the width, as in the drawn text;
    // each newline adds a line to the height.
    return fm.size(Qt::TextShowMnemonic, text);
}

std::vector<Need> Measure(const QWidget& w, bool combos) {
    std::vector<Need> out;
    if (auto* label = qobject_cast<const QLabel*>(&w)) {
        // Empty labels give nothing, and rich-text labels are skipped because their markup would
        // be measured as characters.
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText) return out;
        // The room is the contents rectangle less the label's margin on each side. The text is
        // measured with the label's own alignment and wrap flag, so a wrapped text is broken at
        // that width and only its height can overflow.
        const QRect cr = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                          -label->margin());
        int flags = static_cast<int>(label->alignment()) | Qt::TextExpandTabs;
        if (label->wordWrap()) flags |= Qt::TextWordWrap;
        const QRect used = label->fontMetrics().boundingRect(cr, flags, label->text());
        out.push_back({used.size(), cr.size(), label->text()});
        return out;
    }
    if (auto* painted = dynamic_cast<const CStaticCtrl*>(&w)) {
        if (painted->GetText().empty()) return out;
        const QString text = FromSj(painted->GetText());
        // Painted statics draw their CP932 text as one line in their own face and height; their
        // room leaves 3 pixels free at each side.
        const QFontMetrics fm(PixelFont(QString::fromStdString(painted->GetFace()), painted->GetFontHeight()));
        out.push_back({QSize(fm.horizontalAdvance(text), fm.height()), painted->rect().adjusted(3, 0, -3, 0).size(),
                       text});
        return out;
    }
    if (auto* colour = dynamic_cast<const CButtonColorCtrl*>(&w)) {
        if (colour->text().isEmpty()) return out;
        // Colour buttons draw in a fixed face at their font height, inside a 7-pixel inset on
        // every side.
        const QFontMetrics fm(PixelFont(QStringLiteral("ＭＳ ゴシック"), colour->GetFontHeight()));
        out.push_back({LinesSize(fm, colour->text()), colour->rect().adjusted(7, 7, -7, -7).size(), colour->text()});
        return out;
    }
    if (auto* box = qobject_cast<const QGroupBox*>(&w)) {
        if (box->title().isEmpty()) return out;
        // The caption sits 8 pixels in and keeps 2 pixels on each side.
        const QFontMetrics fm = box->fontMetrics();
        // The width needed is the title's advance plus 8 pixels in front and 4 for the two side
        // gaps, so a 60-pixel title needs 72 pixels of the box's full width.
        out.push_back({QSize(8 + fm.horizontalAdvance(box->title()) + 4, fm.height()), box->size(), box->title()});
        return out;
    }
    if (auto* check = qobject_cast<const QAbstractButton*>(&w);
        check && (qobject_cast<const QCheckBox*>(&w) || qobject_cast<const QRadioButton*>(&w))) {
        if (check->text().isEmpty()) return out;
        // The text is drawn in the contents beside the indicator.
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        const bool isCheck = qobject_cast<const QCheckBox*>(&w) != nullptr;
        // The style's contents rectangle is the part beside the indicator where the text is drawn.
        const QRect contents = check->style()->subElementRect(
            isCheck ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, check);
        out.push_back({LinesSize(check->fontMetrics(), check->text()), contents.size(), check->text()});
        return out;
    }
    if (auto* button = qobject_cast<const QPushButton*>(&w)) {
        if (button->text().isEmpty()) return out;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QSize text = LinesSize(button->fontMetrics(), button->text());
        // The text needs kButtonPadding on each side, so a 50-pixel text needs 56 pixels of the
        // style's contents rectangle.
        out.push_back({QSize(text.width() + 2 * kButtonPadding, text.height()), contents.size(), button->text()});
        return out;
    }
    // Combos are measured only for Measured::WithComboEntries; otherwise they fall through and
    // yield nothing.
    if (auto* combo = qobject_cast<const QComboBox*>(&w); combo && combos) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        const QFontMetrics fm = combo->fontMetrics();
        for (int i = 0; i < combo->count(); ++i) {
            const QString item = combo->itemText(i);
            if (item.isEmpty()) continue;
            // Each non-empty entry is measured against the edit field, with 2 pixels added to its
            // width.
            out.push_back({QSize(fm.horizontalAdvance(item) + 2, fm.height()), field.size(), item});
        }
        return out;
    }
    return out;
}

// isVisibleTo looks only as far up as the window, so controls on a hidden tab page are left out
// even while the window itself is not shown.
bool Shown(const QWidget& w, const QWidget& window) { return w.isVisibleTo(&window); }

} // namespace

std::vector<std::string> CutTexts(const QWidget& window, Measured what) {
    std::vector<std::string> cut;
    const QList<QWidget*> all = window.findChildren<QWidget*>();
    for (const QWidget* w : all) {
        if (!Shown(*w, window)) continue;
        // The parts of a combo box's list and of other compound widgets are theirs.
        if (qobject_cast<const QAbstractItemView*>(w->parentWidget())) continue;
        for (const Need& n : Measure(*w, what == Measured::WithComboEntries))
            if (!Fits(n)) cut.push_back(Describe(window, *w, n).toStdString());
    }
    return cut;
}
