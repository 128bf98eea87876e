/*
 * Turns the editor's cells into preview items and line heights in SetTicketData, then Layout walks
 * those items line by line and returns positioned glyphs, adding the fixed header and footer
 * variables for the standard format. Variables are expanded through the variable configuration
 * into sample cells, and each run cell paints the sample at its ParameterIndex; special characters
 * become dot patterns read from the data configuration. Layout reads m_items and m_lineHeights, so
 * SetTicketData must run first, while the host context fields (length, format, prices, menu) are
 * read when Layout runs.
 */
#include "model/ticket_preview_layout.h"

#include "model/char_cell.h"
#include "model/common.h"
#include "model/data_config.h"
#include "model/keys.h"
#include "model/list_item_config.h"
#include "model/variable_catalogue.h"
#include "model/variable_config.h"

#include <span>

namespace {

// Font 0 maps to 16 dots and any other font to 24.
constexpr int kSmallDot = 16;
constexpr int kLargeDot = 24;

// The machine's own header and footer of a standard ticket.
using Fixed = CTicketPreviewLayout::FixedVariable;
constexpr int kHeaderX = CTicketPreviewLayout::kLeft;
// Each row holds code, first parameter value, x, dot size and height percent; kHeaderR differs
// only in 200 percent for the first and last entries and is used for model 3.
constexpr Fixed kHeader[] = {
    {0xF141, 1, kHeaderX + 0, kSmallDot, 150},   // date
    {0xF151, 10, kHeaderX + 144, kSmallDot, 100}, // action name
    {0xF153, 5, kHeaderX + 352, kSmallDot, 150},  // serial number
};
constexpr Fixed kHeaderR[] = {
    {0xF141, 1, kHeaderX + 0, kSmallDot, 200},
    {0xF151, 10, kHeaderX + 144, kSmallDot, 100},
    {0xF153, 5, kHeaderX + 352, kSmallDot, 200},
};
// Footer A (models 1 and 2) and B (model 3), first and second line.
constexpr Fixed kFooterA1[] = {
    {0xF145, 1, 5, kLargeDot, 150},   // time
    {0xF152, 9, 125, kSmallDot, 100}, // price name
    {0xF14A, 3, 269, kLargeDot, 150}, // price
};
constexpr Fixed kFooterA2[] = {
    {0xF158, 16, 5, kLargeDot, 100},  // shop name
    {0xF156, 3, 389, kSmallDot, 150}, // machine number
};
constexpr Fixed kFooterB1[] = {
    {0xF145, 1, 5, kLargeDot, 100},
    {0xF152, 9, 125, kSmallDot, 100},
    {0xF14A, 3, 269, kLargeDot, 200},
};
constexpr Fixed kFooterB2[] = {
    {0xF158, 16, 5, kLargeDot, 100},
    {0xF156, 3, 389, kSmallDot, 200},
};

struct Footer {
    // Subtracted from the ticket length L * 8 to give the first footer line's baseline, and the
    // second line sits lineGap lower; for L = 24 and footer A these are 192 - 36 = 156 and 180.
    int firstBaseline; // below L * 8
    int lineGap;
    std::span<const Fixed> first, second;
};
constexpr Footer kFooterA{36, 24, kFooterA1, kFooterA2};
constexpr Footer kFooterB{40, 32, kFooterB1, kFooterB2};

// Only a type-0 cell whose text equals key::LineBreak counts; a special or variable cell never
// ends a line.
bool IsLineBreak(int charType, const std::string& ch) { return charType == 0 && ch == key::LineBreak; }

// Percent of magnification entry `index`; -1 outside the list.
int Percent(const SettingList& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return -1;
    // Entry value v becomes 100 + 50v percent, so 0, 1 and 2 give 100, 150 and 200.
    return list[static_cast<std::size_t>(index)].value * 50 + 100;
}

} // namespace

int CTicketPreviewLayout::DefaultLineCount(int model) {
    switch (model) {
    case 2: return 30;
    case 3: return 38;
    default: return 24;
    }
}

int CTicketPreviewLayout::ScrollRange(int L) {
    // With integer division, L = 55 gives (440 - 432) / 6 = 1 and L = 60 gives 8.
    if (L < 55) return -1;
    return (L * kDotsPerLength - 432) / 6;
}

bool CTicketPreviewLayout::SetTicketData(const std::vector<TYPE_MENU_CHAR>& cells, int model) {
    m_model = model;
    // Items and heights are reset even for an empty text, so no earlier text survives; the height
    // list always starts with one line.
    m_items.clear();
    m_lineHeights.assign(1, kMinLineHeight);
    if (cells.empty() || cells.front().Char.empty()) return false;
    int x = kLeft;
    // The pitch of the latest break, added to every item height of the lines after it until
    // another break replaces it.
    int pitch = 0;
    for (const TYPE_MENU_CHAR& cell : cells) {
        // The first cell with empty Char ends the text; later cells are not read.
        if (cell.Char.empty()) break;
        const bool lineBreak = IsLineBreak(cell.CharType, cell.Char);
        TYPE_IMAGE_CHAR item;
        item.CharType = cell.CharType;
        item.Char = cell.Char;
        item.Dot = cell.Font == 0 ? kSmallDot : kLargeDot;
        item.YPercent = Percent(m_lists.YTimesItems, cell.YTimes);
        item.XPercent = Percent(m_lists.XTimesItems, cell.XTimes);
        item.Reverse = cell.Reverse;
        item.Parameter = cell.Parameter;
        item.ParameterIndex = cell.ParameterIndex;
        item.BitmapID = cell.BitmapID;
        item.ReturnPitch = cell.ReturnPitch;
        if (lineBreak) {
            // A break ends its line whatever its sizes; an unknown pitch adds nothing.
            item.YPercent = item.XPercent = 100;
            const SettingList& pitches = m_lists.ReturnPitchItems;
            pitch = cell.ReturnPitch >= 0 && static_cast<std::size_t>(cell.ReturnPitch) < pitches.size()
                        ? pitches[static_cast<std::size_t>(cell.ReturnPitch)].value
                        : 0;
            m_items.push_back(item);
            // Each break opens a new line at the minimum height of 16.
            m_lineHeights.push_back(kMinLineHeight);
            x = kLeft;
            continue;
        }
        // A size outside its table has no picture: the cell is left out.
        if (item.YPercent < 0 || item.XPercent < 0) continue;
        m_items.push_back(item);
        // x is advanced before the test, so the test checks the item's right edge, matching
        // Layout, which paints only items ending at or before kRight.
        x += item.Dot * item.XPercent / 100;
        // A 24-dot item at 200 percent after a pitch of 4 gives a height of 4 + 48 = 52.
        const int height = pitch + item.Dot * item.YPercent / 100;
        if (height > m_lineHeights.back() && x <= kRight) m_lineHeights.back() = height;
    }
    return true;
}

void CTicketPreviewLayout::LoadRollLength() {
    // Entries are read at the roll index plus one, so index 0 reads entry 1.
    m_rollLength = m_data.GetIntAt(key::RollYTimesPerforations, m_rollIndex + 1);
}

int CTicketPreviewLayout::TextStartY() const {
    const int start = m_model == 3 ? 64 : 16;
    if (m_format != 0) return start;
    const Fixed& first = (m_model == 3 ? kHeaderR : kHeader)[0];
    // Model 1 gives 16 + 16 * 150 / 100 + 8 = 48, and model 3 gives 64 + 32 + 8 = 104; the free
    // format starts at 16 or 64 with no header.
    return start + kSmallDot * first.yPercent / 100 + 8;
}

int CTicketPreviewLayout::BottomLimit() const {
    const int length = m_lineCount * kDotsPerLength;
    if (m_format != 0) return length - 8;
    // For L = 24, a standard model 1 ticket allows baselines down to 192 - 72 = 120, and a
    // free-format ticket down to 184.
    return length - (m_model == 3 ? 96 : 72);
}

std::vector<int> CTicketPreviewLayout::HorizontalGuides(int height) const {
    std::vector<int> out;
    if (m_lineCount <= 0) return out;
    for (int p : m_guides)
        if (p > 0) out.push_back(p * (height / m_lineCount));
    return out;
}

int CTicketPreviewLayout::VerticalGuide(int width) const {
    // With the view width of 456 each unit is 456 / 57 = 8 pixels.
    return m_rollLength >= 1 ? m_rollLength * (width / kRollUnits) : -1;
}

std::string CTicketPreviewLayout::SpecialPattern(int code, int dot) const {
    // n counts specials from 1 at kFirstSpecial; codes outside the special range give an empty
    // pattern.
    const int n = code - cell_code::kFirstSpecial + 1;
    if (n < 1 || n > cell_code::kLastSpecial - cell_code::kFirstSpecial + 1) return {};
    return m_data.GetStringAt(dot == kSmallDot ? key::SpecialChar16 : key::SpecialChar24, n);
}

void CTicketPreviewLayout::ExpandVariable(const TYPE_IMAGE_CHAR& item,
                                          std::vector<TYPE_MENU_CHAR>& samples) const {
    // Codes with a context value pass it as number or text; any other code passes -1 and empty
    // text, leaving the sample to FormatVariableText.
    const int code = CCommon::HexToInt(item.Char);
    std::string text;
    int number = -1;
    switch (code) {
    case 0xF14A: number = m_prices[0]; break;
    // Without a price the inner tax is 0 instead of being computed from kNoPrice.
    case 0xF14B: number = m_prices[0] == kNoPrice ? 0 : m_variables.InnerTax(m_prices[0], m_menuNo); break;
    case 0xF14C: number = m_menuNo; break;
    case 0xF14D: text = m_menuName; break;
    case 0xF14E: number = m_couponCount; break;
    case 0xF150: number = m_printPrices[0]; break;
    default: break;
    }
    m_variables.FormatVariableText(code, item.Parameter, text, number, samples);
}

void CTicketPreviewLayout::AddItem(const TYPE_IMAGE_CHAR& item, int x, int baseline,
                                   std::vector<TYPE_MENU_CHAR>& samples,
                                   std::vector<PreviewGlyph>& out) const {
    PreviewGlyph g;
    g.x = x;
    g.dot = item.Dot;
    g.xPercent = item.XPercent;
    g.yPercent = item.YPercent;
    g.width = item.Dot * item.XPercent / 100;
    g.height = item.Dot * item.YPercent / 100;
    // The glyph's bottom sits on the baseline, so taller magnifications grow upward.
    g.top = baseline - g.height;
    g.reverse = item.Reverse == 1;
    int type = item.CharType;
    std::string ch = item.Char;
    if (type == 2) {
        // Only the run's head fills `samples`; inner cells read what the head left there, so a
        // run's cells must come in order through the same vector.
        if (item.ParameterIndex == 0) ExpandVariable(item, samples);
        if (item.ParameterIndex < 0 || static_cast<std::size_t>(item.ParameterIndex) >= samples.size())
            return; // the sample is shorter than the run
        const TYPE_MENU_CHAR& sample = samples[static_cast<std::size_t>(item.ParameterIndex)];
        // A sample of type 1 stays a special character, and every other type is drawn as text.
        type = sample.CharType == 1 ? 1 : 0;
        ch = sample.Char;
    }
    if (type == 1) {
        const int code = CCommon::HexToInt(ch);
        // A special code outside the known range produces no glyph.
        if (code < cell_code::kFirstSpecial || code > cell_code::kLastSpecial) return;
        g.kind = PreviewGlyph::Kind::Special;
        g.pattern = SpecialPattern(code, item.Dot);
    } else {
        g.kind = PreviewGlyph::Kind::Character;
        g.text = ch;
    }
    out.push_back(std::move(g));
}

void CTicketPreviewLayout::AddFixedVariable(const FixedVariable& v, int baseline,
                                            std::vector<PreviewGlyph>& out) const {
    // The variable is found in the catalogue, and its first parameter choice is the entry whose
    // value equals firstValue; choice stays -1 when none matches.
    const int index = CVariableCatalogue::FindVariableIndex(v.code);
    if (index < 0) return;
    int choice = -1;
    const int count = m_lists.GetVariableParamCount(index, 1);
    for (int i = 0; i < count && choice < 0; ++i) {
        int value = 0;
        std::string label;
        m_lists.GetVariableParamItem(index, 1, i, value, label);
        if (value == v.firstValue) choice = i;
    }
    int code = 0;
    std::string parameter;
    m_variables.EncodeVariableText(index, choice, -1, -1, code, parameter);
    // The first two characters of the encoded parameter give the run width in cells.
    const int width = CCommon::StringToInt(parameter.substr(0, 2));
    std::vector<TYPE_MENU_CHAR> samples;
    TYPE_IMAGE_CHAR item;
    item.CharType = 2;
    item.Char = CCommon::IntToHex(code, 1);
    item.Dot = v.dot;
    item.YPercent = v.yPercent;
    item.XPercent = 100;
    item.Parameter = parameter;
    int x = v.x;
    // Each run cell is one dot size to the right at 100 percent width, and cells ending past
    // kRight are left out; each fixed variable has its own samples vector.
    for (int k = 0; k < width; ++k) {
        item.ParameterIndex = k;
        if (x + item.Dot <= kRight) AddItem(item, x, baseline, samples, out);
        x += item.Dot;
    }
}

std::vector<PreviewGlyph> CTicketPreviewLayout::Layout() const {
    std::vector<PreviewGlyph> out;
    const int length = m_lineCount * kDotsPerLength;
    if (m_format == 0) {
        const std::span<const Fixed> header = m_model == 3 ? std::span<const Fixed>(kHeaderR)
                                                           : std::span<const Fixed>(kHeader);
        // The header baseline is 16 + 24 = 40, or 64 + 32 = 96 for model 3.
        const int baseline = (m_model == 3 ? 64 : 16) + kSmallDot * header.front().yPercent / 100;
        for (const Fixed& f : header)
            AddFixedVariable(f, baseline, out);
    }

    std::vector<TYPE_MENU_CHAR> samples;
    int y = TextStartY();
    // Index into m_items shared by all lines; each line consumes its items up to and including its
    // break.
    std::size_t next = 0;
    for (int height : m_lineHeights) {
        // Each line's height is added before its items are placed, so y is the line's baseline;
        // for model 1 in the standard format, a first line of height 24 has its baseline at 48 +
        // 24 = 72.
        y += height;
        // The first line whose baseline passes BottomLimit ends the text, and all later lines are
        // dropped.
        if (y > BottomLimit()) break;
        int x = kLeft;
        while (next < m_items.size()) {
            const TYPE_IMAGE_CHAR& item = m_items[next++];
            if (IsLineBreak(item.CharType, item.Char)) break;
            const int width = item.Dot * item.XPercent / 100;
            if (x + width <= kRight) AddItem(item, x, y, samples, out);
            x += width;
        }
    }

    // The footer is drawn only in the standard format and only for models 1 to 3; model 3 uses
    // footer B.
    if (m_format == 0 && m_model >= 1 && m_model <= 3) {
        const Footer& footer = m_model == 3 ? kFooterB : kFooterA;
        const int first = length - footer.firstBaseline;
        for (const Fixed& f : footer.first)
            AddFixedVariable(f, first, out);
        for (const Fixed& f : footer.second)
            AddFixedVariable(f, first + footer.lineGap, out);
    }
    return out;
}
