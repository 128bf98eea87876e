// The Qt forms of the platform services: the CP932 conversions of the user
// interface, the message box and the file prompts.
#include "support/core/scripted_message_box.h"
#include "support/ui/artifacts.h"
#include "support/ui/modal_driver.h"
#include "ui/framework/qt_file_prompt.h"
#include "ui/framework/qt_message_box.h"
#include "ui/framework/qt_text.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QTreeView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Q turns a UTF-8 literal into a QString; Sj turns the same literal into CP932 bytes through the
// one-argument ToSj.
QString Q(const char* utf8) { return QString::fromUtf8(utf8); }
std::string Sj(const char* utf8) { return ToSj(Q(utf8)); }

// Types `path` into the file dialog's name box and accepts, as a user would.
void Choose(QWidget* window, const QString& path) {
    // On a failure, each ASSERT leaves only this helper, not the calling test.
    auto* dialog = qobject_cast<QFileDialog*>(window);
    ASSERT_NE(nullptr, dialog);
    // fileNameEdit is the name box of Qt's own widget-based file dialog; the lookup finds nothing
    // in any other kind of dialog.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(nullptr, name);
    name->setText(path);
    // Called through QDialog, the accept still dispatches to the file dialog's own accept, which
    // checks the typed name as a click on the accept button would.
    static_cast<QDialog*>(dialog)->accept();
}

} // namespace

// ---------------------------------------------------------------- text

TEST(QtText, Cp932BecomesTextAndBack) {
    const std::string sj = "\x8C\x94\x94\x84\x8B\x40" "A\xB1"; // 券売機Aｱ
    EXPECT_EQ(Q("券売機Aｱ"), FromSj(sj));
    std::string back;
    // The two-argument ToSj reports success and writes the bytes into `back`.
    EXPECT_TRUE(ToSj(Q("券売機Aｱ"), back));
    EXPECT_EQ(sj, back);
    EXPECT_TRUE(ToSj(Q("～"), back));
    EXPECT_EQ("\x81\x60", back) << "the code page's own wave dash";
}

TEST(QtText, BytesThatAreNotCp932ShowAsReplacementCharacters) {
    EXPECT_EQ(Q("A\xEF\xBF\xBD" "B"), FromSj("A\xA0" "B"));
    // As in the line above, the undecodable input is expected to become a replacement character
    // while the surrounding characters are kept.
    EXPECT_EQ(Q("A\xEF\xBF\xBD"), FromSj("A\x82"));
}

TEST(QtText, CharactersWithoutACp932FormAreReportedAndLeftOut) {
    std::string out;
    EXPECT_FALSE(ToSj(Q("a\xE2\x82\xAC" "b\xF0\x9F\x98\x80" "c"), out)); // a€b😀c
    // Characters that cannot be converted are dropped, not replaced, and the rest is still written
    // out.
    EXPECT_EQ("abc", out);
}

// ---------------------------------------------------------------- message box

TEST(QtMessageBox, ShowsJapaneseButtonsAndTheIconOfItsType) {
    // Each case gives the message box type flags with the button texts, in order, and the icon
    // they must produce. A type without an icon flag shows no icon.
    struct Case {
        unsigned type;
        QStringList buttons;
        QMessageBox::Icon icon;
    } const cases[] = {
        {MB_OK, {Q("OK")}, QMessageBox::NoIcon},
        {MB_OKCANCEL | MB_ICONINFORMATION, {Q("OK"), Q("キャンセル")}, QMessageBox::Information},
        {MB_YESNO | MB_ICONQUESTION, {Q("はい"), Q("いいえ")}, QMessageBox::Question},
        {MB_YESNOCANCEL | MB_ICONEXCLAMATION, {Q("はい"), Q("いいえ"), Q("キャンセル")}, QMessageBox::Warning},
        {MB_OK | MB_ICONSTOP, {Q("OK")}, QMessageBox::Critical},
    };
    for (const Case& c : cases) {
        CMessageBoxDialog box(Sj("入力項目に誤りがあります。"), Sj("設定"), c.type);
        QStringList texts;
        for (QAbstractButton* b : box.buttons()) texts << b->text();
        EXPECT_EQ(c.buttons, texts) << c.type;
        EXPECT_EQ(c.icon, box.icon()) << c.type;
        // In every case the leftmost button is the default one.
        EXPECT_EQ(box.buttons().front(), static_cast<QAbstractButton*>(box.defaultButton())) << "the first button is the default";
        EXPECT_EQ(Q("入力項目に誤りがあります。"), box.text());
        EXPECT_EQ(Q("設定"), box.windowTitle());
    }
}

TEST(QtMessageBox, AnswersWithThePressedButton) {
    struct Case {
        unsigned type;
        // Esc answers IDCANCEL on a box that has a cancel button and IDOK on a box with only OK.
        const char* press; // a button's text, or nullptr for Esc
        int answer;
    } const cases[] = {
        {MB_YESNOCANCEL, "いいえ", IDNO},  {MB_YESNOCANCEL, "はい", IDYES},
        {MB_YESNOCANCEL, nullptr, IDCANCEL}, {MB_OKCANCEL, "OK", IDOK},
        {MB_OK, nullptr, IDOK},           {MB_YESNO, "いいえ", IDNO},
    };
    CQtMessageBox qtBox;
    for (const Case& c : cases) {
        int answer = 0;
        // The first lambda blocks inside the modal box; the second is called with each window that
        // opens and closes it.
        DriveModalWindows([&] { answer = qtBox.Show("text", "caption", c.type); },
                       [&](QWidget* window) {
                           auto* box = qobject_cast<QMessageBox*>(window);
                           ASSERT_NE(nullptr, box);
                           if (!c.press) {
                               QTest::keyClick(box, Qt::Key_Escape);
                               return;
                           }
                           // Every button whose text matches is clicked; the cases are chosen so
                           // that exactly one matches.
                           for (QAbstractButton* b : box->buttons())
                               if (b->text() == Q(c.press)) b->click();
                       });
        EXPECT_EQ(c.answer, answer) << c.type << " " << (c.press ? c.press : "Esc");
    }
}

// A yes/no box has no cancel answer, so both Esc and the close request must leave it open. The
// first button, はい, then closes it with IDYES.
TEST(QtMessageBox, AYesNoBoxIgnoresEscAndItsCloseBox) {
    CQtMessageBox qtBox;
    int answer = 0;
    bool openAfterEsc = false;
    DriveModalWindows([&] { answer = qtBox.Show("text", "caption", MB_YESNO); },
                   [&](QWidget* window) {
                       auto* box = qobject_cast<QMessageBox*>(window);
                       QTest::keyClick(box, Qt::Key_Escape);
                       box->close();
                       // Lets the close request be handled before the visibility is read.
                       QCoreApplication::processEvents();
                       openAfterEsc = box->isVisible();
                       box->buttons().front()->click();
                   });
    EXPECT_TRUE(openAfterEsc);
    EXPECT_EQ(IDYES, answer);
}

TEST(QtMessageBox, ATextIsShownAsItIsNeverAsMarkup) {
    // With automatic text format the tags would be rendered; plain text shows them as typed.
    CMessageBoxDialog box("<b>1</b>", "", MB_OK);
    EXPECT_EQ(Qt::PlainText, box.textFormat());
}

// ---------------------------------------------------------------- file prompts

TEST(QtFilePrompt, FiltersBecomeQtNameFiltersMatchingInAnyCase) {
    // The filter is pairs of description and patterns separated by "|" and ending in "||". Each
    // pattern gains a lowercase twin, the ";" separators become spaces, and "*.*" stays alone. For
    // example, "*.KXP;*.KX2P" becomes "(*.KXP *.kxp *.KX2P *.kx2p)".
    const std::string filter = Sj("ＫＸ－Ｐ設定ファイル(*.KXP)|*.KXP;*.KX2P|全てのファイル(*.*)|*.*||");
    EXPECT_EQ((QStringList{Q("ＫＸ－Ｐ設定ファイル(*.KXP) (*.KXP *.kxp *.KX2P *.kx2p)"),
                           Q("全てのファイル(*.*) (*.*)")}),
              ToQtNameFilters(filter));
    // An empty filter gives an empty list rather than one blank entry.
    EXPECT_TRUE(ToQtNameFilters("").isEmpty());
}

TEST(QtFilePrompt, OpenAnswersTheChosenPathOrFalseWhenCancelled) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file is created so that the open dialog accepts the typed path as an existing file.
    const QString path = dir.filePath(Q("設定.kxp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    CQtFilePrompt prompt;
    const std::string filter = Sj("設定ファイル(*.KXP)|*.KXP||");
    std::string chosen;
    bool ok = false;
    QString acceptLabel;
    // The arguments are the filter, the default extension, an empty starting name and the output
    // path.
    DriveModalWindows([&] { ok = prompt.OpenFile(filter, "KXP", "", chosen); },
                   [&](QWidget* window) {
                       acceptLabel = qobject_cast<QFileDialog*>(window)->labelText(QFileDialog::Accept);
                       Choose(window, path);
                   });
    EXPECT_TRUE(ok);
    // The chosen path is given in the file system's encoding from encodeName, not in CP932.
    EXPECT_EQ(QFile::encodeName(path).toStdString(), chosen);
    EXPECT_EQ(Q("開く(&O)"), acceptLabel);

    DriveModalWindows([&] { ok = prompt.OpenFile(filter, "KXP", "", chosen); },
                   [&](QWidget* window) { qobject_cast<QDialog*>(window)->reject(); });
    // Cancelling the dialog makes OpenFile answer false.
    EXPECT_FALSE(ok);
}

TEST(QtFilePrompt, SavingOverAFileAsksFirst) {
    QTemporaryDir dir;
    const QString path = dir.filePath(Q("SETTEI.KXP"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // The scripted scope stands in for the message box: the answers queued here are used in order
    // and each shown box is recorded.
    CScriptedMessageBoxScope boxes;
    boxes.Answer(IDNO);  // keep choosing
    boxes.Answer(IDYES); // overwrite
    CQtFilePrompt prompt;
    std::string chosen;
    bool ok = false;
    int shown = 0;
    DriveModalWindows([&] { ok = prompt.SaveFile(Sj("設定(*.KXP)|*.KXP||"), "KXP", "SETTEI", chosen); },
                      [&](QWidget* window) {
                          ++shown;
                          Choose(window, path);
                      });
    EXPECT_EQ(2, shown) << "the first answer no brings the dialog back";
    EXPECT_TRUE(ok);
    EXPECT_EQ(QFile::encodeName(path).toStdString(), chosen);
    ASSERT_EQ(2u, boxes.Boxes().size());
    // The question names only the file, not its full path.
    EXPECT_EQ(Sj("SETTEI.KXP は既に存在します。\n上書きしますか？"), boxes.Boxes()[0].text);
    EXPECT_EQ(unsigned(MB_YESNO | MB_ICONEXCLAMATION), boxes.Boxes()[0].type);
    EXPECT_EQ("Quillant", boxes.Boxes()[0].caption);
}

// ---------------------------------------------------------------- Japanese

// Qt's own translation speaks for the standard dialogs: the file dialog's
// labels, columns and buttons are Japanese without texts of the tool's own.
TEST(QtJapanese, TheFileDialogSpeaksJapanese) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The two files have content so that the listing in the screenshot has entries with sizes.
    for (const char* name : {"SETTEI.KXP", "店舗.KXP"}) {
        QFile file(dir.filePath(Q(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("1234");
    }
    const QString oldDir = QDir::currentPath();
    // The current folder is switched only for this dialog run. An ASSERT failing inside the window
    // lambda leaves just that lambda, so the folder is still restored below.
    QDir::setCurrent(dir.path());
    CQtFilePrompt prompt;
    std::string chosen;
    QString title, lookIn, accept;
    QStringList columns, buttons;
    DriveModalWindows([&] { prompt.OpenFile(Sj("ＫＸ－Ｐ設定ファイル(*.KXP)|*.KXP||"), "KXP", "", chosen); },
                      [&](QWidget* window) {
                          auto* dialog = qobject_cast<QFileDialog*>(window);
                          ASSERT_NE(nullptr, dialog);
                          QTest::qWait(200); // the folder is read in the background
                          title = dialog->windowTitle();
                          lookIn = dialog->findChild<QLabel*>(QStringLiteral("lookInLabel"))->text();
                          accept = dialog->labelText(QFileDialog::Accept);
                          auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
                          // The header texts are read after switching to the detail view.
                          dialog->setViewMode(QFileDialog::Detail);
                          for (int c = 0; c < view->header()->count(); ++c)
                              columns << view->model()->headerData(c, Qt::Horizontal).toString();
                          // Only visible buttons count, so texts of hidden buttons cannot satisfy
                          // or spoil the checks.
                          for (QAbstractButton* b : dialog->findChildren<QPushButton*>())
                              if (b->isVisible()) buttons << b->text();
                          SaveArtifact(*dialog, QStringLiteral("file_dialog_open.png"));
                          dialog->reject();
                      });
    QDir::setCurrent(oldDir);
    EXPECT_EQ(Q("開く"), title);
    // The "Look in" label must show neither a raw mnemonic ampersand nor the English text.
    EXPECT_FALSE(lookIn.contains(QLatin1Char('&'))) << lookIn.toStdString();
    EXPECT_FALSE(lookIn.contains(QStringLiteral("Look"))) << lookIn.toStdString();
    EXPECT_FALSE(columns.contains(QStringLiteral("Name"))) << columns.join(',').toStdString();
    EXPECT_TRUE(columns.contains(Q("名前"))) << columns.join(',').toStdString();
    EXPECT_TRUE(buttons.contains(Q("キャンセル"))) << buttons.join(',').toStdString();
    EXPECT_TRUE(accept.startsWith(Q("開く"))) << accept.toStdString();
}

TEST(QtJapanese, AQuestionBoxIsJapanese) {
    CMessageBoxDialog box(Sj("設定データが変更されています。保存しますか？"), Sj("Quillant"),
                          MB_YESNOCANCEL | MB_ICONEXCLAMATION);
    DriveModalWindows([&] { box.Run(); },
                      [&](QWidget* window) {
                          // The short wait lets the box paint before the screenshot is taken; the
                          // last button, キャンセル, then closes it.
                          QTest::qWait(30);
                          SaveArtifact(*window, QStringLiteral("question_box.png"));
                          qobject_cast<QMessageBox*>(window)->buttons().back()->click();
                      });
    QStringList texts;
    for (QAbstractButton* b : box.buttons()) texts << b->text();
    EXPECT_EQ((QStringList{Q("はい"), Q("いいえ"), Q("キャンセル")}), texts);
}
