// Reads whatever a user might pick as a menu-master file (S0, S1, S3 or an S0
// without its header) or an account file, on machine model 1 + (size % 3).
// The first byte chooses the reader. A refused file must change no key; a file
// taken may change only the keys of its own kind. A backup held around each
// read names in its journal every key the read touched, and undoes them.
#include "files/account_csv.h"
#include "files/menu_master_csv.h"
#include "model/keys.h"
#include "support/core/scripted_message_box.h"
#include "support/core/setting_parts.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace {

struct Machine : CSettingsFileGraph {
    StringMap pristine;
    explicit Machine(int model) : CSettingsFileGraph(model) { pristine = data.Values(); }

    bool Same(std::string_view k) const {
        const auto now = data.Values().find(k);
        const auto was = pristine.find(k);
        if ((now == data.Values().end()) != (was == pristine.end())) return false;
        return now == data.Values().end() || now->second == was->second;
    }
};

bool StartsWithAny(std::string_view k, std::initializer_list<std::string_view> prefixes) {
    for (std::string_view p : prefixes)
        if (k.substr(0, p.size()) == p) return true;
    return false;
}

// The keys a menu-master file of `kind` may change.
bool OwnMenuMasterKey(std::string_view kind, std::string_view k) {
    if (kind == "S1") return StartsWithAny(k, {key::NameMenuGroup});
    if (kind == "S3") return StartsWithAny(k, {key::SalesTimeZone});
    // S0, with or without its header: the menus' own keys.
    return StartsWithAny(k, {key::MenuName, key::MenuGroup, key::MenuSalesPrice,
                             key::MenuCustmCount, key::MenuPadCount, key::MenuSetMenu,
                             key::MenuKdColor, key::MenuHostMenuNo, key::MenuTaxKind});
}

// The kind field of the first line, as the reader takes it: the third field,
// when neither of the first two is empty.
std::string KindOf(std::string_view text) {
    std::string_view line = text.substr(0, text.find('\n'));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view fields[3];
    for (int f = 0; f < 3; ++f) {
        const std::size_t comma = line.find(',');
        fields[f] = line.substr(0, comma);
        if (fields[f].empty()) return {};
        if (comma == std::string_view::npos) {
            if (f < 2) return {};
            break;
        }
        line.remove_prefix(comma + 1);
    }
    return std::string(fields[2]);
}

void Fail(const char* what, int model) {
    std::fprintf(stderr, "csv_fuzz: %s on model %d\n", what, model);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static CScriptedMessageBoxScope boxes;
    static std::unique_ptr<Machine> machines[3];
    const int model = 1 + static_cast<int>(size % 3);
    auto& m = machines[model - 1];
    if (!m) m = std::make_unique<Machine>(model);
    if (size == 0) return 0;

    const bool accounts = (bytes[0] & 1) != 0;
    const std::string text(reinterpret_cast<const char*>(bytes) + 1, size - 1);
    const std::string kind = KindOf(text);

    m->data.SaveBackup();
    bool taken = false;
    if (accounts) {
        CAccountCsv csv;
        std::string error;
        taken = csv.Parse(text, CAccountCsv::AcceptedCount(model), error) == 0;
        if (taken) {
            const int dayClass = 1 + (bytes[0] >> 1) % 4;
            csv.Store(m->data, dayClass, m->lists.GetAccountCount(model));
        } else if (error.empty()) {
            Fail("account file refused without a message", model);
        }
    } else {
        CMenuMasterCsv csv(m->data, m->lists);
        taken = csv.ReadBytes(text, m->ini.m_cardUnit) == 1;
    }
    boxes.Clear();

    for (std::string_view k : m->data.JournalKeys()) {
        if (m->Same(k)) continue;
        if (!taken) Fail("a refused file changed the store", model);
        const bool own = accounts ? StartsWithAny(k, {key::AccountTimeZone, key::AccountMenu})
                                  : OwnMenuMasterKey(kind, k);
        if (!own) Fail("a file changed keys not its own", model);
    }
    m->data.RestoreBackup();
    m->data.ClearBackup();
    if (m->data.BackupDepth() != 0) Fail("a backup was left behind", model);
    return 0;
}
