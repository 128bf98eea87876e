#pragma once
// The program's string resources: texts addressed by number (the About entry,
// the start-up failure, the help texts of the character variables).
#include <string>

class CStringTable {
public:
    // The text of resource `id` as CP932 into `out`; false (and `out` empty)
    // when there is no such resource.
    static bool Load(unsigned id, std::string& out);
    // The text of resource `id`, or an empty text.
    static const std::string& Text(unsigned id);
};
