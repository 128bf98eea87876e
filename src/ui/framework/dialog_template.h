#pragma once
// Dialog templates as C++ tables. A template gives the dialog's number, caption,
// client size in dialog units and font, and one row per control in tab order:
//
//   constexpr DlgItem kItems[] = {
//       {10101, Kind::Static, "号機　　　　：", 10, 12, 60, 10},
//       {10201, Kind::EditNumeric, "", 72, 10, 34, 13, style::Right | style::Number},
//       {IDC_REGISTER, Kind::ButtonCtrl, "登録", 220, 210, 50, 16},
//   };
//   constexpr DlgTemplate kTemplate{.number = 111, .caption = "号機／店舗",
//                                   .cx = 339, .cy = 240, .items = kItems};
//
// Texts are UTF-8 literals. Radio buttons that follow each other form one group;
// style::Group on a radio starts a new one.
#include <cstdint>
#include <span>

enum class Kind : std::uint8_t {
    // Plain controls: Tab, Enter and Esc go to the dialog as its own keys.
    Static,     // a label (QLabel)
    GroupBox,   // a frame with a caption, behind the controls it frames
    PushButton, // Enter presses it when focused; Esc cancels the dialog
    CheckBox,
    Radio,
    Edit,      // CEditField
    ComboBox,  // style::Editable for a drop-down with an edit
    ListBox,   // style::MultiSel / style::ExtendedSel
    ScrollBar, // a CScrollBarCtrl that takes no focus; style::Vertical
    // Wrapped controls reporting Tab, Shift+Tab, Enter and Esc to their dialog.
    ButtonCtrl,   // CButtonCtrl
    ColorButton,  // CButtonColorCtrl
    CheckBoxCtrl, // CCheckBoxCtrl
    RadioCtrl,    // CRadioCtrl
    ComboBoxCtrl, // CComboBoxCtrl
    ListBoxCtrl,  // CListBoxCtrl
    ScrollBarCtrl,
    TabCtrl,      // CTabCtrlCtrl
    AddressCtrl,  // CAddressCtrl
    StaticCtrl,   // CStaticCtrl
    EditNumeric,  // CEditNumericCtrl
    EditEnglish,  // CEditEnglishNmericCtrl
    EditBox,      // CEditBox
    ComboNumeric, // CComboBoxNumericCtrl
    DDListBoxCtrl, // CDDListBoxCtrl: entries can be dragged, text can be dropped
    DDColorButton, // CDDButtonColorCtrl: takes a dropped text as its caption
    EditTicket,   // CEditTicketCtrl
    // Made by the dialog's CreateControl override (editors, grids, previews).
    Custom,
};

namespace style {
enum : unsigned {
    TabStop = 1u << 0,   // a stop of the focus order (default for input controls)
    NoTabStop = 1u << 1, // not a stop although the kind usually is
    Group = 1u << 2,     // a radio button starting a new group
    Disabled = 1u << 3,
    Hidden = 1u << 4,
    Right = 1u << 5,   // text aligned right
    Center = 1u << 6,  // text centred
    VCenter = 1u << 7, // a label's text centred vertically
    Border = 1u << 8,  // a label with a thin frame
    Sunken = 1u << 9,  // a label with a sunken frame
    Number = 1u << 10, // an edit that takes digits only
    Password = 1u << 11,
    ReadOnly = 1u << 12,
    Editable = 1u << 13,    // a combo box with an edit field
    MultiSel = 1u << 14,    // a list box: each click toggles a row
    ExtendedSel = 1u << 15, // a list box: Shift and Ctrl extend the selection
    Default = 1u << 16,     // the default push button (Enter's target)
    Vertical = 1u << 17,    // a vertical scroll bar
};
} // namespace style

struct DlgItem {
    int id;
    Kind kind;
    const char* text; // UTF-8
    int x, y, cx, cy; // dialog units
    unsigned style = 0;
};

struct DlgTemplate {
    int number = 0;
    const char* caption = ""; // UTF-8
    int cx = 0, cy = 0;       // client size in dialog units
    const char* font = "ＭＳ ゴシック";
    int pointSize = 9;
    std::span<const DlgItem> items;
};
