#pragma once
// The 12 x 12 pictures that show the special characters and the pieces of
// character variables in the ticket-text editor, by bitmap number: 139..158
// the special characters 1..20 (a framed number), the others one character of
// a variable's name on a tinted ground (198, the filler, without a character).
// Drawn once by the program and kept.
#include <QImage>

inline constexpr int kTicketGlyphSize = 12;

// The picture of `bitmapId`; a null image for a number that has none.
const QImage& TicketGlyph(int bitmapId);
