/*
 * Maps a widget's input-method open state onto its WA_InputMethodEnabled attribute. A null window
 * is ignored by SetOpen and reads as closed.
 */
#include "ui/framework/qt_ime_control.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QWidget>

void CQtImeControl::SetOpen(void* window, bool open) {
    auto* widget = static_cast<QWidget*>(window);
    // Returns early when nothing changes, which spares the input method an update.
    if (!widget || widget->testAttribute(Qt::WA_InputMethodEnabled) == open) return;
    widget->setAttribute(Qt::WA_InputMethodEnabled, open);
    if (widget->hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

bool CQtImeControl::IsOpen(void* window) {
    const auto* widget = static_cast<const QWidget*>(window);
    return widget && widget->testAttribute(Qt::WA_InputMethodEnabled);
}
