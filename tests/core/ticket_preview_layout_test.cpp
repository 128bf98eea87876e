/*
 * Tests how CTicketPreviewLayout turns ticket cells into positioned preview glyphs, and how it
 * reports line heights, the text start, the bottom limit and the guide lines. Each test builds a
 * vector of TYPE_MENU_CHAR cells with the helpers below and passes it to SetTicketData with a
 * model number. It then reads back the glyphs from Layout, or queries LineHeights, TextStartY or
 * BottomLimit. The fixture fills the model data and installs a fixed clock before each test,
 * starts in free format, and removes the clock afterwards. The expected values show that font 1
 * characters are 24 dots square, font 0 characters are 16, and the first glyph of a line starts at
 * x = 5.
 */
#include "model/ticket_preview_layout.h"

#include "model/common.h"
#include "model/keys.h"
#include "model/variable_config.h"
#include "platform/clock.h"
#include "platform/cp932.h"
#include "support/core/model_fixture.h"
#include "support/core/variable_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Converts to CP932, the encoding the cells hold. A character that cannot be converted fails the
// current test but still returns whatever was written.
std::string Sj(const std::string& utf8) {
    std::string out;
    EXPECT_TRUE(cp932::FromUtf8(utf8, out)) << utf8;
    return out;
}

// Builds a plain character cell. yTimes and xTimes of 0 give the unmagnified size, as the 24-dot
// results for font 1 show.
TYPE_MENU_CHAR Char(const std::string& utf8, int font = 1, int yTimes = 0, int xTimes = 0) {
    TYPE_MENU_CHAR c;
    c.Char = Sj(utf8);
    c.Font = font;
    c.YTimes = yTimes;
    c.XTimes = xTimes;
    return c;
}

// Builds a line-break cell. ReturnPitch is added into the height of the line that follows the
// break.
TYPE_MENU_CHAR Break(int pitch = 0) {
    TYPE_MENU_CHAR c;
    c.Char = key::LineBreak;
    c.ParameterIndex = 255;
    c.BitmapID = -1;
    c.ReturnPitch = pitch;
    return c;
}

// Builds special character n as a hex code counted up from 0xF020, with the same magnification on
// both axes.
TYPE_MENU_CHAR Special(int n, int font, int times) {
    TYPE_MENU_CHAR c;
    c.CharType = 1;
    c.Char = CCommon::IntToHex(0xF020 + n - 1, 1);
    c.Font = font;
    c.YTimes = c.XTimes = times;
    c.Parameter = "01000000";
    return c;
}

class TicketPreviewLayoutTest : public ModelFixture {
  protected:
    // InitAll(1) comes first so that the layout built on m.data and m.lists sees initialised data.
    // The fixed clock keeps any date or time the layout prints the same on every run.
    void SetUp() override {
        m.InitAll(1);
        SetClock(&clock);
        layout.m_format = 1; // free format: the text alone
    }
    // The clock is cleared so later tests do not keep a pointer to this fixture's member.
    void TearDown() override { SetClock(nullptr); }

    // SetTicketData must come before Layout, because Layout works on the cells and model it was
    // last given.
    std::vector<PreviewGlyph> Build(const std::vector<TYPE_MENU_CHAR>& cells, int model = 1) {
        layout.SetTicketData(cells, model);
        return layout.Layout();
    }

    CFixedClock clock{LocalTime{2026, 5, 9, 8, 5, 0, 6}};
    // Declared after the clock and before the layout, because the layout holds this config and
    // members are built in declaration order.
    CVariableConfig variables{m.data, m.lists};
    CTicketPreviewLayout layout{m.data, m.lists, variables};
};

} // namespace

TEST_F(TicketPreviewLayoutTest, ALineHoldsEighteenCharactersOfTwentyFourDots) {
    // The nineteenth cell would start at 5 + 18 * 24 = 437; the line only holds 18 cells, so that
    // cell is not drawn.
    std::vector<TYPE_MENU_CHAR> cells(19, Char("あ"));
    const auto glyphs = Build(cells);
    ASSERT_EQ(glyphs.size(), 18u);
    EXPECT_EQ(glyphs.back().x, 5 + 17 * 24);
    EXPECT_EQ(glyphs.back().width, 24);
    // The first line's baseline: start 16 plus the line height 24.
    EXPECT_EQ(glyphs.front().top, 16);
    EXPECT_EQ(layout.LineHeights(), std::vector<int>{24});
}

TEST_F(TicketPreviewLayoutTest, LinePitchAddsToTheNextLinesHeight) {
    const std::vector<TYPE_MENU_CHAR> cells = {Char("あ", 0), Break(4), Char("い", 0), Char("う", 0)};
    const auto glyphs = Build(cells);
    EXPECT_EQ(layout.LineHeights(), (std::vector<int>{16, 24}));
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[1].x, 5);
    EXPECT_EQ(glyphs[1].top, 16 + 16 + 24 - 16);
    // The third glyph follows the second on the same line: 5 + 16 = 21.
    EXPECT_EQ(glyphs[2].x, 21);
}

TEST_F(TicketPreviewLayoutTest, MagnifiedCharactersRaiseTheLineAndKeepTheirBoxes) {
    // 2.0 times high, 1.5 times wide; a character that does not fit is not
    // drawn and does not raise its line.
    std::vector<TYPE_MENU_CHAR> cells = {Char("あ", 1, 2, 1), Break()};
    // XTimes 6 makes each character 96 wide, so the four fit: the last starts at 293 and ends at
    // 389.
    cells.insert(cells.end(), 4, Char("い", 1, 0, 6));
    cells.push_back(Char("か", 1, 6, 6));
    const auto glyphs = Build(cells);
    EXPECT_EQ(layout.LineHeights(), (std::vector<int>{48, 24}));
    ASSERT_EQ(glyphs.size(), 5u);
    EXPECT_EQ(glyphs[0].width, 36);
    EXPECT_EQ(glyphs[0].height, 48);
    EXPECT_EQ(glyphs[1].width, 96);
    EXPECT_EQ(glyphs[4].x, 5 + 3 * 96);
}

TEST_F(TicketPreviewLayoutTest, SpecialCharactersTakeTheirMagnifiedSize) {
    const std::vector<TYPE_MENU_CHAR> cells = {Special(1, 0, 1), Special(2, 0, 0), Special(3, 1, 0)};
    // Stores a 256-character pattern, 16 by 16 dots, for special character 1 in the 16-dot font.
    m.data.SetStringAt(key::SpecialChar16, 1, std::string(256, '1'), 0);
    const auto glyphs = Build(cells);
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[0].kind, PreviewGlyph::Kind::Special);
    // Font 0 with times 1 gives 24 by 24, while the pattern stays the stored 16-dot one.
    EXPECT_EQ(glyphs[0].width, 24);
    EXPECT_EQ(glyphs[0].height, 24);
    EXPECT_EQ(glyphs[0].pattern, std::string(256, '1'));
    EXPECT_EQ(glyphs[1].width, 16);
    // The unmagnified second special character starts after the 24-wide first: 5 + 24 = 29.
    EXPECT_EQ(glyphs[1].x, 29);
    // No pattern was stored for the 24-dot font, yet the pattern still has 24 * 24 = 576 entries.
    EXPECT_EQ(glyphs[2].pattern.size(), 576u);
}

TEST_F(TicketPreviewLayoutTest, BottomLimitFollowsFormatModelAndLength) {
    // For free format the start is the bare top margin; the standard format adds header space
    // below it, for example 64 + 32 + 8 = 104 for model 3.
    struct Case { int model, format, L, start, bottom; } cases[] = {
        {3, 1, 38, 64, 296}, {3, 0, 38, 64 + 32 + 8, 208}, {1, 0, 24, 16 + 24 + 8, 120},
        {2, 0, 30, 48, 168}, {1, 1, 24, 16, 184},
    };
    for (const Case& c : cases) {
        layout.m_format = c.format;
        // The line count is set directly here, so the bottom limit does not come from the model's
        // default.
        layout.m_lineCount = c.L;
        layout.SetTicketData({Char("あ")}, c.model);
        EXPECT_EQ(layout.TextStartY(), c.start) << c.model << " " << c.format;
        EXPECT_EQ(layout.BottomLimit(), c.bottom) << c.model << " " << c.format;
    }
}

TEST_F(TicketPreviewLayoutTest, LinesBelowTheBottomLimitAreNotDrawn) {
    // Free format, model 3, L = 38: baselines 88, 112, ... 280; the tenth
    // line would end at 304, beyond 296.
    layout.m_lineCount = 38;
    std::vector<TYPE_MENU_CHAR> cells;
    for (int i = 0; i < 12; ++i) {
        cells.push_back(Char("あ"));
        cells.push_back(Break());
    }
    const auto glyphs = Build(cells, 3);
    ASSERT_EQ(glyphs.size(), 9u);
    // The ninth line's glyph ends at start 64 + 9 lines of 24 = 280.
    EXPECT_EQ(glyphs.back().top + glyphs.back().height, 64 + 9 * 24);
}

TEST_F(TicketPreviewLayoutTest, ScrollBarAppearsFromFiftyFiveUnits) {
    // A result of -1 means there is no scroll bar; from 55 units on, the range grows, for example
    // (800 - 432) / 6 = 61 at 100 units.
    EXPECT_EQ(CTicketPreviewLayout::ScrollRange(54), -1);
    EXPECT_EQ(CTicketPreviewLayout::ScrollRange(55), 1);
    EXPECT_EQ(CTicketPreviewLayout::ScrollRange(100), (800 - 432) / 6);
    // Default line counts per model; these are the L values used in the bottom-limit cases.
    EXPECT_EQ(CTicketPreviewLayout::DefaultLineCount(1), 24);
    EXPECT_EQ(CTicketPreviewLayout::DefaultLineCount(2), 30);
    EXPECT_EQ(CTicketPreviewLayout::DefaultLineCount(3), 38);
}

TEST_F(TicketPreviewLayoutTest, ItemsWithoutAPictureAreSkipped) {
    // YTimes 9 has no size, so this cell takes no room and the variable's glyphs start at x = 5.
    std::vector<TYPE_MENU_CHAR> cells = {Char("あ", 1, 9, 0)}; // no such magnification
    // The inner tax in format 4 prints 6 characters in a run of 7 cells.
    AddVariableCells(cells, 0xF14B, "07040000");
    // Index 0 is the price the inner-tax variable works from.
    layout.m_prices[0] = 110;
    const auto glyphs = Build(cells);
    ASSERT_EQ(glyphs.size(), 6u);
    EXPECT_EQ(glyphs.front().x, 5);
    EXPECT_EQ(glyphs.back().x, 5 + 5 * 24);
}

TEST_F(TicketPreviewLayoutTest, VariablesShowTheirSamples) {
    m.data.SetInt(key::TAX, 1000, 0);
    m.data.SetInt(key::MenuKey(key::MenuTaxKindVerStr, 1), 0, 1);
    layout.m_prices[0] = 1500;
    layout.m_menuNo = 1;
    std::vector<TYPE_MENU_CHAR> cells;
    // Each variable fills its run of cells right-aligned, padding on the left with full-width
    // spaces. The first run is 7 cells ending in the price and yen sign, the second is 5 cells.
    AddVariableCells(cells, 0xF14A, "07030000");
    AddVariableCells(cells, 0xF14B, "05020000");
    std::string shown;
    for (const PreviewGlyph& g : Build(cells)) shown += g.text;
    EXPECT_EQ(cp932::ToUtf8Lossy(shown), "　　１５００円　　１３６");
    // A free ticket has no inner tax.
    layout.m_prices[0] = 99999;
    shown.clear();
    for (const PreviewGlyph& g : Build(cells)) shown += g.text;
    // A price of 99999 shows as five filled boxes, and the inner tax becomes 0.
    EXPECT_EQ(cp932::ToUtf8Lossy(shown), "　■■■■■円　　　　０");
}

TEST_F(TicketPreviewLayoutTest, StandardTicketHasTheMachinesHeaderAndFooter) {
    layout.m_format = 0;
    layout.m_lineCount = 24;
    layout.m_prices[0] = 500;
    m.data.SetInt(key::IssueNo, 123, 0);
    // Glyph indices run as follows: date 0–7, action name 8–17, serial number 18–22, text 23, time
    // 24–28, price name 29–37, price 38–44, shop name 45–60, machine number 61–63.
    const auto glyphs = Build({Char("あ")});
    // Header: date (8 cells), action name (10), serial number (5) on baseline
    // 40; the text; footer A: time (5), price name (9), price (7) on baseline
    // 156, shop name (16) and machine number (3) on 180.
    ASSERT_EQ(glyphs.size(), 8u + 10 + 5 + 1 + 5 + 9 + 7 + 16 + 3);
    EXPECT_EQ(glyphs[0].x, 5);
    // The date glyphs are 24 high, so their tops lie at 40 - 24.
    EXPECT_EQ(glyphs[0].top, 40 - 24);
    EXPECT_EQ(cp932::ToUtf8Lossy(glyphs[0].text), "２");
    // Eight date cells take 144 dots, so the action name starts at 5 + 144 = 149, and its 16-high
    // glyphs sit on baseline 40.
    EXPECT_EQ(glyphs[8].x, 149);
    EXPECT_EQ(glyphs[8].top, 40 - 16);
    EXPECT_EQ(glyphs[18].x, 357);
    // The last serial digit comes from IssueNo 123.
    EXPECT_EQ(cp932::ToUtf8Lossy(glyphs[22].text), "３");
    const PreviewGlyph& text = glyphs[23];
    // The text starts at the standard-format start for model 1, 16 + 24 + 8 = 48.
    EXPECT_EQ(text.top, 48);
    EXPECT_EQ(glyphs[24].x, 5);
    // Footer time glyphs are 36 high on baseline 156, so their tops lie at 120.
    EXPECT_EQ(glyphs[24].top, 192 - 36 - 36);
    EXPECT_EQ(glyphs[29].x, 125);
    EXPECT_EQ(glyphs[38].x, 269);
    // The seventh price cell, 6 cells of 24 after the price's start, holds the yen sign.
    EXPECT_EQ(glyphs[44].x, 269 + 6 * 24);
    EXPECT_EQ(cp932::ToUtf8Lossy(glyphs[44].text), "円");
    EXPECT_EQ(glyphs[45].top, 180 - 24);
    // The machine number follows the 16 shop-name glyphs on the same baseline.
    EXPECT_EQ(glyphs[61].x, 389);
    EXPECT_EQ(glyphs[61].top, 180 - 24);
}

TEST_F(TicketPreviewLayoutTest, GuideLinesFollowTheTicketAndTheRoll) {
    layout.m_lineCount = 30;
    layout.m_guides = {5, 0, 12, 0, 0};
    // Horizontal guides are worked out from the line count and the m_guides values for a view
    // height of 240.
    EXPECT_EQ(layout.HorizontalGuides(240), (std::vector<int>{40, 96}));
    m.data.SetIntAt(key::RollYTimesPerforations, 2, 20, 0);
    layout.m_rollIndex = 1;
    // LoadRollLength reads the perforation setting selected by m_rollIndex into m_rollLength.
    layout.LoadRollLength();
    EXPECT_EQ(layout.VerticalGuide(CTicketPreviewLayout::kViewWidth), 160);
    layout.m_rollLength = 0;
    // A roll length of 0 yields -1, meaning no vertical guide is drawn.
    EXPECT_EQ(layout.VerticalGuide(CTicketPreviewLayout::kViewWidth), -1);
}

TEST_F(TicketPreviewLayoutTest, AnEmptyTextBuildsNothing) {
    // SetTicketData returns false both for no cells and for a single default-constructed cell.
    EXPECT_FALSE(layout.SetTicketData({}, 1));
    EXPECT_FALSE(layout.SetTicketData({TYPE_MENU_CHAR{}}, 1));
    EXPECT_TRUE(layout.Items().empty());
    // Even with no items, one empty line of 16 remains.
    EXPECT_EQ(layout.LineHeights(), std::vector<int>{16});
}
