// The colour button: its caption lines, its disabled and pressed looks, and
// how it reports activation to its dialog.
#include "support/ui/modal_driver.h"
#include "support/ui/recording_dialog.h"
#include "ui/controls/button_color_ctrl.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Two colour buttons stacked in a 110 by 75 template: 10001 is the button under test, and 10002
// exists only so the focus can sit somewhere else.
constexpr DlgItem kItems[] = {
    {10001, Kind::ColorButton, "", 5, 5, 100, 30},
    {10002, Kind::ColorButton, "", 5, 40, 100, 30},
};
constexpr DlgTemplate kTemplate{.number = 996, .cx = 110, .cy = 75, .items = kItems};

QColor Pixel(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

// Rows of the image holding at least one pixel of `color` (text is smoothed,
// so a pixel counts when it is closer to `color` than to anything else drawn).
std::vector<int> RowsWith(const QImage& image, const QColor& color, int tolerance = 60) {
    // Each row goes in at most once, because the inner loop breaks at the first matching pixel, so
    // the result is in ascending order. A pixel matches when the summed channel differences are
    // within the tolerance: for (200,0,0), a pixel of (170,15,10) gives 30+15+10 = 55 and counts
    // at the default of 60.
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (std::abs(p.red() - color.red()) + std::abs(p.green() - color.green()) +
                    std::abs(p.blue() - color.blue()) <= tolerance) {
                rows.push_back(y);
                break;
            }
        }
    return rows;
}

// A tolerance of 0 makes this an exact-colour test, so smoothed edges that only come near the
// colour do not count.
bool Contains(const QImage& image, const QColor& color) { return !RowsWith(image, color, 0).empty(); }

// Each test gets a shown, active dialog and both buttons. The focus is then put on the other
// button, so the button under test starts unfocused; the focus-frame test depends on that.
class ColorButton : public ::testing::Test {
protected:
    void SetUp() override {
        dialog.Create(nullptr);
        // A fatal failure in SetUp skips the test body, so no test runs against a dialog that
        // could not be activated.
        ASSERT_TRUE(ShowActive(&dialog));
        button = dialog.Ctrl<CButtonColorCtrl>(10001);
        other = dialog.Ctrl<CButtonColorCtrl>(10002);
        other->setFocus();
    }
    // The widget's own rendering is grabbed into an image, so the tests check pixels as drawn
    // rather than as set.
    QImage Look() { return button->grab().toImage(); }
    QImage LookOf(const char* caption) {
        button->SetCaption(caption); // ASCII: the same in CP932
        return Look();
    }
    CRecordingDialog dialog{kTemplate};
    CButtonColorCtrl* button = nullptr;
    CButtonColorCtrl* other = nullptr;
};

} // namespace

// The halves are compared separately. Changing only the second line ("CD" to "XY") must leave the
// upper half unchanged, and changing only the first must leave the lower half unchanged. This
// proves each line stays wholly on its own side of the middle.
TEST_F(ColorButton, TwoCaptionLinesSitAboveAndBelowTheMiddle) {
    // Red text lets RowsWith pick out the glyph rows from the face and frame.
    button->SetTextColor(RGB(200, 0, 0));
    // For a button 30 pixels high, middle is 15: the upper copy holds rows 0 to 14 and the lower
    // copy rows 15 to 29.
    const int middle = button->height() / 2;
    auto upper = [&](const QImage& i) { return i.copy(0, 0, i.width(), middle); };
    auto lower = [&](const QImage& i) { return i.copy(0, middle, i.width(), i.height() - middle); };

    const std::vector<int> one = RowsWith(LookOf("AB"), QColor(200, 0, 0));
    ASSERT_FALSE(one.empty());
    // The first text row lies above the middle and the last lies below it, so the one line
    // straddles the centre.
    EXPECT_TRUE(one.front() < middle && one.back() > middle) << "a single line is centred";

    const QImage abcd = LookOf("AB\nCD");
    const QImage abxy = LookOf("AB\nXY");
    const QImage xycd = LookOf("XY\nCD");
    EXPECT_EQ(upper(abcd), upper(abxy)) << "the first line is all in the upper half";
    EXPECT_NE(lower(abcd), lower(abxy));
    EXPECT_EQ(lower(abcd), lower(xycd)) << "the second line is all in the lower half";
    EXPECT_NE(upper(abcd), upper(xycd));
    // The whole image is compared, so any pixel of "EF" drawn anywhere would make the images
    // differ.
    EXPECT_EQ(abcd, LookOf("AB\nCD\nEF")) << "a third line is not drawn";
}

// With a red face and blue text set, the disabled look must show the grey face at (10,10) and
// greyish text. Neither chosen colour may appear exactly anywhere.
TEST_F(ColorButton, ADisabledButtonIsGreyWhateverItsColours) {
    button->SetFaceColor(RGB(255, 0, 0));
    button->SetTextColor(RGB(0, 0, 255));
    button->SetCaption("AB");
    button->SetEnabled(false);
    const QImage image = Look();
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(QColor(211, 211, 211), Pixel(image, 10, 10));
    // A tolerance of 30 allows for the smoothing of the grey glyph edges.
    EXPECT_FALSE(RowsWith(image, QColor(132, 132, 132), 30).empty());
    EXPECT_FALSE(Contains(image, QColor(255, 0, 0)));
    EXPECT_FALSE(Contains(image, QColor(0, 0, 255)));
    button->SetEnabled(true);
    // Re-enabling brings back the red face, so the colours were kept while the button was disabled
    // and were only not drawn.
    EXPECT_EQ(QColor(255, 0, 0), Pixel(Look(), 10, 10));
}

// The top-left corner pixel tells the looks apart: (227,227,227) when raised and (160,160,160)
// when sunken.
TEST_F(ColorButton, PressedDrawsSunkenAndDraggingOutRaisesItWithoutActivation) {
    const QColor raisedCorner(227, 227, 227), sunkenCorner(160, 160, 160);
    EXPECT_EQ(raisedCorner, Pixel(Look(), 0, 0));
    // The outside point is 30 pixels past the right edge, on the same row as the press.
    const QPoint inside(20, 20), outside(button->width() + 30, 20);
    QTest::mousePress(button, Qt::LeftButton, {}, inside);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(sunkenCorner, Pixel(Look(), 0, 0));

    // The move event carries Qt::LeftButton in its held-buttons mask, so the button sees a drag
    // with the mouse still down. Qt::NoButton is the event's own button, as for any move.
    QMouseEvent move(QEvent::MouseMove, QPointF(outside), button->mapToGlobal(QPointF(outside)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &move);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_TRUE(button->IsTracking());
    EXPECT_EQ(raisedCorner, Pixel(Look(), 0, 0));

    // The log is cleared so that only what the release causes is checked.
    dialog.log.clear();
    QTest::mouseRelease(button, Qt::LeftButton, {}, outside);
    // Posted messages are delivered here, so an empty result means none was sent or posted.
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.UserMessages().empty());
}

// A click gives focus and sends the focus message at once, but posts the activation. The
// activation appears only after the event loop runs.
TEST_F(ColorButton, AClickPostsTheActivationEnterSendsIt) {
    dialog.log.clear();
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(button->hasFocus());
    EXPECT_EQ((std::vector<LoggedMessage>{{WM_USER_BUTTON_FOCUS, 10001, 0}}), dialog.UserMessages())
        << "the activation is posted, so not there yet";
    QCoreApplication::processEvents();
    EXPECT_EQ((std::vector<LoggedMessage>{{WM_USER_BUTTON_FOCUS, 10001, 0}, {WM_USER_ACTIVATE_FIELD, 10001, 0}}),
              dialog.UserMessages());
    // Every logged message is checked, not only user messages, to show that no WM_COMMAND reached
    // the dialog.
    EXPECT_TRUE(std::none_of(dialog.log.begin(), dialog.log.end(),
                             [](const LoggedMessage& m) { return m.message == WM_COMMAND; }))
        << "the click is the button's own: no command reaches the dialog";

    dialog.log.clear();
    QTest::keyClick(button, Qt::Key_Return);
    // The button already has focus, so Enter produces no second focus message. The activation is
    // logged without processEvents, so Enter sends it directly.
    EXPECT_EQ((std::vector<LoggedMessage>{{WM_USER_ACTIVATE_FIELD, 10001, 0}}), dialog.UserMessages());
}

// The chosen pixel at (4,5) is black only while the button has focus. Focusing the button also
// reports WM_USER_BUTTON_FOCUS with its id.
TEST_F(ColorButton, TheFocusFrameIsDrawnWhileFocused) {
    const QPoint dot(7 - 3, 7 - 2); // the left column of dots, 3 pixels outside the inner face
    EXPECT_NE(QColor(Qt::black), Pixel(Look(), dot.x(), dot.y()));
    // The log is cleared so the single focus message can be compared exactly.
    dialog.log.clear();
    button->setFocus();
    EXPECT_TRUE(button->IsFocused());
    EXPECT_EQ(QColor(Qt::black), Pixel(Look(), dot.x(), dot.y()));
    EXPECT_EQ((std::vector<LoggedMessage>{{WM_USER_BUTTON_FOCUS, 10001, 0}}), dialog.UserMessages());
    other->setFocus();
    EXPECT_FALSE(button->IsFocused());
}

// The dialog is run modally in pass-through mode, and Escape on the button is reported to the
// dialog instead of closing it.
TEST(ColorButtonInAModalRun, EscIsReportedAndTheDialogStaysOpen) {
    CRecordingDialog dialog(kTemplate, /*passThrough=*/true);
    bool open = false;
    DriveModal(dialog, [&] {
        dialog.GotoDlgCtrl(10001);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        // Visibility is read inside the run, because EndDialog below closes the dialog before
        // DriveModal returns.
        open = dialog.isVisible();
        EXPECT_EQ((std::vector<LoggedMessage>{{WM_USER_ESCAPE, 10001, 27}}),
                  std::vector<LoggedMessage>(dialog.log.end() - 1, dialog.log.end()));
        // Ending the dialog ends the modal run, which lets DriveModal return.
        dialog.EndDialog(0);
    });
    EXPECT_TRUE(open);
}
