/*
 * Roll-paper screen for rolls A and B. Each roll has a paper kind and a perforation distance, and
 * under pre-printing a mark side, a print start position and a grab-ticket check box. The
 * constructor adds the same five fields for each roll and hooks up the mark radios. LoadSettings
 * reads the terminal type, loads the values, then disables the controls that type lacks. Paper
 * kind is a hand-built field that maps three buttons onto two stored keys.
 */
#include "ui/screens/c32_roll_paper.h"

#include "model/data_config.h"
#include "model/keys.h"
#include "ui/shell/quillant_app.h"

#include <QAbstractButton>

namespace {

constexpr int kModelR = 3;
constexpr int kModelQ = 2;
// Paper-kind buttons in group order.
constexpr int kStandard = 0;
constexpr int kTack = 1;
constexpr int kThin = 2;

// The rows of one roll, `dy` dialog units below roll A.
#define KX_ROLL_ROWS(box, pre, paperLabel, perfLabel, markLabel, startLabel, hintStart, hintPerf, paper, mark, \
                     perf, start, grab, dy, title)                                                                  \
    {box, Kind::GroupBox, title, 7, 6 + (dy), 325, 104},                                                            \
        {pre, Kind::GroupBox, "【プレ印刷】", 14, 54 + (dy), 311, 50},                                              \
        {paperLabel, Kind::Static, "用紙　　　　：", 17, 21 + (dy), 60, 10},                                       \
        {perfLabel, Kind::Static, "縦ミシン目　：", 17, 38 + (dy), 60, 10},                                        \
        {markLabel, Kind::Static, "マーク検知位置　：", 22, 68 + (dy), 76, 10},                                    \
        {startLabel, Kind::Static, "印字開始位置　　：", 22, 86 + (dy), 76, 10},                                   \
        {hintPerf, Kind::Static, "mm（0～57）", 112, 38 + (dy), 80, 10},                                           \
        {hintStart, Kind::Static, "mm（2～166）", 134, 86 + (dy), 80, 10},                                         \
        {paper, Kind::RadioCtrl, "標準", 80, 21 + (dy), 40, 10, style::Group},                                     \
        {paper + 1, Kind::RadioCtrl, "タック紙", 125, 21 + (dy), 50, 10},                                          \
        {paper + 2, Kind::RadioCtrl, "薄紙", 180, 21 + (dy), 40, 10},                                              \
        {perf, Kind::EditNumeric, "", 80, 36 + (dy), 28, 13, style::Right | style::Number},                        \
        {mark, Kind::RadioCtrl, "なし", 102, 68 + (dy), 40, 10, style::Group},                                     \
        {mark + 1, Kind::RadioCtrl, "マーク表", 147, 68 + (dy), 50, 10},                                           \
        {mark + 2, Kind::RadioCtrl, "マーク裏", 202, 68 + (dy), 50, 10},                                           \
        {start, Kind::EditNumeric, "", 102, 84 + (dy), 28, 13, style::Right | style::Number},                      \
        {grab, Kind::CheckBoxCtrl, "つかみ発券", 222, 86 + (dy), 70, 10}

// Roll B uses the same layout 112 units lower. Its paper radios start at 10407 and its mark radios
// at 10410, against 10401 and 10404 for roll A.
constexpr DlgItem kItems[] = {
    KX_ROLL_ROWS(10105, 10107, 10109, 10111, 10113, 10115, 10101, 10103, 10401, 10404, 10203, 10201, 10503, 0,
                 "【ロール紙Ａ】"),
    KX_ROLL_ROWS(10106, 10108, 10110, 10112, 10114, 10116, 10102, 10104, 10407, 10410, 10204, 10202, 10504, 112,
                 "【ロール紙Ｂ】"),
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 222, 226, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 282, 226, 50, 16},
};
#undef KX_ROLL_ROWS

constexpr DlgTemplate kTemplate{.number = C32_RollPaper::IDD, .caption = "ロール紙", .cx = 339, .cy = 250, .items = kItems};

} // namespace

C32_RollPaper::C32_RollPaper(QWidget* parent) : CSettingScreen(kTemplate, parent) {
    for (int r = 1; r <= 2; ++r) {
        AddPaperField(r);
        AddField({PerforationId(r), FieldKind::Numeric, key::RollYTimesPerforations,
                  {.index = r, .hintId = 10102 + r}});
        AddField({MarkId(r), FieldKind::Radio, key::RollPreType, {.index = r}});
        AddField({StartId(r), FieldKind::Numeric, key::RollPreStartPosition, {.index = r, .hintId = 10100 + r}});
        AddField({CatchId(r), FieldKind::Check, key::RollPreCatch, {.index = r}});
    }
    // Any of a roll's three mark buttons calls that roll's handler, and the index passed in is
    // ignored.
    MapNotify(BN_CLICKED, MarkId(1), MarkId(1) + 2, [this](int) { OnMarkSideA(); });
    MapNotify(BN_CLICKED, MarkId(2), MarkId(2) + 2, [this](int) { OnMarkSideB(); });
}

int C32_RollPaper::RadioIndex(int firstId) {
    int index = -1;
    // The index starts at -1, and that value is returned when the reading exchange sets nothing.
    CDataExchange dx(*this, true);
    dx.Radio(firstId, index);
    return index;
}

void C32_RollPaper::SetRadioIndex(int firstId, int index) {
    CDataExchange dx(*this, false);
    dx.Radio(firstId, index);
}

// The paper kind: on ＫＸ－Ｒ 薄紙 or 標準 from RollPaperType (RollType written
// as 0), elsewhere the button of RollType (RollPaperType written as 0).
void C32_RollPaper::AddPaperField(int roll) {
    auto shown = [this, roll] {
        const int index = RadioIndex(PaperId(roll));
        if (m_model != kModelR || index < 0) return index;
        // On type 3 the three buttons collapse to a stored 0 or 1: 薄紙 gives 1, while 標準 and the
        // disabled タック紙 give 0.
        return index == kThin ? 1 : 0;
    };
    auto stored = [this, roll] {
        return Data().GetIntAt(m_model == kModelR ? key::RollPaperType : key::RollType, roll);
    };
    Field field;
    field.load = [this, roll] {
        if (m_model == kModelR)
            SetRadioIndex(PaperId(roll), Data().GetIntAt(key::RollPaperType, roll) != 0 ? kThin : kStandard);
        else
            SetRadioIndex(PaperId(roll), Data().GetIntAt(key::RollType, roll));
    };
    // A group with no button checked never counts as a change.
    field.changed = [shown, stored] { return shown() >= 0 && shown() != stored(); };
    field.save = [this, roll, shown] {
        // A roll the model lacks keeps what it holds; no button checked
        // (a stored kind outside the choices) keeps it too.
        if (!GetDlgItem(PaperId(roll))->isEnabled() || shown() < 0) return;
        const int kind = shown();
        // Each save writes both keys and zeroes the one this type does not use. For example, type
        // 3 with 薄紙 writes RollType 0 and RollPaperType 1.
        Data().SetIntAt(key::RollType, roll, m_model == kModelR ? 0 : kind, 0);
        Data().SetIntAt(key::RollPaperType, roll, m_model == kModelR ? kind : 0, 0);
    };
    AddField(std::move(field));
}

void C32_RollPaper::LoadSettings() {
    // m_model must be set before the base load, because the paper field's load and change test
    // both read it.
    m_model = App().m_ini.m_termType;
    for (int r = 1; r <= 2; ++r)
        GetDlgItem(PaperId(r) + (m_model == kModelR ? kTack : kThin))->setEnabled(false);
    CSettingScreen::LoadSettings();
    // Type 2 disables pre-printing on both rolls. Type 3 disables pre-printing on A and the whole
    // of roll B.
    if (m_model == kModelQ) {
        EnablePrePrintA(false);
        EnablePrePrintB(false);
    } else if (m_model == kModelR) {
        EnablePrePrintA(false);
        EnableRollB(false);
    }
}

void C32_RollPaper::EnableIds(std::initializer_list<int> ids, bool on) {
    for (int id : ids)
        if (QWidget* control = GetDlgItem(id)) control->setEnabled(on);
}

void C32_RollPaper::EnablePrePrintA(bool on) {
    EnableIds({10404, 10405, 10406, 10107, 10113, 10115, 10201, 10101, 10503}, on);
}

void C32_RollPaper::EnablePrePrintB(bool on) {
    EnableIds({10410, 10411, 10412, 10108, 10114, 10116, 10202, 10102, 10504}, on);
}

void C32_RollPaper::EnableRollB(bool on) {
    EnableIds({10407, 10408, 10409, 10410, 10411, 10412, 10106, 10110, 10112, 10204, 10104}, on);
    // Turning roll B on or off always leaves its pre-printing disabled.
    EnablePrePrintB(false);
}

// Both rolls with a mark: the side chosen last holds for both.
void C32_RollPaper::OnMarkSideA() {
    // When roll B's タック紙 button is disabled, as on type 3, the handler ends and A's side is not
    // copied.
    if (!GetDlgItem(PaperId(2) + kTack)->isEnabled()) return;
    const int a = RadioIndex(MarkId(1));
    const int b = RadioIndex(MarkId(2));
    // The other roll is matched only when both rolls have a mark side, meaning an index above 0
    // and not なし. For example, A set to 裏 while B is 表 sets B to 裏.
    if (a > 0 && b > 0) SetRadioIndex(MarkId(2), a);
}

void C32_RollPaper::OnMarkSideB() {
    const int a = RadioIndex(MarkId(1));
    const int b = RadioIndex(MarkId(2));
    if (a > 0 && b > 0) SetRadioIndex(MarkId(1), b);
}
