#pragma once
// The program's version information, set at build time.
#include <string>

// "15, 0, 0, 1": four numbers joined by ", ".
std::string GetFileVersionText();
// The program's description (CP932).
std::string GetFileDescription();
// The copyright notice (CP932).
std::string GetLegalCopyright();
