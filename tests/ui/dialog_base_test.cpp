// The dialog layer: templates in dialog units, controls by id, the message map,
// modal runs, the keys that reach the dialog itself, and data exchange.
#include "support/ui/modal_driver.h"
#include "support/ui/recording_dialog.h"
#include "ui/controls/button_ctrl.h"
#include "ui/controls/edit_numeric_ctrl.h"
#include "ui/controls/radio_ctrl.h"
#include "ui/controls/scroll_bar_ctrl.h"
#include "ui/controls/static_ctrl.h"
#include "ui/framework/font_map.h"
#include "ui/framework/qt_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Turns a UTF-8 literal into a QString for comparing with Qt texts.
QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// Positions and sizes are in dialog units. style::Group starts a new radio group, so 10401–10402
// and 10403–10404 form two groups.
constexpr DlgItem kItems[] = {
    {10101, Kind::GroupBox, "【枠】", 0, 0, 150, 60},
    {10201, Kind::EditNumeric, "", 10, 12, 40, 13},
    {10401, Kind::RadioCtrl, "Ａ", 10, 30, 30, 12, style::Group},
    {10402, Kind::RadioCtrl, "Ｂ", 45, 30, 30, 12},
    {10403, Kind::RadioCtrl, "Ｃ", 10, 45, 30, 12, style::Group},
    {10404, Kind::RadioCtrl, "Ｄ", 45, 45, 30, 12},
    {10501, Kind::CheckBox, "Ｅ", 80, 12, 40, 12},
    {10302, Kind::ComboBox, "", 80, 30, 60, 80},
    {10211, Kind::Edit, "初期値", 160, 5, 60, 13},
    {10001, Kind::PushButton, "実行", 160, 25, 50, 14},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 160, 45, 50, 14},
    {1222, Kind::ScrollBarCtrl, "", 230, 5, 10, 60, style::Vertical | style::TabStop},
    {10102, Kind::StaticCtrl, "あいう", 10, 70, 100, 12},
};
constexpr DlgTemplate kTemplate{.number = 997, .caption = "見本", .cx = 250, .cy = 90, .items = kItems};

// A sample dialog whose handlers log their calls in order, so tests can see which map entry a key,
// click or message reached.
class Screen : public CDialogBase {
public:
    Screen() : CDialogBase(kTemplate) {
        MapCommand(IDC_REGISTER, &Screen::OnRegister);
        MapCommand(10001, &Screen::OnRun);
        MapMessage(WM_USER_INSERT_CHAR, &Screen::OnInsertChar);
        MapScroll(1222, &Screen::OnScroll);
    }
    void DoDataExchange(CDataExchange& dx) override {
        // Each Radio entry moves the index of the checked button within its group, -1 for none.
        dx.Radio(10401, first);
        dx.Radio(10403, second);
        dx.Check(10501, check);
        dx.Text(10211, text);
        dx.CBIndex(10302, choice);
    }
    // These values preset the controls on Create: 10402 checked, no button of the second group,
    // the check box ticked and combo entry 1.
    int first = 1, second = -1, check = 1, choice = 1;
    std::string text = "\xFA\x54";
    std::vector<std::string> calls;
    bool keepOpenOnClose = false;

private:
    void OnRegister() {
        calls.push_back("register");
        // The 42 passed to EndDialog becomes DoModal's result.
        EndDialog(42);
    }
    void OnRun() { calls.push_back("run"); }
    LRESULT OnInsertChar(WPARAM w, LPARAM l) {
        calls.push_back("insert " + std::to_string(w) + " " + std::to_string(l));
        // The returned 5 is what SendMessage hands back to its caller.
        return 5;
    }
    void OnScroll(int code, int pos) { calls.push_back("scroll " + std::to_string(code) + " " + std::to_string(pos)); }
    bool OnInitDialog() override {
        // The combo entries are added before the base OnInitDialog, which moves members into
        // controls, so index 1 can already be selected.
        Ctrl<QComboBox>(10302)->addItems({QStringLiteral("a"), QStringLiteral("b")});
        return CDialogBase::OnInitDialog();
    }
};

} // namespace

TEST(DialogTemplate, SizesFollowTheDialogFont) {
    // 9 points at 96 dpi is 9 × 96 / 72 = 12 pixels.
    const QFont font = DialogFont(Q("ＭＳ ゴシック"), 9);
    EXPECT_EQ(QStringLiteral("IPAGothic"), QFontInfo(font).family());
    EXPECT_EQ(12, font.pixelSize()) << "9 points on the 96 dpi screen the templates were made for";
    EXPECT_EQ(QStringLiteral("IPAPGothic"), QFontInfo(DialogFont(Q("ＭＳ Ｐゴシック"), 9)).family());

    Screen screen;
    const CDialogUnits& units = screen.Units();
    // With BaseX 6, a width of 250 units is 250 × 6 / 4 = 375 pixels, and 1 unit is 1.5, rounded
    // to 2.
    EXPECT_EQ(6, units.BaseX());
    EXPECT_EQ(QFontMetrics(font).height(), units.BaseY());
    // A unit is a quarter of the average width and an eighth of the height, rounded.
    EXPECT_EQ(QSize(units.ToPixelsX(250), units.ToPixelsY(90)), screen.size());
    EXPECT_EQ(375, units.ToPixelsX(250));
    EXPECT_EQ(2, units.ToPixelsX(1));
    EXPECT_EQ(Q("見本"), screen.windowTitle());
    screen.Create(nullptr);
    // A control's geometry is its template rectangle converted with the same units.
    EXPECT_EQ(units.ToPixels(QRect(160, 25, 50, 14)), screen.GetDlgItem(10001)->geometry());
}

TEST(DialogTemplate, ControlsAreFoundByIdAndKind) {
    Screen screen;
    screen.Create(nullptr);
    EXPECT_NE(nullptr, screen.Ctrl<CEditNumericCtrl>(10201));
    EXPECT_NE(nullptr, screen.Ctrl<QPushButton>(IDC_REGISTER)) << "a wrapper is its Qt class too";
    EXPECT_EQ(nullptr, screen.GetDlgItem(12345));
    // Ctrl<T> throws std::logic_error both for an id of another kind and for an id that does not
    // exist, while GetDlgItem answers nullptr for the missing id.
    EXPECT_THROW(screen.Ctrl<CEditNumericCtrl>(10001), std::logic_error);
    EXPECT_THROW(screen.Ctrl<QWidget>(12345), std::logic_error);
    EXPECT_EQ(Q("実行"), FromSj(screen.GetDlgItemText(10001)));
    // Every push button has autoDefault off, so Enter takes the dialog's own path.
    for (QPushButton* button : screen.findChildren<QPushButton*>())
        EXPECT_FALSE(button->autoDefault()) << "Enter must never press a button Qt picked";
}

// Labels, check boxes and radio buttons take the free room beside them; what
// is framed, a push button, and anything next to a control keeps its size.
constexpr DlgItem kRoomItems[] = {
    {1, Kind::GroupBox, "【枠】", 4, 4, 120, 40},
    {2, Kind::Static, "フォント　：", 10, 16, 30, 10},            // inside the frame: up to it
    {3, Kind::Static, "縦倍角　　：", 10, 28, 30, 10},            // up to the combo
    {4, Kind::ComboBox, "", 60, 26, 40, 80},                      // (its list is not in the way)
    {5, Kind::Static, "右寄せ：", 180, 16, 20, 10, style::Right}, // grows to the left
    {6, Kind::Static, "枠付き", 130, 48, 20, 10, style::Sunken},  // keeps its size
    {7, Kind::CheckBox, "チェック", 10, 60, 30, 10},               // to the window's edge
    {8, Kind::PushButton, "ボタン", 130, 28, 30, 14},             // keeps its size
    {9, Kind::Static, "隣", 10, 80, 30, 10},                       // stops before the next label
    {10, Kind::Static, "次", 45, 80, 30, 10},
};
constexpr DlgTemplate kRoomTemplate{.number = 996, .cx = 210, .cy = 100, .items = kRoomItems};

TEST(DialogTemplate, TextsTakeTheFreeRoomBesideThem) {
    CRecordingDialog dialog{kRoomTemplate};
    dialog.Create(nullptr);
    const CDialogUnits& u = dialog.Units();
    const auto at = [&](int id) { return dialog.GetDlgItem(id)->geometry(); };
    const auto unit = [&](int x, int y, int cx, int cy) { return u.ToPixels(QRect(x, y, cx, cy)); };
    const QRect frame = at(1);
    // QRect::right() is the last pixel inside, so right() + 1 below is the first pixel past a
    // control. Grown texts stop 2 pixels before a neighbour or the window's edge, and 4 before a
    // frame's right side.
    EXPECT_EQ(at(2).left(), unit(10, 16, 30, 10).left());
    EXPECT_EQ(at(2).right() + 1, frame.right() + 1 - 4) << "inside the group box's frame";
    EXPECT_EQ(at(3).right() + 1, at(4).left() - 2) << "up to the combo's field, with a gap";
    EXPECT_EQ(at(5).right(), unit(180, 16, 20, 10).right());
    EXPECT_EQ(at(5).left(), frame.right() + 1 + 2) << "a right-aligned label grows to the left";
    EXPECT_EQ(at(6), unit(130, 48, 20, 10));
    EXPECT_EQ(at(7).right() + 1, dialog.width() - 2);
    EXPECT_EQ(at(8), unit(130, 28, 30, 14));
    EXPECT_EQ(at(9).right() + 1, at(10).left() - 2);
    EXPECT_EQ(at(10).right() + 1, dialog.width() - 2);
    // Texts grow only sideways; each grown one keeps the height of 10 units.
    for (int id : {2, 3, 5, 7, 9, 10}) EXPECT_EQ(at(id).height(), u.ToPixelsY(10)) << id;
}

TEST(DialogTemplate, GroupBoxesLieBehindTheControlsTheyFrame) {
    Screen screen;
    screen.Create(nullptr);
    ASSERT_TRUE(ShowActive(&screen));
    QWidget* edit = screen.GetDlgItem(10201);
    // The group box covers the edit's area, so childAt returning the edit shows the edit lies
    // above it.
    EXPECT_EQ(edit, screen.childAt(edit->geometry().center()));
}

TEST(MessageMap, CommandsAndMessagesReachTheirHandlers) {
    Screen screen;
    screen.Create(nullptr);
    // SendMessage runs the handler at once and returns its 5.
    EXPECT_EQ(5, screen.SendMessage(WM_USER_INSERT_CHAR, 0xF020, 16000000));
    screen.PostMessage(WM_USER_INSERT_CHAR, 0xF141, 1);
    // 0xF020 is logged as 61472. PostMessage only queues the message, so 0xF141 (61761) arrives
    // only after processEvents.
    EXPECT_EQ(std::vector<std::string>{"insert 61472 16000000"}, screen.calls) << "a post waits";
    QCoreApplication::processEvents();
    EXPECT_EQ((std::vector<std::string>{"insert 61472 16000000", "insert 61761 1"}), screen.calls);
    screen.calls.clear();
    QTest::mouseClick(screen.GetDlgItem(10001), Qt::LeftButton);
    EXPECT_EQ(std::vector<std::string>{"run"}, screen.calls);
    // Screen maps no handler for WM_USER_SELECT_MENU.
    EXPECT_EQ(0, screen.SendMessage(WM_USER_SELECT_MENU, 3, 0)) << "an unmapped message answers 0";
}

TEST(MessageMap, AScrollBarReportsItsActionAndLeavesTheMoveToTheHandler) {
    Screen screen;
    screen.Create(nullptr);
    auto* bar = screen.Ctrl<CScrollBarCtrl>(1222);
    bar->SetScrollRange(0, 10);
    // A single step from 0 reports code 1 at position 1, and a page step reports code 3 at 10, the
    // range's end. These codes equal the Win32 SB_LINEDOWN and SB_PAGEDOWN values.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ((std::vector<std::string>{"scroll 1 1", "scroll 3 10"}), screen.calls);
    EXPECT_EQ(0, bar->GetScrollPos()) << "the handler did not move it";
}

TEST(ModalRun, EndDialogsResultIsDoModalsResult) {
    Screen screen;
    const int result = DriveModal(screen, [&] {
        screen.GotoDlgCtrl(IDC_REGISTER);
        // Return on the focused Register button runs OnRegister, which ends the run with 42.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(42, result);
    EXPECT_EQ(std::vector<std::string>{"register"}, screen.calls);
}

TEST(ModalRun, EscAndEnterOfAPlainControlTakeTheDialogsOwnPath) {
    struct Case {
        int focus;
        Qt::Key key;
        int result;
        std::vector<std::string> calls;
    } const cases[] = {
        {10001, Qt::Key_Escape, IDCANCEL, {}},       // cancel
        {10501, Qt::Key_Return, IDOK, {}},           // the default command, IDOK
        {10211, Qt::Key_Enter, IDOK, {}},
        {10001, Qt::Key_Return, -99, {"run"}},       // a focused push button is pressed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focus);
        Screen screen;
        const int result = DriveModal(
            screen,
            [&] {
                screen.GotoDlgCtrl(c.focus);
                QTest::keyClick(QApplication::focusWidget(), c.key);
                QCoreApplication::processEvents();
                // If the key left the dialog open, ending it with -99 stops the run and shows that
                // no key path closed it.
                if (screen.isVisible()) screen.EndDialog(-99);
            },
            3000);
        EXPECT_EQ(c.result, result);
        EXPECT_EQ(c.calls, screen.calls);
    }
}

TEST(ModalRun, TheCloseBoxSendsWmCloseWhichCancelsUnlessMapped) {
    Screen plain;
    // Closing with no WM_CLOSE mapping ends the run with IDCANCEL.
    EXPECT_EQ(IDCANCEL, DriveModal(plain, [&] { plain.close(); }));

    struct Guarded : Screen {
        Guarded() {
            // The mapped handler only counts the request, so the dialog stays open.
            MapMessage(WM_CLOSE, [this](WPARAM, LPARAM) {
                ++asked;
                return LRESULT{0};
            });
        }
        int asked = 0;
    } guarded;
    bool open = false;
    DriveModal(guarded, [&] {
        guarded.close();
        open = guarded.isVisible();
        // EndDialog is needed here because the close request no longer ends the run.
        guarded.EndDialog(3);
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(1, guarded.asked);
}

TEST(DataExchange, MovesValuesBetweenMembersAndControls) {
    Screen screen;
    screen.Create(nullptr); // OnInitDialog: members to controls
    EXPECT_TRUE(screen.Ctrl<CRadioCtrl>(10402)->isChecked());
    EXPECT_FALSE(screen.Ctrl<CRadioCtrl>(10403)->isChecked() || screen.Ctrl<CRadioCtrl>(10404)->isChecked())
        << "-1 checks no button of the group";
    EXPECT_TRUE(screen.Ctrl<QCheckBox>(10501)->isChecked());
    EXPECT_EQ(1, screen.Ctrl<QComboBox>(10302)->currentIndex());

    // 10404 is checked before 10401, so one button changes in each group.
    screen.Ctrl<CRadioCtrl>(10404)->setChecked(true);
    screen.Ctrl<CRadioCtrl>(10401)->setChecked(true);
    screen.Ctrl<QCheckBox>(10501)->setChecked(false);
    ASSERT_TRUE(screen.UpdateData(true));
    // 10401 is index 0 of the first group and 10404 is index 1 of the second.
    EXPECT_EQ(0, screen.first);
    EXPECT_EQ(1, screen.second) << "each group counts in its own template order";
    EXPECT_EQ(0, screen.check);
    EXPECT_EQ("\xFA\x54", screen.text) << "an untouched text keeps its bytes";

    screen.first = -1;
    // UpdateData(false) writes members into controls, and -1 leaves both buttons of the first
    // group unchecked.
    screen.UpdateData(false);
    EXPECT_FALSE(screen.Ctrl<CRadioCtrl>(10401)->isChecked() || screen.Ctrl<CRadioCtrl>(10402)->isChecked());
}

TEST(StaticCtrl, DrawsAtMostItsBytesAndNeverHalfACharacter) {
    Screen screen;
    screen.Create(nullptr);
    auto* label = screen.Ctrl<CStaticCtrl>(10102);
    // A static control defaults to 30 bytes and a white background.
    EXPECT_EQ(30, label->GetMaxBytes());
    EXPECT_EQ(RGB(255, 255, 255), label->GetBkColor());
    label->SetText(ToSj(Q("あいう")));
    // Each of these characters takes 2 CP932 bytes. A 5-byte limit fits the first two (4 bytes)
    // and drops the whole third one rather than half of it, so the picture equals that of the
    // first two alone.
    label->SetMaxBytes(5);
    const QImage cut = label->grab().toImage();
    label->SetText(ToSj(Q("あい")));
    label->SetMaxBytes(30);
    EXPECT_EQ(label->grab().toImage(), cut);
    label->SetBkColor(RGB(25, 25, 112));
    // Pixel (1, 1) shows the new background.
    EXPECT_EQ(QColor(25, 25, 112), label->grab().toImage().pixelColor(1, 1));
}
