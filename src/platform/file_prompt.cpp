/*
 * Holds the installed file prompt in a hook slot whose fallback cancels every request, and splits
 * a pipe-joined CP932 filter into description and pattern pairs.
 */
#include "platform/file_prompt.h"

#include "platform/cp932.h"
#include "platform/hook_slot.h"

namespace {

class CCancelPrompt : public IFilePrompt {
public:
    bool OpenFile(const std::string&, const std::string&, const std::string&,
                  std::string&) override {
        return false;
    }
    bool SaveFile(const std::string&, const std::string&, const std::string&,
                  std::string&) override {
        return false;
    }
    bool BrowseFolder(const std::string&, std::string&) override { return false; }
};

CHookSlot<IFilePrompt, CCancelPrompt> g_prompt;

} // namespace

IFilePrompt* GetFilePrompt() { return g_prompt.Get(); }

IFilePrompt* SetFilePrompt(IFilePrompt* prompt) { return g_prompt.Set(prompt); }

std::vector<std::pair<std::string, std::string>> SplitFileFilter(const std::string& filterSj) {
    std::vector<std::string> fields;
    std::string field;
    for (std::size_t i = 0; i < filterSj.size();) {
        // Walking by character keeps a "|" that is the trail byte of a double-byte character
        // inside its field.
        const std::size_t len = cp932::CharLength(filterSj, i);
        if (len == 1 && filterSj[i] == '|') {
            fields.push_back(std::move(field));
            field.clear();
        } else {
            field.append(filterSj, i, len);
        }
        i += len;
    }
    // The last field is pushed even when empty, so "A|*.a||" gives the fields A, *.a, empty, empty
    // and one pair.
    fields.push_back(std::move(field));

    // A description left without a patterns field is dropped by the i + 1 bound.
    std::vector<std::pair<std::string, std::string>> pairs;
    // An empty description ends the list (the closing "||").
    for (std::size_t i = 0; i + 1 < fields.size() && !fields[i].empty(); i += 2)
        pairs.emplace_back(fields[i], fields[i + 1]);
    return pairs;
}
