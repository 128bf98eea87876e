// Reads whatever a file or a machine might hold as a settings file, on machine
// model 1 + (size % 3). A read that is refused or ends in the archive
// exception must leave the tool exactly as it was; a read that is taken is
// undone so that every input starts from the factory defaults. The harness
// holds a backup of its own around each read: its journal names every key the
// read touched, so only those are compared and undone.
#include "platform/archive.h"
#include "support/core/setting_parts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace {

// Everything besides the value map that a read may change.
struct ToolState {
    int twoAction = 0;
    int cardUnit = 0;
    std::array<int, CDataConfig::kScreenFlags> changed{};
    bool extended = false;
    SettingList accountItems;
    SettingList accountFunctionItems;
    std::vector<int> corrected;
};

struct Machine : CSettingsFileGraph {
    ToolState pristine;
    StringMap pristineValues;

    explicit Machine(int model) : CSettingsFileGraph(model) {
        pristine = Capture();
        pristineValues = data.Values();
    }

    // The keys the journal names hold their factory values (or are still absent).
    bool Unchanged() const {
        for (std::string_view k : data.JournalKeys()) {
            const auto now = data.Values().find(k);
            const auto was = pristineValues.find(k);
            if ((now == data.Values().end()) != (was == pristineValues.end())) return false;
            if (now != data.Values().end() && now->second != was->second) return false;
        }
        return SameAsPristine();
    }

    // Compared where it lies rather than copied first: refused reads are most inputs.
    bool SameAsPristine() const {
        if (ini.m_2Action != pristine.twoAction || ini.m_cardUnit != pristine.cardUnit) return false;
        return data.ChangedFlags() == pristine.changed && lists.IsAccountExtended() == pristine.extended && lists.AccountItems == pristine.accountItems &&
               lists.AccountFunctionItems == pristine.accountFunctionItems &&
               io.CorrectedScreens() == pristine.corrected;
    }

    ToolState Capture() const {
        ToolState s;
        s.twoAction = ini.m_2Action;
        s.cardUnit = ini.m_cardUnit;
        s.changed = data.ChangedFlags();
        s.extended = lists.IsAccountExtended();
        s.accountItems = lists.AccountItems;
        s.accountFunctionItems = lists.AccountFunctionItems;
        s.corrected = io.CorrectedScreens();
        return s;
    }

    // Back to the factory state after a read that was taken.
    void Reset() {
        ini.m_2Action = pristine.twoAction;
        ini.m_cardUnit = pristine.cardUnit;
        data.SetChangedFlags(pristine.changed);
        lists.SetAccountExtended(pristine.extended);
        lists.AccountItems = pristine.accountItems;
        lists.AccountFunctionItems = pristine.accountFunctionItems;
        io.CorrectedScreens() = pristine.corrected;
    }
};

void Fail(const char* what, int model) {
    std::fprintf(stderr, "settings_file_fuzz: %s on model %d\n", what, model);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::array<std::unique_ptr<Machine>, 3> machines{std::make_unique<Machine>(1),
                                                           std::make_unique<Machine>(2),
                                                           std::make_unique<Machine>(3)};
    const int model = 1 + static_cast<int>(size % 3);
    Machine& m = *machines[static_cast<std::size_t>(model - 1)];
    CArchiveReader ar(std::vector<std::uint8_t>(data, data + size));
    m.data.SaveBackup();
    int result = 0;
    try {
        result = m.io.ReadFile(ar);
    } catch (const CArchiveException&) {
        result = 0;
    }
    if (m.data.BackupDepth() != 1)
        Fail("backup left behind", model);
    if (result == 1)
        m.Reset();
    else if (result != 0)
        Fail("result other than 0 or 1", model);
    else if (!m.Unchanged())
        Fail("refused read changed the tool", model);
    m.data.RestoreBackup();
    m.data.ClearBackup();
    return 0;
}
