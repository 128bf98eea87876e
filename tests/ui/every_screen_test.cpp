// Every screen the main window enables, opened from its own button for each
// model: registering it unchanged stores nothing and sets no changed flag,
// and 戻る leaves it again; the registry and the buttons' enabling agree.
#include "support/ui/screen_fixture.h"
#include "support/ui/working_keys.h"
#include "support/ui/modal_driver.h"

#include "ui/controls/button_color_ctrl.h"
#include "ui/controls/tab_ctrl_ctrl.h"
#include "ui/framework/user_messages.h"
#include "ui/screens/setting_screen.h"
#include "ui/shell/screen_registry.h"

#include <QCoreApplication>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

namespace {

// Screens whose buttons are enabled but which are still being built. A
// button of one of these opens nothing yet and is listed, not failed; a
// screen that has landed in the registry must leave this list.
const std::set<int> kScreensStillBeingBuilt = {};

// One run of the main window per tab keeps each within the window's time.
struct ModelCase {
    int model;
    int tab;
    const char* name;
};

const ModelCase kModels[] = {{1, 0, "KXP"},        {1, 1, "KXPFavourites"}, {2, 0, "KXQ"},
                             {2, 1, "KXQFavourites"}, {3, 0, "KXR"},        {3, 1, "KXRFavourites"},
                             {4, 0, "Converter"}};

// Screens whose 登録 is on a window they open: how to reach it. The
// special characters register each character from its dot editor.
struct SubWindowRegister {
    int number;
    int opener; // the control that opens the window holding 登録
};
const SubWindowRegister kRegisterInSubWindow[] = {{23, 10001}};

const SubWindowRegister* SubWindowOf(int number) {
    for (const SubWindowRegister& s : kRegisterInSubWindow)
        if (s.number == number) return &s;
    return nullptr;
}

// Copy screens copy nothing until a source is chosen: 登録 says so and the
// screen stays open.
struct ChoiceFirst {
    int number;
    const char* message;
};
const ChoiceFirst kRegisterNeedsAChoice[] = {{8, "コピー元のメニューを選択してください。"},
                                            {9, "コピー元の口座番号を選択してください。"}};

const char* ChoiceMessageOf(int number) {
    for (const ChoiceFirst& c : kRegisterNeedsAChoice)
        if (c.number == number) return c.message;
    return nullptr;
}

// Keys whose values differ between two stores (at most a few, for the message).
std::string DifferingKeys(const StringMap& a, const StringMap& b) {
    std::string out;
    int shown = 0;
    for (const auto& [k, v] : a) {
        const auto it = b.find(k);
        if (it != b.end() && it->second == v) continue;
        if (++shown > 8) break;
        out += " " + k + "=[" + v.substr(0, 40) + "]->[" + (it == b.end() ? "<missing>" : it->second.substr(0, 40)) + "]";
    }
    for (const auto& [k, v] : b)
        if (!a.count(k) && ++shown <= 8) out += " " + k + " added";
    return out;
}

bool InRegistry(int number) { return CScreenRegistry::Instance().Create(number) != nullptr; }

class EveryScreenFromTheMainWindow : public ScreenFixture,
                                     public ::testing::WithParamInterface<ModelCase> {
protected:
    // Puts every screen of the staff tab on the favourites tab, slot for slot.
    void FavourEveryStaffScreen() {
        for (int slot = 0; slot < CQuillantDlg::kScreenButtons; ++slot) {
            const ScreenButtonEntry& entry = app->m_lists.m_screenButtons[static_cast<std::size_t>(slot)];
            app->m_ini.m_favoriteIds[static_cast<std::size_t>(slot)] = entry.screenId == -1 ? 0 : entry.screenId;
            app->m_ini.m_favoriteNames[static_cast<std::size_t>(slot)] = entry.name;
        }
        app->m_lists.BuildFavoritesTab();
    }

    // The boxes shown since the first `from` of them.
    std::vector<std::string> NewMessages(std::size_t& from) const {
        std::vector<std::string> all = Messages();
        std::vector<std::string> out(all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end());
        from = all.size();
        return out;
    }

    // 登録 on the screen, or on the window holding it (then 戻る on the screen).
    void RegisterUnchanged(int number) {
        const SubWindowRegister* sub = SubWindowOf(number);
        if (!sub) {
            Register();
            return;
        }
        int windows = 0;
        DriveModalWindows(
            [&] {
                Press(sub->opener);
                QCoreApplication::sendPostedEvents();
            },
            [&](QWidget* window) {
                ++windows;
                auto* dialog = dynamic_cast<CDialogBase*>(window);
                ASSERT_NE(dialog, nullptr);
                QTest::mouseClick(dialog->GetDlgItem(IDC_REGISTER), Qt::LeftButton);
                if (dialog->isVisible()) dialog->EndDialog(0);
            });
        EXPECT_EQ(windows, 1);
        Back();
    }

    // Each enabled button of the current tab: opened, registered unchanged,
    // opened again and left with 戻る. Screens not built yet are collected.
    void OpenEveryEnabledScreen(CQuillantDlg& dlg, int tab, std::set<int>& pending) {
        for (int slot = 0; slot < CQuillantDlg::kScreenButtons; ++slot) {
            const int number =
                app->m_lists.m_screenButtons[static_cast<std::size_t>(tab * CQuillantDlg::kScreenButtons + slot)]
                    .screenId;
            CButtonColorCtrl* button = dlg.ScreenButton(slot);
            if (number == -1 || number == 0) {
                EXPECT_FALSE(button->isVisible()) << "tab " << tab << " slot " << slot;
                continue;
            }
            SCOPED_TRACE("tab " + std::to_string(tab) + " screen " + std::to_string(number));
            EXPECT_TRUE(CScreenRegistry::IsScreenNumber(number));
            if (!button->isEnabled()) continue;
            if (!InRegistry(number)) {
                EXPECT_TRUE(kScreensStillBeingBuilt.count(number))
                    << "the button is enabled but no screen is registered";
                pending.insert(number);
                continue;
            }
            EXPECT_FALSE(kScreensStillBeingBuilt.count(number))
                << "registered: take it off the list of screens still being built";

            const StringMap before = SettingsOnly(Data().Values());
            std::size_t shown = Messages().size();
            bool closedByRegister = false;
            EXPECT_EQ(OpenFromButton(dlg, slot,
                                     [&] {
                                         RegisterUnchanged(number);
                                         closedByRegister = !StillOpen();
                                         if (!closedByRegister) Back();
                                     }),
                      number);
            const char* choice = ChoiceMessageOf(number);
            EXPECT_EQ(closedByRegister, choice == nullptr) << "登録 closed the screen or left it open";
            EXPECT_FALSE(Registered()) << "registering unchanged set the changed flag";
            EXPECT_TRUE(SettingsOnly(Data().Values()) == before)
                << "registering unchanged changed the store:" << DifferingKeys(before, SettingsOnly(Data().Values()));
            EXPECT_EQ(NewMessages(shown), choice ? std::vector<std::string>{choice} : std::vector<std::string>{});

            bool closedByBack = false;
            EXPECT_EQ(OpenFromButton(dlg, slot,
                                     [&] {
                                         if (tab == 0)
                                             Snapshot("every_screen_model" + std::to_string(app->m_ini.m_termType) +
                                                      "_" + std::to_string(number));
                                         Back();
                                         closedByBack = !StillOpen();
                                     }),
                      number);
            EXPECT_TRUE(closedByBack) << "戻る left the screen open";
            EXPECT_FALSE(Registered());
            EXPECT_TRUE(SettingsOnly(Data().Values()) == before) << DifferingKeys(before, SettingsOnly(Data().Values()));
            EXPECT_EQ(NewMessages(shown), std::vector<std::string>{});
        }
    }
};

TEST_P(EveryScreenFromTheMainWindow, RegistersUnchangedAndLeavesWithBack) {
    const ModelCase& c = GetParam();
    SetIniModel(c.model);
    std::set<int> pending;
    RunMain([&](CQuillantDlg& dlg) {
        ASSERT_EQ(dlg.Tab()->count(), c.model == 4 ? 1 : 2);
        if (c.tab == 1) FavourEveryStaffScreen();
        dlg.Tab()->SetCurSel(c.tab);
        dlg.LayoutScreenButtons();
        OpenEveryEnabledScreen(dlg, c.tab, pending);
    });
    std::string list;
    for (int number : pending) list += " " + std::to_string(number);
    std::printf("%s: enabled screens still being built:%s\n", c.name, list.empty() ? " none" : list.c_str());
}

TEST(ScreensStillBeingBuilt, ListsNoScreenThatIsRegistered) {
    for (int number : kScreensStillBeingBuilt) {
        EXPECT_TRUE(CScreenRegistry::IsScreenNumber(number)) << number;
        EXPECT_FALSE(InRegistry(number)) << "screen " << number << " is registered: take it off the list";
    }
}

INSTANTIATE_TEST_SUITE_P(Models, EveryScreenFromTheMainWindow, ::testing::ValuesIn(kModels),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
