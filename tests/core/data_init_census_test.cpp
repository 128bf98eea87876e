// A census of the factory configuration: after InitAll every key of the store
// belongs to a key family, and each family holds exactly the keys its screen's
// defaults call for, with a sample value. The counts are worked out from the
// screens' definitions of the defaults, not from the initialisers.
#include "support/core/model_fixture.h"

#include "model/keys.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

using PerModel = std::array<int, 4>; // models 0 to 3

struct Family {
    std::string name;   // the key constant every key of the family starts with
    PerModel count;     // keys of the family on models 0 to 3
    std::string sample; // one of its keys
    std::array<std::string, 4> value; // the sample's value on models 0 to 3 (UTF-8)
};

// The Char list of a record: the characters, then empty cells up to `cells`.
std::string CharList(const std::vector<std::string>& chars, int cells) {
    std::string out;
    for (int i = 0; i < cells; ++i) {
        if (i) out += ",";
        if (i < static_cast<int>(chars.size())) out += chars[static_cast<std::size_t>(i)];
    }
    return out;
}

Family F(std::string name, int count, std::string sample, std::string value) {
    return {std::move(name), {count, count, count, count}, std::move(sample),
            {value, value, value, value}};
}
Family M(std::string name, PerModel count, std::string sample, std::array<std::string, 4> value) {
    return {std::move(name), count, std::move(sample), std::move(value)};
}
// One plain key.
Family P(const std::string& name, const std::string& value) { return F(name, 1, name, value); }

constexpr int kRecord = 10; // a character record is ten comma lists
constexpr int kMenus = 300;
constexpr int kDayClasses = 4;

// Accounts 0, 72, 64, 36 (ＫＸ－Ｒ writes 36 whatever the extended-accounts flag).
// AccountTimeZone: 4 day classes x accounts x 3 time divisions.
// AccountMenu: 4 day classes x accounts x 4 divisions x 4 levels.
// AccountLayOut: one per account, plus position 73 (the change button) on ＫＸ－Ｐ.
const std::vector<Family>& Census() {
    static const std::vector<Family> families = {
        // Terminal and shop: the four texts are 48-byte rows, so 24 cells each.
        P("TermNo", "1"),
        F("ShopName", kRecord, "ShopNameFont", CommaList("1", 24)),
        F("ShopAddress", kRecord, "ShopAddressCharType", CommaList("0", 24)),
        F("ShopData1", kRecord, "ShopData1Char", CommaList("", 24)),
        F("ShopData2", kRecord, "ShopData2BitmapID", CommaList("0", 24)),
        P("ShopCode", "1"),
        // Options 1..128; 1, 2, 3, 15, 25, 26, 27, 35, 36 on.
        F("Option", 128, "Option36", "1"),
        // Sales mode (2-action and card payment from the INI settings: 0 here).
        P("SalePatern", "1"), P("2Action", "0"), P("AccountWiteTime", "30"),
        P("ChangeWaitTime", "10"), P("ReducedTax", "8"), P("TAX", "1000"), P("CardUnit", "0"),
        // Account layout.
        P("AccountExUse", "0"),
        M("AccountLayOut", {0, 72 + 1, 64, 36}, "AccountLayOut36", {"", "36", "36", "0"}),
        P("AccountPanel", "0"),
        // Soft keys 1..8.
        F("SoftKey", 8, "SoftKey8", "4"),
        F("BulkCount", 8, "BulkCount4", "4"),
        // Menus 001..300: per menu 2 records (27 and 500 cells), 14 single keys,
        // 3 sales types, 4 + 4 prices, 5 perforations, 2 x 3 bitmap keys, 5 set menus.
        F("MenuName", kMenus * kRecord, "MenuName300Font", CommaList("1", 27)),
        F("MenuGroup", kMenus, "MenuGroup300", "0"),
        F("MenuCustmCount", kMenus, "MenuCustmCount300", "1"),
        F("MenuPadCount", kMenus, "MenuPadCount001", "1"),
        F("MenuSalesType", kMenus * 3, "MenuSalesType3003", "0"),
        F("MenuSalesPrice", kMenus * 4, "MenuSalesPrice0011", "0"),
        F("MenuPrintPrice", kMenus * 4, "MenuPrintPrice3004", "0"),
        F("MenuHostMenuNo", kMenus, "MenuHostMenuNo300", "0"),
        F("MenuKdColor", kMenus, "MenuKdColor300", "0"),
        F("MenuTaxKind", kMenus, "MenuTaxKind300", "0"),
        F("MenuChar", kMenus * kRecord, "MenuChar300CharType", CommaList("0", 500)),
        F("MenuCharCount", kMenus, "MenuCharCount300", "1"),
        M("MenuTicketSize", {kMenus, kMenus, kMenus, kMenus}, "MenuTicketSize300", {"0", "1", "0", "0"}),
        F("MenuTicketFormat", kMenus, "MenuTicketFormat300", "0"),
        F("MenuRollPaper", kMenus, "MenuRollPaper300", "0"),
        F("MenuPerforations", kMenus * 5, "MenuPerforations3005", "0"),
        F("MenuBitMap", kMenus * 2, "MenuBitMap3002", "0"),
        F("MenuBitMapYTimes", kMenus * 2, "MenuBitMapYTimes3002", "0"),
        F("MenuBitMapXTimes", kMenus * 2, "MenuBitMapXTimes3001", "0"),
        F("MenuKitchenPrinter", kMenus, "MenuKitchenPrinter300", "0"),
        F("MenuKitchenPrinterLst", kMenus, "MenuKitchenPrinterLst300", "0"),
        F("MenuSetMenu", kMenus * 5, "MenuSetMenu3005", "0"),
        // Accounts (see above).
        M("AccountTimeZone", {0, kDayClasses * 72 * 3, kDayClasses * 64 * 3, kDayClasses * 36 * 3},
          "AccountTimeZone4363", {"", "0", "0", "0"}),
        M("AccountMenu", {0, kDayClasses * 72 * 16, kDayClasses * 64 * 16, kDayClasses * 36 * 16},
          "AccountMenu20534", {"", "0", "0", "0"}),
        // Sales time zones 1..10.
        F("SalesTimeZone", 10, "SalesTimeZone10", ""),
        // Totals journal: options 1..10 (6 and 9 on), detail texts 1..13.
        P("TotalJournalType", "0"), P("TotalJournalCount", "1"),
        F("TotalJournalOption", 10, "TotalJournalOption9", "1"),
        F("TotalJournalDetailItem", 13, "TotalJournalDetailItem2", "0,2,2,2,0,2,2,2,0,2,2,2,0,2,0,0"),
        // Totalling time zones 1..24, divisions 1..4.
        F("TotalTimeZone", 24, "TotalTimeZone1", "0000"),
        F("TotalTimeZoneDivision", 4, "TotalTimeZoneDivision1", "24"),
        // Result report and change reserve: 4 single keys, 8 coin counts x 2.
        P("CollectCoin", "0"), P("AddChange", "0"), P("PullChange", "0"), P("ChangeSelect", "0"),
        F("Change10000_", 2, "Change10000_2", "0"), F("Change5000_", 2, "Change5000_1", "0"),
        F("Change2000_", 2, "Change2000_2", "0"), F("Change1000_", 2, "Change1000_2", "0"),
        F("Change500_", 2, "Change500_2", "0"), F("Change100_", 2, "Change100_2", "0"),
        F("Change50_", 2, "Change50_2", "0"), F("Change10_", 2, "Change10_2", "0"),
        // Receipt: two 140-cell records; 領, 収, 書 (cells 6, 8, 10) at magnification
        // code 2, position 2 (1 on ＫＸ－Ｒ).
        P("ReceiptIssue", "0"), P("ReceiptActiveTime", "10"),
        M("ReceiptUpChar", {kRecord, kRecord, kRecord, kRecord}, "ReceiptUpCharYTimes",
          {"0,0,0,0,0,2,0,2,0,2," + CommaList("0", 130), "0,0,0,0,0,2,0,2,0,2," + CommaList("0", 130),
           "0,0,0,0,0,2,0,2,0,2," + CommaList("0", 130), "0,0,0,0,0,1,0,1,0,1," + CommaList("0", 130)}),
        F("ReceiptLowChar", kRecord, "ReceiptLowCharChar",
          CharList({"上", "記", "金", "額", "を", "領", "収", "い", "た", "し", "ま", "し", "た"}, 140)),
        F("ReceiptBitMap", 2, "ReceiptBitMap2", "0"),
        F("ReceiptBitMapYTimes", 2, "ReceiptBitMapYTimes2", "0"),
        F("ReceiptBitMapXTimes", 2, "ReceiptBitMapXTimes2", "0"),
        // Coupon ticket: a 1456-cell record.
        P("CouponTicketType", "2"), P("CouponCoverPrint", "1"),
        F("CouponChar", kRecord, "CouponCharFont", CommaList("1", 1456)),
        F("CouponBitMap", 2, "CouponBitMap2", "0"),
        F("CouponBitMapYTimes", 2, "CouponBitMapYTimes2", "0"),
        F("CouponBitMapXTimes", 2, "CouponBitMapXTimes2", "0"),
        // Multi tickets: two 140-cell records.
        F("MultiUpChar", kRecord, "MultiUpCharCharType", CommaList("0", 140)),
        F("MultiLowChar", kRecord, "MultiLowCharFont", CommaList("1", 140)),
        // Account bulk 1..72 on every model.
        F("AccountBulk", 72, "AccountBulk72", "1"),
        // Names: 20-byte rows, 10 cells; 1 + 4 + 4 records, menu groups 1..12.
        F("NameSetTicket", kRecord, "NameSetTicketChar", CharList({"【", "セ", "ッ", "ト", "券", "】"}, 10)),
        F("NamePrice", 4 * kRecord, "NamePriceChar2", CharList({"【", "価", "格", "Ａ", "】"}, 10)),
        F("NameAction", 4 * kRecord, "NameActionChar4",
          CharList({"【", "ア", "ク", "シ", "ョ", "ン", "３", "】"}, 10)),
        F("NameMenuGroup", 12, "NameMenuGroup10", "Ｇ１０集計"),
        // Issue numbers and prize tickets.
        P("IssueNo", "1"), P("IssueClear", "1"), P("IssueMenuNo", "1"), P("IssueMenuClear", "1"),
        P("PrizeUsed", "1"), P("PrizeRandom", "0"), P("PrizeIssueNo", "1"), P("PrizeIssueClear", "1"),
        // Character-variable parameters 1..30.
        F("ValiableParamDate", 30, "ValiableParamDate30", "999999"),
        F("ValiableParamTime", 30, "ValiableParamTime1", "9999"),
        F("ValiableParamStartTime", 30, "ValiableParamStartTime30", "9999"),
        F("ValiableParamEndTime", 30, "ValiableParamEndTime30", "9999"),
        // Special characters 1..20.
        F("SpecialChar16", 20, "SpecialChar1620", std::string(256, '0')),
        F("SpecialChar24", 20, "SpecialChar2420", std::string(576, '0')),
        // Weekdays; the calendar holds one text per month of 2007..2030 (24 x 12);
        // January 2007: New Year's Day, Coming-of-Age Day (8th) and the Sundays.
        P("WeekMon", "0"), P("WeekTue", "0"), P("WeekWed", "0"), P("WeekThu", "0"),
        P("WeekFri", "0"), P("WeekSat", "0"), P("WeekSun", "0"), P("WeekHol", "0"),
        P("WeekSpe", "0"), P("WeekChange", "0"), P("Week_ChangeTime", "0000"),
        F("Calender", 24 * 12, "Calender200701", "1000001100000100000010000001000"),
        // Limits: 72 groups, one menu text per menu.
        F("LimitGroupName", 72, "LimitGroupName7", "制限枚数グループ０７"),
        F("LimitGroupMenu", kMenus, "LimitGroupMenu300", std::string(72, '0')),
        F("LimitCount", 72, "LimitCount72", "99999"),
        F("SalesPromotionPitture", 3, "SalesPromotionPitture3", "0"),
        // Accepted money: models 1 to 3 only.
        M("Money10000", {0, 1, 1, 1}, "Money10000", {"", "0", "0", "0"}),
        M("Money5000", {0, 1, 1, 1}, "Money5000", {"", "0", "0", "0"}),
        M("Money2000", {0, 1, 1, 1}, "Money2000", {"", "0", "0", "0"}),
        M("Money1000", {0, 1, 1, 1}, "Money1000", {"", "0", "0", "0"}),
        M("Money500", {0, 1, 1, 1}, "Money500", {"", "0", "0", "0"}),
        M("Money100", {0, 1, 1, 1}, "Money100", {"", "0", "0", "0"}),
        M("Money50", {0, 1, 1, 1}, "Money50", {"", "0", "0", "0"}),
        M("Money10", {0, 1, 1, 1}, "Money10", {"", "0", "0", "0"}),
        M("MoneyMAX", {0, 1, 1, 1}, "MoneyMAX", {"", "10990", "10000", "10000"}),
        // Network: 3 machine addresses and ports, the PC peer.
        F("NetworkKmAddress", 3, "NetworkKmAddress2", "255.255.255.0"),
        F("NetworkKmPort", 3, "NetworkKmPort3", "60002"),
        P("NetworkPcUsed", "1"), P("NetworkPcAddress", "192.168.1.100"), P("NetworkPcPort", "51000"),
        // Kitchen printers 1..4 and their common keys.
        F("KitchenPrtUsed", 4, "KitchenPrtUsed4", "1"),
        F("KitchenPrtIP", 4, "KitchenPrtIP4", "192.168.1.204"),
        F("KitchenPrtPort", 4, "KitchenPrtPort4", "9100"),
        P("KitchenPrtPrintForm", "0"), P("KitchenPrtMenuSize", "0"), P("KitchenPrtTermNo", "1"),
        P("KitchenPrtSeqNoType", "0"), P("KitchenPrtSeqNoSize", "0"), P("KitchenPrtSeqNoLen", "0"),
        P("KitchenPrtRePrintCount", "100"),
        // Sold-out terminal; children 1..7.
        P("SoldOutUsed", "1"), P("SoldOutIP", "192.168.1.205"), P("SoldOutPort", "52000"),
        F("ChildUsed", 7, "ChildUsed7", "1"),
        F("ChildIP", 7, "ChildIP7", "192.168.1.8"),
        F("ChildPort", 7, "ChildPort7", "60002"),
        // Roll paper 1..2.
        F("RollType", 2, "RollType2", "0"), F("RollYTimesPerforations", 2, "RollYTimesPerforations2", "0"),
        F("RollPaperType", 2, "RollPaperType2", "0"), F("RollPreType", 2, "RollPreType2", "0"),
        F("RollPreStartPosition", 2, "RollPreStartPosition2", "0"), F("RollPreCatch", 2, "RollPreCatch2", "0"),
        // P card: sixteen type keys, deposits 1..3, sales 1..2.
        P("PCardType0", "0"), P("PCardType1", "0"), P("PCardType2", "0"), P("PCardType3", "0"),
        P("PCardType4", "0"), P("PCardType5", "0"), P("PCardType6", "0"), P("PCardType7", "0"),
        P("PCardType8", "0"), P("PCardType9", "0"), P("PCardTypeA", "0"), P("PCardTypeB", "0"),
        P("PCardTypeC", "0"), P("PCardTypeD", "0"), P("PCardTypeE", "0"), P("PCardTypeF", "0"),
        F("PCardDepositPurchase", 3, "PCardDepositPurchase3", "0"),
        F("PCardDepositIssue", 3, "PCardDepositIssue3", "0"),
        F("PCardSalesPurchase", 2, "PCardSalesPurchase2", "0"),
        F("PCardSalesIssue", 2, "PCardSalesIssue2", "0"),
        P("PCardLimitPrice", "30000"), P("PCardAdd", "1"),
        // ID card: twelve layout keys, 16 rank codes, price ranks and positions,
        // 69 code positions, the negative list of 5000 entries.
        P("IdCompanyPos", "-1"), P("IdCompanyLen", "-1"), P("IdSectionPos", "-1"),
        P("IdSectionLen", "-1"), P("IdPrivatePos", "-1"), P("IdPrivateLen", "-1"),
        P("IdReissuePos", "-1"), P("IdReissueLen", "-1"), P("IdRankCodePos", "-1"),
        P("IdRankCodeLen", "-1"), P("IdLimitPos", "-1"), P("IdLimitLen", "-1"),
        P("IdCollation", "0"),
        F("IdRankCode", 16, "IdRankCode16", ""),
        F("IdPriceRank", 16, "IdPriceRank3", "3"),
        F("IdCodeShuffle", 69, "IdCodeShuffle69", "69"),
        F("IdPosi", 16, "IdPosi16", ""),
        P("IdNegaLen", "32"),
        F("IdNega", 5000, "IdNega5000", ""),
        F("IdCount", 5000, "IdCount5000", "-1"),
        // IC card: the second set on ＫＸ－Ｑ; masks 1..16.
        M("IcTimeOut", {1, 1, 1, 1}, "IcTimeOut", {"10", "10", "60", "10"}),
        P("IcRetryTime", "30"), P("IcRemainTimeOut", "10"), P("IcRemainShowTime", "3"),
        P("IcPattern", "1"), P("IcPrice", "0"),
        M("Ic2_TimeOut", {1, 1, 1, 1}, "Ic2_TimeOut", {"20", "20", "60", "20"}),
        M("Ic2_RetryTime", {1, 1, 1, 1}, "Ic2_RetryTime", {"20", "20", "30", "20"}),
        P("Ic2_RemainTimeOut", "10"), P("Ic2_RemainShowTime", "3"), P("Ic2_Pattern", "1"),
        P("Ic2_Price", "0"), P("Ic2_LimitPrice", "20000"),
        F("Ic2_Mask", 16, "Ic2_Mask13", "1"),
        M("Ic2_ReaderType", {1, 1, 1, 1}, "Ic2_ReaderType", {"0", "0", "2", "0"}),
        M("Ic2_MultiInfo", {1, 1, 1, 1}, "Ic2_MultiInfo", {"0", "0", "1", "0"}),
        // FTP.
        F("FtpKmPort", 2, "FtpKmPort2", "20"), P("FtpKmID", ""), P("FtpKmPassWord", ""),
        P("FtpPcAddress", "192.168.1.200"), P("FtpPcPort", "21"), P("FtpPcID", ""),
        P("FtpPcPassWord", ""), P("FtpPcSavePassWord", ""),
        F("FtpFolder", 3, "FtpFolder3", ""), P("FtpSendTiming", "0"), P("FtpSendTime", ""),
        P("FtpRtryCnt", "3"), P("FtpRtryInterval", "10"),
        F("FtpSetTime", 12, "FtpSetTime12", ""), F("FtpFileKind", 13, "FtpFileKind13", "0"),
        P("FtpKmMode", "0"), P("FtpKmForm", "0"), F("FtpStatusKind", 2, "FtpStatusKind2", "0"),
    };
    return families;
}

// Keys by model, summed from the families above by screen:
//   independent of the model: terminal 42, options 128, sales mode 7, layout
//   2 (AccountExUse, AccountPanel), soft keys 16, menus 300 x 59 = 17700, sales
//   time zones 10, journal 25, totalling zones 28, result and change 20,
//   receipt 28, coupon 18, multi 20, bulk 72, names 102, issue 4, prize 4,
//   variables 120, special characters 40, week and calendar 11 + 288, limits
//   444, promotion 3, network 9, kitchen 19, sold-out 3, children 21, roll 12,
//   P card 28, ID card 131 + 10000, IC card 31, FTP 45: 29431;
//   plus layout, accounts (76 per account) and money:
constexpr std::array<std::size_t, 4> kKeysByModel = {
    29431,                         // 0: nothing more
    29431 + 73 + 72 * 76 + 9,      // 1: 34985
    29431 + 64 + 64 * 76 + 9,      // 2: 34368
    29431 + 36 + 36 * 76 + 9,      // 3: 32212
};

// The family of a key: the longest settings-key constant it starts with, the
// rest being indices, menu numbers and a record suffix. Empty when none fits.
std::string FamilyOf(const std::string& k) {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (int p = key::kFirstSettingsKey; p < key::kFirstSettingsKey + key::kSettingsKeyCount; ++p)
            out.emplace_back(key::kTableUtf8[static_cast<std::size_t>(p)]);
        return out;
    }();
    auto restFits = [](std::string rest) {
        std::size_t i = 0;
        while (i < rest.size() && std::isdigit(static_cast<unsigned char>(rest[i]))) ++i;
        rest.erase(0, i);
        std::size_t suffixLength = 0; // the longest: "ParameterIndex", not "Parameter"
        for (std::string_view suffix : key::kRecordSuffixes)
            if (suffix.size() > suffixLength && rest.compare(0, suffix.size(), suffix) == 0)
                suffixLength = suffix.size();
        rest.erase(0, suffixLength);
        return rest.find_first_not_of("0123456789") == std::string::npos;
    };
    std::string best;
    for (const std::string& name : names)
        if (name.size() > best.size() && k.compare(0, name.size(), name) == 0 &&
            restFits(k.substr(name.size())))
            best = name;
    return best;
}

std::map<std::string, int> CountFamilies(const StringMap& values, std::vector<std::string>& strays) {
    std::map<std::string, int> counts;
    for (const auto& [k, v] : values) {
        const std::string family = FamilyOf(k);
        if (family.empty())
            strays.push_back(k);
        else
            ++counts[family];
    }
    return counts;
}

class DataInitCensusTest : public ModelFixture, public ::testing::WithParamInterface<int> {};
class ConverterCensusTest : public ModelFixture {};

} // namespace

TEST_P(DataInitCensusTest, EveryFamilyHoldsTheKeysAndValuesOfTheModel) {
    const int model = GetParam();
    m.InitAll(model);
    const std::size_t mi = static_cast<std::size_t>(model);

    EXPECT_EQ(m.KeyCount(), kKeysByModel[mi]);
    std::size_t tableTotal = 0;
    for (const Family& f : Census()) tableTotal += static_cast<std::size_t>(f.count[mi]);
    EXPECT_EQ(tableTotal, kKeysByModel[mi]); // the table and the sums above agree

    std::vector<std::string> strays;
    std::map<std::string, int> counts = CountFamilies(m.data.Values(), strays);
    EXPECT_TRUE(strays.empty()) << strays.size() << " keys of no family, such as " << strays.front();

    for (const Family& f : Census()) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(counts[f.name], f.count[mi]);
        counts.erase(f.name);
        if (f.count[mi] == 0) {
            EXPECT_FALSE(m.Has(f.sample));
            continue;
        }
        ASSERT_TRUE(m.Has(f.sample)) << f.sample;
        EXPECT_EQ(m.Utf8(f.sample), f.value[mi]) << f.sample;
    }
    for (const auto& [family, n] : counts) ADD_FAILURE() << family << " has " << n << " keys";

    EXPECT_EQ(m.data.Ranges().size(), 104u);
}

INSTANTIATE_TEST_SUITE_P(Models, DataInitCensusTest, ::testing::Values(0, 1, 2, 3),
                         [](const auto& info) { return "Model" + std::to_string(info.param); });

TEST_F(ConverterCensusTest, InitAllLeavesOnlyTheBoardsKeysAndRows) {
    m.InitAll(1);
    m.InitAll(4);
    const std::map<std::string, std::string> expected = {
        {"IFB_IP", "192.168.1.100"}, {"IFB_Mask", "255.255.255.0"}, {"IFB_Gate", "0.0.0.0"},
        {"IFB_TransType", "-1"},     {"IFB_TransSpeed", "100"},     {"IFB_Port", "51000"},
        {"IFB_CommID", "123"},       {"IFB_Speed", "9600"},         {"IFB_DataBit", "8"},
        {"IFB_StopBit", "0"},        {"IFB_Parity", "0"},           {"IFB_Retry", "3"},
        {"IFB_ShopNo", "1"},         {"IFB_TermNo", "1"},           {"IFB_AccountNo", "40"},
        {"IFB_KX_IP", "192.168.1.1"}, {"IFB_KX_Port", "60000"},     {"IFB_KX_Retry", "3"},
        {"IFB_KX_RsvTmout", "10"},   {"IFB_KX_RspTmout", "10"},     {"IFB_KX_RetryInter", "10"},
    };
    ASSERT_EQ(expected.size(), 21u);
    const std::map<std::string, std::string> stored(m.data.Values().begin(), m.data.Values().end());
    EXPECT_EQ(stored, expected);
    EXPECT_EQ(m.data.Ranges().size(), 10u);
    EXPECT_FALSE(m.data.Ranges().count("TermNo"));
}
