// Settings blocks 7 to 10: name and prices, ticket text, ticket form and the
// menu options, one block of each per menu. The store keeps choice-list
// positions; the blocks carry the values of the list entries.
#include "files/block_codec.h"
#include "files/block_fields.h"
#include "files/file_io.h"
#include "model/data_config.h"
#include "model/keys.h"
#include "model/list_item_config.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kNameBlock = 7;
constexpr int kTextBlock = 8;
constexpr int kFormBlock = 9;
constexpr int kOptionBlock = 10;

constexpr int kFirstMenu = 1;
constexpr int kLastMenu = 300;

constexpr int kNameSlots = 27;
constexpr int kTextSlots = 500;

constexpr int kPaymentMethods = 3;
constexpr int kPriceBands = 4;
// The file has no code for "未設定"; it travels as 0xFF.
constexpr int kPaymentNotSet = 0;
constexpr int kPaymentNotSetCode = 0xFF;

constexpr int kPerforations = 5;
constexpr int kBitmaps = 2;
constexpr int kFormatBit = 0x01;
constexpr int kRollPaperBit = 0x02;
constexpr int kFormReserved = 3;

constexpr int kSetMenus = 5;
// A set menu that is not set travels as -1.
constexpr int kNoSetMenu = -1;

// A menu number outside 1 to 300 has no keys, and its block would make the
// whole file unreadable: the writers refuse such a menu rather than write it.
bool IsMenu(int n) {
    return n >= kFirstMenu && n <= kLastMenu;
}

using block_fields::ListValue;

// Writes one menu's block field by field, id and menu number first; after the
// first failed write nothing more is written and Close() fails.
class BlockOut : public block_fields::FieldWriter {
  public:
    BlockOut(CFileIO& io, CArchiveWriter& ar, int id, int menu) : FieldWriter(io, ar) {
        m_menu.Start({}).Append(menu, 3);
        Long(id);
        Long(menu);
    }
    void Text(const char* k, int slots, bool withAttributes) {
        if (!m_ok)
            return;
        m_ok = m_io.WriteText(m_ar, m_io.Data().GetCharRecordView(MenuKey(k)), slots,
                              withAttributes) == 0;
    }
    // The menu's value of `k` (-1 when missing), plain or with a sub-index.
    int Value(const char* k) { return m_io.Data().GetInt(MenuKey(k)); }
    int Value(const char* k, int index) { return m_io.Data().GetInt(MenuKey(k).Append(index)); }

  private:
    // `k` of this menu, as key::MenuKey composes it.
    block_fields::KeyText& MenuKey(const char* k) { return m_key.Start(k).Append(m_menu); }

    block_fields::KeyText m_menu; // "%03d", composed once
    block_fields::KeyText m_key;
};

// Reads the fields of one menu's block, whose id has been read, in their
// signed or unsigned form and stores them into the menu's keys, existing keys
// only: a key that the model's defaults did not create is skipped. A menu
// number outside 1 to 300 or a failed read stops the block: nothing more is
// read or stored, the values read are 0 and Close() fails.
class BlockIn : public block_fields::FieldReader {
  public:
    BlockIn(CFileIO& io, CArchiveReader& ar) : FieldReader(io, ar) {
        const int menu = SignedLong();
        m_ok = m_ok && IsMenu(menu);
        m_menu = m_ok ? menu : 0;
    }
    int Menu() const { return m_menu; }
    // The text, in a buffer that every block reuses; empty after a failure.
    std::vector<TYPE_MENU_CHAR>& Text(int slots, bool withAttributes) {
        thread_local std::vector<TYPE_MENU_CHAR> record;
        if (m_ok)
            m_io.ReadText(m_ar, record, slots, withAttributes);
        else
            record.clear();
        return record;
    }

    void Store(const char* k, int v) {
        if (m_ok)
            m_io.Data().SetInt(Key(k), v, 0);
    }
    void Store(const char* k, int index, int v) {
        if (m_ok)
            m_io.Data().SetIntAt(Key(k), index, v, 0);
    }
    // True when the record was stored.
    bool StoreText(const char* k, const std::vector<TYPE_MENU_CHAR>& record) {
        return m_ok && m_io.Data().SetCharRecord(Key(k), record, 0) == 0;
    }

  private:
    // The menu's key as key::MenuKey composes it ("%03d"), in a buffer every
    // block reuses: a file holds 300 menus of some 60 keys each.
    std::string_view Key(const char* k) const {
        thread_local block_fields::KeyText key;
        return key.Start(k).Append(m_menu, 3);
    }

    int m_menu = 0;
};

// ---- Block 7, "名称／価格" ----

int WriteName(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs& args) {
    if (!IsMenu(args.item))
        return -1;
    const CListItemConfig& lists = io.Lists();
    BlockOut out(io, ar, kNameBlock, args.item);
    out.Text(key::MenuName, kNameSlots, false);
    out.Byte(ListValue(lists.MenuGroupItems, out.Value(key::MenuGroup)));
    out.Byte(out.Value(key::MenuCustmCount));
    out.Byte(out.Value(key::MenuPadCount));
    out.Byte(0);
    for (int k = 1; k <= kPaymentMethods; ++k) {
        const int code = ListValue(lists.PaymentMethodItems, out.Value(key::MenuSalesType, k));
        out.Byte(code == kPaymentNotSet ? kPaymentNotSetCode : code);
    }
    out.Byte(out.Value(key::MenuKdColor));
    out.Byte(out.Value(key::MenuTaxKind));
    out.Byte(0);
    for (int k = 1; k <= kPriceBands; ++k)
        out.Long(out.Value(key::MenuSalesPrice, k));
    for (int k = 1; k <= kPriceBands; ++k)
        out.Long(out.Value(key::MenuPrintPrice, k));
    out.Long(out.Value(key::MenuHostMenuNo));
    return out.Close();
}

int ReadName(CFileIO& io, CArchiveReader& ar) {
    const CListItemConfig& lists = io.Lists();
    BlockIn in(io, ar);
    in.StoreText(key::MenuName, in.Text(kNameSlots, false));
    in.Store(key::MenuGroup, lists.FindMenuGroupIndex(in.SignedByte()));
    in.Store(key::MenuCustmCount, in.SignedByte());
    in.Store(key::MenuPadCount, in.SignedByte());
    in.UnsignedByte(); // reserved
    for (int k = 1; k <= kPaymentMethods; ++k) {
        const int code = in.UnsignedByte();
        in.Store(key::MenuSalesType, k,
                 lists.FindPaymentMethodIndex(code == kPaymentNotSetCode ? kPaymentNotSet : code));
    }
    in.Store(key::MenuKdColor, in.SignedByte());
    in.Store(key::MenuTaxKind, in.SignedByte());
    in.UnsignedByte(); // reserved
    for (const char* k : {key::MenuSalesPrice, key::MenuPrintPrice})
        for (int band = 1; band <= kPriceBands; ++band)
            in.Store(k, band, in.SignedLong());
    in.Store(key::MenuHostMenuNo, in.SignedLong());
    return in.Close();
}

// ---- Block 8, "券面入力" ----

int WriteTicketText(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs& args) {
    if (!IsMenu(args.item))
        return -1;
    BlockOut out(io, ar, kTextBlock, args.item);
    out.Text(key::MenuChar, kTextSlots, true);
    return out.Close();
}

int ReadTicketText(CFileIO& io, CArchiveReader& ar) {
    BlockIn in(io, ar);
    std::vector<TYPE_MENU_CHAR>& text = in.Text(kTextSlots, true);
    // A file may hold lines longer than the ticket editor allows.
    CDataConfig::SplitCharRecordLines(text);
    const bool stored = in.StoreText(key::MenuChar, text);
    if (stored)
        io.Data().UpdateMenuCharCount(in.Menu(), text);
    else if (in.Ok())
        io.Data().UpdateMenuCharCount(in.Menu());
    return in.Close();
}

// ---- Block 9, "券面様式" ----

int WriteTicketForm(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs& args) {
    if (!IsMenu(args.item))
        return -1;
    const SettingList& sizes = io.Lists().TicketSizeItems;
    BlockOut out(io, ar, kFormBlock, args.item);
    // A size that is not set, or not in the model's list, travels as the
    // model's first width, which reads back as that first position.
    int size = out.Value(key::MenuTicketSize);
    if (size < 0 || size >= static_cast<int>(sizes.size()))
        size = 0;
    out.Byte(ListValue(sizes, size));
    for (int k = 1; k <= kPerforations; ++k)
        out.Byte(out.Value(key::MenuPerforations, k));
    for (const char* k : {key::MenuBitMap, key::MenuBitMapYTimes, key::MenuBitMapXTimes})
        for (int b = 1; b <= kBitmaps; ++b)
            out.Byte(out.Value(k, b));
    out.Byte((out.Value(key::MenuTicketFormat) == 1 ? kFormatBit : 0) |
             (out.Value(key::MenuRollPaper) == 1 ? kRollPaperBit : 0));
    for (int i = 0; i < kFormReserved; ++i)
        out.Byte(0);
    return out.Close();
}

int ReadTicketForm(CFileIO& io, CArchiveReader& ar) {
    BlockIn in(io, ar);
    in.Store(key::MenuTicketSize, io.Lists().FindTicketSizeIndex(in.SignedByte()));
    for (int k = 1; k <= kPerforations; ++k)
        in.Store(key::MenuPerforations, k, in.UnsignedByte());
    for (int b = 1; b <= kBitmaps; ++b)
        in.Store(key::MenuBitMap, b, in.SignedByte());
    for (const char* k : {key::MenuBitMapYTimes, key::MenuBitMapXTimes})
        for (int b = 1; b <= kBitmaps; ++b)
            in.Store(k, b, in.UnsignedByte());
    const int flags = in.UnsignedByte();
    in.Store(key::MenuTicketFormat, (flags & kFormatBit) ? 1 : 0);
    in.Store(key::MenuRollPaper, (flags & kRollPaperBit) ? 1 : 0);
    for (int i = 0; i < kFormReserved; ++i)
        in.UnsignedByte();
    return in.Close();
}

// ---- Block 10, "オプション" (menu options) ----

int WriteMenuOptions(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs& args) {
    if (!IsMenu(args.item))
        return -1;
    BlockOut out(io, ar, kOptionBlock, args.item);
    for (int k = 1; k <= kSetMenus; ++k) {
        const int child = out.Value(key::MenuSetMenu, k);
        out.Short(child == 0 ? kNoSetMenu : child);
    }
    out.Byte(ListValue(io.Lists().KitchenPrinterItems, out.Value(key::MenuKitchenPrinter)));
    out.Byte(out.Value(key::MenuKitchenPrinterLst));
    return out.Close();
}

int ReadMenuOptions(CFileIO& io, CArchiveReader& ar) {
    BlockIn in(io, ar);
    for (int k = 1; k <= kSetMenus; ++k) {
        const int child = in.SignedShort();
        in.Store(key::MenuSetMenu, k, child == kNoSetMenu ? 0 : child);
    }
    const int printer = io.Lists().FindKitchenPrinterIndex(in.SignedByte());
    in.Store(key::MenuKitchenPrinter, printer);
    int mask = in.SignedByte();
    // A file that names a kitchen printer but no mask prints on that printer.
    if (mask == 0 && printer >= 1)
        mask = 1 << (printer - 1);
    in.Store(key::MenuKitchenPrinterLst, mask);
    return in.Close();
}

} // namespace

void RegisterMenuBlocks(BlockTable& t) {
    t[kNameBlock] = {WriteName, ReadName};
    t[kTextBlock] = {WriteTicketText, ReadTicketText};
    t[kFormBlock] = {WriteTicketForm, ReadTicketForm};
    t[kOptionBlock] = {WriteMenuOptions, ReadMenuOptions};
}
