#pragma once
// Where the ticket preview puts everything it paints, in printer dots (one
// pixel per dot): the text's characters at their sizes, special characters as
// dot patterns, variables as their sample texts, line pitches, and for the
// standard format the machine's own header and footer. The window only paints
// what this computes, so positions can be checked without pixels.
#include "model/menu_char.h"

#include <array>
#include <string>
#include <vector>

class CDataConfig;
class CListItemConfig;
class CVariableConfig;

// One preview item per cell of the text.
struct TYPE_IMAGE_CHAR {
    int CharType = 0;
    std::string Char;
    int Dot = 24;       // 16 for Font 0, else 24
    int YPercent = 100; // magnification entry * 50 + 100
    int XPercent = 100;
    int Reverse = 0;
    std::string Parameter;
    int ParameterIndex = 0;
    int BitmapID = 0;
    int ReturnPitch = 0;
};

// One character or special character as it is painted.
struct PreviewGlyph {
    enum class Kind { Character, Special };
    Kind kind = Kind::Character;
    int x = 0, top = 0;         // top left, pixels of the view
    int width = 0, height = 0;  // Dot * XPercent / 100, Dot * YPercent / 100
    int dot = 24;
    int xPercent = 100, yPercent = 100;
    bool reverse = false;
    std::string text;    // Character: one CP932 character
    std::string pattern; // Special: dot * dot "0"/"1", row by row (may be short)
};

class CTicketPreviewLayout {
public:
    static constexpr int kLeft = 5;         // x of a line's first item
    static constexpr int kRight = 437;      // no item may end to the right of this
    static constexpr int kMinLineHeight = 16;
    static constexpr int kDotsPerLength = 8; // pixels per unit of the ticket length
    static constexpr int kViewWidth = 456;   // 57 units of the roll guide
    static constexpr int kRollUnits = 57;
    static constexpr int kNoPrice = 99999;
    static constexpr int kGuideCount = 5;

    CTicketPreviewLayout(const CDataConfig& data, const CListItemConfig& lists,
                         const CVariableConfig& variables)
        : m_data(data), m_lists(lists), m_variables(variables) {}

    // Builds the items and the line heights of `cells` for machine `model`.
    // Returns false for an empty text (the items stay empty).
    bool SetTicketData(const std::vector<TYPE_MENU_CHAR>& cells, int model);
    // Reads `RollYTimesPerforations` of the roll index + 1 into the vertical guide.
    void LoadRollLength();
    // The ticket length of a fresh preview for `model`: 24, 30 or 38 (24 for others).
    static int DefaultLineCount(int model);
    // The scroll bar's maximum for ticket length `L`; -1 when it is hidden (L < 55).
    static int ScrollRange(int L);

    // What the view paints, in order: header, text, footer.
    std::vector<PreviewGlyph> Layout() const;
    // y of the first text line's top and the lowest baseline a text line may have.
    int TextStartY() const;
    int BottomLimit() const;
    // The guide lines for a view of `width` x `height` pixels: y of each
    // horizontal line, x of the vertical one (-1 for none).
    std::vector<int> HorizontalGuides(int height) const;
    int VerticalGuide(int width) const;

    const std::vector<TYPE_IMAGE_CHAR>& Items() const { return m_items; }
    const std::vector<int>& LineHeights() const { return m_lineHeights; }
    int Model() const { return m_model; }
    int ViewHeight() const { return m_lineCount * kDotsPerLength; }

    // ---- Context written by the hosts ----
    int m_lineCount = 24;  // L
    int m_format = 0;      // 0 standard (header and footer), other free
    std::array<int, kGuideCount> m_guides{};
    int m_rollIndex = 0;
    int m_rollLength = 0;  // the vertical guide value
    std::array<int, 4> m_prices{};
    std::array<int, 4> m_printPrices{};
    int m_menuNo = 0;
    std::string m_menuName; // CP932
    int m_couponCount = 0;

    // A variable of the machine's own header or footer: its code, the value
    // of its first parameter, x, dot size and height in percent.
    struct FixedVariable {
        int code, firstValue, x, dot, yPercent;
    };

private:
    // Sample cell `index` of the variable of `item`, or nullptr when it has none.
    const TYPE_MENU_CHAR* SampleCell(const TYPE_IMAGE_CHAR& item,
                                     std::vector<TYPE_MENU_CHAR>& samples) const;
    void ExpandVariable(const TYPE_IMAGE_CHAR& item, std::vector<TYPE_MENU_CHAR>& samples) const;
    void AddItem(const TYPE_IMAGE_CHAR& item, int x, int baseline,
                 std::vector<TYPE_MENU_CHAR>& samples, std::vector<PreviewGlyph>& out) const;
    void AddFixedVariable(const FixedVariable& v, int baseline, std::vector<PreviewGlyph>& out) const;
    std::string SpecialPattern(int code, int dot) const;

    const CDataConfig& m_data;
    const CListItemConfig& m_lists;
    const CVariableConfig& m_variables;
    std::vector<TYPE_IMAGE_CHAR> m_items;
    std::vector<int> m_lineHeights{kMinLineHeight};
    int m_model = 0;
};
