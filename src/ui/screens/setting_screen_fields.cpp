// The field kinds of the setting-screen pattern: how each loads, compares,
// checks and stores its key.
#include "ui/screens/setting_screen.h"

#include "model/data_config.h"
#include "model/menu_char.h"
#include "ui/controls/address_ctrl.h"
#include "ui/controls/combo_box_numeric_ctrl.h"
#include "ui/controls/edit_english_nmeric_ctrl.h"
#include "ui/controls/edit_numeric_ctrl.h"
#include "ui/controls/edit_ticket_ctrl.h"
#include "ui/framework/edit_field.h"
#include "ui/framework/qt_text.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

// A ticket field takes at most this many characters per line and in all.
constexpr int kMaxLineChars = 28;
constexpr int kMaxChars = 1456;
// A port key without a range row.
constexpr int kPortMin = 1;
constexpr int kPortMax = 65535;

// A null control counts as unusable. In Qt, isEnabled also follows disabled ancestors, while
// isHidden reports only the widget's own hidden state.
bool UserCanEdit(const QWidget* control) {
    return control && control->isEnabled() && !control->isHidden();
}

// The store under a plain or indexed key.
struct KeyRef {
    // A negative index selects the plain key, and any other index selects the indexed form of the
    // same key; every accessor below branches on it.
    CDataConfig* data;
    std::string key;
    int index;

    int Int() const { return index >= 0 ? data->GetIntAt(key, index) : data->GetInt(key); }
    void SetInt(int v) const {
        if (index >= 0)
            data->SetIntAt(key, index, v, 0);
        else
            data->SetInt(key, v, 0);
    }
    std::string Text() const { return index >= 0 ? data->GetStringAt(key, index) : data->GetString(key); }
    void SetText(const std::string& v) const {
        if (index >= 0)
            data->SetStringAt(key, index, v, 0);
        else
            data->SetString(key, v, 0);
    }
    std::array<std::uint8_t, 4> Address() const {
        // The bytes start at zero, so any byte the store leaves unset reads as 0.
        std::array<std::uint8_t, 4> b{};
        if (index >= 0)
            data->GetIpAddressAt(key, index, b[0], b[1], b[2], b[3]);
        else
            data->GetIpAddress(key, b[0], b[1], b[2], b[3]);
        return b;
    }
    void SetAddress(const std::array<std::uint8_t, 4>& b) const {
        if (index >= 0)
            data->SetIpAddressAt(key, index, b[0], b[1], b[2], b[3], 0);
        else
            data->SetIpAddress(key, b[0], b[1], b[2], b[3], 0);
    }
    void Cells(std::vector<TYPE_MENU_CHAR>& cells) const {
        if (index >= 0)
            data->GetCharRecordAt(key, index, cells);
        else
            data->GetCharRecord(key, cells);
    }
    void SetCells(const std::vector<TYPE_MENU_CHAR>& cells) const {
        if (index >= 0)
            data->SetCharRecordAt(key, index, cells, 0);
        else
            data->SetCharRecord(key, cells, 0);
    }
};

// The choice list a combo field names; nullptr for none.
const SettingList* ListOf(const FieldOptions& o, const CListItemConfig& lists) {
    // A member pointer to a list takes precedence over the listOf callback; when neither is set
    // there is no list.
    if (o.list) return &(lists.*o.list);
    if (o.listOf) return &o.listOf(lists);
    return nullptr;
}

// The value each entry of a numeric combo stands for.
std::vector<int> FillNumericCombo(QComboBox* combo, const FieldOptions& o, const CListItemConfig& lists) {
    std::vector<int> values;
    if (const SettingList* list = ListOf(o, lists)) {
        combo->clear();
        for (const TYPE_SETTEING_LIST& item : *list) {
            combo->addItem(FromSj(item.text));
            values.push_back(item.value);
        }
    } else if (o.last >= o.first) {
        combo->clear();
        for (int v = o.first; v <= o.last; ++v) {
            char text[16];
            // Padding applies only when a positive width is set; snprintf cuts any text longer
            // than the buffer.
            if (o.zeroPad && o.width > 0)
                std::snprintf(text, sizeof text, "%0*d", o.width, v);
            else
                std::snprintf(text, sizeof text, "%d", v);
            combo->addItem(QString::fromLatin1(text));
            values.push_back(v);
        }
    } else {
        for (int i = 0; i < combo->count(); ++i) {
            const QString text = combo->itemText(i);
            values.push_back(text.isEmpty() ? -1 : std::atoi(text.toLatin1().constData()));
        }
    }
    return values;
}

// With duplicate values the first position wins; a value that is absent gives -1.
int PositionOf(const std::vector<int>& values, int value) {
    const auto it = std::find(values.begin(), values.end(), value);
    return it == values.end() ? -1 : static_cast<int>(it - values.begin());
}

} // namespace

void SetupNumericRange(CEditNumericCtrl& edit, const CDataConfig& data, std::string_view key) {
    edit.SetEditMin(data.GetRangeMin(key));
    edit.SetEditMax(data.GetRangeMax(key));
    // Only range kind 1 turns zero padding on; every other kind turns it off.
    edit.SetEditZeroPad(data.GetRangeKind(key) == 1);
}

// Each field becomes a set of closures (load, changed, save, check) plus a value getter, all run
// later by the screen. Because ref builds the key when called, the store and m_keySuffix are read
// when a step runs, not when the field is declared.
void CSettingScreen::Declare(CDialogBase* pagePtr, int id, FieldKind kind, std::string key,
                             FieldOptions o) {
    CDialogBase* page = &Owner(pagePtr);
    // The store is reached when a step runs: the application exists by then.
    auto ref = [this, key, index = o.index] { return KeyRef{&Data(), key + m_keySuffix, index}; };
    Field field;
    std::function<int()> value;
    // Unless a kind replaces it, a field is usable while its own control exists, is enabled and is
    // not hidden.
    std::function<bool()> usable = [page, id] { return UserCanEdit(page->GetDlgItem(id)); };

    switch (kind) {
    case FieldKind::Numeric:
    case FieldKind::Port: {
        // Limits, step and hint come from rangeKey, which defaults to the stored key.
        const std::string rangeKey = o.rangeKey ? std::string(o.rangeKey) : key;
        field.load = [this, page, id, kind, rangeKey, o, ref] {
            auto* edit = page->Ctrl<CEditNumericCtrl>(id);
            const CDataConfig& data = Data();
            const bool hasRow = data.Ranges().find(rangeKey) != data.Ranges().end();
            // A port with no range row falls back to 1..65535 unpadded. A numeric field with no
            // row still goes through SetupNumericRange.
            if (kind == FieldKind::Port && !hasRow) {
                edit->SetEditMin(kPortMin);
                edit->SetEditMax(kPortMax);
                edit->SetEditZeroPad(false);
            } else {
                SetupNumericRange(*edit, data, rangeKey);
            }
            // An explicit step wins; otherwise the range's step is used, raised to at least 1 (a
            // range step of 0 gives 1).
            edit->SetEditStepCode(o.step > 0 ? o.step : std::max(1, data.GetRangeStep(rangeKey)));
            edit->SetEditEmptyAllowed(o.emptyAllowed);
            if (o.hintId >= 0) page->SetDlgItemText(o.hintId, data.GetRangeHint(rangeKey));
            edit->SetValue(ref().Int());
        };
        field.changed = [page, id, ref] { return page->Ctrl<CEditNumericCtrl>(id)->GetValue() != ref().Int(); };
        field.save = [page, id, ref] { ref().SetInt(page->Ctrl<CEditNumericCtrl>(id)->GetValue()); };
        // The checks run in order: empty (-1) when allowed, then zero when allowed, then either a
        // plain non-negative test (unchecked) or the control's own CheckValue, then the optional
        // rule. For example, with emptyAllowed a value of -1 passes without CheckValue.
        field.check = [page, id, o]() -> QWidget* {
            auto* edit = page->Ctrl<CEditNumericCtrl>(id);
            const int v = edit->GetValue();
            if (o.emptyAllowed && v == -1) return nullptr;
            if (o.zeroAllowed && v == 0) return nullptr;
            if (o.unchecked ? v < 0 : !edit->CheckValue()) return edit;
            return !o.rule || o.rule(v) ? nullptr : edit;
        };
        value = [page, id] { return page->Ctrl<CEditNumericCtrl>(id)->GetValue(); };
        break;
    }

    case FieldKind::NumericCombo:
    case FieldKind::ChoiceCombo: {
        // The value of each entry, set at load.
        auto values = std::make_shared<std::vector<int>>();
        // Position-stored choice combos save the entry's index in the list instead of its value.
        const bool byPosition = kind == FieldKind::ChoiceCombo && o.store == ChoiceStore::Position;
        field.load = [this, page, id, kind, o, ref, values, byPosition] {
            auto* combo = page->Ctrl<QComboBox>(id);
            if (kind == FieldKind::NumericCombo) {
                if (auto* numeric = dynamic_cast<CComboBoxNumericCtrl*>(combo)) {
                    if (o.width > 0) numeric->SetWidth(o.width);
                    numeric->SetZeroPad(o.zeroPad);
                }
                *values = FillNumericCombo(combo, o, Lists());
            } else if (const SettingList* list = ListOf(o, Lists())) {
                combo->clear();
                values->clear();
                for (std::size_t i = 0; i < list->size(); ++i) {
                    combo->addItem(FromSj((*list)[i].text));
                    values->push_back(byPosition ? static_cast<int>(i) : (*list)[i].value);
                }
            } else {
                // The entries the combo holds, by position.
                values->clear();
                for (int i = 0; i < combo->count(); ++i) values->push_back(i);
            }
            // A stored value no entry stands for shows no entry.
            combo->setCurrentIndex(PositionOf(*values, ref().Int()));
        };
        // Gives -1 when no entry is selected or the selection lies past the values loaded.
        auto shown = [page, id, values]() -> int {
            const int pos = page->Ctrl<QComboBox>(id)->currentIndex();
            return pos >= 0 && pos < static_cast<int>(values->size()) ? (*values)[pos] : -1;
        };
        auto picked = [page, id, values] {
            const int pos = page->Ctrl<QComboBox>(id)->currentIndex();
            return pos >= 0 && pos < static_cast<int>(values->size());
        };
        // With no entry selected the field reports no change, so the save wrapper below never
        // overwrites the stored value.
        field.changed = [shown, picked, ref] { return picked() && shown() != ref().Int(); };
        field.save = [shown, ref] { ref().SetInt(shown()); };
        value = shown;
        break;
    }

    case FieldKind::Radio: {
        // The buttons are those of the first button's QButtonGroup, or just that button when it
        // has no group.
        auto buttons = [page, id] {
            QList<QAbstractButton*> list;
            if (auto* first = dynamic_cast<QAbstractButton*>(page->GetDlgItem(id))) {
                if (QButtonGroup* group = first->group())
                    list = group->buttons();
                else
                    list.push_back(first);
            }
            if (list.isEmpty()) page->Ctrl<QAbstractButton>(id); // reports the missing button
            return list;
        };
        // Without a values table the button index is the stored value; an index past the table
        // gives -1.
        auto valueOf = [o](int index) {
            if (index < 0) return -1;
            if (o.values.empty()) return index;
            return index < static_cast<int>(o.values.size()) ? o.values[static_cast<std::size_t>(index)] : -1;
        };
        auto checked = [page, id] {
            int index = -1;
            // Built with true, the exchange reads the checked index out of the buttons; load
            // builds it with false to set the buttons.
            CDataExchange dx(*page, true);
            dx.Radio(id, index);
            return index;
        };
        field.load = [page, id, o, ref, buttons] {
            const int stored = ref().Int();
            int index = -1;
            // A stored index outside the button count becomes -1. With a table, a stored value the
            // table lacks also becomes -1.
            if (o.values.empty()) {
                if (stored >= 0 && stored < static_cast<int>(buttons().size())) index = stored;
            } else {
                index = PositionOf(o.values, stored);
            }
            CDataExchange dx(*page, false);
            dx.Radio(id, index);
        };
        field.changed = [checked, valueOf, ref] {
            const int index = checked();
            return index >= 0 && valueOf(index) != ref().Int();
        };
        field.save = [checked, valueOf, ref] { ref().SetInt(valueOf(checked())); };
        value = [checked, valueOf] { return valueOf(checked()); };
        // A group is usable while any of its buttons is.
        usable = [buttons] {
            const QList<QAbstractButton*> list = buttons();
            return std::any_of(list.begin(), list.end(), [](QAbstractButton* b) { return UserCanEdit(b); });
        };
        break;
    }

    case FieldKind::Check: {
        // Ticked: 1, or every bit of the mask.
        auto tickedIn = [o](int stored) {
            if (o.mask == 0) return stored == 1;
            return stored >= 0 && (stored & o.mask) == o.mask;
        };
        auto ticked = [page, id] { return page->Ctrl<QAbstractButton>(id)->isChecked(); };
        field.load = [page, id, ref, tickedIn] { page->Ctrl<QAbstractButton>(id)->setChecked(tickedIn(ref().Int())); };
        field.changed = [ticked, tickedIn, ref] { return ticked() != tickedIn(ref().Int()); };
        // Masked saves keep the other bits, and a negative stored value counts as 0. For example,
        // stored 1 with mask 4 gives 5 when ticked; stored 5 with mask 4 gives 1 when unticked.
        field.save = [o, ticked, ref] {
            if (o.mask == 0) return ref().SetInt(ticked() ? 1 : 0);
            const int base = std::max(0, ref().Int());
            ref().SetInt(ticked() ? (base | o.mask) : (base & ~o.mask));
        };
        value = [o, ticked] { return ticked() ? (o.mask ? o.mask : 1) : 0; };
        break;
    }

    case FieldKind::Ticket: {
        // Only tickets declared on the screen itself, with no page, are recorded in m_ticketIds.
        if (!pagePtr) m_ticketIds.push_back(id);
        field.load = [this, page, id, key, o, ref] {
            auto* edit = page->Ctrl<CEditTicketCtrl>(id);
            const KeyRef r = ref();
            // The byte limit is halved into characters, and then capped at 28 per line and 1456 in
            // all. For example, 40 bytes gives 20 and 20. The limit and hint use the key without
            // m_keySuffix.
            const int n = Data().GetTextMaxBytes(key) / 2;
            edit->SetTicketLineCount(o.lineCount);
            edit->SetTicketMaxLineChars(std::min(n, kMaxLineChars));
            edit->SetTicketMaxChars(std::min(n, kMaxChars));
            edit->SetShowLineNumbers(o.lineNumbers ? 1 : 0);
            if (o.otherChars) edit->SetOtherFieldsCharCount(o.otherChars(Data()));
            if (o.hintId >= 0) page->SetDlgItemText(o.hintId, Data().GetRangeHint(key));
            std::vector<TYPE_MENU_CHAR> cells;
            r.Cells(cells);
            edit->SetTicketData(cells);
        };
        field.changed = [page, id, ref] {
            std::vector<TYPE_MENU_CHAR> cells, stored;
            page->Ctrl<CEditTicketCtrl>(id)->GetTicketData(cells);
            ref().Cells(stored);
            return !CDataConfig::IsMenuCharArrayEqual(cells, stored);
        };
        field.save = [page, id, ref] {
            std::vector<TYPE_MENU_CHAR> cells;
            page->Ctrl<CEditTicketCtrl>(id)->GetTicketData(cells);
            ref().SetCells(cells);
        };
        break;
    }

    case FieldKind::Text: {
        field.load = [this, page, id, key, o, ref] {
            auto* edit = page->Ctrl<CEditField>(id);
            const KeyRef r = ref();
            // A positive maxBytes option overrides the store's limit; a limit of 0 leaves the
            // control's own limit alone.
            const int limit = o.maxBytes > 0 ? o.maxBytes : Data().GetTextMaxBytes(key);
            if (limit > 0) edit->SetLimitText(limit);
            if (o.hintId >= 0) page->SetDlgItemText(o.hintId, Data().GetRangeHint(key));
            edit->SetText(r.Text());
        };
        field.changed = [page, id, ref] { return page->Ctrl<CEditField>(id)->GetText() != ref().Text(); };
        field.save = [page, id, ref] { ref().SetText(page->Ctrl<CEditField>(id)->GetText()); };
        field.check = [page, id]() -> QWidget* {
            // Only an English-numeric edit is checked; any other edit always passes.
            auto* english = dynamic_cast<CEditEnglishNmericCtrl*>(page->Ctrl<CEditField>(id));
            return english && !english->CheckText() ? english : nullptr;
        };
        break;
    }

    case FieldKind::Address: {
        auto shown = [page, id] {
            std::array<std::uint8_t, 4> b{};
            page->Ctrl<CAddressCtrl>(id)->GetAddress(b[0], b[1], b[2], b[3]);
            return b;
        };
        field.load = [page, id, ref] {
            const auto b = ref().Address();
            page->Ctrl<CAddressCtrl>(id)->SetAddress(b[0], b[1], b[2], b[3]);
        };
        field.changed = [shown, ref] { return shown() != ref().Address(); };
        field.save = [shown, ref] { ref().SetAddress(shown()); };
        break;
    }
    }

    // Common to every kind: only a field that differs is written, so a value
    // outside the control's choices stays as it was; a field the user cannot
    // use is neither compared, checked nor written.
    if (field.changed) {
        // changed is wrapped first, so that the save wrapper below captures the version gated by
        // usable.
        field.changed = [usable, changed = field.changed] { return usable() && changed(); };
    }
    if (field.save) {
        field.save = [changed = field.changed, save = field.save] {
            // Every kind sets both changed and save, so save writes only for a usable field whose
            // value differs.
            if (changed()) save();
        };
    }
    if (field.check) {
        field.check = [usable, check = field.check]() -> QWidget* { return usable() ? check() : nullptr; };
    }
    m_fields.push_back(std::move(field));
    // The value getter stays empty for ticket, text and address fields.
    m_declared.push_back({id, pagePtr, std::move(value)});
}
