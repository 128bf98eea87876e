#pragma once
// CSettingScreen: what every setting screen of the tool does the same way.
//
// A screen edits a few keys of the settings store. It declares its fields once
// (in its constructor or OnInitDialog, before LoadSettings runs) and the base
// does the rest in the fields' order:
//
//   LoadSettings  store -> controls (range row: min, max, zero padding, hint)
//   IsChanged     controls differ from the store (first difference wins)
//   CheckInput    each numeric field's CheckValue, then CheckOwnRules()
//   SaveSettings  controls -> store
//   OnRegister    (1006 "登録")  changed: check, store, mark the screen changed; close
//   OnBack        (1007 "戻る")  changed: ask to register (Yes / No / Cancel); close
//   close box     closes without asking and stores nothing
//
//   class C05_Foo : public CSettingScreen {
//   public:
//       C05_Foo() : CSettingScreen(kFooTemplate) {
//           AddNumericField(10201, key::TermNo, 10101);
//           AddTicketField(10104, key::ShopName);
//       }
//   protected:
//       bool CheckOwnRules() override { ... }   // own messages and focus
//   };
//
// Anything that is not a plain numeric or ticket field (radio groups, combo
// boxes, check boxes, indexed keys kept in members) joins through AddField
// with its own load / changed / save steps. Screens that need more override
// LoadSettings / IsChanged / SaveSettings and call the base.
//
// Tabbed screens: SetupTabs inserts the items, creates the pages inside the
// tab control (id 1000) and shows the first one; TCN_SELCHANGE switches
// pages. The focus passes between tab control, pages and 登録 through the
// dialog layer's defaults.
//
// The main window sets the screen number (the index of the changed flag)
// before running the screen and relabels its buttons afterwards; a
// registered screen's caption turns red there.
#include "ui/framework/dialog_base.h"
#include "ui/framework/user_messages.h" // IDC_TAB, IDC_REGISTER, IDC_BACK

#include <QSize>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class CDataConfig;
class CEditNumericCtrl;
class CEditTicketCtrl;
class CQuillantApp;

class CSettingScreen : public CDialogBase {
public:
    explicit CSettingScreen(const DlgTemplate& dlgTemplate, QWidget* parent = nullptr);
    ~CSettingScreen() override;

    void SetScreenNumber(int number) { m_screenNumber = number; }
    int GetScreenNumber() const { return m_screenNumber; }

    // The pattern's steps; public so the main window and tests can drive them.
    virtual void LoadSettings();
    virtual bool IsChanged();
    virtual bool CheckInput();
    virtual void SaveSettings();
    // A screen whose buttons follow rules of their own overrides these.
    virtual void OnRegister();
    virtual void OnBack();

    // A field of the screen with its store steps (any of them may be empty).
    struct Field {
        std::function<void()> load;          // store -> control
        std::function<bool()> changed;       // control differs from the store
        std::function<void()> save;          // control -> store
        std::function<QWidget*()> check;     // nullptr: valid; else the control to focus
    };

protected:
    // The application's objects (taken when the screen loads).
    CQuillantApp& App() const;
    CDataConfig& Data() const;

    // framework initialisation, then LoadSettings; focus on the first control.
    bool OnInitDialog() override;
    // Close box, Alt+F4, Esc on a plain control: closes, asks nothing, stores nothing.
    void OnCancel() override;
    // Enter never closes a setting screen.
    void OnOK() override {}

    // ---- Fields, in the screen's control order ----
    // A numeric field under `key` (GetInt / SetInt), or under `key` `index`
    // (GetIntAt / SetIntAt) when index >= 0; its hint static gets the range
    // row's hint when hintId >= 0.
    void AddNumericField(int editId, std::string_view key, int hintId = -1, int index = -1);
    // A ticket-text field under `key` (Get/SetCharRecord): characters per line
    // min(bytes/2, 28), at most min(bytes/2, 1456) characters.
    void AddTicketField(int editId, std::string_view key, int lineCount = 1,
                        bool lineNumbers = false);
    void AddField(Field field) { m_fields.push_back(std::move(field)); }

    // The screen's own checks after the field checks, each with its own
    // message and focus; false stops registering.
    virtual bool CheckOwnRules() { return true; }
    // Shows "入力項目に誤りがあります。" and focuses `control`.
    void ReportInputError(QWidget* control);
    // Focuses `control` on the screen or on one of its pages (showing that page).
    void FocusControl(QWidget* control);
    // Ticket fields (Kind::Custom rows of AddTicketField) are made here; a
    // screen overriding it calls the base for the rows it does not make.
    QWidget* CreateControl(const DlgItem& item, QWidget* parent) override;

    // ---- Tabbed screens ----
    // Inserts the items (UTF-8 texts), sets the item size and creates the
    // pages (owned by the screen's widget tree) inside tab 1000; item 0 shown.
    void SetupTabs(const std::vector<std::string>& itemTexts, const std::vector<CDialogBase*>& pages,
                   QSize itemSize = QSize());
    virtual void OnTabSelChange();

private:
    bool RegisterIfValid();

    int m_screenNumber = 0;
    std::vector<Field> m_fields;
    std::vector<int> m_ticketIds;
};
