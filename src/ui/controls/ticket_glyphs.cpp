/*
 * Draws the pictures of the ticket-text editor on demand and keeps each one for the life of the
 * process. TicketGlyph looks a number up in its cache and otherwise asks MakeGlyph, which gives
 * the special range a framed number and looks every other number up in kPieces; a number found in
 * neither becomes a null image. The digits of a framed number are set dot by dot from a
 * three-by-five font, so they stay readable at 12 pixels. Piece characters are drawn as text on
 * the tinted ground.
 */
#include "ui/controls/ticket_glyphs.h"

#include "ui/framework/font_map.h"

#include <QPainter>

#include <array>
#include <map>

namespace {

constexpr int kFirstSpecial = 139; // special character 1
constexpr int kLastSpecial = 158;  // special character 20
constexpr int kFiller = 198;

// The character each variable piece shows (UTF-8); nullptr for a blank piece.
struct PieceGlyph {
    int id;
    const char* text;
};

// Ids need not be contiguous; MakeGlyph scans the table in order and takes the first entry whose
// id matches. An entry with nullptr text still yields a tinted square, not a null image.
constexpr PieceGlyph kPieces[] = {
    {159, "２"}, {160, "ア"}, {161, nullptr}, {162, "番"}, {163, "日"}, {164, "個"},
    {165, "号"}, {166, "発"}, {167, "費"}, {168, "時"}, {169, "印"}, {170, "字"},
    {171, "人"}, {172, "住"}, {173, "加"}, {174, "開"}, {175, "機"}, {176, "連"},
    {177, "口"}, {178, "枚"}, {179, "メ"}, {180, "名"}, {181, "メ"}, {182, "ニ"},
    {183, "刻"}, {184, "月"}, {185, "番"}, {186, "価"}, {187, nullptr}, {188, "了"},
    {189, "算"}, {190, "始"}, {191, "１"}, {192, "所"}, {193, "消"}, {194, "終"},
    {195, "店"}, {196, "年"}, {197, "曜"}, {kFiller, nullptr}, {199, "税"}, {200, "格"},
    {201, "座"}, {204, "セ"}, {247, "取"},
};

// Digits of three by five dots, rows from the top, bit 2 the left dot.
constexpr std::array<std::array<unsigned char, 5>, 10> kDigits = {{
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 2, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
}};

const QColor kInk(0, 0, 0);
const QColor kPaper(255, 255, 255);
const QColor kVariableGround(204, 228, 255);

// Every glyph starts from this: a 12 x 12 RGB32 image filled with the ground colour, paper for
// special characters and tint for pieces.
QImage Blank(const QColor& ground) {
    QImage image(kTicketGlyphSize, kTicketGlyphSize, QImage::Format_RGB32);
    image.fill(ground);
    return image;
}

// Bit (4 >> x) tests column x, so a row value of 5 (binary 101) sets the left and right dots and
// leaves the middle one blank. `digit` must be 0-9, because it indexes kDigits.
void PutDigit(QImage& image, int digit, int left, int top) {
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 3; ++x)
            if (kDigits[static_cast<std::size_t>(digit)][static_cast<std::size_t>(y)] & (4 >> x))
                image.setPixelColor(left + x, top + y, kInk);
}

// A frame with the number of the special character inside.
QImage SpecialGlyph(int number) {
    QImage image = Blank(kPaper);
    // Each pass sets one dot on each of the four edges, so twelve passes draw a one-pixel frame.
    for (int i = 0; i < kTicketGlyphSize; ++i) {
        image.setPixelColor(i, 0, kInk);
        image.setPixelColor(i, kTicketGlyphSize - 1, kInk);
        image.setPixelColor(0, i, kInk);
        image.setPixelColor(kTicketGlyphSize - 1, i, kInk);
    }
    // A single digit, three dots wide, starts at column 4 and so fills columns 4-6. Two digits
    // start at columns 2 and 6. For example, bitmap 150 gives number 12: a 1 in columns 2-4 and a
    // 2 in columns 6-8.
    if (number < 10) {
        PutDigit(image, number, 4, 3);
    } else {
        PutDigit(image, number / 10, 2, 3);
        PutDigit(image, number % 10, 6, 3);
    }
    return image;
}

QImage PieceImage(const char* text) {
    QImage image = Blank(kVariableGround);
    if (!text) return image;
    QPainter painter(&image);
    painter.setFont(PixelFont(QStringLiteral("ＭＳ ゴシック"), 11));
    painter.setPen(kInk);
    painter.drawText(QRect(0, 0, kTicketGlyphSize, kTicketGlyphSize), Qt::AlignCenter,
                     QString::fromUtf8(text));
    return image;
}

QImage MakeGlyph(int id) {
    // The special range is checked before kPieces, so an id from 139 to 158 always gives a framed
    // number. The number counts from 1: for example, id 139 gives 1.
    if (id >= kFirstSpecial && id <= kLastSpecial) return SpecialGlyph(id - kFirstSpecial + 1);
    for (const PieceGlyph& piece : kPieces)
        if (piece.id == id) return PieceImage(piece.text);
    return {};
}

} // namespace

const QImage& TicketGlyph(int bitmapId) {
    // Unknown ids are cached too, as null images. std::map never moves its entries on insert, so
    // the returned reference stays valid.
    static std::map<int, QImage> cache;
    auto it = cache.find(bitmapId);
    if (it == cache.end()) it = cache.emplace(bitmapId, MakeGlyph(bitmapId)).first;
    return it->second;
}
