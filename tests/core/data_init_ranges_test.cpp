/*
 * Checks the range rows that CDataInit writes into CDataConfig. Each row is one key's comma list,
 * held as CP932 text: a kind, a minimum, a maximum, a step and a text shown before the range in
 * the hint, or, for kind 2, just a byte limit. InitRanges replaces the whole table with 104 rows
 * for models 0 to 3, and only AccountNo and MoneyMAX differ by model. InitGatewayRanges replaces
 * it with ten converter-board rows. On model 3 the AccountNo maximum also follows the
 * IAccountExtension handed to CDataInit, and getters give 0 or an empty hint for a key with no
 * row.
 */
#include "model/data_config.h"
#include "model/data_init.h"
#include "platform/cp932.h"

#include <iterator>

#include <gtest/gtest.h>

namespace {

// One expected row for a key, compared after conversion to UTF-8.
struct ExpectedRow {
    const char* key;
    const char* row; // UTF-8; nullptr: the maximum depends on the model
};

// The rows of the machine models as stored, one per key, in the order written.
const ExpectedRow kModelRows[] = {
    {"TermNo", "1,1,999,1,号機"},
    {"ShopName", "2,48,"},
    {"ShopAddress", "2,48,"},
    {"ShopData1", "2,48,"},
    {"ShopData2", "2,48,"},
    {"ShopCode", "1,1,999999,1,"},
    {"AccountWiteTime", "0,1,99,1,秒"},
    {"ChangeWaitTime", "0,1,99,1,秒"},
    {"BulkCount", "0,1,20,1,※まとめ買い枚数"},
    {"MenuNo", "1,1,300,1,"},
    {"MenuName", "2,54,"},
    {"MenuPadCount", "0,1,99,1,枚"},
    {"MenuSalesPrice", "0,0,99999,1,円"},
    {"MenuPrintPrice", "0,0,99999,1,円"},
    {"MenuHostMenuNo", "1,0,9999,1,"},
    {"MenuChar", "2,1000,"},
    {"MenuPerforations", "0,21,182,1,mm"},
    {"MenuBitMapYTimes", "0,0,200,1,mm"},
    {"MenuBitMapXTimes", "0,0,54,1,mm"},
    {"AccountNo", nullptr},
    {"TotalJournalCount", "0,1,3,1,枚"},
    {"Change10000_", "0,0,9999,1,"},
    {"Change5000_", "0,0,9999,1,"},
    {"Change2000_", "0,0,9999,1,"},
    {"Change1000_", "0,0,9999,1,"},
    {"Change500_", "0,0,9999,1,"},
    {"Change100_", "0,0,9999,1,"},
    {"Change50_", "0,0,9999,1,"},
    {"Change10_", "0,0,9999,1,"},
    {"ReceiptActiveTime", "0,1,99,1,秒"},
    {"ReceiptBitMapYTimes", "0,0,200,1,mm"},
    {"ReceiptBitMapXTimes", "0,0,54,1,mm"},
    {"ReceiptUpChar", "2,280,"},
    {"ReceiptLowChar", "2,280,"},
    {"CouponBitMapYTimes", "0,0,200,1,mm"},
    {"CouponBitMapXTimes", "0,0,54,1,mm"},
    {"CouponChar", "2,2912,"},
    {"MultiUpChar", "2,280,"},
    {"MultiLowChar", "2,280,"},
    {"AccountBulk", "0,1,20,1,※まとめ買い枚数"},
    {"NameSetTicket", "2,20,"},
    {"NamePrice", "2,20,"},
    {"NameAction", "2,20,"},
    {"NameMenuGroup", "2,20,"},
    {"IssueNo", "0,0,99999,1,"},
    {"IssueMenuNo", "0,0,99999,1,"},
    {"PrizeIssueNo", "0,0,99999,1,"},
    {"LimitGroupName", "2,32,"},
    {"LimitCount", "0,0,99999,1,"},
    {"SalesPromotionPitture", "0,0,99,1,秒"},
    {"MoneyMAX", nullptr},
    {"NetworkKmPort", "0,1,65535,1,"},
    {"NetworkPcPort", "0,1,65535,1,"},
    {"KitchenPrtPort", "0,1,65535,1,"},
    {"KitchenPrtRePrintCount", "0,1,100,1,"},
    {"SoldOutPort", "0,1,65535,1,"},
    {"ChildPort", "0,1,65535,1,"},
    {"RollYTimesPerforations", "0,0,57,1,mm"},
    {"RollPreStartPosition", "0,0,200,1,mm"},
    {"PCardDepositPurchase", "0,0,30000,2,"},
    {"PCardDepositIssue", "0,0,30000,2,"},
    {"PCardSalesPurchase", "0,0,30000,2,"},
    {"PCardSalesIssue", "0,0,30000,2,"},
    {"PCardLimitPrice", "0,10,99990,2,円"},
    {"IdNegaLen", "0,2,32,1,"},
    {"IdCompanyPos", "0,1,69,1,"},
    {"IdCompanyLen", "0,1,24,1,"},
    {"IdSectionPos", "0,1,69,1,"},
    {"IdSectionLen", "0,0,30,1,"},
    {"IdPrivatePos", "0,1,69,1,"},
    {"IdPrivateLen", "0,1,30,1,"},
    {"IdReissuePos", "0,1,69,1,"},
    {"IdReissueLen", "0,0,2,1,"},
    {"IdRankCodePos", "0,1,69,1,"},
    {"IdRankCodeLen", "0,1,14,1,"},
    {"IdLimitPos", "0,1,69,1,"},
    {"IdLimitLen", "0,0,6,1,"},
    {"IdRankCode", "2,14,"},
    {"IdCodeShuffle", "0,1,69,1,"},
    {"IdPosi", "2,32,"},
    {"IdNega", "2,32,"},
    {"IdCount", "0,0,99,1,"},
    {"IcTimeOut", "0,10,99,1,秒"},
    {"IcRetryTime", "0,30,999,1,秒"},
    {"IcRemainTimeOut", "0,10,99,1,秒"},
    {"IcRemainShowTime", "0,0,99,1,秒"},
    {"IcPattern", "0,1,3,1,"},
    {"Ic2_TimeOut", "0,0,60,1,秒"},
    {"Ic2_RetryTime", "0,0,60,1,秒"},
    {"Ic2_RemainTimeOut", "0,0,20,1,秒"},
    {"Ic2_RemainShowTime", "0,0,20,1,秒"},
    {"Ic2_Pattern", "0,1,2,1,"},
    {"Ic2_LimitPrice", "0,1,99999,1,円"},
    {"Ic2_Mask", "0,0,1,1,"},
    {"FtpKmPort", "0,1,65535,1,"},
    {"FtpKmID", "2,16,"},
    {"FtpKmPassWord", "2,16,"},
    {"FtpPcPort", "0,1,65535,1,"},
    {"FtpPcID", "2,16,"},
    {"FtpPcPassWord", "2,16,"},
    {"FtpPcSavePassWord", "2,16,"},
    {"FtpFolder", "2,32,"},
    {"FtpRtryCnt", "0,0,9,1,"},
    {"FtpRtryInterval", "0,0,99,1,"},
};

// The converter-board table, which after InitGatewayRanges holds only these ten keys.
const ExpectedRow kGatewayRows[] = {
    {"IFB_Port", "0,1,65535,1,"},
    {"IFB_CommID", "1,0,9999,1,"},
    {"IFB_Retry", "0,0,99,1,"},
    {"IFB_ShopNo", "1,1,999999,1,"},
    {"IFB_TermNo", "1,1,999,1,"},
    {"IFB_KX_Port", "0,1,65535,1,"},
    {"IFB_KX_Retry", "0,0,9,1,"},
    {"IFB_KX_RsvTmout", "0,0,99,1,"},
    {"IFB_KX_RspTmout", "0,0,99,1,"},
    {"IFB_KX_RetryInter", "0,0,99,1,"},
};

// The two rows that change with the machine model, checked for the AccountNo and MoneyMAX entries
// left null in kModelRows.
struct ModelRule {
    int model;
    const char* accountNo;
    const char* moneyMax;
};

// Without an extension object model 3 gets 24 accounts and model 0 a maximum of 0; only model 1
// raises MoneyMAX to 100000.
const ModelRule kModelRules[] = {
    {0, "1,1,0,1,", "0,10,10000,2,"},
    {1, "1,1,72,1,", "0,10,100000,2,"},
    {2, "1,1,64,1,", "0,10,10000,2,"},
    {3, "1,1,24,1,", "0,10,10000,2,"},
};

// IAccountExtension whose answer is fixed at construction, so the flag InitRanges reads is known
// in advance.
class FixedExtension : public IAccountExtension {
public:
    explicit FixedExtension(bool on) : m_on(on) {}
    bool IsAccountExtended() const override { return m_on; }

private:
    bool m_on;
};

std::string Row(const CDataConfig& data, const char* key) {
    const auto it = data.Ranges().find(key);
    return it == data.Ranges().end() ? "<none>" : cp932::ToUtf8Lossy(it->second);
}

} // namespace

// Each model starts from an empty CDataConfig and must end with exactly 104 rows; the final size
// check on kModelRows ties that count to the list, so a key added to or dropped from either side
// fails.
TEST(RangeRows, EachMachineModelGetsTheRowsOfEveryKey) {
    for (const ModelRule& rule : kModelRules) {
        SCOPED_TRACE(rule.model);
        CDataConfig data;
        CDataInit init(data);
        init.InitRanges(rule.model, 0, 0);
        EXPECT_EQ(data.Ranges().size(), 104u);
        for (const ExpectedRow& row : kModelRows) {
            // Null rows differ by model and are checked against kModelRules below.
            if (!row.row) continue;
            EXPECT_EQ(Row(data, row.key), row.row) << row.key;
        }
        EXPECT_EQ(Row(data, "AccountNo"), rule.accountNo);
        EXPECT_EQ(Row(data, "MoneyMAX"), rule.moneyMax);
    }
    EXPECT_EQ(std::size(kModelRows), 104u);
}

// The same CDataConfig is rewritten four times; the flag moves AccountNo only on model 3, from 24
// to 36, while models 2 and 0 keep 64 and 0 with the flag on.
TEST(RangeRows, AccountNumbersOnKxRFollowTheExtendedAccountsFlagAtTheCall) {
    CDataConfig data;
    const FixedExtension on(true), off(false);
    CDataInit(data, &on).InitRanges(3, 0, 0);
    EXPECT_EQ(data.GetRangeMax("AccountNo"), 36);
    CDataInit(data, &off).InitRanges(3, 0, 0);
    EXPECT_EQ(data.GetRangeMax("AccountNo"), 24);
    // Only ＫＸ－Ｒ has extended accounts.
    CDataInit(data, &on).InitRanges(2, 0, 0);
    EXPECT_EQ(data.GetRangeMax("AccountNo"), 64);
    CDataInit(data, &on).InitRanges(0, 0, 0);
    EXPECT_EQ(data.GetRangeMax("AccountNo"), 0);
}

// The model rows are written first, so InitGatewayRanges is shown to discard them rather than add
// to them: 104 rows become 10.
TEST(RangeRows, TheConverterBoardGetsItsTenRowsAndNothingElse) {
    CDataConfig data;
    CDataInit init(data);
    init.InitRanges(1, 0, 0);
    init.InitGatewayRanges();
    ASSERT_EQ(data.Ranges().size(), 10u);
    for (const ExpectedRow& row : kGatewayRows) EXPECT_EQ(Row(data, row.key), row.row) << row.key;
    // Keys of the machine models fall back to "no rule".
    EXPECT_EQ(data.GetRangeMax("TermNo"), 0);
    EXPECT_EQ(data.GetRangeHint("TermNo"), "");
    EXPECT_EQ(data.GetTextMaxBytes("ShopName"), 0);
}

// The stale key vanishes and TermNo's minimum goes from the hand-set 5 back to 1, so InitRanges
// clears the table before writing; the non-zero second and third arguments here still give 104
// rows.
TEST(RangeRows, WritingTheRowsReplacesTheWholeTable) {
    CDataConfig data;
    data.SetRange("Stale", 0, 1, 2, 1, "");
    data.SetRange("TermNo", 0, 5, 6, 1, "");
    CDataInit init(data);
    init.InitRanges(2, 1, 3);
    EXPECT_EQ(data.Ranges().count("Stale"), 0u);
    EXPECT_EQ(data.GetRangeMin("TermNo"), 1);
    EXPECT_EQ(data.Ranges().size(), 104u);
    // The value map is no business of the rows.
    data.SetInt("TermNo", 5, 1);
    init.InitGatewayRanges();
    EXPECT_EQ(data.GetInt("TermNo"), 5);
}

// Hints come from the row: the leading text, then the range in brackets. Kind 1 pads the minimum
// to the width of the maximum, e.g. "1,1,999,1,..." gives 001 to 999 and "1,0,9999,1," gives 0000
// to 9999. Kind 0 prints both numbers as they are, and kind 2 states half its byte limit, e.g. 48
// bytes gives 24 characters.
TEST(RangeRows, TheWrittenRowsGiveTheScreensTheirHintsAndLimits) {
    CDataConfig data;
    CDataInit(data).InitRanges(1, 0, 0);
    const struct {
        const char* key;
        const char* hint;
    } hints[] = {
        {"TermNo", "号機（001～999）"},
        {"ShopCode", "（000001～999999）"},
        {"MenuHostMenuNo", "（0000～9999）"},
        {"ShopName", "（全角２４文字まで）"},
        {"MenuName", "（全角２７文字まで）"},
        {"CouponChar", "（全角１４５６文字まで）"},
        {"BulkCount", "※まとめ買い枚数（1～20）"},
        {"AccountBulk", "※まとめ買い枚数（1～20）"},
        {"AccountWiteTime", "秒（1～99）"},
        {"MenuPerforations", "mm（21～182）"},
        {"PCardLimitPrice", "円（10～99990）"},
        {"AccountNo", "（01～72）"},
        {"MoneyMAX", "（10～100000）"},
    };
    for (const auto& h : hints)
        EXPECT_EQ(cp932::ToUtf8Lossy(data.GetRangeHint(h.key)), h.hint) << h.key;
    // AccountNo's row is kind 1, MoneyMAX's has step 2 and MenuChar's kind 2 row gives 1000 bytes,
    // while TermNo is numeric, so its text limit reads 0.
    EXPECT_EQ(data.GetRangeKind("AccountNo"), 1);
    EXPECT_EQ(data.GetRangeStep("MoneyMAX"), 2);
    EXPECT_EQ(data.GetTextMaxBytes("MenuChar"), 1000);
    EXPECT_EQ(data.GetTextMaxBytes("TermNo"), 0);
}
