// Factory values of the sales and totals screens, the change reserve, the
// receipt, coupon and multi tickets, bulk purchase, names, issue numbers and
// prize tickets.
#include "model/data_init.h"

#include "model/common.h"
#include "model/data_config.h"
#include "model/data_init_util.h"
#include "model/keys.h"
#include "model/list_item_config.h"
#include "platform/cp932.h"
#include "platform/lcmap.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {

using data_init::WriteInt;
using data_init::WriteIntAt;
using data_init::WriteTextAt;

// The screens whose integers the table below holds, by screen number.
enum Screen : int {
    kTotalJournal = 11,
    kTotalTimeZone = 12,
    kResultReport = 13,
    kChangeReserve = 14,
    kReceipt = 15,
    kCouponTicket = 16,
    kAccountBulk = 18,
    kIssueNo = 20,
    kPrizeTicket = 21,
};

// One integer of a screen under a plain key (first 0) or under each index
// first..last; a later row overrides an earlier one.
struct IntDefault {
    Screen screen;
    const char* key;
    int first;
    int last;
    int value;
};

// The result-print screen owns the coin collection and the change adding and
// pulling switches; the change-reserve screen owns the reserve selection and
// the counts. Each screen resets the keys it edits.
constexpr IntDefault kIntDefaults[] = {
    {kTotalJournal, key::TotalJournalType, 0, 0, 0},
    {kTotalJournal, key::TotalJournalCount, 0, 0, 1},
    {kTotalJournal, key::TotalJournalOption, 1, 10, 0},
    {kTotalJournal, key::TotalJournalOption, 6, 6, 1},
    {kTotalJournal, key::TotalJournalOption, 9, 9, 1},
    {kTotalTimeZone, key::TotalTimeZoneDivision, 1, 1, 24},
    {kTotalTimeZone, key::TotalTimeZoneDivision, 2, 4, 0},
    {kResultReport, key::CollectCoin, 0, 0, 0},
    {kResultReport, key::AddChange, 0, 0, 0},
    {kResultReport, key::PullChange, 0, 0, 0},
    {kChangeReserve, key::ChangeSelect, 0, 0, 0},
    {kChangeReserve, key::Change10000_, 1, 2, 0},
    {kChangeReserve, key::Change5000_, 1, 2, 0},
    {kChangeReserve, key::Change2000_, 1, 2, 0},
    {kChangeReserve, key::Change1000_, 1, 2, 0},
    {kChangeReserve, key::Change500_, 1, 2, 0},
    {kChangeReserve, key::Change100_, 1, 2, 0},
    {kChangeReserve, key::Change50_, 1, 2, 0},
    {kChangeReserve, key::Change10_, 1, 2, 0},
    {kReceipt, key::ReceiptIssue, 0, 0, 0},
    {kReceipt, key::ReceiptActiveTime, 0, 0, 10},
    {kReceipt, key::ReceiptBitMap, 1, 2, 0},
    {kReceipt, key::ReceiptBitMapYTimes, 1, 2, 0},
    {kReceipt, key::ReceiptBitMapXTimes, 1, 2, 0},
    {kCouponTicket, key::CouponTicketType, 0, 0, 2},
    {kCouponTicket, key::CouponCoverPrint, 0, 0, 1},
    {kCouponTicket, key::CouponBitMap, 1, 2, 0},
    {kCouponTicket, key::CouponBitMapYTimes, 1, 2, 0},
    {kCouponTicket, key::CouponBitMapXTimes, 1, 2, 0},
    // Every model gets the 72 of the largest model, also where it has fewer accounts.
    {kAccountBulk, key::AccountBulk, 1, 72, 1},
    {kIssueNo, key::IssueNo, 0, 0, 1},
    {kIssueNo, key::IssueClear, 0, 0, 1},
    {kIssueNo, key::IssueMenuNo, 0, 0, 1},
    {kIssueNo, key::IssueMenuClear, 0, 0, 1},
    {kPrizeTicket, key::PrizeUsed, 0, 0, 1},
    {kPrizeTicket, key::PrizeRandom, 0, 0, 0},
    {kPrizeTicket, key::PrizeIssueNo, 0, 0, 1},
    {kPrizeTicket, key::PrizeIssueClear, 0, 0, 1},
};

void WriteInts(CDataConfig& data, Screen screen) {
    for (const IntDefault& d : kIntDefaults) {
        if (d.screen != screen) continue;
        if (d.first == 0) {
            WriteInt(data, d.key, d.value);
            continue;
        }
        for (int i = d.first; i <= d.last; ++i) WriteIntAt(data, d.key, i, d.value);
    }
}

constexpr int kSalesTimeZones = 10;
constexpr int kTotalTimeZones = 24;
constexpr int kRecordCells = 140;   // receipt and multi-ticket texts
constexpr int kCouponCells = 1456;
constexpr int kMenuGroupNames = 12;

// The digits of each totals-journal print form, as the journal screen stores them.
constexpr std::array<const char*, 13> kJournalDetails = {
    "1,0",
    "0,2,2,2,0,2,2,2,0,2,2,2,0,2,0,0",
    "2,2,2,2,2,2",
    "2,2,2,2,2,2",
    "2,2,2,2,2,2",
    "2,2,2,2,2,2",
    "2,2,2,2,2,2,0",
    "0",
    "2,2,2",
    "2",
    "2",
    "0",
    "2",
};

// A run of receipt characters printed at one magnification code.
struct WordingRun {
    std::string_view text; // UTF-8
    int code;              // 0 "１．０倍", 2 "２．０倍"
};

// The heading: five blanks, then 領 収 書 at double size with a blank between.
constexpr WordingRun kReceiptHeading[] = {
    {"　　　　　", 0}, {"領", 2}, {"　", 0}, {"収", 2}, {"　", 0}, {"書", 2},
};
constexpr WordingRun kReceiptSentence[] = {
    {"上記金額を領収いたしました", 0},
};

// One receipt character as CP932 bytes with its magnification code.
struct WordingCell {
    std::string ch;
    int code;
};

template <std::size_t N>
std::vector<WordingCell> ToCells(const WordingRun (&runs)[N]) {
    std::vector<WordingCell> cells;
    for (const WordingRun& run : runs) {
        std::string sj;
        cp932::FromUtf8(run.text, sj);
        for (std::size_t i = 0; i + 1 < sj.size(); i += 2) cells.push_back({sj.substr(i, 2), run.code});
    }
    return cells;
}

// `wording` in the first cells of a record of `count` default cells, each with
// the list positions of its magnification code.
void WriteWording(CDataConfig& data, const CListItemConfig* lists, std::string_view key,
                  const std::vector<WordingCell>& wording, int count) {
    std::vector<TYPE_MENU_CHAR> cells = data_init::DefaultCells(count);
    for (std::size_t i = 0; i < wording.size() && i < cells.size(); ++i) {
        TYPE_MENU_CHAR& cell = cells[i];
        cell.Char = wording[i].ch;
        cell.YTimes = lists ? lists->GetYTimesIndex(wording[i].code) : 0;
        cell.XTimes = lists ? lists->GetXTimesIndex(wording[i].code) : 0;
    }
    data.SetCharRecord(key, cells, /*create*/ 1);
}

// Index 1 of the price and action names is left empty.
constexpr std::array<std::string_view, 4> kPriceNames = {"", "【価格Ａ】", "【価格Ｂ】", "【価格Ｃ】"};
constexpr std::array<std::string_view, 4> kActionNames = {"", "【アクション１】", "【アクション２】",
                                                          "【アクション３】"};
using NameTexts = std::array<std::string, 4>;

NameTexts ToSj(const std::array<std::string_view, 4>& utf8) {
    NameTexts sj;
    for (std::size_t i = 0; i < utf8.size(); ++i) cp932::FromUtf8(utf8[i], sj[i]);
    return sj;
}

// Name i + 1 in the cells of `key`, as the record of `key` with that index.
void WriteNamesAt(CDataConfig& data, std::string_view key, const NameTexts& names) {
    for (std::size_t i = 0; i < names.size(); ++i)
        data_init::WriteTextInCellsAt(data, key, static_cast<int>(i) + 1, names[i]);
}

} // namespace

void CDataInit::InitSalesTimeZone() {
    for (int i = 1; i <= kSalesTimeZones; ++i) WriteTextAt(m_data, key::SalesTimeZone, i, "");
}

void CDataInit::InitTotalJournal() {
    WriteInts(m_data, kTotalJournal);
    for (std::size_t i = 0; i < kJournalDetails.size(); ++i)
        WriteTextAt(m_data, key::TotalJournalDetailItem, static_cast<int>(i) + 1, kJournalDetails[i]);
}

void CDataInit::InitTotalTimeZone() {
    WriteTextAt(m_data, key::TotalTimeZone, 1, "0000");
    for (int i = 2; i <= kTotalTimeZones; ++i) WriteTextAt(m_data, key::TotalTimeZone, i, "");
    WriteInts(m_data, kTotalTimeZone);
}

void CDataInit::InitResultReport() { WriteInts(m_data, kResultReport); }

void CDataInit::InitChangeReserve() { WriteInts(m_data, kChangeReserve); }

void CDataInit::InitReceipt() {
    WriteInts(m_data, kReceipt);
    static const std::vector<WordingCell> heading = ToCells(kReceiptHeading);
    static const std::vector<WordingCell> sentence = ToCells(kReceiptSentence);
    // The magnification positions depend on the model's lists, which are built
    // before the screens' defaults.
    const CListItemConfig* lists = m_lists;
    if (!lists && m_data.GetCatalogue()) lists = m_data.GetCatalogue()->Lists();
    WriteWording(m_data, lists, key::ReceiptUpChar, heading, kRecordCells);
    WriteWording(m_data, lists, key::ReceiptLowChar, sentence, kRecordCells);
}

void CDataInit::InitCouponTicket(int /*model*/) {
    WriteInts(m_data, kCouponTicket);
    data_init::WriteDefaultCells(m_data, key::CouponChar, kCouponCells);
}

void CDataInit::InitMultiTicket() {
    data_init::WriteDefaultCells(m_data, key::MultiUpChar, kRecordCells);
    data_init::WriteDefaultCells(m_data, key::MultiLowChar, kRecordCells);
}

void CDataInit::InitAccountBulk(int /*model*/) { WriteInts(m_data, kAccountBulk); }

void CDataInit::InitName() {
    static const std::string setTicket = "【セット券】"_sj;
    data_init::WriteTextInCells(m_data, key::NameSetTicket, setTicket);
    static const NameTexts prices = ToSj(kPriceNames);
    static const NameTexts actions = ToSj(kActionNames);
    WriteNamesAt(m_data, key::NamePrice, prices);
    WriteNamesAt(m_data, key::NameAction, actions);
    // A plain text, not a record: "Ｇ" and the full-width index, then "集計".
    static const std::string lead = "Ｇ"_sj;
    static const std::string tail = "集計"_sj;
    for (int i = 1; i <= kMenuGroupNames; ++i)
        WriteTextAt(m_data, key::NameMenuGroup, i,
                    lead + CCommon::MapNumber(i, LCMAP_FULLWIDTH) + tail);
}

void CDataInit::InitIssueNo() { WriteInts(m_data, kIssueNo); }

void CDataInit::InitPrizeTicket() { WriteInts(m_data, kPrizeTicket); }
