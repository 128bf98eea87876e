#pragma once
// The object graph the factory defaults work on: INI settings (in memory only,
// the file is never touched), the store, the catalogue and the initialiser.
#include "model/data_config.h"
#include "model/data_init.h"
#include "model/ini_file_config.h"
#include "model/list_item_config.h"
#include "platform/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

struct CModelGraph {
    // Declared in construction order: the catalogue needs the store and the INI
    // object, the initialiser all three.
    CIniFileConfig ini;
    CDataConfig data;
    CListItemConfig lists{data, ini};
    CDataInit init{data, lists, ini};

    // The INI values the callers set before they initialise.
    void SetIni(int model, int twoAction = 0, int cardUnit = 0) {
        ini.m_termType = model;
        ini.m_2Action = twoAction;
        ini.m_cardUnit = cardUnit;
    }
    // As the application does after a change of model: INI first, then InitAll.
    void InitAll(int model, int twoAction = 0, int cardUnit = 0) {
        SetIni(model, twoAction, cardUnit);
        init.InitAll(model, twoAction, cardUnit);
    }

    bool Has(std::string_view key) const { return data.HasKey(key); }
    int Int(std::string_view key) const { return data.GetInt(key); }
    // The stored text as UTF-8 (invalid bytes as U+FFFD).
    std::string Utf8(std::string_view key) const { return cp932::ToUtf8Lossy(data.GetString(key)); }
    std::size_t KeyCount() const { return data.Values().size(); }
    // A copy of the value map, to compare before and after.
    StringMap Snapshot() const { return data.Values(); }
};

// `n` copies of `item` joined by commas, as a record's comma list holds them.
inline std::string CommaList(const std::string& item, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += (i ? "," : "") + item;
    return out;
}

// A gtest fixture over a fresh graph (INI model 0, nothing initialised).
class ModelFixture : public ::testing::Test {
  protected:
    CModelGraph m;
};
