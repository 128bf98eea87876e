#pragma once
// The one pair of conversions between the core's CP932 text and QString.
// Nothing else in the user interface converts text.
#include <QString>

#include <string>

// CP932 to QString for display. Bytes that are not valid CP932 become U+FFFD;
// never an error.
QString FromSj(const std::string& sj);

// QString to CP932. Returns false when a character has no CP932 form; `out`
// then holds every other character, the unconvertible ones left out.
bool ToSj(const QString& text, std::string& out);

// ToSj for text known to be convertible (checked fields, template texts).
std::string ToSj(const QString& text);
