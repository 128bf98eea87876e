/*
 * Reads and writes a control's text as QString or CP932 by dispatching on its widget type;
 * CEditField and CStaticCtrl use their own CP932 text. SetWindowText stores the exact CP932 bytes
 * in a property. GetWindowText returns those bytes while they still display as the current text,
 * so bytes that converted lossily come back unchanged. Setting text through SetWindowTextQ clears
 * the property.
 */
#include "ui/framework/window_text.h"

#include "ui/controls/static_ctrl.h"
#include "ui/framework/edit_field.h"
#include "ui/framework/qt_text.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

namespace {

constexpr const char* kSjProperty = "kxWindowTextSj";

} // namespace

void SetWindowTextQ(QWidget* control, const QString& text) {
    if (!control) return;
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* box = qobject_cast<QGroupBox*>(control))
        box->setTitle(text);
    else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // A non-editable combo box is left as is, because its text is its current item.
        if (combo->isEditable()) combo->setEditText(text);
    } else if (auto* painted = dynamic_cast<CStaticCtrl*>(control))
        painted->SetText(ToSj(text));
    else
        control->setWindowTitle(text);
    // Clearing the stored bytes keeps GetWindowText from returning an earlier CP932 text after a
    // QString set. SetWindowText relies on this running before it stores the new bytes.
    control->setProperty(kSjProperty, QVariant());
}

QString GetWindowTextQ(const QWidget* control) {
    if (!control) return {};
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (auto* box = qobject_cast<const QGroupBox*>(control)) return box->title();
    if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText();
    if (auto* painted = dynamic_cast<const CStaticCtrl*>(control)) return FromSj(painted->GetText());
    return control->windowTitle();
}

void SetWindowText(QWidget* control, const std::string& sj) {
    if (!control) return;
    if (auto* field = dynamic_cast<CEditField*>(control)) {
        field->SetText(sj);
        return;
    }
    if (auto* painted = dynamic_cast<CStaticCtrl*>(control)) {
        painted->SetText(sj);
        return;
    }
    SetWindowTextQ(control, FromSj(sj));
    // This must come after SetWindowTextQ, which clears the property.
    control->setProperty(kSjProperty, QByteArray(sj.data(), static_cast<qsizetype>(sj.size())));
}

std::string GetWindowText(const QWidget* control) {
    if (!control) return {};
    if (auto* field = dynamic_cast<const CEditField*>(control)) return field->GetText();
    if (auto* painted = dynamic_cast<const CStaticCtrl*>(control)) return painted->GetText();
    const QString text = GetWindowTextQ(control);
    const QVariant original = control->property(kSjProperty);
    if (original.isValid()) {
        const QByteArray bytes = original.toByteArray();
        std::string sj(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        // The stored bytes are compared through FromSj. If the widget's text has changed since,
        // they no longer match and the current text is converted instead.
        if (FromSj(sj) == text) return sj;
    }
    return ToSj(text);
}
