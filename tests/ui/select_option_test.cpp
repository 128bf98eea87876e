// The model and option dialog: what it shows, which choices it allows, and
// what registering a model, a 2-action setting or a card payment changes.
#include "ui/shell/select_option.h"

#include "files/file_io.h"
#include "model/keys.h"
#include "support/core/model_fixture.h"
#include "support/core/scripted_message_box.h"
#include "support/core/temp_folder.h"
#include "support/ui/modal_driver.h"
#include "ui/framework/qt_text.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <utility>
#include <string>
#include <vector>

namespace {

using S = CSelectOption;

// Radio ids of each group in button order, so a checked index equals the stored value: model index
// is the model number and card index 3 is the IC card.
constexpr std::array kModelIds{S::IDC_MODEL_NONE, S::IDC_MODEL_P, S::IDC_MODEL_Q, S::IDC_MODEL_R,
                               S::IDC_MODEL_CONV};
constexpr std::array k2ActionIds{S::IDC_2ACTION_NONE, S::IDC_2ACTION_ON, S::IDC_2ACTION_A1};
constexpr std::array kCardIds{S::IDC_CARD_NONE, S::IDC_CARD_P, S::IDC_CARD_ID, S::IDC_CARD_IC};

QAbstractButton* Button(const CSelectOption& dlg, int id) {
    return dlg.Ctrl<QAbstractButton>(id);
}

// Index of the checked radio of a group, -1 for none.
template <std::size_t N> int Checked(const CSelectOption& dlg, const std::array<int, N>& ids) {
    // Returns the first checked button's index.
    for (std::size_t i = 0; i < N; ++i)
        if (Button(dlg, ids[i])->isChecked())
            return static_cast<int>(i);
    return -1;
}

// "1011": which radios of a group are enabled.
template <std::size_t N>
std::string Enabled(const CSelectOption& dlg, const std::array<int, N>& ids) {
    // One character per button in group order, e.g. "1001" when only the first and last card
    // buttons are enabled.
    std::string out;
    for (int id : ids)
        out += Button(dlg, id)->isEnabled() ? '1' : '0';
    return out;
}

// The three OPTION values compared between the INI file and the INI object; the defaulted ==
// compares them field by field.
struct IniOption {
    int model, twoAction, cardUnit;
    bool operator==(const IniOption&) const = default;
};

// Lets gtest print an IniOption as {model,2-action,card} in failure messages.
void PrintTo(const IniOption& o, std::ostream* os) {
    *os << "{" << o.model << "," << o.twoAction << "," << o.cardUnit << "}";
}

class SelectOptionTest : public ::testing::Test {
  protected:
    // Each test opens the INI in a fresh temporary folder, so a test that writes nothing finds
    // kUntouchedFile on disk.
    void SetUp() override { m.ini.OpenIn(folder.Path()); }

    // The application's state before the dialog: factory defaults of the INI
    // object's model, 2-action setting and card payment.
    void Start(int model, int twoAction = 0, int cardUnit = 0) {
        m.InitAll(model, twoAction, cardUnit);
    }

    // Runs the dialog; `script` acts on it while it is open. Returns the modal result.
    int Run(const std::function<void(CSelectOption&)>& script) {
        // DriveModal runs the dialog modally while the script acts on it; IsModelChanged is read
        // after it returns, so modelChanged stays -1 until Run has been called.
        CSelectOption dlg(m.ini, m.data, m.init, io);
        const int result = DriveModal(dlg, [&] { script(dlg); });
        modelChanged = dlg.IsModelChanged();
        return result;
    }

    // The OPTION section as the INI file holds it.
    IniOption IniFile() const {
        // A fresh CIniFileConfig read from the same folder shows what reached the disk, not what
        // the in-memory object holds.
        CIniFileConfig file;
        file.OpenIn(folder.Path());
        return {file.m_termType, file.m_2Action, file.m_cardUnit};
    }
    IniOption IniObject() const { return {m.ini.m_termType, m.ini.m_2Action, m.ini.m_cardUnit}; }

    CTempFolder folder;
    CModelGraph m;
    // io is built from m's members, so it must be declared after m.
    CFileIO io{m.data, m.ini, m.lists, m.init};
    // Answers queued with Answer feed the dialog's message boxes, and each shown box is recorded
    // in Boxes.
    CScriptedMessageBoxScope boxes;
    int modelChanged = -1;
};

const IniOption kUntouchedFile{0, 0, 0}; // the defaults OpenIn wrote

} // namespace

TEST_F(SelectOptionTest, ShowsTheStoredOptionsAndRegistersTheirDifferenceFromTheIni) {
    // A file read left the store's options different from the INI object's.
    Start(1);
    // The store now holds 2-action 1 and card 3 while the INI object keeps Start's defaults; the
    // dialog shows the store's values, and the set file name disables the model buttons.
    m.data.SetInt(key::_2Action, 1, 0);
    m.data.SetInt(key::CardUnit, 3, 0);
    io.SetFileName("SETTEI.KXP");
    StringMap expected = m.Snapshot();
    // A1 is 2-action index 2, and no other key is expected to change.
    expected[key::_2Action] = "2";

    EXPECT_EQ(0, Run([](CSelectOption& dlg) {
                  EXPECT_EQ(ToSj(dlg.windowTitle()), "機種／オプション選択"_sj);
                  EXPECT_EQ(1, Checked(dlg, kModelIds));
                  EXPECT_EQ(1, Checked(dlg, k2ActionIds));
                  EXPECT_EQ(3, Checked(dlg, kCardIds));
                  EXPECT_EQ("00000", Enabled(dlg, kModelIds));
                  EXPECT_EQ("111", Enabled(dlg, k2ActionIds));
                  Button(dlg, S::IDC_2ACTION_A1)->click();
                  Button(dlg, IDC_REGISTER)->click();
              }));

    // The model is reported unchanged, yet both INI object and file take 1, 2, 3 from the dialog,
    // and the store is not reset.
    EXPECT_EQ(0, modelChanged);
    EXPECT_EQ((IniOption{1, 2, 3}), IniObject());
    EXPECT_EQ((IniOption{1, 2, 3}), IniFile());
    EXPECT_TRUE(expected == m.Snapshot()) << "only 2Action changes; the store is not reset";
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(SelectOptionTest, ShowsTheCaptionsOfEveryChoice) {
    Start(1);
    Run([](CSelectOption& dlg) {
        const std::vector<std::pair<int, const char*>> captions = {
            {S::IDC_MODEL_NONE, "未設定"},
            {S::IDC_MODEL_P, "ＫＸ－Ｐ"},
            {S::IDC_MODEL_Q, "ＫＸ－Ｑ"},
            {S::IDC_MODEL_R, "ＫＸ－Ｒ"},
            {S::IDC_MODEL_CONV, "コンバータ"},
            {S::IDC_2ACTION_NONE, "なし"},
            {S::IDC_2ACTION_ON, "あり"},
            {S::IDC_2ACTION_A1, "Ａ１選択"},
            {S::IDC_CARD_NONE, "なし"},
            {S::IDC_CARD_P, "Ｐカード"},
            {S::IDC_CARD_ID, "ＩＤカード"},
            {S::IDC_CARD_IC, "ＩＣカード"},
            {IDC_REGISTER, "登録"},
            {IDC_BACK, "戻る"},
        };
        for (const auto& [id, caption] : captions)
            EXPECT_EQ(QString::fromUtf8(caption), Button(dlg, id)->text()) << id;
        dlg.EndDialog(0);
    });
}

TEST_F(SelectOptionTest, ModelCanChangeOnlyWithoutFileAndWithoutChangedScreens) {
    struct Case {
        const char* name;
        const char* fileName;
        bool screenChanged;
        const char* modelRadios;
    };
    const Case cases[] = {
        {"nothing read or edited", "", false, "11111"},
        {"a file was read", "SETTEI.KXP", false, "00000"},
        {"a screen was changed", "", true, "00000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(1);
        io.SetFileName(c.fileName);
        m.data.SetScreenChanged(1, c.screenChanged ? 1 : 0);
        ASSERT_EQ(c.screenChanged ? 1 : 0, m.data.IsAnyScreenChanged());
        Run([&](CSelectOption& dlg) {
            EXPECT_EQ(c.modelRadios, Enabled(dlg, kModelIds));
            // 2-action and card payment stay open either way.
            EXPECT_EQ("111", Enabled(dlg, k2ActionIds));
            // On model 1 the P card button is the only card button disabled.
            EXPECT_EQ("1011", Enabled(dlg, kCardIds));
            Button(dlg, IDC_BACK)->click();
        });
    }
}

TEST_F(SelectOptionTest, CardAndTwoActionChoicesFollowTheModelOnLoad) {
    struct Case {
        int model, twoAction, cardUnit;
        int shownCard;
        const char* cardRadios;
        int shownTwoAction;
        const char* twoActionRadios;
    };
    const Case cases[] = {
        {1, 2, 2, 2, "1011", 2, "111"}, // ＩＤカード only on ＫＸ－Ｐ
        {1, 0, 1, 1, "1011", 0, "111"}, // a Ｐカード is kept, though not selectable
        {2, 1, 2, 0, "1001", 1, "111"}, // ＩＤカード becomes なし
        {2, 0, 1, 0, "1001", 0, "111"}, // Ｐカード becomes なし
        {3, 1, 3, 3, "1001", 1, "111"}, // ＩＣカード stays
        {0, 1, 3, 0, "0000", 1, "111"}, // no model: no card payment
        {4, 0, 0, 0, "0000", 0, "000"}, // converter: no 2-action, no card payment
    };
    // Each row gives the model and option values loaded into both INI object and store, then the
    // expected checked card index, enabled card buttons, checked 2-action index and enabled
    // 2-action buttons.
    for (const Case& c : cases) {
        SCOPED_TRACE("model " + std::to_string(c.model) + " card " + std::to_string(c.cardUnit));
        Start(c.model);
        m.SetIni(c.model, c.twoAction, c.cardUnit);
        m.data.SetInt(key::_2Action, c.twoAction, 0);
        m.data.SetInt(key::CardUnit, c.cardUnit, 0);
        Run([&](CSelectOption& dlg) {
            EXPECT_EQ(c.model, Checked(dlg, kModelIds));
            EXPECT_EQ(c.shownCard, Checked(dlg, kCardIds));
            EXPECT_EQ(c.cardRadios, Enabled(dlg, kCardIds));
            EXPECT_EQ(c.shownTwoAction, Checked(dlg, k2ActionIds));
            EXPECT_EQ(c.twoActionRadios, Enabled(dlg, k2ActionIds));
            dlg.EndDialog(0);
        });
    }
}

TEST_F(SelectOptionTest, ConverterStoreWithoutOptionKeysShowsNone) {
    Start(4);
    // A converter store lacks both option keys, so GetInt returns -1; the dialog shows index 0,
    // and with nothing differing from the INI object Back asks nothing.
    ASSERT_EQ(-1, m.data.GetInt(key::_2Action));
    ASSERT_EQ(-1, m.data.GetInt(key::CardUnit));
    Run([](CSelectOption& dlg) {
        EXPECT_EQ(4, Checked(dlg, kModelIds));
        EXPECT_EQ(0, Checked(dlg, k2ActionIds));
        EXPECT_EQ(0, Checked(dlg, kCardIds));
        Button(dlg, IDC_BACK)->click();
    });
    EXPECT_TRUE(boxes.Boxes().empty()) << "nothing differs from the INI object";
}

TEST_F(SelectOptionTest, ChoosingKxQResetsAnIdCardButKeepsAnIcCard) {
    Start(1, 0, 2);
    Run([](CSelectOption& dlg) {
        ASSERT_EQ(2, Checked(dlg, kCardIds));
        // Model 2 clears an ID card to none and leaves only none and IC enabled; an IC card chosen
        // under model 1 survives the same switch.
        Button(dlg, S::IDC_MODEL_Q)->click();
        EXPECT_EQ(0, Checked(dlg, kCardIds));
        EXPECT_EQ("1001", Enabled(dlg, kCardIds));

        Button(dlg, S::IDC_MODEL_P)->click();
        EXPECT_EQ("1011", Enabled(dlg, kCardIds));
        Button(dlg, S::IDC_CARD_IC)->click();
        Button(dlg, S::IDC_MODEL_Q)->click();
        EXPECT_EQ(3, Checked(dlg, kCardIds));
        dlg.EndDialog(0);
    });
}

TEST_F(SelectOptionTest, ChoosingConverterClearsAndDisablesBothOptionGroups) {
    Start(1, 2, 3);
    Run([](CSelectOption& dlg) {
        // The converter resets both groups to index 0 and disables them; model 3 re-enables all
        // 2-action buttons and the none and IC card buttons.
        Button(dlg, S::IDC_MODEL_CONV)->click();
        EXPECT_EQ(0, Checked(dlg, k2ActionIds));
        EXPECT_EQ(0, Checked(dlg, kCardIds));
        EXPECT_EQ("000", Enabled(dlg, k2ActionIds));
        EXPECT_EQ("0000", Enabled(dlg, kCardIds));

        Button(dlg, S::IDC_MODEL_R)->click();
        EXPECT_EQ("111", Enabled(dlg, k2ActionIds));
        EXPECT_EQ("1001", Enabled(dlg, kCardIds));
        dlg.EndDialog(0);
    });
}

TEST_F(SelectOptionTest, RegisteringANewModelWritesTheOptionSectionAndTheModelsDefaults) {
    Start(1);
    // After the model change the whole store equals a fresh InitAll(3, 1, 3), so this 777 is gone.
    m.data.SetInt(key::TermNo, 777, 0); // an edit the new defaults replace
    Run([](CSelectOption& dlg) {
        Button(dlg, S::IDC_MODEL_R)->click();
        Button(dlg, S::IDC_2ACTION_ON)->click();
        Button(dlg, S::IDC_CARD_IC)->click();
        Button(dlg, IDC_REGISTER)->click();
    });

    // The change is reported as 1, and the INI object and file both hold model 3, 2-action 1, card
    // 3.
    EXPECT_EQ(1, modelChanged);
    EXPECT_EQ((IniOption{3, 1, 3}), IniObject());
    EXPECT_EQ((IniOption{3, 1, 3}), IniFile());
    CModelGraph fresh;
    fresh.InitAll(3, 1, 3);
    EXPECT_TRUE(fresh.Snapshot() == m.Snapshot()) << "the store holds ＫＸ－Ｒ's factory values";
    EXPECT_EQ(1, m.Int(key::_2Action));
    EXPECT_EQ(3, m.Int(key::CardUnit));
}

TEST_F(SelectOptionTest, RegisteringWithoutChangesWritesNothing) {
    Start(2, 1, 3);
    m.data.SetInt(key::TermNo, 777, 0);
    // With the dialog showing exactly the INI values, Register writes no file and leaves the
    // store, 777 included, as it was.
    const StringMap before = m.Snapshot();
    Run([](CSelectOption& dlg) { Button(dlg, IDC_REGISTER)->click(); });
    EXPECT_EQ(kUntouchedFile, IniFile());
    EXPECT_EQ(before, m.Snapshot());
}

TEST_F(SelectOptionTest, BackAsksWhetherToRegisterAChange) {
    const std::string question = "設定データが変更されています、設定データを登録しますか？"_sj;
    struct Case {
        const char* name;
        std::vector<int> answers; // one per press of 戻る
        IniOption file;
    };
    // One answer is queued per press of Back; yes writes {1, 2, 0} to the file, no discards, and
    // cancel keeps the dialog open for a second press.
    const Case cases[] = {
        {"yes registers", {IDYES}, {1, 2, 0}},
        {"no discards", {IDNO}, kUntouchedFile},
        {"cancel stays open, then no", {IDCANCEL, IDNO}, kUntouchedFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.Clear();
        // Resets the file between passes because the yes case wrote to it.
        m.ini.WriteDefaults();
        Start(1);
        for (int answer : c.answers)
            boxes.Answer(answer);
        const int result = Run([&](CSelectOption& dlg) {
            Button(dlg, S::IDC_2ACTION_A1)->click();
            for (std::size_t i = 0; i < c.answers.size(); ++i) {
                // Being visible before each press shows that a cancel kept the dialog open.
                EXPECT_TRUE(dlg.isVisible()) << "still open before press " << i + 1;
                Button(dlg, IDC_BACK)->click();
            }
        });
        // The dialog returns 0 in every case, yes included.
        EXPECT_EQ(0, result);
        ASSERT_EQ(c.answers.size(), boxes.Boxes().size());
        for (const ShownMessageBox& box : boxes.Boxes()) {
            EXPECT_EQ(question, box.text);
            EXPECT_EQ(MB_YESNOCANCEL | MB_ICONEXCLAMATION, box.type);
        }
        EXPECT_EQ(c.file, IniFile());
    }
}

TEST_F(SelectOptionTest, BackWithoutChangesClosesWithoutAsking) {
    Start(3, 1, 3);
    EXPECT_EQ(0, Run([](CSelectOption& dlg) { Button(dlg, IDC_BACK)->click(); }));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(SelectOptionTest, CloseBoxAsksLikeBack) {
    Start(1);
    boxes.Answer(IDNO);
    EXPECT_EQ(0, Run([](CSelectOption& dlg) {
                  Button(dlg, S::IDC_MODEL_Q)->click();
                  // Closing the window asks the same question; answering no leaves the INI object
                  // and the file at model 1's defaults.
                  dlg.close();
              }));
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ((IniOption{1, 0, 0}), IniObject());
    EXPECT_EQ(kUntouchedFile, IniFile());
}
