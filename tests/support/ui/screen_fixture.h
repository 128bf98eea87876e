#pragma once
// Tests of one setting screen in a few lines per case: the application's
// objects for a model, the screen opened modally with a script, controls set
// as the user would (on the screen or any of its pages), 登録 / 戻る, the
// store and the screen's changed flag read back, message boxes answered.
//
//   class FooScreen : public ScreenFixture {
//   protected:
//       FooScreen() { UseModel(1); Data().SetInt(key::FooCount, 5, 0); }
//   };
//
//   TEST_F(FooScreen, AWrongCountIsReportedOnItsPage) {
//       EXPECT_FALSE(Open<C05_Foo>(5, [&](C05_Foo&) {
//           Type(10201, "0");
//           Register();
//           EXPECT_EQ(Focused(), 10201);
//           EXPECT_EQ(CurrentPage(), 0);
//       }));
//       EXPECT_EQ(Messages(), std::vector<std::string>{"入力項目に誤りがあります。"});
//       EXPECT_FALSE(Registered());
//   }
//
// Answer(IDNO) scripts the next message box; unanswered boxes take their
// first button (IDOK, IDYES).
#include "support/ui/shell_fixture.h"

#include "model/data_config.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CDialogBase;
class CSettingScreen;
class QWidget;

class ScreenFixture : public ShellFixture {
protected:
    // The store holds the factory defaults of `model`, the INI names it and
    // the choice lists are built for it.
    void UseModel(int model, int twoAction = 0, int cardUnit = 0);

    CDataConfig& Data() { return app->m_data; }
    CListItemConfig& Lists() { return app->m_lists; }

    // Runs a screen of type T with screen number `number`; `script` runs while
    // it is open and may drive it with the helpers below. The screen is ended
    // afterwards unless the script closed it; returns whether it closed itself.
    template <class T> bool Open(int number, const std::function<void(T&)>& script) {
        T screen;
        return Run(screen, number, [&] { script(screen); });
    }
    // The same for a screen made by the caller (a registry entry, a test screen).
    bool Run(CSettingScreen& screen, int number, const std::function<void()>& script);
    // Clicks screen button `slot` of the running main window; `script` runs
    // while the setting screen it opened is open (the helpers below drive it).
    // Returns the number of the screen that opened, 0 when none did.
    int OpenFromButton(CQuillantDlg& dlg, int slot, const std::function<void()>& script);
    // A screen outside the pattern (the copy screens): the same helpers on its controls.
    bool Run(CDialogBase& screen, int number, const std::function<void()>& script);
    // Runs `open` (a press that shows `dialog` modally, a subordinate dialog
    // of the screen, or dialog.DoModal() itself) and `script` once the dialog
    // is active; meanwhile the helpers below act on `dialog`. The dialog is
    // ended afterwards unless the script closed it; returns whether it did.
    bool Within(CDialogBase& dialog, const std::function<void()>& open, const std::function<void()>& script);
    // Runs the main window of `model` and opens screen `number` from its
    // button, as the user would; `script` runs while the screen is open, with
    // the helpers below. Returns whether a screen of that number opened.
    bool OpenFromMainWindow(int model, int number, const std::function<void(CSettingScreen&)>& script);

    // ---- While a screen is open ----
    CSettingScreen& Screen() const;
    // The control `id` on the screen or on one of its pages (fails when missing).
    QWidget* Control(int id) const;
    template <class T> T* Control(int id) const { return dynamic_cast<T*>(Control(id)); }
    // Where pages repeat ids: the helpers look on page `index` first (-1:
    // the screen, then the pages in order).
    void OnPage(int index) { m_page = index; }
    // Focuses the control (showing its page first).
    void Focus(int id);
    // Clears a numeric or text field and types `text` (UTF-8) as the user
    // would; the focus stays in the field until something else takes it.
    void Type(int id, std::string_view text);
    // Sets a field's text without typing (no filter, no reformatting).
    void SetText(int id, std::string_view text);
    // Picks entry `position` of a combo box as the user would (-1: none).
    void Choose(int id, int position);
    // Clicks radio button `id`; ticks or clears check box `id`.
    void Click(int id);
    void Tick(int id, bool on);
    void SetAddress(int id, std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d);
    // Presses a push button with the mouse; 登録 and 戻る.
    void Press(int id);
    void Register() { Press(1006); }
    void Back() { Press(1007); }
    // What the user sees.
    std::string Text(int id) const;   // UTF-8 text of a field, label or combo
    int Selected(int id) const;       // combo entry or radio index in its group; -1 none
    bool Ticked(int id) const;
    bool Usable(int id) const;        // enabled and not hidden
    int Focused() const;              // id of the focused control; -1 for none
    int CurrentPage() const;          // tab item shown; -1 without tabs
    void SelectPage(int index);       // as a click on the tab item
    // Whether the screen is still shown (false once 登録 or 戻る closed it).
    bool StillOpen() const;
    // Writes a picture of the open screen as artifacts/<name>.png.
    void Snapshot(const std::string& name);

    // ---- Afterwards (or while open) ----
    bool Registered() const;          // the screen's changed flag
    int Stored(std::string_view key) const { return app->m_data.GetInt(key); }
    int StoredAt(std::string_view key, int index) const { return app->m_data.GetIntAt(key, index); }
    std::string StoredText(std::string_view key) const; // UTF-8
    void Answer(int id) { boxes.Answer(id); }
    std::vector<std::string> Messages() const { return boxes.TextsUtf8(); }

private:
    CDialogBase& Dialog() const;

    CSettingScreen* m_screen = nullptr;
    CDialogBase* m_dialog = nullptr; // the open screen, pattern or not
    CDialogBase* m_front = nullptr; // a subordinate dialog the helpers act on
    int m_number = 0;
    int m_page = -1;
};
