// Screen 32 (roll paper): the paper kind by model, the mark side kept the
// same on both rolls, enabling by model, and the range checks.
#include "support/ui/screen_fixture.h"

#include "model/keys.h"
#include "ui/framework/user_messages.h"
#include "ui/screens/c32_roll_paper.h"
#include "ui/shell/screen_registry.h"

namespace {

using S = C32_RollPaper;
// Screen number used both to open the screen and to look it up in the registry.
constexpr int kNumber = 32;
// Buttons of a group by their place.
constexpr int kStandard = 0, kTack = 1, kThin = 2;
// Selected returns these same indexes, and a group id plus an offset names that button, e.g.
// MarkId(2) + kBack is roll 2's back-side button.
constexpr int kNoMark = 0, kFront = 1, kBack = 2;

// Unlike the other screen fixtures this one selects no model, so each test calls UseModel itself;
// SetAt writes one roll's value with SetIntAt, roll being 1 or 2.
class RollPaperScreen : public ScreenFixture {
  protected:
    bool Open(const std::function<void(S&)>& script) {
        return ScreenFixture::Open<S>(kNumber, script);
    }
    void SetAt(const char* key, int roll, int value) { Data().SetIntAt(key, roll, value, 0); }
};

TEST_F(RollPaperScreen, LoadsBothRollsWithTheirHints) {
    UseModel(1);
    // RollType 1 on roll 1 shows as the tack button and RollPreType 2 on roll 2 as the back-side
    // mark, so stored values map straight to button indexes.
    SetAt(key::RollType, 1, 1);
    SetAt(key::RollYTimesPerforations, 1, 12);
    SetAt(key::RollPreType, 2, 2);
    SetAt(key::RollPreStartPosition, 2, 30);
    SetAt(key::RollPreCatch, 2, 1);
    Open([&](S& s) {
        EXPECT_EQ(s.windowTitle().toStdString(), "ロール紙");
        EXPECT_EQ(Selected(S::PaperId(1)), kTack);
        EXPECT_EQ(Text(S::PerforationId(1)), "12");
        EXPECT_EQ(Selected(S::MarkId(2)), kBack);
        EXPECT_EQ(Text(S::StartId(2)), "30");
        EXPECT_TRUE(Ticked(S::CatchId(2)));
        EXPECT_FALSE(Ticked(S::CatchId(1)));
        // Both hint labels are built from the perforation key's range in the store, so with a
        // range of 0 to 57 each reads "mm（0～57）".
        for (int id : {10103, 10104})
            EXPECT_EQ(Text(id),
                      "mm（" + std::to_string(Data().GetRangeMin(key::RollYTimesPerforations)) +
                          "～" + std::to_string(Data().GetRangeMax(key::RollYTimesPerforations)) +
                          "）");
        EXPECT_EQ(Text(10103), "mm（0～57）");
        EXPECT_EQ(Text(10101), Text(10102));
        // On ＫＸ－Ｐ only 薄紙 is missing.
        for (int r : {1, 2}) {
            // On model 1 both rolls offer tack paper and the mark and start controls, while the
            // thin-paper button is disabled.
            EXPECT_TRUE(Usable(S::PaperId(r) + kTack));
            EXPECT_FALSE(Usable(S::PaperId(r) + kThin));
            EXPECT_TRUE(Usable(S::MarkId(r)));
            EXPECT_TRUE(Usable(S::StartId(r)));
        }
        Snapshot("screen32_roll_paper_kx_p");
        Back();
    });
    EXPECT_TRUE(Messages().empty());
}

TEST_F(RollPaperScreen, OnKxRThinPaperIsStoredUnderThePaperTypeAndRollTypeBecomesZero) {
    UseModel(3);
    // Both keys hold 1; on model 3 PaperType decides what shows, so thin paper is selected and
    // registering rewrites RollType as 0.
    SetAt(key::RollPaperType, 1, 1);
    SetAt(key::RollType, 1, 1);
    Open([&](S&) {
        EXPECT_EQ(Selected(S::PaperId(1)), kThin);
        EXPECT_FALSE(Usable(S::PaperId(1) + kTack));
        EXPECT_TRUE(Usable(S::PaperId(1) + kThin));
        // Roll A's pre-print block and all of roll B cannot be used.
        for (int id : {S::MarkId(1), S::StartId(1), S::CatchId(1), 10107, 10113, S::PaperId(2),
                       S::PaperId(2) + 2, S::PerforationId(2), 10104, S::MarkId(2), S::StartId(2),
                       S::CatchId(2), 10106})
            EXPECT_FALSE(Usable(id)) << id;
        Snapshot("screen32_roll_paper_kx_r");
        Type(S::PerforationId(1), "20");
        Register();
    });
    EXPECT_TRUE(Registered());
    EXPECT_EQ(StoredAt(key::RollPaperType, 1), 1);
    EXPECT_EQ(StoredAt(key::RollType, 1), 0);
    EXPECT_EQ(StoredAt(key::RollYTimesPerforations, 1), 20);

    // Another model shows the kind from RollType: 薄紙 is not carried over.
    app->m_ini.m_termType = 1;
    // Only the INI model changes, and the screen then reads the kind from RollType, which
    // registering left at 0, so standard is selected though PaperType is still 1.
    Open([&](S&) { EXPECT_EQ(Selected(S::PaperId(1)), kStandard); });
}

TEST_F(RollPaperScreen, OnKxRStandardIsStoredAsPaperTypeZero) {
    UseModel(3);
    SetAt(key::RollPaperType, 1, 1);
    Open([&](S&) {
        // Choosing standard on model 3 stores PaperType 0, and RollType also ends at 0.
        Click(S::PaperId(1) + kStandard);
        Register();
    });
    EXPECT_EQ(StoredAt(key::RollPaperType, 1), 0);
    EXPECT_EQ(StoredAt(key::RollType, 1), 0);
}

TEST_F(RollPaperScreen, TackPaperElsewhereIsStoredUnderRollTypeAndPaperTypeBecomesZero) {
    UseModel(2);
    // A PaperType of 1 on model 2 does not decide the display; choosing tack stores RollType 1 and
    // zeroes PaperType.
    SetAt(key::RollPaperType, 2, 1);
    Open([&](S&) {
        Click(S::PaperId(2) + kTack);
        Register();
    });
    EXPECT_EQ(StoredAt(key::RollType, 2), 1);
    EXPECT_EQ(StoredAt(key::RollPaperType, 2), 0);
}

TEST_F(RollPaperScreen, BothMarksStayOnOneSideAndTheLastChoiceWins) {
    UseModel(1);
    SetAt(key::RollPreType, 1, kFront);
    SetAt(key::RollPreType, 2, kBack);
    Open([&](S&) {
        // Front or back on one roll copies that side to the other roll, and no-mark copies
        // nothing, so after the last click both rolls register as front.
        Click(S::MarkId(1) + kFront);
        EXPECT_EQ(Selected(S::MarkId(2)), kFront);
        Click(S::MarkId(2) + kBack);
        EXPECT_EQ(Selected(S::MarkId(1)), kBack);
        // No mark on one roll leaves the other alone.
        Click(S::MarkId(1) + kNoMark);
        EXPECT_EQ(Selected(S::MarkId(2)), kBack);
        Click(S::MarkId(1) + kFront);
        EXPECT_EQ(Selected(S::MarkId(2)), kFront);
        Register();
    });
    EXPECT_EQ(StoredAt(key::RollPreType, 1), kFront);
    EXPECT_EQ(StoredAt(key::RollPreType, 2), kFront);
}

// Disabled fields are neither checked nor written: what they hold survives.
TEST_F(RollPaperScreen, OnKxQTheMarkControlsShowTheirValuesAndKeepThem) {
    // On model 2 the mark, start and catch controls are disabled but still show what was loaded.
    UseModel(2);
    SetAt(key::RollPreType, 1, kBack);
    // 999 is far past the 300 that the range test below rejects, so a clean register here shows
    // the disabled start field was skipped.
    SetAt(key::RollPreStartPosition, 2, 999);
    SetAt(key::RollPreCatch, 1, 1);
    Open([&](S&) {
        for (int r : {1, 2}) {
            EXPECT_FALSE(Usable(S::MarkId(r)));
            EXPECT_FALSE(Usable(S::StartId(r)));
            EXPECT_FALSE(Usable(S::CatchId(r)));
            EXPECT_TRUE(Usable(S::PerforationId(r)));
        }
        EXPECT_EQ(Selected(S::MarkId(1)), kBack);
        EXPECT_TRUE(Ticked(S::CatchId(1)));
        Snapshot("screen32_roll_paper_kx_q");
        Type(S::PerforationId(2), "5");
        Register();
    });
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(Registered());
    EXPECT_EQ(StoredAt(key::RollPreStartPosition, 2), 999);
    EXPECT_EQ(StoredAt(key::RollPreType, 1), kBack);
    EXPECT_EQ(StoredAt(key::RollYTimesPerforations, 2), 5);
}

TEST_F(RollPaperScreen, WrongFieldsAreReportedInRollOrder) {
    struct Case {
        const char* key;
        int roll;
        int id;
    };
    // Each pass starts from fresh model 1 data and puts 300 into exactly one field; registering
    // must fail with one error box and focus on that field.
    for (const Case& c : {Case{key::RollYTimesPerforations, 1, S::PerforationId(1)},
                          Case{key::RollPreStartPosition, 1, S::StartId(1)},
                          Case{key::RollYTimesPerforations, 2, S::PerforationId(2)},
                          Case{key::RollPreStartPosition, 2, S::StartId(2)}}) {
        UseModel(1);
        // Clears earlier boxes so Messages holds only this pass's box.
        boxes.Clear();
        SetAt(c.key, c.roll, 300);
        EXPECT_FALSE(Open([&](S&) {
            Tick(S::CatchId(1), true);
            Register();
            EXPECT_EQ(Focused(), c.id);
        })) << c.id;
        EXPECT_EQ(Messages(), std::vector<std::string>{"入力項目に誤りがあります。"}) << c.id;
        EXPECT_FALSE(Registered());
    }
}

TEST_F(RollPaperScreen, APerforationWhoseKeyIsMissingShowsEmptyAndFails) {
    UseModel(1);
    // With the indexed key erased, roll 2's perforation shows blank, and a blank field fails
    // validation just like an out-of-range one.
    Data().Values().erase(key::IndexedKey(key::RollYTimesPerforations, 2));
    EXPECT_FALSE(Open([&](S&) {
        EXPECT_EQ(Text(S::PerforationId(2)), "");
        Tick(S::CatchId(2), true);
        Register();
        EXPECT_EQ(Focused(), S::PerforationId(2));
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"入力項目に誤りがあります。"});
}

TEST_F(RollPaperScreen, TheMainWindowOpensIt) {
    // The registry builds a screen from its number; it must be a C32_RollPaper that reports 32
    // back.
    const auto screen = CScreenRegistry::Instance().Create(kNumber);
    ASSERT_NE(dynamic_cast<S*>(screen.get()), nullptr);
    EXPECT_EQ(dynamic_cast<S*>(screen.get())->GetScreenNumber(), kNumber);
}

} // namespace
