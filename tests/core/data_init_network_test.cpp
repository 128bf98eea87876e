// Factory values of the network, peripheral, card, FTP and converter-board screens.
#include "model/keys.h"
#include "support/core/model_fixture.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A key alone (first 0) or the key with each index first..last.
struct Family {
    // Base name of the key; with an index range each stored key is this name followed by the
    // decimal index, e.g. {"NetworkKmAddress", 1, 3} stands for NetworkKmAddress1,
    // NetworkKmAddress2 and NetworkKmAddress3.
    const char* key;
    // 0 marks a plain key stored under the bare name; Expand then ignores last.
    int first = 0;
    int last = 0;
};

// One initialiser under check: a label for the failure trace, the call that runs it on a
// CDataInit, and the families of keys it must write, no more and no fewer.
struct ScreenCase {
    const char* name;
    std::function<void(CDataInit&)> init;
    std::vector<Family> families;
};

// The keys each initialiser writes, read off the screens' default tables.
const std::vector<ScreenCase>& Screens() {
    // Built once on the first call and shared by every test below; the ID card entry repeats the
    // negative-list families because InitIdCard also writes IdNegaLen, IdNega and IdCount, and the
    // IC card entry runs with model 1.
    static const std::vector<ScreenCase> cases = {
        {"network", [](CDataInit& d) { d.InitNetwork(); },
         {{"NetworkKmAddress", 1, 3}, {"NetworkKmPort", 1, 3}, {"NetworkPcUsed"},
          {"NetworkPcAddress"}, {"NetworkPcPort"}}},
        {"kitchen printer", [](CDataInit& d) { d.InitKitchenPrinter(); },
         {{"KitchenPrtUsed", 1, 4}, {"KitchenPrtIP", 1, 4}, {"KitchenPrtPort", 1, 4},
          {"KitchenPrtPrintForm"}, {"KitchenPrtMenuSize"}, {"KitchenPrtTermNo"},
          {"KitchenPrtSeqNoType"}, {"KitchenPrtSeqNoSize"}, {"KitchenPrtSeqNoLen"},
          {"KitchenPrtRePrintCount"}}},
        {"sold-out terminal", [](CDataInit& d) { d.InitSoldOutTerminal(); },
         {{"SoldOutUsed"}, {"SoldOutIP"}, {"SoldOutPort"}}},
        {"parent and child", [](CDataInit& d) { d.InitParentChild(); },
         {{"ChildUsed", 1, 7}, {"ChildIP", 1, 7}, {"ChildPort", 1, 7}}},
        {"P card", [](CDataInit& d) { d.InitPCard(); },
         {{"PCardType0"}, {"PCardType1"}, {"PCardType2"}, {"PCardType3"}, {"PCardType4"},
          {"PCardType5"}, {"PCardType6"}, {"PCardType7"}, {"PCardType8"}, {"PCardType9"},
          {"PCardTypeA"}, {"PCardTypeB"}, {"PCardTypeC"}, {"PCardTypeD"}, {"PCardTypeE"},
          {"PCardTypeF"}, {"PCardDepositPurchase", 1, 3}, {"PCardDepositIssue", 1, 3},
          {"PCardSalesPurchase", 1, 2}, {"PCardSalesIssue", 1, 2}, {"PCardLimitPrice"},
          {"PCardAdd"}}},
        {"ID card", [](CDataInit& d) { d.InitIdCard(); },
         {{"IdCompanyPos"}, {"IdCompanyLen"}, {"IdSectionPos"}, {"IdSectionLen"},
          {"IdPrivatePos"}, {"IdPrivateLen"}, {"IdReissuePos"}, {"IdReissueLen"},
          {"IdRankCodePos"}, {"IdRankCodeLen"}, {"IdLimitPos"}, {"IdLimitLen"},
          {"IdCollation"}, {"IdRankCode", 1, 16}, {"IdPriceRank", 1, 16},
          {"IdCodeShuffle", 1, 69}, {"IdPosi", 1, 16}, {"IdNegaLen"}, {"IdNega", 1, 5000},
          {"IdCount", 1, 5000}}},
        {"ID negative list", [](CDataInit& d) { d.InitIdNega(); },
         {{"IdNegaLen"}, {"IdNega", 1, 5000}, {"IdCount", 1, 5000}}},
        {"IC card", [](CDataInit& d) { d.InitIcCard(1); },
         {{"IcTimeOut"}, {"IcRetryTime"}, {"IcRemainTimeOut"}, {"IcRemainShowTime"},
          {"IcPattern"}, {"IcPrice"}, {"Ic2_TimeOut"}, {"Ic2_RetryTime"},
          {"Ic2_RemainTimeOut"}, {"Ic2_RemainShowTime"}, {"Ic2_Pattern"}, {"Ic2_Price"},
          {"Ic2_LimitPrice"}, {"Ic2_Mask", 1, 16}, {"Ic2_ReaderType"}, {"Ic2_MultiInfo"}}},
        {"FTP", [](CDataInit& d) { d.InitFtp(); },
         {{"FtpKmPort", 1, 2}, {"FtpKmID"}, {"FtpKmPassWord"}, {"FtpPcAddress"},
          {"FtpPcPort"}, {"FtpPcID"}, {"FtpPcPassWord"}, {"FtpPcSavePassWord"},
          {"FtpFolder", 1, 3}, {"FtpSendTiming"}, {"FtpSendTime"}, {"FtpRtryCnt"},
          {"FtpRtryInterval"}, {"FtpSetTime", 1, 12}, {"FtpFileKind", 1, 13}, {"FtpKmMode"},
          {"FtpKmForm"}, {"FtpStatusKind", 1, 2}}},
        {"converter board", [](CDataInit& d) { d.InitGatewayBoard(); },
         {{"IFB_IP"}, {"IFB_Mask"}, {"IFB_Gate"}, {"IFB_TransType"}, {"IFB_TransSpeed"},
          {"IFB_Port"}, {"IFB_CommID"}, {"IFB_Speed"}, {"IFB_DataBit"}, {"IFB_StopBit"},
          {"IFB_Parity"}, {"IFB_Retry"}, {"IFB_ShopNo"}, {"IFB_TermNo"}, {"IFB_AccountNo"},
          {"IFB_KX_IP"}, {"IFB_KX_Port"}, {"IFB_KX_Retry"}, {"IFB_KX_RsvTmout"},
          {"IFB_KX_RspTmout"}, {"IFB_KX_RetryInter"}}},
    };
    return cases;
}

// Ranges are inclusive at both ends, so {"IdNega", 1, 5000} adds 5000 keys, and a key named by two
// families collapses to one set entry.
std::set<std::string> Expand(const std::vector<Family>& families) {
    std::set<std::string> keys;
    for (const Family& f : families) {
        if (f.first == 0)
            keys.insert(f.key);
        else
            for (int i = f.first; i <= f.last; ++i) keys.insert(f.key + std::to_string(i));
    }
    return keys;
}

// Only the keys of the value map are kept, so comparing with Expand checks which keys exist, not
// what they hold.
std::set<std::string> KeysOf(const StringMap& values) {
    std::set<std::string> keys;
    for (const auto& [k, v] : values) keys.insert(k);
    return keys;
}

// One expected stored text, compared exactly as GetString returns it.
struct Stored {
    const char* key;
    const char* value;
};

// Stored texts the screens start from (every plain key, and the ends and
// turning points of the indexed runs).
const Stored kValues[] = {
    // network
    {"NetworkKmAddress1", "192.168.1.1"},
    {"NetworkKmAddress2", "255.255.255.0"},
    {"NetworkKmAddress3", "0.0.0.0"},
    {"NetworkKmPort1", "60000"},
    {"NetworkKmPort2", "60001"},
    {"NetworkKmPort3", "60002"},
    {"NetworkPcUsed", "1"},
    {"NetworkPcAddress", "192.168.1.100"},
    {"NetworkPcPort", "51000"},
    // kitchen printers
    {"KitchenPrtUsed1", "1"},
    {"KitchenPrtUsed4", "1"},
    {"KitchenPrtIP1", "192.168.1.201"},
    {"KitchenPrtIP2", "192.168.1.202"},
    {"KitchenPrtIP3", "192.168.1.203"},
    {"KitchenPrtIP4", "192.168.1.204"},
    {"KitchenPrtPort1", "9100"},
    {"KitchenPrtPort4", "9100"},
    {"KitchenPrtPrintForm", "0"},
    {"KitchenPrtMenuSize", "0"},
    {"KitchenPrtTermNo", "1"},
    {"KitchenPrtSeqNoType", "0"},
    {"KitchenPrtSeqNoSize", "0"},
    {"KitchenPrtSeqNoLen", "0"},
    {"KitchenPrtRePrintCount", "100"},
    // sold-out terminal
    {"SoldOutUsed", "1"},
    {"SoldOutIP", "192.168.1.205"},
    {"SoldOutPort", "52000"},
    // parent and child
    {"ChildUsed1", "1"},
    {"ChildUsed7", "1"},
    {"ChildIP1", "192.168.1.2"},
    {"ChildIP4", "192.168.1.5"},
    {"ChildIP7", "192.168.1.8"},
    {"ChildPort1", "60002"},
    {"ChildPort7", "60002"},
    // P card
    {"PCardType0", "0"},
    {"PCardType9", "0"},
    {"PCardTypeA", "0"},
    {"PCardTypeF", "0"},
    {"PCardDepositPurchase1", "0"},
    {"PCardDepositIssue3", "0"},
    {"PCardSalesPurchase1", "0"},
    {"PCardSalesIssue2", "0"},
    {"PCardLimitPrice", "30000"},
    {"PCardAdd", "1"},
    // ID card
    {"IdCompanyPos", "-1"},
    {"IdCompanyLen", "-1"},
    {"IdSectionPos", "-1"},
    {"IdSectionLen", "-1"},
    {"IdPrivatePos", "-1"},
    {"IdPrivateLen", "-1"},
    {"IdReissuePos", "-1"},
    {"IdReissueLen", "-1"},
    {"IdRankCodePos", "-1"},
    {"IdRankCodeLen", "-1"},
    {"IdLimitPos", "-1"},
    {"IdLimitLen", "-1"},
    {"IdCollation", "0"},
    {"IdRankCode1", ""},
    {"IdRankCode16", ""},
    {"IdPriceRank1", "1"},
    {"IdPriceRank2", "2"},
    {"IdPriceRank3", "3"},
    {"IdPriceRank4", "0"},
    {"IdPriceRank16", "0"},
    {"IdCodeShuffle1", "1"},
    {"IdCodeShuffle35", "35"},
    {"IdCodeShuffle69", "69"},
    {"IdPosi1", ""},
    {"IdPosi16", ""},
    {"IdNegaLen", "32"},
    {"IdNega1", ""},
    {"IdNega5000", ""},
    {"IdCount1", "-1"},
    {"IdCount5000", "-1"},
    // FTP
    {"FtpKmPort1", "21"},
    {"FtpKmPort2", "20"},
    {"FtpKmID", ""},
    {"FtpKmPassWord", ""},
    {"FtpPcAddress", "192.168.1.200"},
    {"FtpPcPort", "21"},
    {"FtpPcID", ""},
    {"FtpPcPassWord", ""},
    {"FtpPcSavePassWord", ""},
    {"FtpFolder1", ""},
    {"FtpFolder3", ""},
    {"FtpSendTiming", "0"},
    {"FtpSendTime", ""},
    {"FtpRtryCnt", "3"},
    {"FtpRtryInterval", "10"},
    {"FtpSetTime1", ""},
    {"FtpSetTime12", ""},
    {"FtpFileKind1", "0"},
    {"FtpFileKind13", "0"},
    {"FtpKmMode", "0"},
    {"FtpKmForm", "0"},
    {"FtpStatusKind1", "0"},
    {"FtpStatusKind2", "0"},
    // converter board
    {"IFB_IP", "192.168.1.100"},
    {"IFB_Mask", "255.255.255.0"},
    {"IFB_Gate", "0.0.0.0"},
    {"IFB_TransType", "-1"},
    {"IFB_TransSpeed", "100"},
    {"IFB_Port", "51000"},
    {"IFB_CommID", "123"},
    {"IFB_Speed", "9600"},
    {"IFB_DataBit", "8"},
    {"IFB_StopBit", "0"},
    {"IFB_Parity", "0"},
    {"IFB_Retry", "3"},
    {"IFB_ShopNo", "1"},
    {"IFB_TermNo", "1"},
    {"IFB_AccountNo", "40"},
    {"IFB_KX_IP", "192.168.1.1"},
    {"IFB_KX_Port", "60000"},
    {"IFB_KX_Retry", "3"},
    {"IFB_KX_RsvTmout", "10"},
    {"IFB_KX_RspTmout", "10"},
    {"IFB_KX_RetryInter", "10"},
};

using NetworkDefaults = ModelFixture;

// Each screen runs on its own fresh graph, so the key set seen is only what that one initialiser
// wrote; set equality fails both on a missing key and on any extra key.
TEST_F(NetworkDefaults, EachScreenCreatesExactlyItsOwnKeys) {
    for (const ScreenCase& c : Screens()) {
        SCOPED_TRACE(c.name);
        CModelGraph fresh;
        c.init(fresh.init);
        EXPECT_EQ(KeysOf(fresh.data.Values()), Expand(c.families));
    }
}

// Every initialiser writes into the one fixture graph first; ASSERT_TRUE ends the test at the
// first absent key, so GetString is never compared for a key that is not there.
TEST_F(NetworkDefaults, EachScreenStartsFromItsFactoryValues) {
    for (const ScreenCase& c : Screens()) c.init(m.init);
    for (const Stored& s : kValues) {
        SCOPED_TRACE(s.key);
        ASSERT_TRUE(m.Has(s.key));
        EXPECT_EQ(m.data.GetString(s.key), s.value);
    }
}

// Overwriting every value with "7" and running the same initialiser again must give back the first
// snapshot, so it rewrites each key it owns instead of only creating the missing ones.
TEST_F(NetworkDefaults, ClearingAScreenPutsBackEveryValueTheUserChanged) {
    for (const ScreenCase& c : Screens()) {
        SCOPED_TRACE(c.name);
        CModelGraph g;
        c.init(g.init);
        const StringMap factory = g.Snapshot();
        // Values() is bound by reference here, so the loop edits the stored texts in place.
        for (auto& [k, v] : g.data.Values()) v = "7";
        c.init(g.init);
        EXPECT_EQ(g.Snapshot(), factory);
    }
}

// The IC card defaults follow the model argument: model 2 takes the kxq column and models 0, 1 and
// 3 the other, e.g. IcTimeOut is "60" on model 2 and "10" elsewhere.
TEST_F(NetworkDefaults, IcCardTimeOutsAndReaderFollowTheModel) {
    struct Row {
        const char* key;
        const char* other; // models 0, 1 and 3
        const char* kxq;   // model 2
    };
    const Row rows[] = {
        {"IcTimeOut", "10", "60"},        {"IcRetryTime", "30", "30"},
        {"IcRemainTimeOut", "10", "10"},  {"IcRemainShowTime", "3", "3"},
        {"IcPattern", "1", "1"},          {"IcPrice", "0", "0"},
        {"Ic2_TimeOut", "20", "60"},      {"Ic2_RetryTime", "20", "30"},
        {"Ic2_RemainTimeOut", "10", "10"}, {"Ic2_RemainShowTime", "3", "3"},
        {"Ic2_Pattern", "1", "1"},        {"Ic2_Price", "0", "0"},
        {"Ic2_LimitPrice", "20000", "20000"},
        {"Ic2_ReaderType", "0", "2"},     {"Ic2_MultiInfo", "0", "1"},
    };
    // The mask is the same on every model: bits 1, 2 and 13 to 16 on.
    const char* mask[16] = {"1", "1", "0", "0", "0", "0", "0", "0",
                            "0", "0", "0", "0", "1", "1", "1", "1"};
    // A new graph per model keeps one model's values from being read after another model's
    // initialisation.
    for (int model = 0; model <= 3; ++model) {
        SCOPED_TRACE(model);
        CModelGraph g;
        g.init.InitIcCard(model);
        for (const Row& r : rows)
            EXPECT_EQ(g.data.GetString(r.key), model == 2 ? r.kxq : r.other) << r.key;
        // Indices run 1 to 16 while mask is 0-based, hence mask[i - 1].
        for (int i = 1; i <= 16; ++i)
            EXPECT_EQ(g.data.GetStringAt("Ic2_Mask", i), mask[i - 1]) << "Ic2_Mask" << i;
    }
}

// InitIdNega resets only the negative-list keys: IdNegaLen goes from 16 back to its factory 32 and
// rows 1, 2500 and 5000 back to "" and -1, while the four card-layout edits stay as set.
TEST_F(NetworkDefaults, NegativeListResetEmptiesEveryRowAndLeavesTheCardLayout) {
    m.init.InitIdCard();
    const StringMap factory = m.Snapshot();
    // A registered card layout and a filled negative list.
    m.data.SetInt("IdCompanyPos", 3, 0);
    m.data.SetIntAt("IdPriceRank", 1, 2, 0);
    m.data.SetIntAt("IdCodeShuffle", 1, 69, 0);
    m.data.SetStringAt("IdPosi", 2, "5", 0);
    m.data.SetInt("IdNegaLen", 16, 0);
    // The first, middle and last of the 5000 rows are filled, so the reset must reach both ends of
    // the list.
    for (int i : {1, 2500, 5000}) {
        m.data.SetStringAt("IdNega", i, "0123456789ABCDEF", 0);
        m.data.SetIntAt("IdCount", i, 4, 0);
    }

    m.init.InitIdNega();

    // The expected map is the factory snapshot plus exactly the four layout edits; any other
    // difference, such as a leftover negative-list row, fails the comparison.
    StringMap expected = factory;
    expected["IdCompanyPos"] = "3";
    expected["IdPriceRank1"] = "2";
    expected["IdCodeShuffle1"] = "69";
    expected["IdPosi2"] = "5";
    EXPECT_EQ(m.Snapshot(), expected);
}


// The whole configuration keeps the rule of the IC card test: only model 2 gets a 60 second
// timeout and reader type 2, while the kitchen printer, child and ID values read the same on all
// four models.
TEST_F(NetworkDefaults, OnlyKxQGetsTheLongIcCardTimeOutsFromTheWholeConfiguration) {
    for (int model = 0; model <= 3; ++model) {
        SCOPED_TRACE(model);
        m.InitAll(model);
        EXPECT_EQ(m.Int("IcTimeOut"), model == 2 ? 60 : 10);
        EXPECT_EQ(m.Int("Ic2_ReaderType"), model == 2 ? 2 : 0);
        EXPECT_EQ(m.data.GetString("KitchenPrtIP4"), "192.168.1.204");
        EXPECT_EQ(m.data.GetString("ChildIP7"), "192.168.1.8");
        EXPECT_EQ(m.Int("IdCount5000"), -1);
    }
}

// Model 1 is initialised first, so the later InitAll(4) must leave none of its network, FTP or
// card keys behind while writing the converter-board keys.
TEST_F(NetworkDefaults, TheConverterBoardKeepsNoNetworkFtpOrCardKey) {
    m.InitAll(1);
    m.InitAll(4);
    EXPECT_EQ(m.Int("IFB_TransType"), -1);
    EXPECT_EQ(m.data.GetString("IFB_KX_IP"), "192.168.1.1");
    for (const char* k : {"NetworkKmAddress1", "NetworkPcUsed", "KitchenPrtIP1", "SoldOutIP",
                          "ChildIP1", "FtpPcAddress", "FtpKmPort1", "PCardType0", "PCardAdd",
                          "IdNegaLen", "IdNega1", "IdCount1", "IcTimeOut", "Ic2_Mask1"})
        EXPECT_FALSE(m.Has(k)) << k;
}

// A reset of screen 34 on model 2 must return the whole factory snapshot, so it restores the
// layout length IdLimitLen and also empties row 4999 of IdNega and IdCount.
TEST_F(NetworkDefaults, ClearingTheIdCardScreenAlsoEmptiesTheNegativeList) {
    m.InitAll(2);
    const StringMap factory = m.Snapshot();
    m.data.SetStringAt("IdNega", 4999, "12345678", 0);
    m.data.SetIntAt("IdCount", 4999, 2, 0);
    m.data.SetInt("IdLimitLen", 4, 0);
    m.init.InitScreen(2, 0, 0, 34);
    EXPECT_EQ(m.Snapshot(), factory);
}

} // namespace
