#pragma once
// Round trips of settings files between two model graphs: write the parts of
// one, read the image into the other, and compare the value maps key by key.
#include "files/file_io.h"
#include "model/data_config.h"
#include "support/core/model_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Writes `parts` of `from` and reads the image into `into`: the result of
// ReadFile, or -1 when the write failed. `corrected`, if given, receives the
// reader's corrected-screen list.
inline int CopyThroughFile(CModelGraph& from, CModelGraph& into, const std::vector<TYPE_SETTING_MENU>& parts,
                           const std::vector<int>& menus = {}, const std::vector<int>& accounts = {},
                           std::vector<int>* corrected = nullptr) {
    CFileIO writer(from.data, from.ini, from.lists, from.init);
    CArchiveWriter ar;
    if (writer.WriteFile(ar, parts, menus, accounts) != 0)
        return -1;
    CFileIO reader(into.data, into.ini, into.lists, into.init);
    CArchiveReader in(ar.Data());
    const int rc = reader.ReadFile(in);
    if (corrected)
        *corrected = reader.CorrectedScreens();
    return rc;
}

// Every key of `want` with its value in `got`, and nothing more; names the
// first keys that differ.
inline void ExpectSameValues(const StringMap& want, const StringMap& got, int shownAtMost = 20) {
    EXPECT_EQ(got.size(), want.size());
    int differing = 0;
    for (const auto& [k, v] : want) {
        const auto it = got.find(k);
        const std::string value = it == got.end() ? "<missing>" : it->second;
        if (value != v && ++differing <= shownAtMost)
            ADD_FAILURE() << k << ": wrote [" << v.substr(0, 120) << "] read [" << value.substr(0, 120) << "]";
    }
    EXPECT_EQ(differing, 0) << "values that differ";
}
