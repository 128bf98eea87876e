// The application object: one copy at a time, the owned objects, the accessor.
#include "support/ui/shell_fixture.h"

#include "platform/single_instance.h"
#include "ui/shell/toolkit_arguments.h"

#include <QApplication>
#include <QProcess>
#include <QStyle>

// With the lock already held by `first` in the same folder, InitInstance returns 0 after one stop
// box and starts no main window.
TEST_F(ShellFixture, SecondCopyIsRefusedWithoutAWindow) {
    CSingleInstance first("quillant", folder.Path());
    ASSERT_TRUE(first.Lock());
    char arg0[] = "/opt/kx/quillant";
    char* argv[] = {arg0, nullptr};
    app->SetCommandLine(1, argv);
    // The lock folder has to match the one `first` locked for the two locks to collide.
    app->m_lockFolder = folder.Path();
    EXPECT_EQ(app->InitInstance(), 0);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.TextsUtf8()[0], "設定ツールは、既に起動しています。");
    EXPECT_EQ(boxes.Boxes()[0].type, MB_OK | MB_ICONSTOP);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Quillant") << "the caption of every box of the tool";
    EXPECT_TRUE(prompts.Prompts().empty()); // no main window started
    EXPECT_EQ(app->m_pMainWnd, nullptr);
}

TEST_F(ShellFixture, ApplicationIsReachedThroughTheAccessor) {
    // AfxGetApp returns the fixture's object, whose INI object and catalogue are the ones the
    // accessors hand out.
    EXPECT_EQ(AfxGetApp(), app.get());
    EXPECT_EQ(CCommon::GetIniConfig(), &app->m_ini);
    EXPECT_EQ(app->m_data.GetCatalogue(), &app->m_lists);
    char arg0[] = "/usr/local/bin/quillant.bin";
    char arg1[] = "-x,y";
    char* argv[] = {arg0, arg1, nullptr};
    app->SetCommandLine(2, argv);
    // AppName is argv[0]'s base name without its extension; the second argument has no effect on
    // it.
    EXPECT_EQ(app->AppName(), "quillant");
}

// Only the program name reaches the toolkit, so Qt options on the command line are not applied,
// and the caller's argv is left as it was.
TEST(QtOptions, TheToolkitIsGivenTheProgramNameOnly) {
    char arg0[] = "/opt/kx/quillant";
    char arg1[] = "-platform";
    char arg2[] = "x";
    char arg3[] = "-reverse";
    char* argv[] = {arg0, arg1, arg2, arg3, nullptr};
    CToolkitArguments args(4, argv);
    EXPECT_EQ(1, args.Argc());
    EXPECT_STREQ("/opt/kx/quillant", args.Argv()[0]);
    EXPECT_EQ(nullptr, args.Argv()[1]);
    EXPECT_STREQ("-platform", argv[1]) << "the tool's own command line is left alone";
}

// The test program starts the toolkit as the tool does; run with Qt's own
// options, it must still be the plain offscreen application.
TEST(QtOptions, LeaveTheToolkitAsItStarts) {
    // Platform equal to the part of QT_QPA_PLATFORM before any ':' option, left-to-right layout
    // and a style other than windows show that -platform, -reverse and -style had no effect.
    EXPECT_EQ(qEnvironmentVariable("QT_QPA_PLATFORM").section(QLatin1Char(':'), 0, 0),
              QGuiApplication::platformName());
    EXPECT_EQ(Qt::LeftToRight, QGuiApplication::layoutDirection());
    EXPECT_NE(0, QApplication::style()->name().compare(QStringLiteral("windows"), Qt::CaseInsensitive));
}

// Reruns this program with only the test above and the Qt options it rules out; QT_QPA_PLATFORM
// offscreen gives the platform the child expects, and merged output lets the pass line be found.
TEST(QtOptions, TheApplicationStartedWithQtOptionsChangesNothing) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=QtOptions.LeaveTheToolkitAsItStarts"),
                 QStringLiteral("-platform"), QStringLiteral("nowhere"), QStringLiteral("-reverse"),
                 QStringLiteral("-style"), QStringLiteral("windows")});
    // Allows 60 seconds for the child to finish.
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(QProcess::NormalExit, child.exitStatus()) << output.toStdString();
    EXPECT_EQ(0, child.exitCode()) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}
