// Screen 35, the IC card: reader types per model, the times and range rows
// that follow the reader, the option rules and the mask digits.
#include "support/ui/screen_fixture.h"

#include "model/keys.h"
#include "platform/message_box.h"
#include "ui/screens/c35_ic_card.h"

#include <QComboBox>

namespace {

// A one-element vector, so it can be compared directly with Messages().
const std::vector<std::string> kInputError{"入力項目に誤りがあります。"};

class IcCardScreen : public ScreenFixture {
protected:
    IcCardScreen() { UseModel(1); }
    // The number of reader types the combo 10302 offers on the current model.
    int Entries() const { return Control<QComboBox>(10302)->count(); }
};

TEST_F(IcCardScreen, ReaderListsFollowTheModel) {
    Open<C35_IcCard>(35, [&](C35_IcCard&) {
        // Model 1 offers four readers and model 3 three; UseModel is switched between the two
        // Opens.
        EXPECT_EQ(Entries(), 4);
        EXPECT_EQ(Text(10302), "交通系");
        EXPECT_EQ(Text(10301), "確定なし");
        EXPECT_EQ(Text(10101), "秒（0～20）");
        EXPECT_EQ(Text(10106), "円（1～99999）");
        EXPECT_EQ(Text(10207), "1");
        EXPECT_EQ(Text(10209), "0");
        EXPECT_EQ(Selected(1279), 0);
        Snapshot("screen35_ic_card");
    });
    UseModel(3);
    Open<C35_IcCard>(35, [&](C35_IcCard&) { EXPECT_EQ(Entries(), 3); });
}

TEST_F(IcCardScreen, OnKxqTheReaderIsMulti2AndBackAsks) {
    UseModel(2);
    // Stored reader 0 is shown as マルチ２ in a disabled box on model 2, and the Ic2 time ranges widen
    // to 255 while the screen is open.
    Data().SetInt(key::Ic2_ReaderType, 0, 0);
    EXPECT_TRUE(Open<C35_IcCard>(35, [&](C35_IcCard&) {
        EXPECT_EQ(Text(10302), "マルチ２");
        EXPECT_FALSE(Usable(10302));
        EXPECT_EQ(Data().GetRangeMax(key::Ic2_TimeOut), 255);
        EXPECT_EQ(Data().GetRangeMax(key::Ic2_RetryTime), 255);
        // Back asks because the shown reader differs from the stored one. IDNO keeps reader 0
        // stored and returns the range maxima to 60.
        Answer(IDNO);
        Back();
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"設定データが変更されています、設定データを登録しますか？"});
    EXPECT_EQ(Stored(key::Ic2_ReaderType), 0);
    // Closed without registering: the rows are as before the screen opened.
    EXPECT_EQ(Data().GetRangeMax(key::Ic2_TimeOut), 60);
}

TEST_F(IcCardScreen, ChangingTheReaderSetsTimesAndMultiInformation) {
    EXPECT_TRUE(Open<C35_IcCard>(35, [&](C35_IcCard&) {
        Type(10201, "5");
        // Choosing reader 1 overwrites the typed 5 with 30 and the retry time with 60, turns on
        // multi information (1279 = 1) and changes the hint to 0～60; reader 0 resets both times to
        // 20 and multi information to 0.
        Choose(10302, 1);
        EXPECT_EQ(Text(10201), "30");
        EXPECT_EQ(Text(10202), "60");
        EXPECT_EQ(Selected(1279), 1);
        EXPECT_EQ(Text(10102), "秒（0～60）");
        Type(10201, "7");
        Choose(10302, 0);
        EXPECT_EQ(Text(10201), "20");
        EXPECT_EQ(Text(10202), "20");
        EXPECT_EQ(Selected(1279), 0);
        // Reader 2 is registered with the times it set, 60 and 30, and multi information 1; its
        // widened maximum of 255 stays after registering.
        Choose(10302, 2);
        Register();
    }));
    EXPECT_EQ(Stored(key::Ic2_ReaderType), 2);
    EXPECT_EQ(Stored(key::Ic2_TimeOut), 60);
    EXPECT_EQ(Stored(key::Ic2_RetryTime), 30);
    EXPECT_EQ(Stored(key::Ic2_MultiInfo), 1);
    // Registered: the rows follow the stored reader.
    EXPECT_EQ(Data().GetRangeMax(key::Ic2_RetryTime), 255);
}

TEST_F(IcCardScreen, RowsRewrittenWhileOpenAreRestoredWithoutRegistering) {
    EXPECT_FALSE(Open<C35_IcCard>(35, [&](C35_IcCard&) {
        // Reader 2 widens the maxima to 255 while the screen is open; closing without registering
        // puts both back to 60.
        Choose(10302, 2);
        EXPECT_EQ(Data().GetRangeMax(key::Ic2_TimeOut), 255);
    }));
    EXPECT_EQ(Data().GetRangeMax(key::Ic2_TimeOut), 60);
    EXPECT_EQ(Data().GetRangeMax(key::Ic2_RetryTime), 60);
}

TEST_F(IcCardScreen, ATimeOutsideTheReadersRangeNamesTheReader) {
    EXPECT_FALSE(Open<C35_IcCard>(35, [&](C35_IcCard&) {
        Choose(10302, 1);
        // 61 is outside reader 1's range of 0..60, so the message names that reader and focus goes
        // to 10202.
        Type(10202, "61");
        Register();
        EXPECT_EQ(Focused(), 10202);
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "入力項目に誤りがあります。\r\nマルチ１選択時はカード処理リトライ時間を\r\n"
                              "０～６０の範囲で設定してください。"});
}

TEST_F(IcCardScreen, OptionsRefuseMultiReadersAndMultiInformation) {
    // One row per option: option index set to 1, reader index to choose, whether to click multi
    // information, the expected message (nullptr: registers) and the focus after a refusal.
    struct Case {
        int option, reader;
        bool multiInfo;
        const char* message; // nullptr: registers
        int focus;
    };
    // Options 23 and 33 refuse a multi reader (reader 2 and reader 1) with focus on the reader
    // box; option 34 refuses multi information and focus stays on 1006.
    const Case cases[] = {
        {23, 0, false, nullptr, 0},
        {23, 2, true, "オプション設定「２３：親子集計機能」と「リーダー種別：マルチ」\r\nは同時に使用できません。", 10302},
        {33, 1, true, "オプション設定「３３：拡張通信Ｐ１」と「リーダー種別：マルチ」\r\nは同時に使用できません。", 10302},
        {34, 0, true,
         "オプション設定「３４：拡張通信Ｐ２」と「トランザクションファ\r\nイルマルチ情報付加」は同時に使用できません。",
         1006}, // stays on 登録
    };
    for (const Case& c : cases) {
        // Each pass starts on model 1 with cleared boxes before the option is set.
        UseModel(1);
        boxes.Clear();
        Data().SetIntAt(key::Option, c.option, 1, 0);
        const bool closed = Open<C35_IcCard>(35, [&](C35_IcCard&) {
            Choose(10302, c.reader);
            if (c.multiInfo) Click(10412);
            // The same field input and focus come before 登録 in every case, so only the option, the
            // reader and multi information differ.
            Type(10206, "30000");
            Focus(10203);
            Register();
            if (c.message) {
                EXPECT_EQ(Focused(), c.focus) << c.option;
            }
        });
        EXPECT_EQ(closed, c.message == nullptr) << c.option;
        if (c.message) {
            EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.option;
        }
    }
}

TEST_F(IcCardScreen, AMaskDigitOtherThanZeroOrOneFails) {
    EXPECT_FALSE(Open<C35_IcCard>(35, [&](C35_IcCard&) {
        // A mask digit of 2 is refused with focus on 10215.
        Type(10215, "2");
        Register();
        EXPECT_EQ(Focused(), 10215);
    }));
    EXPECT_EQ(Messages(), kInputError);
}

// A stored reader type the model does not offer: the screen opens on the
// first reader and works with it throughout, its range rows, hints and checks
// included; registering writes the reader shown.
TEST_F(IcCardScreen, AStoredReaderMissingFromTheListOpensOnTheFirstReader) {
    UseModel(3);
    // Model 3 offers reader indices 0..2, so the stored 3 has no entry.
    Data().SetInt(key::Ic2_ReaderType, 3, 0);
    EXPECT_TRUE(Open<C35_IcCard>(35, [&](C35_IcCard&) {
        EXPECT_EQ(Selected(10302), 0);
        EXPECT_EQ(Text(10302), "交通系");
        EXPECT_EQ(Text(10101), "秒（0～20）");
        EXPECT_EQ(Text(10102), "秒（0～20）");
        EXPECT_EQ(Data().GetRangeMax(key::Ic2_TimeOut), 20);
        EXPECT_EQ(Data().GetRangeMax(key::Ic2_RetryTime), 20);
        // 25 is above reader 0's maximum of 20 and is refused; the screen stays open, and 15 then
        // registers.
        Type(10201, "25");
        Register();
        EXPECT_EQ(Focused(), 10201);
        EXPECT_EQ(Messages(), std::vector<std::string>{
                                  "入力項目に誤りがあります。\r\n交通系選択時は決済カード待ちタイムアウトを\r\n"
                                  "０～２０の範囲で設定してください。"});
        Type(10201, "15");
        Register();
    }));
    EXPECT_EQ(Stored(key::Ic2_ReaderType), 0);
    EXPECT_EQ(Stored(key::Ic2_TimeOut), 15);
    EXPECT_EQ(Data().GetRangeMax(key::Ic2_TimeOut), 20);

    // Left unchanged, the reader shown differs from the stored one: 戻る asks.
    Data().SetInt(key::Ic2_ReaderType, 3, 0);
    boxes.Clear();
    // Queued before the reopen; it answers the register question that Back asks because reader 0
    // is shown instead of the stored 3.
    Answer(IDNO);
    EXPECT_TRUE(Open<C35_IcCard>(35, [&](C35_IcCard&) { Back(); }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"設定データが変更されています、設定データを登録しますか？"});
    EXPECT_EQ(Stored(key::Ic2_ReaderType), 3);
}

} // namespace
