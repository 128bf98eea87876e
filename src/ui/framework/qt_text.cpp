/*
 * Converts between CP932 and QString through UTF-8 with the cp932 helpers.
 */
#include "ui/framework/qt_text.h"

#include "platform/cp932.h"

#include <QList>

QString FromSj(const std::string& sj) { return QString::fromStdString(cp932::ToUtf8Lossy(sj)); }

bool ToSj(const QString& text, std::string& out) {
    out.clear();
    if (cp932::FromUtf8(text.toStdString(), out)) return true;
    // Convert character by character so one unconvertible character costs only itself.
    out.clear();
    // With one unconvertible character among three, out holds the other two and the result is
    // false.
    bool whole = true;
    for (const char32_t c : text.toUcs4()) {
        std::string piece;
        if (cp932::FromUtf8(QString::fromUcs4(&c, 1).toStdString(), piece))
            out += piece;
        else
            whole = false;
    }
    return whole;
}

std::string ToSj(const QString& text) {
    // The convertibility flag is dropped.
    std::string out;
    ToSj(text, out);
    return out;
}
