#pragma once
// A printer's device context as the printed lists use it: documents made of
// pages, one font and one pen selected at a time, texts placed by the top-left
// corner of their first character cell and straight lines, all in device
// pixels. The program draws on a QPrinter (CQtPrintDC); tests record.
#include <string>

// GetDeviceCaps indexes: pixels per inch across and down.
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;
// Page orientations of the printer settings.
inline constexpr int DMORIENT_PORTRAIT = 1;
inline constexpr int DMORIENT_LANDSCAPE = 2;
// Font weights.
inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;

// The printed lists' one typeface at a cell height in device pixels.
struct PrintFont {
    int height = 0;
    int weight = FW_NORMAL;
    bool operator==(const PrintFont&) const = default;
};

class IPrintDC {
public:
    virtual ~IPrintDC() = default;
    // LOGPIXELSX or LOGPIXELSY; 0 for anything else.
    virtual int GetDeviceCaps(int index) const = 0;
    // The orientation (DMORIENT_*) of the pages that follow.
    virtual void ResetOrientation(int orientation) = 0;
    // A print document named `docNameSj` (CP932). A result of 0 or less means
    // the printer could not be started; nothing of the document is printed.
    virtual int StartDoc(const std::string& docNameSj) = 0;
    virtual int StartPage() = 0;
    virtual int EndPage() = 0;
    virtual int EndDoc() = 0;
    // Each returns the one selected before.
    virtual PrintFont SelectFont(const PrintFont& font) = 0;
    virtual int SelectPen(int width) = 0;
    // `textSj` (CP932) with the top-left corner of its cells at (x, y).
    virtual void TextOut(int x, int y, const std::string& textSj) = 0;
    virtual void MoveTo(int x, int y) = 0;
    // A line in the selected pen from the current position, which moves to (x, y).
    virtual void LineTo(int x, int y) = 0;
};
