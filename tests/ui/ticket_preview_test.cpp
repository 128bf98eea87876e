// The ticket preview: frame, page and drawing surface, scrolling, and a
// picture of a standard ticket.
#include "model/common.h"
#include "model/keys.h"
#include "platform/clock.h"
#include "support/core/variable_cells.h"
#include "support/ui/artifact.h"
#include "support/ui/shell_fixture.h"
#include "ui/controls/edit_box_view.h"
#include "ui/controls/image.h"
#include "ui/controls/scroll_bar_ctrl.h"
#include "ui/controls/ticket_view.h"
#include "ui/framework/qt_text.h"

#include <QDir>
#include <QImage>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

// Builds one menu character from UTF-8 text, converted to Shift-JIS by ToSj. The font defaults to
// 1, and `times` sets both XTimes and YTimes, so Cell("カ", 1, 2) gives font 1 at times 2 in both
// directions. Other fields keep TYPE_MENU_CHAR's defaults.
TYPE_MENU_CHAR Cell(const char* utf8, int font = 1, int times = 0) {
    TYPE_MENU_CHAR c;
    c.Char = ToSj(QString::fromUtf8(utf8));
    c.Font = font;
    c.YTimes = c.XTimes = times;
    return c;
}

// Every test starts from model 1's defaults with no two-action or card option, and from a fixed
// clock so the drawing is the same on each run. The view is shown inside a host, so its size and
// visibility checks run on a real window.
class TicketPreview : public ShellFixture {
protected:
    TicketPreview() {
        app->m_ini.m_termType = 1;
        app->m_dataInit.InitAll(1, 0, 0);
        // The clock is installed before the view is created. The destructor sets it back to
        // nullptr, because `clock` is a member and is destroyed with the fixture.
        SetClock(&clock);
        view.Create(&host);
        // The host takes the view's size only after Create, when that size is known.
        host.resize(view.size());
        host.show();
    }
    ~TicketPreview() override { SetClock(nullptr); }

    CFixedClock clock{LocalTime{2026, 5, 9, 8, 5, 0, 6}};
    QWidget host;
    CTicketView view;
};

// Model 1's ticket has 24 units, and the drawing surface is 8 pixels per unit, so it is 24 × 8 =
// 192 pixels high. Nothing overflows, so no scroll bar is shown.
TEST_F(TicketPreview, OpensWithTheModelsTicketAndNoScrollBar) {
    EXPECT_EQ(view.GetLineCount(), 24);
    EXPECT_EQ(view.Preview().m_format, 0);
    EXPECT_EQ(view.View()->height(), 24 * 8);
    EXPECT_EQ(view.View()->width(), CTicketPreviewLayout::kViewWidth);
    EXPECT_FALSE(view.Ctrl<CScrollBarCtrl>(CTicketView::IDC_SCROLL)->isVisible());
}

// 54 units make 432 pixels, and no bar is shown. 55 units make 440, and the bar's maximum is 1,
// which is (440 − 432) / 6 in integer division. At 120 units the page is 960 pixels. A line step
// moves it up 8 pixels and a page step to −72. The thumb at the maximum puts the page's bottom at
// the viewport's bottom.
TEST_F(TicketPreview, ScrollBarFromFiftyFiveUnitsAndThePageStaysOnTheTicket) {
    auto* bar = view.Ctrl<CScrollBarCtrl>(CTicketView::IDC_SCROLL);
    view.SetLineCount(54);
    EXPECT_FALSE(bar->isVisible());
    view.SetLineCount(55);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 1);

    view.SetLineCount(120);
    EXPECT_EQ(bar->maximum(), (960 - 432) / 6);
    view.OnVScroll(SB_LINEDOWN, 0);
    EXPECT_EQ(bar->GetScrollPos(), 1);
    EXPECT_EQ(view.PageOffset(), -8);
    view.OnVScroll(SB_PAGEDOWN, 0);
    EXPECT_EQ(view.PageOffset(), -72);
    view.OnVScroll(SB_THUMBTRACK, bar->maximum());
    const int viewport = view.GetDlgItem(CTicketView::IDC_VIEWPORT)->height();
    EXPECT_EQ(view.PageOffset(), -(960 - viewport));
    // After scrolling up one line, a change of ticket format is still expected to reset both the
    // position and the offset to 0.
    view.OnVScroll(SB_LINEUP, 0);
    view.SetTicketFormat(1);
    EXPECT_EQ(bar->GetScrollPos(), 0);
    EXPECT_EQ(view.PageOffset(), 0);
}

TEST_F(TicketPreview, DrawsAStandardTicket) {
    app->m_data.SetStringAt(key::SpecialChar24, 1,
                            [] {
                                // Builds 576 = 24 × 24 cells, row by row. It sets both diagonals
                                // and the top and bottom rows. For i = 0 it sets p[0] and p[23],
                                // and the last loop statement fills row 0 and row 23 (p[552]
                                // onward).
                                std::string p(576, '0');
                                for (int i = 0; i < 24; ++i) {
                                    p[static_cast<std::size_t>(i * 24 + i)] = '1';
                                    p[static_cast<std::size_t>(i * 24 + 23 - i)] = '1';
                                    p[static_cast<std::size_t>(i)] = p[static_cast<std::size_t>(23 * 24 + i)] = '1';
                                }
                                return p;
                            }(),
                            0);
    // Six characters at font 1 and times 2, followed by a break with a return pitch of 2.
    std::vector<TYPE_MENU_CHAR> cells = {Cell("カ", 1, 2), Cell("レ", 1, 2), Cell("ー", 1, 2),
                                         Cell("ラ", 1, 2), Cell("イ", 1, 2), Cell("ス", 1, 2)};
    TYPE_MENU_CHAR lineBreak;
    lineBreak.Char = key::LineBreak;
    lineBreak.ReturnPitch = 2;
    cells.push_back(lineBreak);
    // The variable and special cells are used as given. The test checks only that a Special glyph
    // is laid out and where its frame is drawn.
    AddVariableCells(cells, 0xF141, "09020000");
    cells.push_back(Cell("　"));
    TYPE_MENU_CHAR special;
    special.CharType = 1;
    special.Char = "0xf020";
    special.Parameter = "01000000";
    cells.push_back(special);
    cells.push_back(lineBreak);
    AddVariableCells(cells, 0xF14A, "07030000");
    // A price and a guide for index 0 of the preview.
    view.Preview().m_prices[0] = 780;
    view.Preview().m_guides[0] = 20;
    // 40 units stays under the 55 at which a scroll bar appears, so the grab holds the whole
    // surface.
    view.SetLineCount(40);
    view.View()->SetTicketData(cells);

    // The picture is taken from the drawing surface, so its coordinates are the surface's own. The
    // glyph positions from Layout are read in the same coordinates.
    const QImage picture = view.View()->grab().toImage();
    // The text starts below the header: the first character's box at y 48.
    bool inkInBox = false;
    // Looks for any black pixel in the first character's box: rows 48 to 95 and columns 5 to 40.
    for (int y = 48; y < 96 && !inkInBox; ++y)
        for (int x = 5; x < 41; ++x)
            if (picture.pixelColor(x, y) == Qt::black) inkInBox = true;
    EXPECT_TRUE(inkInBox);
    // The special character's frame: its top row is black across.
    const auto glyphs = view.Preview().Layout();
    const auto special24 = std::find_if(glyphs.begin(), glyphs.end(), [](const PreviewGlyph& g) {
        return g.kind == PreviewGlyph::Kind::Special;
    });
    ASSERT_NE(special24, glyphs.end());
    // The frame's top row is expected black. Six pixels lower, at the same column, it is expected
    // white.
    EXPECT_EQ(picture.pixelColor(special24->x + 3, special24->top), Qt::black);
    EXPECT_EQ(picture.pixelColor(special24->x + 3, special24->top + 6), Qt::white);

    // Saved so a person can look at the drawn ticket.
    SaveArtifact(view, "ticket_preview_standard.png");
}

} // namespace
