// Screen 34, the ID card: the code format with its 32-digit rule, the usable
// company and the rank codes with their edit marks, what a changed length
// clears, and the extended functions dialog editing the screen's working copy.
#include "support/ui/screen_fixture.h"

#include "model/keys.h"
#include "platform/message_box.h"
#include "ui/screens/c34_id_card.h"
#include "ui/screens/id_card_expand.h"

namespace {

// kWrong is the general input error. These tests expect it for a fresh configuration, for a
// refused character, for all three rank codes left empty, for an emptied swap entry and for an
// expand that is refused; kDigits is expected when a text's length disagrees with its field's
// length.
const std::string kWrong = "入力項目に誤りがあります。";
const std::string kDigits = "入力項目の桁数に誤りがあります。";
// kTooLong is expected only when company, section and private lengths add up to more than 32; see
// TheIdCodeHasAtMost32Digits.
const std::string kTooLong = "ＩＤコード（会社ＣＤ＋所属ＣＤ＋個人ＣＤ）が、３２桁を超えています。";
// kReflect is asked each time an edited showing of the expand dialog is left. It comes before any
// check message, so the dialog tests expect it first.
const std::string kReflect = "設定データが変更されています、設定データを反映しますか？";

class IdCardScreen : public ScreenFixture {
protected:
    // Model 1 is chosen in the constructor, so it is in place before any test body writes Data().
    IdCardScreen() { UseModel(1); }

    // A valid format: company 3, section 2, private 5 (ID code 10), reissue 1,
    // rank code 2, expiry 4; usable company "ABC", rank codes A1, B2, C3.
    void StoreValidCard() {
        // keys and values are parallel arrays walked by the loop below, so both must keep 12
        // entries in matching order.
        const char* const keys[] = {key::IdCompanyPos, key::IdCompanyLen, key::IdSectionPos, key::IdSectionLen,
                                    key::IdPrivatePos, key::IdPrivateLen, key::IdReissuePos, key::IdReissueLen,
                                    key::IdRankCodePos, key::IdRankCodeLen, key::IdLimitPos, key::IdLimitLen};
        // Traced: company 1–3, section 4–5 and private 6–10 give a 10-digit ID code (3+2+5);
        // reissue 11, rank code 12–13 and expiry 14–17 follow without overlap.
        const int values[] = {1, 3, 4, 2, 6, 5, 11, 1, 12, 2, 14, 4};
        for (int i = 0; i < 12; ++i) Data().SetInt(keys[i], values[i], 0);
        // The usable company "ABC" has company length 3, and each rank code has rank length 2, so
        // the stored card passes every length check.
        Data().SetStringAt(key::IdPosi, 1, "ABC", 0);
        Data().SetStringAt(key::IdRankCode, 1, "A1", 0);
        Data().SetStringAt(key::IdRankCode, 2, "B2", 0);
        Data().SetStringAt(key::IdRankCode, 3, "C3", 0);
    }

    // Registers after `edit`: 0 when the screen registered and closed, else
    // the focused control.
    int RegisterWith(const std::function<void(C34_IdCard&)>& edit) {
        // focus stays 0 unless the screen is still visible after Register, so 0 means the data
        // passed and the screen closed.
        int focus = 0;
        Open<C34_IdCard>(34, [&](C34_IdCard& s) {
            edit(s);
            Register();
            if (Screen().isVisible()) focus = Focused();
        });
        return focus;
    }
};

TEST_F(IdCardScreen, AFreshConfigurationFailsOnTheCompanyPosition) {
    Open<C34_IdCard>(34, [&](C34_IdCard& s) {
        // With nothing stored, the company position field is empty while the two fixed range hints
        // are still shown.
        EXPECT_EQ(Text(10201), "");
        EXPECT_EQ(Text(10101), "（1～24）");
        EXPECT_EQ(Text(10106), "（0、4、6）");
        EXPECT_FALSE(Usable(10213)); // no company length yet
        Snapshot("screen34_id_card");
        EXPECT_FALSE(s.CheckInput());
        EXPECT_EQ(Focused(), 10201);
    });
    EXPECT_EQ(Messages(), std::vector<std::string>{kWrong});
}

TEST_F(IdCardScreen, TheIdCodeHasAtMost32Digits) {
    StoreValidCard();
    struct Case {
        const char *company, *section, *priv;
        int focus;
    };
    // Traced: 10+10+13 = 33 digits exceeds 32, so Register fails and focuses the company length
    // field 10207; 10+10+12 = 32 passes. The usable company is retyped to 10 characters so its
    // length check agrees with company length 10.
    for (const Case& c : {Case{"10", "10", "13", 10207}, Case{"10", "10", "12", 0}}) {
        // Messages are cleared per case so the kTooLong check sees only that case's boxes.
        boxes.Clear();
        EXPECT_EQ(RegisterWith([&](C34_IdCard&) {
                      Type(10207, c.company);
                      Type(10208, c.section);
                      Type(10209, c.priv);
                      Type(10213, "ABCDEFGHIJ");
                  }),
                  c.focus)
            << c.priv;
        if (c.focus) {
            EXPECT_EQ(Messages(), std::vector<std::string>{kTooLong});
        }
    }
    // Only the second case registered, so its private length of 12 and its 10-character usable
    // company are what was stored.
    EXPECT_EQ(Stored(key::IdPrivateLen), 12);
    EXPECT_EQ(StoredText(key::IdPosi + std::string("1")), "ABCDEFGHIJ");
}

TEST_F(IdCardScreen, ExpiryLengthIsZeroFourOrSix) {
    StoreValidCard();
    for (const char* length : {"5", "0", "6", "4"}) {
        // Each call opens the screen again from stored data, so the cases after a successful one
        // start from what it stored; only "5" keeps the screen open on the expiry length field.
        const int focus = RegisterWith([&](C34_IdCard&) { Type(10212, length); });
        EXPECT_EQ(focus, std::string(length) == "5" ? 10212 : 0) << length;
    }
}

TEST_F(IdCardScreen, UsableCompanyIsCheckedByLengthAndCharacters) {
    StoreValidCard();
    // Emptying stored usable company entry 1 makes the screen fail on it even when the field is
    // never edited.
    Data().SetStringAt(key::IdPosi, 1, "", 0);
    // Empty fails even untouched.
    EXPECT_EQ(RegisterWith([&](C34_IdCard&) { Click(10402); }), 10213);
    EXPECT_EQ(Messages(), std::vector<std::string>{kDigits});
    boxes.Clear();
    // "AB" has 2 characters against company length 3, so it fails with kDigits and keeps the focus
    // on the field.
    EXPECT_EQ(RegisterWith([&](C34_IdCard&) { Type(10213, "AB"); }), 10213);
    EXPECT_EQ(Messages(), std::vector<std::string>{kDigits});
    boxes.Clear();
    // The text is set while the field has focus and then the field is left. "A*C" has the right
    // length of 3, so the refused "*" gives kWrong, not kDigits.
    EXPECT_EQ(RegisterWith([&](C34_IdCard&) {
                  Focus(10213);
                  SetText(10213, "A*C");
                  Focus(10214);
              }),
              10213);
    EXPECT_EQ(Messages(), std::vector<std::string>{kWrong});
}

TEST_F(IdCardScreen, RankCodesTypedHereMayNotRepeat) {
    StoreValidCard();
    // Rank code fields 10214 and 10216 both hold "X9". The repeat is reported on the later one,
    // and the message names both rows.
    EXPECT_EQ(RegisterWith([&](C34_IdCard&) {
                  Type(10214, "X9");
                  Type(10216, "X9");
              }),
              10216);
    EXPECT_EQ(Messages(), std::vector<std::string>{"ランクコードの価格Ａと価格Ｃが重複しています。"});
    boxes.Clear();
    // With all three rank codes empty, kWrong is reported on the first one, 10214.
    EXPECT_EQ(RegisterWith([&](C34_IdCard&) {
                  Type(10214, "");
                  Type(10215, "");
                  Type(10216, "");
              }),
              10214);
    EXPECT_EQ(Messages(), std::vector<std::string>{kWrong});
}

TEST_F(IdCardScreen, ChangingTheRankLengthClearsEveryRankCode) {
    StoreValidCard();
    // Entry 9 is stored only in the data, not in any field on the screen, so the test shows that
    // the clearing reaches the whole working copy.
    Data().SetStringAt(key::IdRankCode, 9, "Z9", 0);
    Data().SetIntAt(key::IdPriceRank, 9, 2, 0);
    Open<C34_IdCard>(34, [&](C34_IdCard& s) {
        // Leaving the rank length field with 3 instead of 2 is what triggers the clearing.
        Type(10211, "3");
        Focus(10212);
        EXPECT_EQ(Text(10214), "");
        EXPECT_EQ(Text(10216), "");
        const auto& data = s.Extended();
        for (const std::string& code : data.rankCodes) EXPECT_EQ(code, "");
        // Price ranks are not all cleared. Entries 1 and 3 read 1 and 3, while entry 9 reads 0
        // even though 2 was stored for it.
        EXPECT_EQ(data.priceRanks[0], 1);
        EXPECT_EQ(data.priceRanks[2], 3);
        EXPECT_EQ(data.priceRanks[8], 0);
    });
}

TEST_F(IdCardScreen, ChangedLengthsClearPositiveData) {
    StoreValidCard();
    Open<C34_IdCard>(34, [&](C34_IdCard& s) {
        // A section length change leaves positive entry 1, "ABC", alone because the company length
        // it matches is still 3.
        Type(10208, "3");
        Focus(10209);
        EXPECT_EQ(s.Extended().positive[0], "ABC");
        // Changing the company length from 3 to 4 empties positive entry 1 and the usable company
        // field.
        Type(10207, "4");
        Focus(10208);
        EXPECT_EQ(s.Extended().positive[0], "");
        EXPECT_EQ(Text(10213), "");
    });
    // Entry 2 holds 10 characters, the full ID code length (3+2+5). A private length of 6 makes
    // the code 11 digits, and after that every positive entry reads empty.
    Data().SetStringAt(key::IdPosi, 2, "ABCDEFGHIJ", 0);
    Open<C34_IdCard>(34, [&](C34_IdCard& s) {
        Type(10209, "6");
        Focus(10210);
        for (const std::string& text : s.Extended().positive) EXPECT_EQ(text, "");
    });
}

TEST_F(IdCardScreen, ExpandWithAnInvalidFormatDoesNotOpen) {
    Open<C34_IdCard>(34, [&](C34_IdCard&) {
        // 10001 opens the expand dialog; here it fails the format check instead.
        Press(10001);
        // The company position left empty holds its minimum once left.
        EXPECT_EQ(Focused(), 10207);
    });
    // One kWrong box is shown and the dialog never appears.
    EXPECT_EQ(Messages(), std::vector<std::string>{kWrong});
}

TEST_F(IdCardScreen, PriceRanksChangedInTheExpandDialogAreRegistered) {
    // m_idCardExpand set to 1 makes the dialog's rank, price rank and positive rows editable;
    // WithoutTheIniSwitchOnlyTheSwapTableIsUsable shows the 0 case.
    app->m_ini.m_idCardExpand = 1;
    StoreValidCard();
    EXPECT_TRUE(Open<C34_IdCard>(34, [&](C34_IdCard& s) {
        // Within opens the dialog through the first callback and runs the second while it shows.
        // Row 1's price rank control 10301 is not usable, while row 5's 10305 is.
        EXPECT_TRUE(Within(s.ExpandDialog(), [&] { Press(10001); }, [&] {
            EXPECT_FALSE(Usable(10301));
            Type(10205, "D4");
            Choose(10305, 2);
            Back();
        }));
        Register();
    }));
    // Only the kReflect question on leaving the dialog appears; Register itself asks nothing more.
    EXPECT_EQ(Messages(), std::vector<std::string>{kReflect});
    EXPECT_EQ(StoredAt(key::IdPriceRank, 5), 2);
    EXPECT_EQ(StoredText(key::IdRankCode + std::string("5")), "D4");
}

TEST_F(IdCardScreen, RankCodesWrittenBackAreNotCheckedAgainHere) {
    app->m_ini.m_idCardExpand = 1;
    StoreValidCard();
    EXPECT_TRUE(Open<C34_IdCard>(34, [&](C34_IdCard& s) {
        Within(s.ExpandDialog(), [&] { Press(10001); }, [&] {
            Type(10201, "A*"); // the dialog allows the wildcard, the screen does not
            Back();
        });
        EXPECT_EQ(Text(10214), "A*");
        // kWrittenBack marks rank codes that came back from the dialog, and Register then stores
        // "A*" without refusing the "*".
        EXPECT_EQ(s.RankMark(), C34_IdCard::kWrittenBack);
        Register();
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{kReflect});
    EXPECT_EQ(StoredText(key::IdRankCode + std::string("1")), "A*");
}

class IdCardExpandDialog : public IdCardScreen {
protected:
    // Each dialog test runs with the switch on and the valid card stored; a test may still reset
    // the switch before opening.
    IdCardExpandDialog() {
        app->m_ini.m_idCardExpand = 1;
        StoreValidCard();
    }
    // Opens the dialog from the screen; `script` edits it and leaves with
    // 前画面 answered Yes. Returns the focused control when the dialog
    // stayed open, else 0.
    int Leave(const std::function<void()>& script) {
        // The focus is read after Back, while the dialog is still visible. A refused leave
        // therefore returns the failing control, and a completed one returns 0.
        int focus = 0;
        Open<C34_IdCard>(34, [&](C34_IdCard& s) {
            Within(s.ExpandDialog(), [&] { Press(10001); }, [&] {
                script();
                Back();
                if (s.ExpandDialog().isVisible()) focus = Focused();
            });
        });
        return focus;
    }
};

TEST_F(IdCardExpandDialog, WithoutTheIniSwitchOnlyTheSwapTableIsUsable) {
    app->m_ini.m_idCardExpand = 0;
    Open<C34_IdCard>(34, [&](C34_IdCard& s) {
        Within(s.ExpandDialog(), [&] { Press(10001); }, [&] {
            // Rank code, price rank and positive rows plus 10104 are locked; only the swap table
            // at 10217 is editable.
            EXPECT_FALSE(Usable(10201));
            EXPECT_FALSE(Usable(10310));
            EXPECT_FALSE(Usable(10286));
            EXPECT_FALSE(Usable(10104));
            EXPECT_TRUE(Usable(10217));
            // Stored values are still shown: row 1 reads A1 and swap entry 1 reads 1.
            EXPECT_EQ(Text(10201), "A1");
            EXPECT_EQ(Text(10217), "1");
            EXPECT_EQ(Text(10285), "69");
            Snapshot("dialog_id_card_expand_ini_off");
        });
    });
}

TEST_F(IdCardExpandDialog, RankRowsAreCheckedByLengthBandAndRepeats) {
    Open<C34_IdCard>(34, [&](C34_IdCard& s) {
        Within(s.ExpandDialog(), [&] { Press(10001); }, [&] {
            EXPECT_EQ(Text(10301), "価格Ａ");
            // Row 4 has no stored rank code, so its price rank label reads differently from row
            // 1's.
            EXPECT_EQ(Text(10304), "未使用");
            Snapshot("dialog_id_card_expand");
        });
    });
    struct Case {
        std::function<void()> edit;
        int focus;
        std::string message;
    };
    // The cases, traced: row 6 gets one character against rank length 2, giving kDigits on 10206.
    // Row 5 gets "QQ" with no price rank, giving kWrong on 10305. Rows 4 and 11 both get "QQ", and
    // the repeat is reported on the later row, 10211.
    const Case cases[] = {
        {[&] { Type(10206, "Q"); Choose(10306, 1); }, 10206, kDigits},
        {[&] { Type(10205, "QQ"); }, 10305, kWrong},
        {[&] {
             Type(10204, "QQ");
             Choose(10304, 1);
             Type(10211, "QQ");
             Choose(10311, 2);
         },
         10211, "ランクコードの3とAが重複しています。"},
    };
    for (const Case& c : cases) {
        boxes.Clear();
        EXPECT_EQ(Leave(c.edit), c.focus) << c.message;
        // Each leave shows kReflect first and then the check's message.
        EXPECT_EQ(Messages(), (std::vector<std::string>{kReflect, c.message}));
    }
}

TEST_F(IdCardExpandDialog, SwapEntriesAreCheckedForRangeThenRepeats) {
    // After these edits entry 5=12, entry 12=5 and entry 17=12. The only repeat is 5 and 17,
    // reported on 17; the missing values 5 and 17's old 17 are not errors.
    EXPECT_EQ(Leave([&] {
                  Type(10221, "12"); // entry 5
                  Type(10233, "12"); // entry 17
                  Type(10228, "5");  // entry 12
              }),
              10233);
    EXPECT_EQ(Messages(), (std::vector<std::string>{kReflect, "ＩＤコード入替設定の5と17が重複しています。"}));
    boxes.Clear();
    EXPECT_EQ(Leave([&] {
                  // An emptied entry 4 fails its range check with kWrong before the repeat check
                  // runs.
                  SetText(10220, "");
                  Type(10233, "4");
              }),
              10220);
    EXPECT_EQ(Messages(), (std::vector<std::string>{kReflect, kWrong}));
}

TEST_F(IdCardExpandDialog, PositiveRowOneAloneMayHaveTheCompanyLength) {
    // Row 1 alone takes "XYZ", which has company length 3, and the dialog closes.
    EXPECT_EQ(Leave([&] { Type(10286, "XYZ"); }), 0);
    boxes.Clear();
    // With row 2 filled with a 10-digit code, the three-character row 1 is refused with kDigits.
    EXPECT_EQ(Leave([&] {
                  Type(10286, "XYZ");
                  Type(10287, "0123456789");
              }),
              10286);
    EXPECT_EQ(Messages(), (std::vector<std::string>{kReflect, kDigits}));
}

TEST_F(IdCardExpandDialog, NoDiscardsEveryEditOfTheShowing) {
    Open<C34_IdCard>(34, [&](C34_IdCard& s) {
        Within(s.ExpandDialog(), [&] { Press(10001); }, [&] {
            Type(10230, "1");
            Type(10288, "AAAAAAAAAA");
            // Answering No to kReflect discards the showing's edits: swap entry 14 keeps 14,
            // positive entry 3 stays empty and the company mark stays kUntouched.
            Answer(IDNO);
            Back();
        });
        EXPECT_EQ(s.Extended().swap[13], 14);
        EXPECT_EQ(s.Extended().positive[2], "");
        EXPECT_EQ(s.CompanyMark(), C34_IdCard::kUntouched);
    });
}

} // namespace
