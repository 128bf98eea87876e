/*
 * Converts typed text to CP932 one character at a time, putting a full-width space in place of
 * each character CP932 cannot hold.
 */
#include "ui/framework/typed_text.h"

#include "ui/framework/qt_text.h"

#include <QList>

std::string TypedToSj(const QString& text) {
    static const std::string blank = "\x81\x40";
    std::string out;
    for (const char32_t c : text.toUcs4()) {
        std::string piece;
        out += ToSj(QString::fromUcs4(&c, 1), piece) ? piece : blank;
    }
    return out;
}
