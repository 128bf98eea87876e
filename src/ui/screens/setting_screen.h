#pragma once
// CSettingScreen: what every setting screen of the tool does the same way.
//
// A screen edits a few keys of the settings store. It declares its pages and
// fields (in its constructor, or in OnInitDialog before calling the base) and
// the base does the rest, walking the fields in declaration order, whatever
// page they sit on:
//
//   LoadSettings  store -> controls (each kind's load rule, below)
//   IsChanged     controls differ from the store (first difference wins)
//   CheckInput    each field's check, then CheckOwnRules(); a failure shows
//                 "入力項目に誤りがあります。", brings the field's page to the
//                 front and focuses the field
//   SaveSettings  controls -> store (a field is written only when it differs)
//   OnRegister    (1006 "登録")  changed: check, store, mark the screen changed; close
//   OnBack        (1007 "戻る")  changed: ask to register (Yes / No / Cancel); close
//   close box     closes without asking and stores nothing
//
// ---- A complete tabbed screen ------------------------------------------------
//
//   // c05_foo.cpp
//   namespace {
//   constexpr DlgItem kScreenItems[] = {
//       {IDC_TAB, Kind::TabCtrl, "", 7, 7, 400, 200},
//       {10001, Kind::ButtonCtrl, "特殊文字", 7, 216, 60, 16, style::Disabled},
//       {IDC_REGISTER, Kind::ButtonCtrl, "登録", 290, 216, 50, 16},
//       {IDC_BACK, Kind::ButtonCtrl, "戻る", 350, 216, 50, 16},
//   };
//   constexpr DlgTemplate kScreen{.number = 120, .caption = "フー",
//                                 .cx = 414, .cy = 240, .items = kScreenItems};
//   constexpr DlgItem kBasicItems[] = {
//       {10101, Kind::Static, "（1～99）", 90, 8, 80, 10},
//       {10201, Kind::EditNumeric, "", 40, 6, 40, 13},
//       {10401, Kind::RadioCtrl, "する", 40, 26, 40, 10, style::Group},
//       {10402, Kind::RadioCtrl, "しない", 90, 26, 40, 10},
//       {10501, Kind::CheckBoxCtrl, "印字", 40, 42, 60, 10},
//       {10301, Kind::ComboBoxCtrl, "", 40, 58, 80, 100},
//   };
//   constexpr DlgTemplate kBasicPage{.number = 121, .cx = 380, .cy = 150, .items = kBasicItems};
//   constexpr DlgItem kTextItems[] = {
//       {10104, Kind::EditTicket, "", 40, 6, 245, 16},
//       {10202, Kind::EditBox, "", 40, 30, 120, 13},
//       {1009, Kind::AddressCtrl, "", 40, 50, 100, 13},
//       {10203, Kind::EditNumeric, "", 40, 70, 40, 13},
//   };
//   constexpr DlgTemplate kTextPage{.number = 122, .cx = 380, .cy = 150, .items = kTextItems};
//
//   // One row per field: id, kind, key, what differs from the common rules.
//   const FieldRow kBasicFields[] = {
//       {10201, FieldKind::Numeric, key::FooCount, {.hintId = 10101}},
//       {10401, FieldKind::Radio, key::FooUsed, {.values = {1, 0}}}, // する = 1
//       {10501, FieldKind::Check, key::FooFlags, {.mask = 0x04}},
//       {10301, FieldKind::ChoiceCombo, key::FooColor, {.list = &CListItemConfig::ColorItems}},
//   };
//   const FieldRow kTextFields[] = {
//       {10104, FieldKind::Ticket, key::FooText},
//       {10202, FieldKind::Text, key::FooName},
//       {1009, FieldKind::Address, key::FooAddress, {.index = 1}},
//       {10203, FieldKind::Port, key::FooPort, {.index = 1}},
//   };
//   } // namespace
//
//   class C05_Foo : public CSettingScreen {
//   public:
//       explicit C05_Foo(QWidget* parent = nullptr)
//           : CSettingScreen(kScreen, parent), m_basic(kBasicPage), m_text(kTextPage) {
//           AddPage("基本", m_basic);            // tab items in order, pages made at load
//           AddPage("文字", m_text);
//           AddFields(m_basic, kBasicFields);     // load / changed / check / store order
//           AddFields(m_text, kTextFields);
//           SetCharRouting({.ticketIds = {10104}, .specialCharId = 10001});
//       }
//   protected:
//       bool CheckOwnRules() override {          // the screen's own rules, after the fields
//           if (Value(10201) > 50 && Value(10401) == 0) {
//               ReportInputError(Control(10201));  // brings page 基本 to the front
//               return false;
//           }
//           return true;
//       }
//   private:
//       CDialogBase m_basic, m_text;   // pages with logic of their own derive from CDialogBase
//   };
//
// A screen without tabs passes no page: AddFields(kFields) / AddField({...}).
// A field the common rules do not cover joins through AddField(Field) with its
// own load / changed / check / save steps; a screen that needs more overrides
// LoadSettings / IsChanged / SaveSettings and calls the base.
//
// ---- The kinds and their common rules ---------------------------------------
//
// Every kind reads `key` (GetInt, GetString, GetIpAddress, GetCharRecord) or,
// with options.index >= 0, the indexed key `key` + index (GetIntAt, ...), and
// writes it back without creating it. A field whose control is disabled or
// hidden is not checked and keeps the value it was loaded with.
//
//   Numeric      CEditNumericCtrl. Load: minimum, maximum (text limit), zero
//                padding (kind 1) and step code from the range row of `key`
//                (or of options.rangeKey), the hint into options.hintId, then
//                the value (-1 empty). Check: CheckValue (an empty field passes
//                when options.emptyAllowed, 0 when options.zeroAllowed; with
//                options.unchecked only an empty or negative field fails), then
//                options.rule. Compared and stored as a number.
//   Port         A Numeric field over a port key: range row of the key, or
//                1 to 65535 when the key has none.
//   NumericCombo CComboBoxNumericCtrl. Entries from options.list (texts; the
//                item's value is the number), else options.first..last printed
//                with options.width digits (zero-padded with options.zeroPad),
//                else the entries the screen put in before loading (each text's
//                number). Stored as the selected entry's number.
//   ChoiceCombo  CComboBoxCtrl (or any combo box) over a CListItemConfig
//                list (options.list or options.listOf): the list's texts; the
//                store holds the item's value (ChoiceStore::Value) or its
//                position (ChoiceStore::Position). Without a list the entries
//                the combo holds stay and the store holds the position.
//   Radio        The radio group whose first button is `id`: button i stands
//                for options.values[i] (no values: i). No button checked is -1.
//   Check        CCheckBoxCtrl: 0 / 1, or with options.mask the bits of the
//                mask set while ticked (the other bits of the value are kept).
//   Ticket       CEditTicketCtrl (template Kind::EditTicket; a Kind::Custom
//                row of the screen itself when declared in the constructor):
//                characters per line min(bytes / 2, 28), at most
//                min(bytes / 2, 1456) characters, options.lineCount lines,
//                options.lineNumbers; options.otherChars counts characters
//                held elsewhere toward the editor's whole-tool limit; the
//                key's hint ("（全角２４文字まで）") into options.hintId.
//   Text         CEditBox / CEditEnglishNmericCtrl / any CEditField: a CP932
//                text limited to options.maxBytes (0: the key's byte limit),
//                the key's hint into options.hintId. A CEditEnglishNmericCtrl
//                is checked with CheckText.
//   Address      CAddressCtrl: four bytes, stored as "%d.%d.%d.%d".
//
// A stored value outside a control's choices (a combo, radio group or check
// with mask that cannot show it) shows no choice, counts as unchanged and is
// written back unchanged until the user picks a choice.
//
// ---- Special characters and character variables -----------------------------
//
// SetCharRouting remembers the ticket field (of routing.ticketIds, on any page)
// that had the focus last; the buttons are enabled only while one is
// remembered. The focus on any other control (or only on forgetIds, when
// given) forgets it. The special-character button runs C23_00SpecialChar as a
// picker (sizeRestriction) and puts the focus back; the character-variable
// button runs openVariables with the field. WM_USER_INSERT_CHAR sent to the
// screen inserts into the remembered field.
//
// Tabbed screens: AddPage declares the tab items and their pages; at load the
// items are inserted, the pages made inside the tab control (the template's
// Kind::TabCtrl row, id 1000 on most screens) and the
// first one shown; TCN_SELCHANGE switches pages. A page is a CDialogBase (a
// subclass for logic of its own: enabling, own buttons); the screen's
// UpdateData does not reach a page's DoDataExchange. A screen that calls
// SetupTabs itself does so in its OnInitDialog before calling the base, so
// the pages exist when the fields load. The focus passes between tab
// control, pages and 登録 through the dialog layer's defaults.
//
// The main window sets the screen number (the index of the changed flag)
// before running the screen and relabels its buttons afterwards; a
// registered screen's caption turns red there.
#include "model/list_item_config.h" // CListItemConfig, SettingList
#include "ui/framework/dialog_base.h"
#include "ui/framework/user_messages.h" // IDC_TAB, IDC_REGISTER, IDC_BACK

#include <QMetaObject>
#include <QPointer>
#include <QSize>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CDataConfig;
class CEditNumericCtrl;
class CEditTicketCtrl;
class CQuillantApp;
class CTabCtrlCtrl;

// What kind of control a field is and how its value lives in the store.
enum class FieldKind : std::uint8_t {
    Numeric,
    Port,
    NumericCombo,
    ChoiceCombo,
    Radio,
    Check,
    Ticket,
    Text,
    Address,
};

// What a choice-list combo keeps in the store.
enum class ChoiceStore : std::uint8_t {
    Value,    // the value of the selected list item
    Position, // the position of the selected item in the list
};

// What a field differs in from its kind's common rules; each member applies
// to the kinds named.
struct FieldOptions {
    int index = -1;                  // all: indexed key (key + decimal index) when >= 0
    int hintId = -1;                 // Numeric, Port, Text, Ticket: static for the range hint
    const char* rangeKey = nullptr;  // Numeric, Port: the range row of this key instead
    bool emptyAllowed = false;       // Numeric: an empty field stays empty and stores -1
    bool unchecked = false;          // Numeric: no range check; only an empty field fails
    int step = 0;                    // Numeric: step code; 0 takes the range row's
    std::vector<int> values = {};    // Radio: the value of each button in order
    SettingList CListItemConfig::*list = nullptr; // ChoiceCombo, NumericCombo: the entries
    ChoiceStore store = ChoiceStore::Value;       // ChoiceCombo
    int first = 0, last = -1;        // NumericCombo without list: entries first..last
    int width = 0;                   // NumericCombo: digits of an entry (0: as printed)
    bool zeroPad = false;            // NumericCombo: entries zero-padded to width
    int mask = 0;                    // Check: the bits set while ticked; 0 stores 0 / 1
    int lineCount = 1;               // Ticket: lines of the editor
    bool lineNumbers = false;        // Ticket: line-number margin
    std::function<int(const CDataConfig&)> otherChars = {}; // Ticket: characters held elsewhere
    int maxBytes = 0;                // Text: byte limit; 0 takes the key's
    bool zeroAllowed = false;        // Numeric: 0 passes besides the range ("none")
    // Numeric: a further rule on a value within the range; false fails the field.
    std::function<bool(int value)> rule = {};
    // ChoiceCombo, NumericCombo: a list `list` cannot name (an element of an
    // array of lists, a character-variable list); used when `list` is null.
    std::function<const SettingList&(const CListItemConfig&)> listOf = {};
};

// One field as a row of a table: control id (first button of a radio group),
// kind, key and what differs from the common rules.
struct FieldRow {
    int id = 0;
    FieldKind kind = FieldKind::Numeric;
    const char* key = "";
    FieldOptions options = {};
};

// The special-character / character-variable routing of a screen.
struct CharRouting {
    std::vector<int> ticketIds = {}; // ticket fields (screen or pages) that take characters
    int specialCharId = -1;          // 特殊文字 button: C23_00SpecialChar as a picker
    int sizeRestriction = 0;         // the picker's restriction (C23_00SpecialChar::Restriction)
    int variableId = -1;             // 文字変数 button: runs openVariables
    std::function<void(CEditTicketCtrl&)> openVariables = {};
    std::vector<int> forgetIds = {}; // focus here forgets the field; empty: any other control
};

// Minimum, maximum (and so the text limit) and zero padding of `edit` from
// the range row of `key`; for numeric fields outside the pattern's fields.
void SetupNumericRange(CEditNumericCtrl& edit, const CDataConfig& data, std::string_view key);

class CSettingScreen : public CDialogBase {
public:
    explicit CSettingScreen(const DlgTemplate& dlgTemplate, QWidget* parent = nullptr);
    ~CSettingScreen() override;

    void SetScreenNumber(int number) { m_screenNumber = number; }

    // Screens over one record of many (the menu screen: "%03d" of the menu
    // shown) append this to every field's key when a step runs; range rows
    // and hints stay those of the key itself.
    void SetKeySuffix(std::string suffix) { m_keySuffix = std::move(suffix); }
    const std::string& GetKeySuffix() const { return m_keySuffix; }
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
        std::function<void()> load = {};      // store -> control
        std::function<bool()> changed = {};   // control differs from the store
        std::function<void()> save = {};      // control -> store
        std::function<QWidget*()> check = {}; // nullptr: valid; else the control to focus
    };

    // ---- Looking at the fields (screen and pages alike) ----
    // The control with `id` on the screen or on one of its pages (the first
    // in page order when pages repeat an id); nullptr for none.
    QWidget* Control(int id) const;
    // A declared field's value as it would be stored: the number of a Numeric,
    // Port, combo, radio or check field (-1 for none / empty), 0 otherwise.
    // An id declared on several pages answers for the first declaration.
    int Value(int id) const;
    // The template's tab control (id 1000 on most screens); nullptr without tabs.
    CTabCtrlCtrl* GetTabCtrl() const;
    // Index (in CharRouting::ticketIds) of the remembered ticket field; -1 for none.
    int GetRememberedTicket() const { return m_remembered; }

    // Watches the routing's focus messages, then the message map as usual.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // The application's objects (taken when the screen loads).
    CQuillantApp& App() const;
    CDataConfig& Data() const;
    CListItemConfig& Lists() const;

    // framework initialisation, the declared pages, then LoadSettings; focus
    // on the first control.
    bool OnInitDialog() override;
    // Close box, Alt+F4, Esc on a plain control: closes, asks nothing, stores nothing.
    void OnCancel() override;
    // Enter never closes a setting screen.
    void OnOK() override {}

    // ---- Pages ----
    // A tab item (UTF-8 text) and its page, in order; made at load.
    void AddPage(const std::string& itemText, CDialogBase& page);
    void SetTabItemSize(QSize size) { m_tabItemSize = size; }

    // ---- Fields, in the screen's order ----
    void AddField(const FieldRow& row);
    void AddField(CDialogBase& page, const FieldRow& row);
    void AddFields(std::span<const FieldRow> rows);
    void AddFields(CDialogBase& page, std::span<const FieldRow> rows);
    // A field of the screen's own making; its steps run as given (its save
    // on every register, whether changed or not, usable or not).
    void AddField(Field field) { m_fields.push_back(std::move(field)); }
    // Shorthands kept from the first screens.
    void AddNumericField(int editId, std::string_view key, int hintId = -1, int index = -1);
    void AddTicketField(int editId, std::string_view key, int lineCount = 1,
                        bool lineNumbers = false);

    // ---- Special characters ----
    void SetCharRouting(CharRouting routing);
    // Runs the special-character picker for the remembered field.
    void OnSpecialChar();
    // Runs the character-variable picker for the remembered field.
    void OnCharVariable();

    // The screen's own checks after the field checks, each with its own
    // message and focus; false stops registering.
    virtual bool CheckOwnRules() { return true; }
    // Rules that hold even when nothing was changed: 登録 runs them before
    // the changed test and stays open when one fails.
    virtual bool CheckBeforeChangedTest() { return true; }
    // Check, store and mark the screen changed; false when a check failed
    // (its field is focused).
    bool RegisterIfValid();
    // Shows "入力項目に誤りがあります。" and focuses `control`.
    void ReportInputError(QWidget* control);
    // Shows `textSj` with the stop icon and focuses `control`; false, so a
    // check can end with it.
    bool ReportError(const std::string& textSj, QWidget* control);
    // Focuses `control` on the screen or on one of its pages (showing that page).
    void FocusControl(QWidget* control);
    // Ticket fields on Kind::Custom rows are made here; a screen overriding
    // it calls the base for the rows it does not make.
    QWidget* CreateControl(const DlgItem& item, QWidget* parent) override;

    // ---- Tabbed screens ----
    // Inserts the items (UTF-8 texts), sets the item size and creates the
    // pages (owned by the screen's widget tree) inside tab 1000; item 0 shown.
    // AddPage does this at load; screens may still call it themselves.
    void SetupTabs(const std::vector<std::string>& itemTexts, const std::vector<CDialogBase*>& pages,
                   QSize itemSize = QSize());
    virtual void OnTabSelChange();

private:
    struct Declared {
        int id;
        CDialogBase* page;          // nullptr: the screen
        std::function<int()> value; // for Value(id)
    };
    void Declare(CDialogBase* page, int id, FieldKind kind, std::string key, FieldOptions options);
    CDialogBase& Owner(CDialogBase* page) { return page ? *page : *this; }
    void Remember(int index, CEditTicketCtrl* edit = nullptr);
    void ObserveFocus(QWidget* now);
    void ObserveFocusId(int id, QWidget* control = nullptr);
    CEditTicketCtrl* RememberedTicket() const;

    int m_screenNumber = 0;
    int m_tabId = IDC_TAB;
    std::string m_keySuffix;
    std::vector<Field> m_fields;
    std::vector<Declared> m_declared;
    std::vector<int> m_ticketIds;     // Kind::Custom rows made as ticket editors
    std::vector<std::string> m_pageTexts;
    std::vector<CDialogBase*> m_pages;
    QSize m_tabItemSize;
    CharRouting m_routing;
    bool m_routed = false;
    int m_remembered = -1;
    QPointer<CEditTicketCtrl> m_rememberedEdit; // ids may repeat on other pages
    QMetaObject::Connection m_focusWatch;
};
