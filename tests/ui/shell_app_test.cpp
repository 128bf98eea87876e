// The application object: one copy at a time, the owned objects, the accessor.
#include "support/ui/shell_fixture.h"

#include "platform/single_instance.h"

TEST_F(ShellFixture, SecondCopyIsRefusedWithoutAWindow) {
    CSingleInstance first("quillant", folder.Path());
    ASSERT_TRUE(first.Lock());
    char arg0[] = "/opt/kx/quillant";
    char* argv[] = {arg0, nullptr};
    app->SetCommandLine(1, argv);
    app->m_lockFolder = folder.Path();
    EXPECT_EQ(app->InitInstance(), 0);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.TextsUtf8()[0], "設定ツールは、既に起動しています。");
    EXPECT_EQ(boxes.Boxes()[0].type, MB_OK | MB_ICONSTOP);
    EXPECT_TRUE(prompts.Prompts().empty()); // no main window started
    EXPECT_EQ(app->m_pMainWnd, nullptr);
}

TEST_F(ShellFixture, ApplicationIsReachedThroughTheAccessor) {
    EXPECT_EQ(AfxGetApp(), app.get());
    EXPECT_EQ(CCommon::GetIniConfig(), &app->m_ini);
    EXPECT_EQ(app->m_data.GetCatalogue(), &app->m_lists);
    char arg0[] = "/usr/local/bin/quillant.bin";
    char arg1[] = "-x,y";
    char* argv[] = {arg0, arg1, nullptr};
    app->SetCommandLine(2, argv);
    EXPECT_EQ(app->AppName(), "quillant");
}
