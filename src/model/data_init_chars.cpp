// Factory values of the special characters, weekdays and calendar, sales
// limits, sales promotion, accepted money, roll paper and the parameters of
// the character variables.
#include "model/data_init.h"

#include "model/common.h"
#include "model/data_config.h"
#include "model/data_init_util.h"
#include "model/keys.h"
#include "platform/cp932.h"
#include "platform/lcmap.h"

#include <cstdio>
#include <string>

namespace {

using data_init::WriteInt;
using data_init::WriteIntAt;
using data_init::WriteText;
using data_init::WriteTextAt;

constexpr int kSpecialChars = 20;
constexpr int kLimitGroups = 72;
constexpr int kMenus = 300;
constexpr int kPromotionPictures = 3;
constexpr int kRolls = 2;
constexpr int kVariableParamSets = 30;

constexpr const char* kWeekKeys[] = {
    key::WeekMon, key::WeekTue, key::WeekWed, key::WeekThu,  key::WeekFri,
    key::WeekSat, key::WeekSun, key::WeekHol, key::WeekSpe, key::WeekChange,
};

// The accepted-money switches and the largest amount; ＫＸ－Ｐ stops at 10990.
struct MoneyDefault {
    const char* key;
    int modelP;
    int modelQR;
};
constexpr MoneyDefault kMoney[] = {
    {key::Money10000, 0, 0}, {key::Money5000, 0, 0}, {key::Money2000, 0, 0},
    {key::Money1000, 0, 0},  {key::Money500, 0, 0},  {key::Money100, 0, 0},
    {key::Money50, 0, 0},    {key::Money10, 0, 0},   {key::MoneyMAX, 10990, 10000},
};

constexpr const char* kRollKeys[] = {
    key::RollType,    key::RollYTimesPerforations, key::RollPaperType,
    key::RollPreType, key::RollPreStartPosition,   key::RollPreCatch,
};

// The date and time parameters of each of the 30 variable settings.
struct VariableParamDefault {
    const char* key;
    const char* text;
};
constexpr VariableParamDefault kVariableParams[] = {
    {key::ValiableParamDate, "999999"},
    {key::ValiableParamTime, "9999"},
    {key::ValiableParamStartTime, "9999"},
    {key::ValiableParamEndTime, "9999"},
};

} // namespace

void CDataInit::InitSpecialChar() {
    // Empty 16 x 16 and 24 x 24 dot patterns.
    static const std::string blank16(256, '0');
    static const std::string blank24(576, '0');
    for (int i = 1; i <= kSpecialChars; ++i) {
        WriteTextAt(m_data, key::SpecialChar16, i, blank16);
        WriteTextAt(m_data, key::SpecialChar24, i, blank24);
    }
}

void CDataInit::InitWeek() {
    for (const char* k : kWeekKeys) WriteInt(m_data, k, 0);
    WriteText(m_data, key::Week_ChangeTime, "0000");
}

void CDataInit::InitCalendar() {
    m_data.BuildDefaultCalendar();
    m_data.SetCalendar(key::Calender, m_data.m_calendar, /*create*/ 1);
}

void CDataInit::InitLimitCount() {
    static const std::string lead = "制限枚数グループ"_sj;
    for (int i = 1; i <= kLimitGroups; ++i) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%02d", i);
        // The whole name goes through the width mapping, so the digits print
        // full width: 制限枚数グループ０７.
        WriteTextAt(m_data, key::LimitGroupName, i,
                    CCommon::MapString(lead + digits, LCMAP_FULLWIDTH));
    }
    // One "0" per limit group: no menu belongs to a group.
    static const std::string noGroups(kLimitGroups, '0');
    for (int menu = 1; menu <= kMenus; ++menu) WriteTextAt(m_data, key::LimitGroupMenu, menu, noGroups);
    for (int i = 1; i <= kLimitGroups; ++i) WriteIntAt(m_data, key::LimitCount, i, 99999);
}

void CDataInit::InitSalesPromotion() {
    for (int i = 1; i <= kPromotionPictures; ++i) WriteIntAt(m_data, key::SalesPromotionPitture, i, 0);
}

void CDataInit::InitMoneyType(int model) {
    // Only the three machine models have accepted-money settings.
    if (model < 1 || model > 3) return;
    for (const MoneyDefault& d : kMoney) WriteInt(m_data, d.key, model == 1 ? d.modelP : d.modelQR);
}

void CDataInit::InitRollPaper() {
    for (int i = 1; i <= kRolls; ++i)
        for (const char* k : kRollKeys) WriteIntAt(m_data, k, i, 0);
}

void CDataInit::InitCharValiableParam() {
    for (int i = 1; i <= kVariableParamSets; ++i)
        for (const VariableParamDefault& d : kVariableParams) WriteTextAt(m_data, d.key, i, d.text);
}
