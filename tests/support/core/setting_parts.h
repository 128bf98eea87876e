#pragma once
// Whole settings files outside the tests' fixtures: a codec over the factory
// defaults of a model, and part lists as the save dialog builds them from the
// catalogue's check list. Free of the test framework, so tools use it too.
#include "files/block_codec.h"
#include "files/file_io.h"
#include "model/data_config.h"
#include "model/data_init.h"
#include "model/ini_file_config.h"
#include "model/list_item_config.h"

#include <cstdint>
#include <vector>

// The check-list row of the first line carrying `part`, or -1.
inline int SettingPartRow(const CListItemConfig& lists, int part) {
    for (std::size_t i = 0; i < lists.m_settingMenuTree.size(); ++i)
        if (lists.m_settingMenuTree[i].partId == part)
            return static_cast<int>(i);
    return -1;
}

// The header, then every line of the check list whose part lies in
// first..last and has a block writer, in check-list order (the four day
// classes of part 11 each with their own row).
inline std::vector<TYPE_SETTING_MENU> SettingPartsWithBlocks(const CListItemConfig& lists,
                                                             int first = 1, int last = 101) {
    std::vector<TYPE_SETTING_MENU> parts{{0, 0}};
    for (std::size_t i = 0; i < lists.m_settingMenuTree.size(); ++i) {
        const int part = lists.m_settingMenuTree[i].partId;
        const BlockCodec* codec = FindBlockCodec(part);
        if (part >= first && part <= last && codec && codec->write)
            parts.push_back({static_cast<std::uint8_t>(i), part});
    }
    return parts;
}

// The object graph of the application with the factory defaults of `model`
// (2-action and card payment none); the INI file is never touched.
struct CSettingsFileGraph {
    CIniFileConfig ini;
    CDataConfig data;
    CListItemConfig lists{data, ini};
    CDataInit init{data, lists, ini};
    CFileIO io{data, ini, lists, init};

    explicit CSettingsFileGraph(int model) {
        ini.m_termType = model;
        init.InitAll(model, 0, 0);
    }
};
