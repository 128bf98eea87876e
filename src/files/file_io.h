#pragma once
// The codec of settings files and transfer images: a sequence of numbered,
// big-endian blocks framed by 32-bit marks, written from and read into the
// settings store. The blocks themselves live in the blocks_*.cpp files and are
// found through the registry of block_codec.h.
#include "model/char_record_view.h"
#include "model/menu_char.h"
#include "platform/archive.h"

#include <cstdint>
#include <string>
#include <vector>

class CDataConfig;
class CDataInit;
class CIniFileConfig;
class CListItemConfig;

// One data part to write: the row of the caller's check list and the part
// number (= block type). Part 0, the header, comes first.
struct TYPE_SETTING_MENU {
    std::uint8_t checkIndex = 0;
    int part = 0;
};

// One entry of the ID-card negative list; a fresh entry has no code and count -1.
struct TYPE_NEGA {
    std::string code; // ID code (CP932)
    int count = -1;   // reissue count
    bool operator==(const TYPE_NEGA&) const = default;
};

class CFileIO {
public:
    // Block framing.
    static constexpr std::int32_t kEndMark = -1;
    static constexpr std::int32_t kBlockClose = -2;
    static constexpr int kHeaderId = 0;
    static constexpr int kNegaRows = 5000;

    CFileIO(CDataConfig& data, CIniFileConfig& ini, CListItemConfig& lists, CDataInit& init);
    virtual ~CFileIO();
    CFileIO(const CFileIO&) = delete;
    CFileIO& operator=(const CFileIO&) = delete;

    // What the block writers and readers work on.
    CDataConfig& Data() { return m_data; }
    CIniFileConfig& Ini() { return m_ini; }
    CListItemConfig& Lists() { return m_lists; }
    CDataInit& Init() { return m_init; }
    const CDataConfig& Data() const { return m_data; }
    const CIniFileConfig& Ini() const { return m_ini; }
    const CListItemConfig& Lists() const { return m_lists; }

    // ---- Primitives: 0 on success, -1 on failure. Reading past the end of the
    // data throws CArchiveException, which no part of the codec catches. ----
    int WriteByte(CArchiveWriter& ar, int value);          // low 8 bits
    int WriteShort(CArchiveWriter& ar, int value);         // low 16 bits, high byte first
    int WriteLong(CArchiveWriter& ar, std::int64_t value); // low 32 bits, high byte first
    // The low 8 bits of `value`, `count` times.
    int WriteRepeated(CArchiveWriter& ar, int value, std::size_t count);
    int ReadByte(CArchiveReader& ar, std::uint8_t& out);
    int ReadByte(CArchiveReader& ar, std::int8_t& out);
    int ReadShort(CArchiveReader& ar, std::uint16_t& out);
    int ReadShort(CArchiveReader& ar, std::int16_t& out);
    int ReadLong(CArchiveReader& ar, std::uint32_t& out);
    int ReadLong(CArchiveReader& ar, std::int32_t& out);
    // Reads a block close; -1 unless it is -2.
    int ReadClose(CArchiveReader& ar);

    // ---- Header (block 0) ----
    int WriteHeader(CArchiveWriter& ar);
    // Called after the id 0 was read.
    int ReadHeader(CArchiveReader& ar);

    // ---- Whole files ----
    // Writes the header and blocks of `parts` and the end mark. 0 or -1.
    int WriteFile(CArchiveWriter& ar, const std::vector<TYPE_SETTING_MENU>& parts,
                  const std::vector<int>& menus, const std::vector<int>& accounts);
    // The same into `path`, through a temporary file renamed over it only when
    // complete. 0, or -1 with `error` (if given) set to the errno of the failure
    // (0 when the content could not be built).
    int SaveFile(const std::string& path, const std::vector<TYPE_SETTING_MENU>& parts,
                 const std::vector<int>& menus, const std::vector<int>& accounts,
                 int* error = nullptr);
    // The block or blocks of one data part: the codec of each block is called
    // once per occurrence, with the menu, account, limit group or
    // negative-list entry in BlockWriteArgs::item. A part whose block has no
    // codec fails; parts without blocks (51 alone, 53..100, above 101) write
    // nothing. 0 or -1.
    int WriteBlock(CArchiveWriter& ar, int checkIndex, int type, const std::vector<int>& menus,
                   const std::vector<int>& accounts);
    // 1 when the stream was taken into the store, 0 when it was refused. On
    // refusal, and when an exception leaves (it is rethrown), the store, the
    // INI object's 2-action and card payment, the changed flags, the
    // extended-accounts flag, the account lists and the corrected-screen list
    // are as before the call.
    int ReadFile(CArchiveReader& ar);
    // Reads payload and close of one block whose id was read. 0 or -1.
    int ReadBlock(CArchiveReader& ar, int id);

    // 1 or 2: the generation the listed parts of the current store need.
    int GetGeneration(const std::vector<TYPE_SETTING_MENU>& parts,
                      const std::vector<int>& menus) const;
    // 1 when a cell other than the last is a terminal-number variable that the
    // first generation cannot carry.
    static int NeedsSecondGeneration(const std::vector<TYPE_MENU_CHAR>& record);
    static int NeedsSecondGeneration(CCharRecordView record);

    // Machine model 0..4 of a file extension or model tag, case ignored.
    static int ModelFromExtension(const std::string& extension);
    // Makes that model current: INI model, OPTION section, ranges and lists.
    void SetModelFromExtension(const std::string& extension);

    // Rebuilds the negative list from `IdNega` / `IdCount` 1..5000.
    void CollectNegaList();
    std::vector<TYPE_NEGA>& NegaList() { return m_negaList; }
    const std::vector<TYPE_NEGA>& NegaList() const { return m_negaList; }
    int GetNegaIdLength() const { return m_negaIdLength; }
    void SetNegaIdLength(int length) { m_negaIdLength = length; }
    int GetNegaCount() const { return m_negaCount; }
    void SetNegaCount(int count) { m_negaCount = count; }

    // 1 when a file of that path exists, else 0.
    static int FileExists(const std::string& path);

    const std::string& GetFileName() const { return m_fileName; }
    void SetFileName(const std::string& name) { m_fileName = name; }
    int GetGenerationToWrite() const { return m_generationToWrite; }
    int GetGenerationRead() const { return m_generationRead; }

    // Screens whose data a reader had to correct; the caller empties it.
    std::vector<int>& CorrectedScreens() { return m_corrected; }
    const std::vector<int>& CorrectedScreens() const { return m_corrected; }
    // Appends `screen` to the corrected-screen list and sets its changed flag.
    void NoteCorrection(int screen);

    // ---- Text fields ----
    // A character record as `count` slots, with or without attribute words.
    int WriteText(CArchiveWriter& ar, const std::vector<TYPE_MENU_CHAR>& record, int count,
                  bool withAttributes);
    // The same straight from the store's lists.
    int WriteText(CArchiveWriter& ar, CCharRecordView record, int count, bool withAttributes);
    // `count` slots into `record`, which then holds exactly `count` cells. 0.
    int ReadText(CArchiveReader& ar, std::vector<TYPE_MENU_CHAR>& record, int count,
                 bool withAttributes);
    // A text of double-byte characters as `count` slots; it is mapped to full
    // width first so that no slot holds half a character.
    int WritePlainText(CArchiveWriter& ar, const std::string& text, int count);
    int ReadPlainText(CArchiveReader& ar, std::string& text, int count);

private:
    CDataConfig& m_data;
    CIniFileConfig& m_ini;
    CListItemConfig& m_lists;
    CDataInit& m_init;

    std::vector<int> m_corrected;
    std::vector<TYPE_NEGA> m_negaList;
    int m_negaIdLength = 0;
    int m_negaCount = 0;
    std::string m_fileName;
    int m_generationToWrite = -1;
    int m_generationRead = -1;
};
