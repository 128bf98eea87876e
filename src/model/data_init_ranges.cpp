// The input rules the factory defaults write: the rows of the machine models
// and those of the converter board.
#include "model/data_init.h"

#include "model/data_config.h"
#include "model/keys.h"
#include "platform/cp932.h"

#include <array>
#include <iterator>
#include <string>
#include <string_view>

namespace {

// Maxima that depend on the machine model.
enum class MaxRule { Fixed, AccountCount, MoneyMax };

// One input rule, handed to SetRange or SetTextRange by WriteRows.
struct RangeRow {
    const char* key;
    // Rows of kind 2 go to SetTextRange, which receives only `max` as the byte limit; their `min`
    // and `step` are not passed.
    int kind; // 0 number, 1 zero-padded code, 2 text
    int min;
    int max; // the byte limit of a text row
    int step;
    // Stored as UTF-8 and converted once per table by ConvertLabels before being written.
    std::string_view label; // UTF-8
    // Any rule other than Fixed makes MaxOf ignore `max` and compute the maximum from the model.
    MaxRule rule = MaxRule::Fixed;
};

constexpr RangeRow Numeric(const char* key, int kind, int min, int max, int step,
                           std::string_view label = {}) {
    return {key, kind, min, max, step, label};
}

// The `max` of 0 is only a placeholder; MaxOf replaces it on every write.
constexpr RangeRow ByModel(const char* key, int kind, int min, MaxRule rule, int step,
                           std::string_view label = {}) {
    return {key, kind, min, 0, step, label, rule};
}

// Text rows carry no label, so their converted label comes from an empty view.
constexpr RangeRow Text(const char* key, int maxBytes) { return {key, 2, 0, maxBytes, 0, {}}; }

// In the order written.
constexpr RangeRow kModelRows[] = {
    Numeric(key::TermNo, 1, 1, 999, 1, "号機"),
    Text(key::ShopName, 48),
    Text(key::ShopAddress, 48),
    Text(key::ShopData1, 48),
    Text(key::ShopData2, 48),
    Numeric(key::ShopCode, 1, 1, 999999, 1),
    Numeric(key::AccountWiteTime, 0, 1, 99, 1, "秒"),
    Numeric(key::ChangeWaitTime, 0, 1, 99, 1, "秒"),
    Numeric(key::BulkCount, 0, 1, 20, 1, "※まとめ買い枚数"),
    Numeric(key::MenuNo, 1, 1, 300, 1),
    Text(key::MenuName, 54),
    Numeric(key::MenuPadCount, 0, 1, 99, 1, "枚"),
    Numeric(key::MenuSalesPrice, 0, 0, 99999, 1, "円"),
    Numeric(key::MenuPrintPrice, 0, 0, 99999, 1, "円"),
    Numeric(key::MenuHostMenuNo, 1, 0, 9999, 1),
    Text(key::MenuChar, 1000),
    Numeric(key::MenuPerforations, 0, 21, 182, 1, "mm"),
    Numeric(key::MenuBitMapYTimes, 0, 0, 200, 1, "mm"),
    Numeric(key::MenuBitMapXTimes, 0, 0, 54, 1, "mm"),
    ByModel(key::AccountNo, 1, 1, MaxRule::AccountCount, 1),
    Numeric(key::TotalJournalCount, 0, 1, 3, 1, "枚"),
    Numeric(key::Change10000_, 0, 0, 9999, 1),
    Numeric(key::Change5000_, 0, 0, 9999, 1),
    Numeric(key::Change2000_, 0, 0, 9999, 1),
    Numeric(key::Change1000_, 0, 0, 9999, 1),
    Numeric(key::Change500_, 0, 0, 9999, 1),
    Numeric(key::Change100_, 0, 0, 9999, 1),
    Numeric(key::Change50_, 0, 0, 9999, 1),
    Numeric(key::Change10_, 0, 0, 9999, 1),
    Numeric(key::ReceiptActiveTime, 0, 1, 99, 1, "秒"),
    Numeric(key::ReceiptBitMapYTimes, 0, 0, 200, 1, "mm"),
    Numeric(key::ReceiptBitMapXTimes, 0, 0, 54, 1, "mm"),
    Text(key::ReceiptUpChar, 280),
    Text(key::ReceiptLowChar, 280),
    Numeric(key::CouponBitMapYTimes, 0, 0, 200, 1, "mm"),
    Numeric(key::CouponBitMapXTimes, 0, 0, 54, 1, "mm"),
    Text(key::CouponChar, 2912),
    Text(key::MultiUpChar, 280),
    Text(key::MultiLowChar, 280),
    Numeric(key::AccountBulk, 0, 1, 20, 1, "※まとめ買い枚数"),
    Text(key::NameSetTicket, 20),
    Text(key::NamePrice, 20),
    Text(key::NameAction, 20),
    Text(key::NameMenuGroup, 20),
    Numeric(key::IssueNo, 0, 0, 99999, 1),
    Numeric(key::IssueMenuNo, 0, 0, 99999, 1),
    Numeric(key::PrizeIssueNo, 0, 0, 99999, 1),
    Text(key::LimitGroupName, 32),
    Numeric(key::LimitCount, 0, 0, 99999, 1),
    Numeric(key::SalesPromotionPitture, 0, 0, 99, 1, "秒"),
    ByModel(key::MoneyMAX, 0, 10, MaxRule::MoneyMax, 2),
    Numeric(key::NetworkKmPort, 0, 1, 65535, 1),
    Numeric(key::NetworkPcPort, 0, 1, 65535, 1),
    Numeric(key::KitchenPrtPort, 0, 1, 65535, 1),
    Numeric(key::KitchenPrtRePrintCount, 0, 1, 100, 1),
    Numeric(key::SoldOutPort, 0, 1, 65535, 1),
    Numeric(key::ChildPort, 0, 1, 65535, 1),
    Numeric(key::RollYTimesPerforations, 0, 0, 57, 1, "mm"),
    Numeric(key::RollPreStartPosition, 0, 0, 200, 1, "mm"),
    Numeric(key::PCardDepositPurchase, 0, 0, 30000, 2),
    Numeric(key::PCardDepositIssue, 0, 0, 30000, 2),
    Numeric(key::PCardSalesPurchase, 0, 0, 30000, 2),
    Numeric(key::PCardSalesIssue, 0, 0, 30000, 2),
    Numeric(key::PCardLimitPrice, 0, 10, 99990, 2, "円"),
    Numeric(key::IdNegaLen, 0, 2, 32, 1),
    Numeric(key::IdCompanyPos, 0, 1, 69, 1),
    Numeric(key::IdCompanyLen, 0, 1, 24, 1),
    Numeric(key::IdSectionPos, 0, 1, 69, 1),
    Numeric(key::IdSectionLen, 0, 0, 30, 1),
    Numeric(key::IdPrivatePos, 0, 1, 69, 1),
    Numeric(key::IdPrivateLen, 0, 1, 30, 1),
    Numeric(key::IdReissuePos, 0, 1, 69, 1),
    Numeric(key::IdReissueLen, 0, 0, 2, 1),
    Numeric(key::IdRankCodePos, 0, 1, 69, 1),
    Numeric(key::IdRankCodeLen, 0, 1, 14, 1),
    Numeric(key::IdLimitPos, 0, 1, 69, 1),
    Numeric(key::IdLimitLen, 0, 0, 6, 1),
    Text(key::IdRankCode, 14),
    Numeric(key::IdCodeShuffle, 0, 1, 69, 1),
    Text(key::IdPosi, 32),
    Text(key::IdNega, 32),
    Numeric(key::IdCount, 0, 0, 99, 1),
    Numeric(key::IcTimeOut, 0, 10, 99, 1, "秒"),
    Numeric(key::IcRetryTime, 0, 30, 999, 1, "秒"),
    Numeric(key::IcRemainTimeOut, 0, 10, 99, 1, "秒"),
    Numeric(key::IcRemainShowTime, 0, 0, 99, 1, "秒"),
    Numeric(key::IcPattern, 0, 1, 3, 1),
    Numeric(key::Ic2_TimeOut, 0, 0, 60, 1, "秒"),
    Numeric(key::Ic2_RetryTime, 0, 0, 60, 1, "秒"),
    Numeric(key::Ic2_RemainTimeOut, 0, 0, 20, 1, "秒"),
    Numeric(key::Ic2_RemainShowTime, 0, 0, 20, 1, "秒"),
    Numeric(key::Ic2_Pattern, 0, 1, 2, 1),
    Numeric(key::Ic2_LimitPrice, 0, 1, 99999, 1, "円"),
    Numeric(key::Ic2_Mask, 0, 0, 1, 1),
    Numeric(key::FtpKmPort, 0, 1, 65535, 1),
    Text(key::FtpKmID, 16),
    Text(key::FtpKmPassWord, 16),
    Numeric(key::FtpPcPort, 0, 1, 65535, 1),
    Text(key::FtpPcID, 16),
    Text(key::FtpPcPassWord, 16),
    Text(key::FtpPcSavePassWord, 16),
    Text(key::FtpFolder, 32),
    Numeric(key::FtpRtryCnt, 0, 0, 9, 1),
    Numeric(key::FtpRtryInterval, 0, 0, 99, 1),
};
// Pins the row count. Adding or removing a row must change it, and the label array sized by
// ConvertLabels follows the same N.
static_assert(std::size(kModelRows) == 104);

// Written with model 4 and every rule Fixed, so no row here depends on the model.
constexpr RangeRow kGatewayRows[] = {
    Numeric(key::IFB_Port, 0, 1, 65535, 1),
    Numeric(key::IFB_CommID, 1, 0, 9999, 1),
    Numeric(key::IFB_Retry, 0, 0, 99, 1),
    Numeric(key::IFB_ShopNo, 1, 1, 999999, 1),
    Numeric(key::IFB_TermNo, 1, 1, 999, 1),
    Numeric(key::IFB_KX_Port, 0, 1, 65535, 1),
    Numeric(key::IFB_KX_Retry, 0, 0, 9, 1),
    Numeric(key::IFB_KX_RsvTmout, 0, 0, 99, 1),
    Numeric(key::IFB_KX_RspTmout, 0, 0, 99, 1),
    Numeric(key::IFB_KX_RetryInter, 0, 0, 99, 1),
};
static_assert(std::size(kGatewayRows) == 10);

// Unlike the account count used for the layout, model 3 gives 24 unless the accounts are extended.
// For example, an unextended ＫＸ－Ｒ gets the AccountNo range 1 to 24, an extended one 1 to 36.
int AccountCount(int model, bool extended) {
    switch (model) {
    case 1: return 72;
    case 2: return 64;
    case 3: return extended ? 36 : 24;
    default: return 0;
    }
}

int MaxOf(const RangeRow& row, int model, bool extended) {
    switch (row.rule) {
    case MaxRule::AccountCount: return AccountCount(model, extended);
    // The MoneyMAX row keeps min 10 and step 2. Model 1 allows up to 100000, and every other
    // model, including 0 and 4, allows up to 10000.
    case MaxRule::MoneyMax: return model == 1 ? 100000 : 10000;
    case MaxRule::Fixed: break;
    }
    return row.max;
}

// Converts each label through the literal operator with pointer and length, so a view that is not
// zero-terminated or is empty converts correctly (size 0 gives an empty label).
template <std::size_t N> std::array<std::string, N> ConvertLabels(const RangeRow (&rows)[N]) {
    std::array<std::string, N> out;
    for (std::size_t i = 0; i < N; ++i)
        out[i] = operator""_sj(rows[i].label.data(), rows[i].label.size());
    return out;
}

template <std::size_t N>
void WriteRows(CDataConfig& data, const RangeRow (&rows)[N],
               const std::array<std::string, N>& labels, int model, bool extended) {
    // Clears first, so the table ends up holding only this set of rows, in array order. Calling
    // InitRanges and then InitGatewayRanges leaves only the converter-board rows.
    data.ClearRanges();
    for (std::size_t i = 0; i < N; ++i) {
        const RangeRow& row = rows[i];
        // labels[i] belongs to rows[i] because both come from the same array in the same order.
        if (row.kind == 2)
            data.SetTextRange(row.key, row.kind, row.max, labels[i]);
        else
            data.SetRange(row.key, row.kind, row.min, MaxOf(row, model, extended), row.step,
                          labels[i]);
    }
}

} // namespace

void CDataInit::InitRanges(int model, int /*twoAction*/, int /*cardUnit*/) {
    // Static, so the conversion runs on the first call only. The extended flag, by contrast, is
    // read from m_accounts on every call, and a null pointer counts as not extended.
    static const auto labels = ConvertLabels(kModelRows);
    WriteRows(m_data, kModelRows, labels, model,
              m_accounts != nullptr && m_accounts->IsAccountExtended());
}

void CDataInit::InitGatewayRanges() {
    static const auto labels = ConvertLabels(kGatewayRows);
    // Model 4 and `false` reach MaxOf only for non-Fixed rules, which this table has none of.
    WriteRows(m_data, kGatewayRows, labels, 4, false);
}
