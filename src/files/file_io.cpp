/*
 * Converts the settings store into a stream of numbered blocks and back again. Writing runs
 * SaveFile → WriteFile → WriteBlock once per requested part. WriteBlock expands each part into one
 * or more block occurrences and hands each occurrence to the codec that FindBlockCodec returns.
 * Before any block is written, WriteFile fixes the generation the header will carry by calling
 * GetGeneration. Reading runs ReadFile → ReadBlock for each id until the end mark. ReadFile first
 * snapshots the store and the fields held in ReadState, and restores them if any block fails or
 * the stream does not start with the header.
 */
#include "files/file_io.h"

#include "files/block_codec.h"
#include "files/block_fields.h"
#include "model/common.h"
#include "model/data_config.h"
#include "model/data_init.h"
#include "model/ini_file_config.h"
#include "model/keys.h"
#include "model/list_item_config.h"
#include "platform/lcmap.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <new>

namespace {

// These are the only generations ReadHeader accepts, and GetGeneration likewise yields only 1 or
// 2.
constexpr int kHeaderGenerationMin = 1;
constexpr int kHeaderGenerationMax = 2;
// These are the inclusive item ranges WriteBlock iterates: block 30 covers items 1 to 300 and
// block 29 covers limit groups 1 to 72.
constexpr int kMenus = 300;
constexpr int kLimitGroups = 72;
constexpr int kAccountHeading = 1011; // the tree heading "口座登録" over the four day classes

// Everything a block reader may change besides the value map, so that a read
// that does not succeed leaves the tool exactly as it found it. The working
// calendar is not among it: the calendar block goes to the calendar's keys.
struct ReadState {
    int twoAction = 0;
    int cardUnit = 0;
    // The per-screen changed flags are copied whole, so flags set during a refused read (for
    // example by NoteCorrection) are undone.
    std::array<int, CDataConfig::kScreenFlags> changed{};
    bool accountExtended = false;
    SettingList accountItems;
    SettingList accountFunctionItems;
    // This is a copy of m_corrected, because NoteCorrection appends to it while blocks are read
    // and a refused file must not leave its screens listed.
    std::vector<int> corrected;
    int dayClass = 0;
};

} // namespace

// Only references are held, so the four objects must outlive this codec.
CFileIO::CFileIO(CDataConfig& data, CIniFileConfig& ini, CListItemConfig& lists, CDataInit& init)
    : m_data(data), m_ini(ini), m_lists(lists), m_init(init) {}

CFileIO::~CFileIO() = default;

// ---- Primitives ----

namespace {
// The archive grows in memory; the only way a write can fail is running out of it.
template <class Put> int Guarded(Put&& put) {
    try {
        put();
    } catch (const std::bad_alloc&) {
        return -1;
    }
    return 0;
}
} // namespace

int CFileIO::WriteByte(CArchiveWriter& ar, int value) {
    // Only the low 8 bits are kept, so 256 is written as 0 and -1 as 0xFF.
    return Guarded([&] { ar.PutByte(static_cast<std::uint8_t>(value & 0xFF)); });
}

int CFileIO::WriteShort(CArchiveWriter& ar, int value) {
    return Guarded([&] { ar.PutWord(static_cast<std::uint16_t>(value & 0xFFFF)); });
}

int CFileIO::WriteLong(CArchiveWriter& ar, std::int64_t value) {
    return Guarded([&] { ar.PutDword(static_cast<std::uint32_t>(value & 0xFFFFFFFF)); });
}

int CFileIO::WriteRepeated(CArchiveWriter& ar, int value, std::size_t count) {
    return Guarded([&] { ar.PutRepeated(static_cast<std::uint8_t>(value & 0xFF), count); });
}

// The readers always return 0, so running out of data reaches callers only as the archive's
// exception.
int CFileIO::ReadByte(CArchiveReader& ar, std::uint8_t& out) {
    out = ar.GetByte();
    return 0;
}

int CFileIO::ReadByte(CArchiveReader& ar, std::int8_t& out) {
    // The byte is reinterpreted rather than range-checked, so 0xFF reads as -1.
    out = static_cast<std::int8_t>(ar.GetByte());
    return 0;
}

int CFileIO::ReadShort(CArchiveReader& ar, std::uint16_t& out) {
    out = ar.GetWord();
    return 0;
}

int CFileIO::ReadShort(CArchiveReader& ar, std::int16_t& out) {
    out = static_cast<std::int16_t>(ar.GetWord());
    return 0;
}

int CFileIO::ReadLong(CArchiveReader& ar, std::uint32_t& out) {
    out = ar.GetDword();
    return 0;
}

int CFileIO::ReadLong(CArchiveReader& ar, std::int32_t& out) {
    out = static_cast<std::int32_t>(ar.GetDword());
    return 0;
}

int CFileIO::ReadClose(CArchiveReader& ar) {
    std::int32_t close = 0;
    // This check catches a block reader that consumed the wrong number of bytes, unless the
    // misplaced value happens to be -2.
    if (ReadLong(ar, close) != 0 || close != kBlockClose)
        return -1;
    return 0;
}

// ---- Header ----

int CFileIO::WriteHeader(CArchiveWriter& ar) {
    // The header layout is id 0, then the generation, two reserved zero longs and the close mark;
    // m_generationToWrite is still -1 unless WriteFile set it first.
    for (std::int64_t v : {std::int64_t{kHeaderId}, std::int64_t{m_generationToWrite},
                           std::int64_t{0}, std::int64_t{0}, std::int64_t{kBlockClose}})
        if (WriteLong(ar, v) != 0)
            return -1;
    return 0;
}

int CFileIO::ReadHeader(CArchiveReader& ar) {
    std::int32_t generation = 0;
    // ReadFile has already consumed the id, so the first long here is the generation; a value
    // outside 1..2 refuses the file before m_generationRead changes.
    ReadLong(ar, generation);
    if (generation < kHeaderGenerationMin || generation > kHeaderGenerationMax)
        return -1;
    m_generationRead = generation;
    std::int32_t reserved = 0;
    // Both reserved longs are skipped without checking their value.
    ReadLong(ar, reserved);
    ReadLong(ar, reserved);
    return ReadClose(ar);
}

// ---- Writing ----

int CFileIO::WriteFile(CArchiveWriter& ar, const std::vector<TYPE_SETTING_MENU>& parts,
                       const std::vector<int>& menus, const std::vector<int>& accounts) {
    // The generation is computed before any block is written, because the header part among parts
    // writes it.
    m_generationToWrite = GetGeneration(parts, menus);
    for (const TYPE_SETTING_MENU& p : parts)
        if (WriteBlock(ar, p.checkIndex, p.part, menus, accounts) != 0)
            return -1;
    // Parts are written in the caller's order, so the header comes first only when the caller
    // lists part 0 first.
    return WriteLong(ar, kEndMark) == 0 ? 0 : -1;
}

int CFileIO::SaveFile(const std::string& path, const std::vector<TYPE_SETTING_MENU>& parts,
                      const std::vector<int>& menus, const std::vector<int>& accounts, int* error) {
    if (error)
        *error = 0;
    // The whole file is built in memory first, so a failed build never touches the path and leaves
    // error at 0.
    CArchiveWriter ar;
    if (WriteFile(ar, parts, menus, accounts) != 0)
        return -1;
    const int e = ar.SaveToFile(path);
    if (error)
        *error = e;
    return e == 0 ? 0 : -1;
}

int CFileIO::WriteBlock(CArchiveWriter& ar, int checkIndex, int type, const std::vector<int>& menus,
                        const std::vector<int>& accounts) {
    // A single args object serves every occurrence: item and dayClass are set before the calls
    // that need them and keep their last value afterwards.
    BlockWriteArgs args;
    args.checkIndex = checkIndex;
    // One occurrence of block `id`. An id the tool knows but whose codec is
    // missing fails: a file must never silently lack a part the caller asked for.
    auto one = [&](int id) {
        const BlockCodec* codec = FindBlockCodec(id);
        if (!codec || !codec->write)
            return -1;
        return codec->write(*this, ar, args) == 0 ? 0 : -1;
    };
    // The occurrences of `id` for item = each of `items`.
    auto each = [&](int id, const std::vector<int>& items) {
        for (int item : items) {
            args.item = item;
            if (one(id) != 0)
                return -1;
        }
        return 0;
    };
    auto range = [&](int id, int first, int last) {
        for (int item = first; item <= last; ++item) {
            args.item = item;
            if (one(id) != 0)
                return -1;
        }
        return 0;
    };

    switch (type) {
    case 0:
        return WriteHeader(ar);
    case 7:
    case 8:
    case 9:
    case 10:
        // Blocks 7 to 10 repeat once per menu number, so an empty menus list writes nothing and
        // succeeds.
        return each(type, menus);
    case 11: {
        // The four day-class entries follow the account heading of the check list.
        int heading = -1;
        for (std::size_t i = 0; i < m_lists.m_settingMenuTree.size(); ++i)
            if (m_lists.m_settingMenuTree[i].partId == kAccountHeading) {
                heading = static_cast<int>(i);
                break;
            }
        // For example, a heading at tree row 20 with checkIndex 22 gives day class 2.
        const int dayClass = checkIndex - heading;
        // A day class the reader would refuse would make the whole file unreadable.
        if (heading < 0 || dayClass < 1 || dayClass > 4)
            return -1;
        args.dayClass = dayClass;
        return each(11, accounts);
    }
    case 29:
        return range(29, 1, kLimitGroups);
    case 30:
    case 31:
        // Asking for either 30 or 31 writes both: block 30 for items 1..300, then block 31 once
        // with item 0.
        if (range(30, 1, kMenus) != 0)
            return -1;
        args.item = 0;
        return one(31);
    case 45:
    case 46:
        // Parts 45 and 46 are always written as a pair, as are 50 and 51 below, and && stops at
        // the first failure.
        return one(45) == 0 && one(46) == 0 ? 0 : -1;
    case 48:
    case 49:
        // The list is rebuilt from the store, so blocks 48 and 49 see the current rows; with an
        // empty list, range(49, 0, -1) writes no occurrence.
        CollectNegaList();
        if (one(48) != 0)
            return -1;
        return range(49, 0, static_cast<int>(m_negaList.size()) - 1);
    case 50:
        return one(50) == 0 && one(51) == 0 ? 0 : -1;
    default:
        break;
    }
    // Every remaining id from 1 to 52 except 51, plus 101, is a single-occurrence block.
    if ((type >= 1 && type <= 52 && type != 51) || type == 101)
        return one(type);
    return 0; // 51 alone, 53 to 100 and anything else: nothing to write
}

// ---- Reading ----

int CFileIO::ReadFile(CArchiveReader& ar) {
    // The list is cleared so that its entries can come only from this stream's blocks, which the
    // copy after the loop relies on.
    m_negaList.clear();
    m_negaIdLength = 0;
    m_negaCount = 0;

    ReadState before;
    before.twoAction = m_ini.m_2Action;
    before.cardUnit = m_ini.m_cardUnit;
    before.changed = m_data.ChangedFlags();
    before.accountExtended = m_lists.IsAccountExtended();
    before.accountItems = m_lists.AccountItems;
    before.accountFunctionItems = m_lists.AccountFunctionItems;
    before.corrected = m_corrected;
    before.dayClass = m_data.m_dayClass;
    // The value map is snapshotted here; restore rolls it back, and ClearBackup discards the
    // snapshot on both the failure and the success path.
    m_data.SaveBackup();

    auto restore = [&] {
        m_data.RestoreBackup();
        m_data.ClearBackup();
        m_ini.m_2Action = before.twoAction;
        m_ini.m_cardUnit = before.cardUnit;
        m_data.SetChangedFlags(before.changed);
        m_lists.SetAccountExtended(before.accountExtended);
        m_lists.AccountItems = std::move(before.accountItems);
        m_lists.AccountFunctionItems = std::move(before.accountFunctionItems);
        m_corrected = std::move(before.corrected);
        m_data.m_dayClass = before.dayClass;
    };

    // The generation is reset so that a stream with no valid header leaves it at -1; restore does
    // not touch it.
    m_generationRead = -1;
    try {
        std::int32_t id = 0;
        ReadLong(ar, id);
        // The first id is remembered because the blocks are still read when it is not 0, and only
        // afterwards is the whole result refused.
        const std::int32_t first = id;
        bool failed = false;
        // A stream without the end mark leaves this loop only through the archive's exception,
        // which is caught below, rolled back and rethrown.
        while (id != kEndMark) {
            if (ReadBlock(ar, id) != 0) {
                failed = true;
                break;
            }
            ReadLong(ar, id);
        }
        // A refused file is reported as 0 after the rollback, not as -1.
        if (first != kHeaderId || failed) {
            restore();
            return 0;
        }
    } catch (...) {
        restore();
        throw;
    }

    // At most 5000 entries reach the store, as rows 1..n, and rows beyond the list's length keep
    // whatever they held before.
    const std::size_t n = std::min<std::size_t>(m_negaList.size(), kNegaRows);
    for (std::size_t i = 0; i < n; ++i) {
        const int row = static_cast<int>(i) + 1;
        m_data.SetStringAt(key::IdNega, row, m_negaList[i].code, 0);
        m_data.SetIntAt(key::IdCount, row, m_negaList[i].count, 0);
    }
    m_data.ClearBackup();
    return 1;
}

int CFileIO::ReadBlock(CArchiveReader& ar, int id) {
    if (id == kHeaderId)
        return ReadHeader(ar);
    // Every id WriteBlock can emit is accepted here, including 51 on its own; any other id refuses
    // the file.
    if (!((id >= 1 && id <= 52) || id == 101))
        return -1;
    const BlockCodec* codec = FindBlockCodec(id);
    if (!codec || !codec->read)
        return -1;
    return codec->read(*this, ar) == 0 ? 0 : -1;
}

// ---- Generation ----

int CFileIO::GetGeneration(const std::vector<TYPE_SETTING_MENU>& parts,
                           const std::vector<int>& menus) const {
    // Option 40 set to 1 forces generation 2 whatever the parts are.
    if (m_data.GetIntAt(key::Option, 40) == 1)
        return 2;
    // Only a cell that holds a character can need it, and most texts hold
    // none: their Char list is commas alone. Only the others are read whole.
    block_fields::KeyText menuKey;
    block_fields::KeyText charList;
    // charList has to stay a separate buffer from menuKey, because k may be a view into menuKey
    // while charList is rebuilt from it.
    auto recordNeeds = [&](std::string_view k) {
        charList.Start(k).Append(key::kRecordSuffixes[CCharRecordView::kChar]);
        const auto chars = m_data.Values().find(std::string_view(charList));
        if (chars == m_data.Values().end() ||
            chars->second.find_first_not_of(',') == std::string::npos)
            return false;
        return NeedsSecondGeneration(m_data.GetCharRecordView(k)) != 0;
    };
    // The first part needing generation 2 ends the scan, and parts not named in the switch never
    // raise the generation.
    for (const TYPE_SETTING_MENU& p : parts) {
        bool needs = false;
        switch (p.part) {
        case 3:
            needs = m_ini.m_termType == 2 && m_data.GetIntAt(key::Option, 16) == 1;
            break;
        case 8:
            for (int n : menus)
                if (recordNeeds(menuKey.Start(key::MenuChar).Append(n, 3))) {
                    needs = true;
                    break;
                }
            break;
        case 17:
            needs = recordNeeds(key::ReceiptUpChar) || recordNeeds(key::ReceiptLowChar);
            break;
        case 18:
            needs = recordNeeds(key::CouponChar);
            break;
        case 19:
            needs = recordNeeds(key::MultiUpChar) || recordNeeds(key::MultiLowChar);
            break;
        case 35:
            // A kitchen reprint count of exactly 255 is enough on its own to make part 35 need
            // generation 2.
            needs = m_data.GetInt(key::KitchenPrtRePrintCount) == 255;
            break;
        default:
            break;
        }
        if (needs)
            return 2;
    }
    return 1;
}

// ---- Models and extensions ----

int CFileIO::ModelFromExtension(const std::string& extension) {
    // Matching ignores case by uppercasing first: models 1..3 each accept their configured
    // extension or a fixed tag, "COM" gives 4, and anything else gives 0.
    const std::string upper = CCommon::MapString(extension, LCMAP_UPPERCASE);
    if (upper == key::Text(key::P_Ext1) || upper == "KX2P")
        return 1;
    if (upper == key::Text(key::P_Ext2) || upper == "KX2Q")
        return 2;
    if (upper == key::Text(key::P_Ext3) || upper == "KX2R")
        return 3;
    if (upper == "COM")
        return 4;
    return 0;
}

void CFileIO::SetModelFromExtension(const std::string& extension) {
    const int model = ModelFromExtension(extension);
    // The model is stored and written to the OPTION section before the ranges are rebuilt; every
    // model except 4, including 0, uses the regular ranges and list items with the INI's current
    // 2-action and card settings.
    m_ini.m_termType = model;
    m_ini.WriteOption();
    if (model == 4) {
        m_init.InitGatewayRanges();
    } else {
        m_init.InitRanges(model, m_ini.m_2Action, m_ini.m_cardUnit);
        m_init.InitListItems(model, m_ini.m_2Action, m_ini.m_cardUnit);
    }
}

// ---- Negative list, files, corrections ----

void CFileIO::CollectNegaList() {
    m_negaList.clear();
    // Most rows are empty: they are looked at in place, not copied.
    block_fields::KeyText row;
    // Rows are 1-based and empty codes are skipped, so list positions drift from row numbers:
    // filled rows 1 and 3 become entries 0 and 1, which a read would then store back as rows 1 and
    // 2.
    for (int i = 1; i <= kNegaRows; ++i) {
        const auto code = m_data.Values().find(std::string_view(row.Start(key::IdNega).Append(i)));
        if (code == m_data.Values().end() || code->second.empty())
            continue;
        TYPE_NEGA entry;
        entry.code = code->second;
        m_data.GetIntAt(key::IdCount, i, entry.count);
        m_negaList.push_back(std::move(entry));
    }
}

int CFileIO::FileExists(const std::string& path) {
    struct stat st {};
    // Any path stat can reach counts, directories included, and an empty path returns 0 without
    // calling stat.
    return (!path.empty() && ::stat(path.c_str(), &st) == 0) ? 1 : 0;
}

void CFileIO::NoteCorrection(int screen) {
    // Duplicates are not filtered, so a screen corrected twice appears twice.
    m_corrected.push_back(screen);
    m_data.SetScreenChanged(screen, 1);
}
