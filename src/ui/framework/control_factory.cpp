/*
 * Turns one template row into a widget. CreateTemplateControl switches on the row's kind, makes
 * the matching control as a child of the given parent, and applies the row's style bits through
 * small helpers that plain and wrapper kinds share. HorizontalAlignment serves both edits and
 * labels. Plain Qt buttons, combo boxes and lists are wired here to report clicks and selection
 * changes to their parent through NotifyParent; the wrapper classes get no such connection here.
 * IsTabStop decides whether a row is in the focus order, checking explicit style bits first and
 * then the kind.
 */
#include "ui/framework/control_factory.h"

#include "ui/controls/address_ctrl.h"
#include "ui/controls/button_color_ctrl.h"
#include "ui/controls/button_ctrl.h"
#include "ui/controls/check_box_ctrl.h"
#include "ui/controls/combo_box_ctrl.h"
#include "ui/controls/combo_box_numeric_ctrl.h"
#include "ui/controls/dd_button_color_ctrl.h"
#include "ui/controls/dd_list_box_ctrl.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/edit_english_nmeric_ctrl.h"
#include "ui/controls/edit_numeric_ctrl.h"
#include "ui/controls/edit_ticket_ctrl.h"
#include "ui/controls/list_box_ctrl.h"
#include "ui/controls/radio_ctrl.h"
#include "ui/controls/scroll_bar_ctrl.h"
#include "ui/controls/static_ctrl.h"
#include "ui/controls/tab_ctrl_ctrl.h"
#include "ui/framework/edit_field.h"
#include "ui/framework/group_box.h"
#include "ui/framework/message_wnd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Right wins over Center when both bits are set; with neither, the text is left-aligned.
Qt::Alignment HorizontalAlignment(unsigned s) {
    if (s & style::Right) return Qt::AlignRight;
    if (s & style::Center) return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

// Every edit kind gets alignment with vertical centring, masked echo for Password, and read-only
// for ReadOnly; a clear bit leaves the field's default in place.
void StyleEdit(CEditField* edit, unsigned s) {
    edit->setAlignment(HorizontalAlignment(s) | Qt::AlignVCenter);
    if (s & style::Password) edit->setEchoMode(QLineEdit::Password);
    if (s & style::ReadOnly) edit->setReadOnly(true);
}

// An editable combo keeps typed text out of its list (NoInsert) and has no completer, so typing
// does not fill in an existing entry.
void StyleCombo(QComboBox* combo, unsigned s) {
    if (s & style::Editable) {
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
    }
}

// MultiSel is tested before ExtendedSel, so a row with both bits gets multi-selection; with
// neither bit the list allows one item.
void StyleList(QListWidget* list, unsigned s) {
    if (s & style::MultiSel)
        list->setSelectionMode(QAbstractItemView::MultiSelection);
    else if (s & style::ExtendedSel)
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    else
        list->setSelectionMode(QAbstractItemView::SingleSelection);
}

// Labels show their text literally and wrap it. VCenter centres the text vertically, otherwise it
// sits at the top, and Sunken takes precedence over Border when both are set.
QLabel* MakeLabel(QWidget* parent, unsigned s) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(HorizontalAlignment(s) | ((s & style::VCenter) ? Qt::AlignVCenter : Qt::AlignTop));
    if (s & style::Sunken)
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    else if (s & style::Border)
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    return label;
}

// Each click is forwarded to the parent as BN_CLICKED. The button itself is the connection's
// context object, so the connection ends when the button is destroyed.
template <class Button> Button* MakePlainButton(QWidget* parent) {
    auto* button = new Button(parent);
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [button] { NotifyParent(button, BN_CLICKED); });
    return button;
}

} // namespace

// The plain radio kind and the wrapper kind both count, so the dialog groups them the same way.
bool IsRadio(Kind kind) { return kind == Kind::Radio || kind == Kind::RadioCtrl; }

// Explicit bits decide first, and NoTabStop wins over TabStop. Without either bit, the static,
// frame, scroll bar and custom kinds are left out and every other kind is a stop.
bool IsTabStop(const DlgItem& item) {
    if (item.style & style::NoTabStop) return false;
    if (item.style & style::TabStop) return true;
    switch (item.kind) {
    case Kind::Static:
    case Kind::GroupBox:
    case Kind::ScrollBar:
    case Kind::StaticCtrl:
    case Kind::Custom:
        return false;
    default:
        return true;
    }
}

QWidget* CreateTemplateControl(const DlgItem& item, QWidget* parent) {
    const unsigned s = item.style;
    switch (item.kind) {
    case Kind::Static:
        return MakeLabel(parent, s);
    case Kind::GroupBox:
        return new CGroupBox(parent);
    // Auto-default is turned off so that Enter does not press whichever button last had the focus;
    // only a Default-styled row becomes the default button.
    case Kind::PushButton: {
        auto* button = MakePlainButton<QPushButton>(parent);
        button->setAutoDefault(false);
        if (s & style::Default) button->setDefault(true);
        return button;
    }
    case Kind::CheckBox:
        return MakePlainButton<QCheckBox>(parent);
    case Kind::Radio:
        return MakePlainButton<QRadioButton>(parent);
    case Kind::Edit: {
        auto* edit = new CEditField(parent);
        StyleEdit(edit, s);
        return edit;
    }
    case Kind::ComboBox: {
        auto* combo = new QComboBox(parent);
        StyleCombo(combo, s);
        // activated fires only when the user picks an entry, not on setCurrentIndex, so filling or
        // selecting in code raises no CBN_SELCHANGE.
        QObject::connect(combo, &QComboBox::activated, combo,
                         [combo] { NotifyParent(combo, CBN_SELCHANGE); });
        return combo;
    }
    case Kind::ListBox: {
        auto* list = new QListWidget(parent);
        StyleList(list, s);
        // itemSelectionChanged also fires when code changes the selection, unlike the combo's
        // activated signal.
        QObject::connect(list, &QListWidget::itemSelectionChanged, list,
                         [list] { NotifyParent(list, LBN_SELCHANGE); });
        return list;
    }
    case Kind::ScrollBar:
    case Kind::ScrollBarCtrl: {
        // The Vertical bit picks the direction. The focus policy follows IsTabStop, which leaves a
        // scroll bar out unless its row sets TabStop.
        auto* bar = new CScrollBarCtrl((s & style::Vertical) ? Qt::Vertical : Qt::Horizontal, parent);
        bar->setFocusPolicy(IsTabStop(item) ? Qt::StrongFocus : Qt::NoFocus);
        return bar;
    }
    case Kind::ButtonCtrl: {
        auto* button = new CButtonCtrl(parent);
        if (s & style::Default) button->setDefault(true);
        return button;
    }
    case Kind::ColorButton:
        return new CButtonColorCtrl(parent);
    case Kind::CheckBoxCtrl:
        return new CCheckBoxCtrl(parent);
    case Kind::RadioCtrl:
        return new CRadioCtrl(parent);
    case Kind::ComboBoxCtrl: {
        auto* combo = new CComboBoxCtrl(parent);
        StyleCombo(combo, s);
        return combo;
    }
    case Kind::ListBoxCtrl: {
        auto* list = new CListBoxCtrl(parent);
        StyleList(list, s);
        return list;
    }
    case Kind::TabCtrl:
        return new CTabCtrlCtrl(parent);
    case Kind::AddressCtrl:
        return new CAddressCtrl(parent);
    case Kind::StaticCtrl: {
        auto* label = new CStaticCtrl(parent);
        // The wrapper label takes draw-text alignment flags, not Qt ones; Right again wins over
        // Center.
        label->SetFormat((s & style::Right) ? DT_RIGHT : (s & style::Center) ? DT_CENTER : DT_LEFT);
        label->SetSunken(s & style::Sunken);
        label->SetFrame(s & style::Border);
        return label;
    }
    case Kind::EditNumeric: {
        auto* edit = new CEditNumericCtrl(parent);
        StyleEdit(edit, s);
        // Only the Number bit turns on digits-only input.
        edit->SetDigitsOnly(s & style::Number);
        return edit;
    }
    case Kind::EditEnglish: {
        auto* edit = new CEditEnglishNmericCtrl(parent);
        StyleEdit(edit, s);
        return edit;
    }
    case Kind::EditBox: {
        auto* edit = new CEditBox(parent);
        StyleEdit(edit, s);
        return edit;
    }
    case Kind::ComboNumeric:
        return new CComboBoxNumericCtrl(parent);
    case Kind::DDListBoxCtrl: {
        auto* list = new CDDListBoxCtrl(parent);
        StyleList(list, s);
        return list;
    }
    case Kind::DDColorButton:
        return new CDDButtonColorCtrl(parent);
    case Kind::EditTicket:
        return new CEditTicketCtrl(parent);
    // A Custom row has no built-in control; null leaves it to a screen's CreateControl override,
    // or out of the dialog.
    case Kind::Custom:
        return nullptr;
    }
    // Reached only for a kind value outside the cases handled above.
    return nullptr;
}
