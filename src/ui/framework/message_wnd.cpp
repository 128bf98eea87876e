/*
 * Gives widgets a message path modelled on window messages. Control ids live in a dynamic
 * property, and a control's parent window is its nearest CMessageWnd ancestor. Sending calls
 * WindowProc directly, while posting queues the same call on the target's event loop.
 */
#include "ui/framework/message_wnd.h"

#include <QMetaObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* kIdProperty = "kxDlgCtrlId";

} // namespace

int GetDlgCtrlID(const QWidget* widget) {
    // A widget without the property reads 0, and so does a null widget.
    return widget ? widget->property(kIdProperty).toInt() : 0;
}

void SetDlgCtrlID(QWidget* widget, int id) { widget->setProperty(kIdProperty, id); }

QWidget* GetParentWnd(const QWidget* widget) {
    // The search starts at the parent, so a CMessageWnd never finds itself.
    for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget())
        if (dynamic_cast<CMessageWnd*>(w)) return w;
    return nullptr;
}

LRESULT SendMessage(QWidget* target, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* wnd = dynamic_cast<CMessageWnd*>(target);
    return wnd ? wnd->WindowProc(message, wParam, lParam) : 0;
}

void PostMessage(QWidget* target, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!target) return;
    // With target as the context object, Qt drops the queued call if the widget is deleted before
    // it runs.
    QMetaObject::invokeMethod(
        target, [target, message, wParam, lParam] { SendMessage(target, message, wParam, lParam); },
        Qt::QueuedConnection);
}

LRESULT SendToParent(const QWidget* control, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessage(GetParentWnd(control), message, wParam, lParam);
}

void PostToParent(const QWidget* control, UINT message, WPARAM wParam, LPARAM lParam) {
    PostMessage(GetParentWnd(control), message, wParam, lParam);
}

void NotifyParent(const QWidget* control, int code) {
    // wParam packs the id in the low word and the code in the high word; lParam repeats the id.
    SendToParent(control, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                 GetDlgCtrlID(control));
}
