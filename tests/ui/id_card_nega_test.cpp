// The ID card negative list: pages of 20 entries over 5000, the code length
// that cuts codes, the sort and checks before saving, the changed question,
// clearing, and reading a negative-list file.
#include "support/ui/modal_driver.h"
#include "support/ui/screen_fixture.h"
#include "support/ui/thumb_drag.h"

#include "model/keys.h"
#include "platform/message_box.h"
#include "ui/dialogs/down_load.h"
#include "ui/dialogs/file_save.h"
#include "ui/controls/scroll_bar_ctrl.h"
#include "ui/framework/user_messages.h"
#include "ui/screens/c34_id_card.h"
#include "ui/screens/id_card_nega.h"

#include <QElapsedTimer>
#include <QTest>

#include <cstdio>

namespace {

// The input-error text that the list checks show.
const std::string kWrong = "入力項目に誤りがあります。";
// Asked on leaving when the working list differs from the stored one.
const std::string kSaveQuestion = "設定データが変更されています。保存しますか？";

class IdCardNegaDialog : public ScreenFixture {
protected:
    // Every test in this file starts on model 1.
    IdCardNegaDialog() { UseModel(1); }

    // Runs the dialog on its own; returns whether the script closed it.
    bool Show(const std::function<void()>& script) { return Within(nega, [&] { nega.DoModal(); }, script); }
    // Data rows are 1-based: row 1 is the first entry, shown in CodeId(0) when the list is at the
    // top.
    void StoreEntry(int row, const std::string& code, int count) {
        Data().SetStringAt(key::IdNega, row, code, 0);
        Data().SetIntAt(key::IdCount, row, count, 0);
    }
    // Ids of the twenty visible rows, 0..19, relative to the current top of the list.
    int CodeId(int row) const { return CIdCardNega::kFirstCodeId + row; }
    int CountId(int row) const { return CIdCardNega::kFirstCountId + row; }
    void Scroll(int code, int pos = 0) {
        // Packs the scroll code into the low word and the position into the high word; lParam is
        // the scroll bar's id.
        nega.SendMessage(WM_VSCROLL, MAKEWPARAM(code, pos), CIdCardNega::kScrollId);
    }

    // Lives for the whole test, so List() and GetTop() can be read after Show returns.
    CIdCardNega nega;
};

TEST_F(IdCardNegaDialog, AFreshListPassesAndLeavesWithoutAsking) {
    EXPECT_TRUE(Show([&] {
        // A fresh list has code length 32 with the hint 2..32, and row labels in full-width
        // digits; an empty list passes CheckNegaList.
        EXPECT_EQ(Text(CIdCardNega::kCodeLengthId), "32");
        EXPECT_EQ(Text(10121), "（2～32）");
        EXPECT_EQ(Text(10101), "１      ："); // "%-8s" pads with half-width blanks
        EXPECT_EQ(Text(10120), "２０    ：");
        EXPECT_TRUE(nega.CheckNegaList());
        Snapshot("dialog_id_card_nega");
        Back();
    }));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(IdCardNegaDialog, TheCodeLengthIsKeptWithinItsRange) {
    Show([&] {
        // Each value is checked after focus leaves the field: "0" and "" become the minimum 2, and
        // "40" becomes the maximum 32.
        for (auto [typed, shown] : {std::pair{"0", "2"}, std::pair{"", "2"}, std::pair{"40", "32"}}) {
            Type(CIdCardNega::kCodeLengthId, typed);
            Focus(CodeId(0));
            EXPECT_EQ(Text(CIdCardNega::kCodeLengthId), shown) << typed;
        }
    });
}

TEST_F(IdCardNegaDialog, ALowerLengthCutsEveryCodeForGood) {
    Data().SetInt(key::IdNegaLen, 10, 0);
    StoreEntry(1, "ABCDEFGHIJ", 1);
    StoreEntry(2, "0123456789", 2);
    Show([&] {
        // Lowering the length to 6 cuts "ABCDEFGHIJ" to "ABCDEF". Raising it back to 10 restores
        // nothing: row 1 stays "012345" in the list as well as on screen.
        Type(CIdCardNega::kCodeLengthId, "6");
        Focus(CodeId(0));
        EXPECT_EQ(Text(CodeId(0)), "ABCDEF");
        Type(CIdCardNega::kCodeLengthId, "10");
        Focus(CodeId(0));
        EXPECT_EQ(Text(CodeId(1)), "012345");
        EXPECT_EQ(nega.List()[1].code, "012345");
    });
}

TEST_F(IdCardNegaDialog, IncompleteEntriesFailOnTheMissingField) {
    Data().SetInt(key::IdNegaLen, 3, 0);
    Show([&] {
        Type(CodeId(2), "A12");
        Type(CountId(4), "5");
        Type(CountId(6), "0"); // empty code with count 0: dropped by the sort
        Focus(CodeId(0));
        // Save sorts and then checks. The entry with count 5 and no code sorts first, A12 second,
        // and -1 marks an entry with no count.
        Press(CIdCardNega::kSaveFileId);
        // Sorted: the count without a code comes first, then A12.
        EXPECT_EQ(nega.List()[0].code, "");
        EXPECT_EQ(nega.List()[0].count, 5);
        EXPECT_EQ(nega.List()[1].code, "A12");
        EXPECT_EQ(nega.List()[2].count, -1);
        // The first entry lacks its code, so focus goes to its code field and the list returns to
        // the top.
        EXPECT_EQ(Focused(), CodeId(0));
        EXPECT_EQ(nega.GetTop(), 0);
        Type(CodeId(0), "B34");
        Press(CIdCardNega::kSaveFileId);
        // With B34 typed, A12 sorts first and lacks a count, so focus moves to its count; the two
        // refusals give the two kWrong, and no entry is stored.
        EXPECT_EQ(Focused(), CountId(0)); // A12 sorts first and has no count
    });
    EXPECT_EQ(Messages(), (std::vector<std::string>{kWrong, kWrong}));
    EXPECT_EQ(Data().GetStringAt(key::IdNega, 1), ""); // nothing stored
}

TEST_F(IdCardNegaDialog, RepeatedCodesAreFoundAfterSorting) {
    Data().SetInt(key::IdNegaLen, 3, 0);
    StoreEntry(1, "B12", 1);
    StoreEntry(2, "A99", 0);
    StoreEntry(3, "B12", 2);
    Show([&] {
        // Download checks first. After sorting, A99, B12, B12 give a repeat at 1-based positions 2
        // and 3, so the top moves to 1 to put the first repeat on row 0.
        Press(CIdCardNega::kDownloadId);
        EXPECT_EQ(nega.List()[0].code, "A99");
        EXPECT_EQ(nega.List()[1].code, "B12");
        EXPECT_EQ(nega.List()[2].code, "B12");
        EXPECT_EQ(nega.GetTop(), 1);
        EXPECT_EQ(Focused(), CodeId(0));
    });
    EXPECT_EQ(Messages(), std::vector<std::string>{"ネガデータの2と3が重複しています。"});
}

TEST_F(IdCardNegaDialog, CodesHoldLettersAndDigitsOfTheSetLength) {
    Data().SetInt(key::IdNegaLen, 3, 0);
    struct Case {
        const char* code;
        std::string message; // empty: passes
    };
    // An asterisk gives kWrong; "ab" is shorter than 3 and gives the digit-count message; "ab1"
    // passes, so lowercase letters are accepted.
    for (const Case& c : {Case{"a*1", kWrong}, Case{"ab", "入力項目の桁数に誤りがあります。"}, Case{"ab1", ""}}) {
        boxes.Clear();
        StoreEntry(1, c.code, 0);
        Show([&] {
            nega.SortNegaList();
            EXPECT_EQ(nega.CheckNegaList(), c.message.empty()) << c.code;
        });
        EXPECT_EQ(Messages(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    }
}

TEST_F(IdCardNegaDialog, ScrollingStaysWithinTheLastPage) {
    Show([&] {
        // With 5000 entries and 20 per page, the highest top is 4980. PageDown from 4970 stops at
        // 4980 rather than 4990, whose last label is 5000; LineDown there stays at 4980.
        Scroll(SB_THUMBPOSITION, 4970);
        EXPECT_EQ(nega.GetTop(), 4970);
        Scroll(SB_PAGEDOWN);
        EXPECT_EQ(nega.GetTop(), 4980);
        EXPECT_EQ(Text(10120), "５０００：");
        Scroll(SB_LINEDOWN);
        EXPECT_EQ(nega.GetTop(), 4980);
        // PageUp moves 20 to 4960, and LineUp moves 1 to 4959.
        Scroll(SB_PAGEUP);
        EXPECT_EQ(nega.GetTop(), 4960);
        Scroll(SB_LINEUP);
        EXPECT_EQ(nega.GetTop(), 4959);
    });
}

TEST_F(IdCardNegaDialog, DraggingTheThumbShowsThePageWhereItIsLetGo) {
    char code[16];
    // Entry i gets code C%04d of i, so the top row's text shows which index is on top: top t shows
    // C(t+1).
    for (int i = 1; i <= CIdCardNega::kEntries; ++i) {
        std::snprintf(code, sizeof code, "C%04d", i);
        StoreEntry(i, code, 1);
    }
    Show([&] {
        auto* bar = nega.Ctrl<CScrollBarCtrl>(CIdCardNega::kScrollId);
        // Drags the thumb to the middle of the bar. Top, scroll position and slider must all equal
        // where it was let go, and the position during the drag must match as well.
        const ThumbDrag drag = DragThumb(*bar, bar->height() / 2);
        ASSERT_GT(drag.letGo, 1000);
        EXPECT_EQ(drag.duringDrag, drag.letGo) << "the thumb follows the mouse";
        EXPECT_EQ(nega.GetTop(), drag.letGo);
        EXPECT_EQ(bar->GetScrollPos(), drag.letGo);
        EXPECT_EQ(bar->sliderPosition(), drag.letGo);
        std::snprintf(code, sizeof code, "C%04d", drag.letGo + 1);
        EXPECT_EQ(Text(CodeId(0)), code);
    });
}

TEST_F(IdCardNegaDialog, AFullListIsSortedAndItsLastRepeatShownInWellUnderASecond) {
    // 5000 codes stored backwards; sorted, entries 4996 and 4997 (1-based)
    // repeat each other.
    Data().SetInt(key::IdNegaLen, 5, 0);
    std::vector<std::string> sorted;
    // Five zero-padded digits: k = 4995 gives "104995", and substr(1) gives "04995".
    for (int k = 0; k <= 4995; ++k) sorted.push_back(std::to_string(100000 + k).substr(1));
    // Repeats "04995", so sorted 1-based positions 4996 and 4997 hold equal codes; 04996..04998
    // then bring the total to 5000.
    sorted.push_back(sorted.back());
    for (int k = 4996; k <= 4998; ++k) sorted.push_back(std::to_string(100000 + k).substr(1));
    ASSERT_EQ(sorted.size(), 5000u);
    // Stored backwards: sorted[0] goes to row 5000 and sorted[4999] to row 1, with counts k % 100
    // in 0..99.
    for (int k = 0; k < 5000; ++k) StoreEntry(5000 - k, sorted[static_cast<std::size_t>(k)], k % 100);
    Show([&] {
        QElapsedTimer timer;
        timer.start();
        Press(CIdCardNega::kSaveFileId);
        EXPECT_LT(timer.elapsed(), 1000);
        // The repeat is at 0-based index 4995; with the top clamped at 4980 it sits on row 15,
        // labelled ４９９６ (10116).
        EXPECT_EQ(nega.GetTop(), 4980);
        EXPECT_EQ(Focused(), CodeId(15));
        EXPECT_EQ(Text(10116), "４９９６：");
        EXPECT_EQ(Text(CodeId(15)), "04995");
        EXPECT_EQ(Text(CodeId(16)), "04995");
        Snapshot("dialog_id_card_nega_full");
    });
    EXPECT_EQ(Messages(), std::vector<std::string>{"ネガデータの4996と4997が重複しています。"});
}

TEST_F(IdCardNegaDialog, ClearingEmptiesTheWorkingListOnly) {
    Data().SetInt(key::IdNegaLen, 3, 0);
    StoreEntry(1, "A12", 1);
    EXPECT_TRUE(Show([&] {
        // IDNO on the clear question leaves A12; IDYES empties the working list but keeps the code
        // length 3.
        Answer(IDNO);
        Press(CIdCardNega::kClearAllId);
        EXPECT_EQ(Text(CodeId(0)), "A12");
        Answer(IDYES);
        Press(CIdCardNega::kClearAllId);
        EXPECT_EQ(Text(CodeId(0)), "");
        EXPECT_EQ(Text(CIdCardNega::kCodeLengthId), "3");
        // Back asks the save question because the list was cleared; IDNO leaves the stored A12.
        Answer(IDNO);
        Back();
    }));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"設定データをクリアします。よろしいですか？",
                                                    "設定データをクリアします。よろしいですか？", kSaveQuestion}));
    EXPECT_EQ(Data().GetStringAt(key::IdNega, 1), "A12");
}

TEST_F(IdCardNegaDialog, AnEntryAfterTheFirstEmptyOneStillCountsAsAChange) {
    Data().SetInt(key::IdNegaLen, 3, 0);
    StoreEntry(1, "A12", 1);
    StoreEntry(3, "B12", 1); // behind an empty entry: not loaded
    EXPECT_TRUE(Show([&] {
        // The loaded list holds only A12, which differs from the stored data that also has B12, so
        // Back asks.
        Answer(IDNO);
        Back();
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{kSaveQuestion});
}

TEST_F(IdCardNegaDialog, AFileThatCannotBeReadLeavesTheListAsItWas) {
    Data().SetInt(key::IdNegaLen, 3, 0);
    StoreEntry(1, "A12", 1);
    // prompts.Choose makes the file prompt return this three-byte file. Reading it fails with one
    // message, and the list, the code length and the stored data stay unchanged.
    prompts.Choose(WriteBytes("broken.KXD", {0x00, 0x00, 0x00}));
    Show([&] {
        Press(CIdCardNega::kReadFileId);
        EXPECT_EQ(Text(CodeId(0)), "A12");
        EXPECT_EQ(Text(CIdCardNega::kCodeLengthId), "3");
    });
    EXPECT_EQ(Messages(), std::vector<std::string>{"ファイル読込処理に失敗しました。"});
    EXPECT_EQ(Data().GetStringAt(key::IdNega, 1), "A12");
    EXPECT_EQ(Data().GetInt(key::IdNegaLen), 3);
}

TEST_F(IdCardNegaDialog, AFileReadReplacesTheList) {
    // A model 1 settings file holding code length 4 and entry Z123 with count 7.
    const std::string path = WriteSettingsFile("list.KXD", 1, {{0, 0}, {1, 48}}, [](CModelGraph& m) {
        m.data.SetInt(key::IdNegaLen, 4, 0);
        m.data.SetStringAt(key::IdNega, 1, "Z123", 0);
        m.data.SetIntAt(key::IdCount, 1, 7, 0);
    });
    StoreEntry(1, "A12345", 1);
    prompts.Choose(path);
    Show([&] {
        // Reading replaces both the screen list and the stored data, A12345 included, and changes
        // the code length to 4.
        Press(CIdCardNega::kReadFileId);
        EXPECT_EQ(Text(CodeId(0)), "Z123");
        EXPECT_EQ(Text(CountId(0)), "7");
        EXPECT_EQ(Text(CIdCardNega::kCodeLengthId), "4");
    });
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Data().GetStringAt(key::IdNega, 1), "Z123");
}

TEST_F(IdCardNegaDialog, YesOnLeavingStoresTheSortedListAndOffersTheSave) {
    Data().SetInt(key::IdNegaLen, 3, 0);
    bool saveOffered = false;
    EXPECT_TRUE(Show([&] {
        Type(CodeId(0), "B12");
        Type(CountId(0), "1");
        Type(CodeId(1), "A12");
        Type(CountId(1), "0");
        // Yes on leaving sorts and stores A12 at row 1 and B12 at row 2, then a CFileSave window
        // appears, which the handler closes.
        Answer(IDYES);
        DriveModalWindows([&] { Back(); }, [&](QWidget* window) {
            auto* save = dynamic_cast<CFileSave*>(window);
            saveOffered = save != nullptr;
            if (save) save->EndDialog(0);
        });
    }));
    EXPECT_TRUE(saveOffered);
    EXPECT_EQ(Data().GetStringAt(key::IdNega, 1), "A12");
    EXPECT_EQ(Data().GetIntAt(key::IdCount, 1), 0);
    EXPECT_EQ(Data().GetStringAt(key::IdNega, 2), "B12");
}

TEST_F(IdCardNegaDialog, DownloadStoresTheCheckedListFirst) {
    Data().SetInt(key::IdNegaLen, 3, 0);
    bool downloadOffered = false;
    Show([&] {
        // C12 is typed into screen row 3, yet it is stored at data row 1 once download checks and
        // stores the list; a CDownLoad window then appears and is closed.
        Type(CodeId(3), "C12");
        Type(CountId(3), "9");
        DriveModalWindows([&] { Press(CIdCardNega::kDownloadId); }, [&](QWidget* window) {
            auto* download = dynamic_cast<CDownLoad*>(window);
            downloadOffered = download != nullptr;
            if (download) download->EndDialog(0);
        });
    });
    EXPECT_TRUE(downloadOffered);
    EXPECT_EQ(Data().GetStringAt(key::IdNega, 1), "C12");
    EXPECT_EQ(Data().GetIntAt(key::IdCount, 1), 9);
}

TEST_F(IdCardNegaDialog, TabPassesTheScrollBarBetweenTheLastRowAndTheButtons) {
    Show([&] {
        Focus(CountId(19));
        // Tab from the last row's count skips the scroll bar to the read-file button, and
        // Shift+Tab from there returns to that count.
        QTest::keyClick(Control(CountId(19)), Qt::Key_Tab);
        EXPECT_EQ(Focused(), CIdCardNega::kReadFileId);
        QTest::keyClick(Control(CIdCardNega::kReadFileId), Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(Focused(), CountId(19));
    });
}

TEST_F(IdCardNegaDialog, TheIdCardScreenOpensIt) {
    Open<C34_IdCard>(34, [&](C34_IdCard& s) {
        // The nega button of screen 34 runs the dialog through Within, and Back closes it.
        EXPECT_TRUE(Within(s.NegaDialog(), [&] { Press(C34_IdCard::kNegaId); }, [&] { Back(); }));
    });
}

} // namespace
