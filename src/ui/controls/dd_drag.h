#pragma once
// Drag and drop of text inside the tool (the account screen's menu list onto
// its menu buttons). A drag carries one CP932 text (the platform's CF_TEXT)
// and is offered for copying only; drop targets answer with the effects below
// and accept only drags the tool itself started, never text from another
// program. The dialog that owns the controls keeps the drag source rectangle:
// where the running drag came from, in screen coordinates, so a list never
// takes its own entry back.
#include <QRect>
#include <Qt>

#include <memory>
#include <string>

class QMimeData;
class QObject;
class QWidget;

using DROPEFFECT = unsigned;
inline constexpr DROPEFFECT DROPEFFECT_NONE = 0;
inline constexpr DROPEFFECT DROPEFFECT_COPY = 1;
inline constexpr DROPEFFECT DROPEFFECT_MOVE = 2;

// The format of the tool's dragged text: CP932 bytes, as CF_TEXT holds them.
inline constexpr const char* kDragTextFormat = "application/x-quillant-cf-text";

std::unique_ptr<QMimeData> MakeDragText(const std::string& sj);
// The text a drag carries; false when it carries none of the tool's text.
bool GetDragText(const QMimeData* data, std::string& sj);

// The drag source rectangle of the dialog that owns the controls (empty until
// a drag starts; it keeps the last value after the drag).
void SetDragSourceRect(QWidget* owner, const QRect& rect);
QRect GetDragSourceRect(const QWidget* owner);

// Runs a drag: the platform's drag loop, or in tests a script that delivers
// the drag's events to the targets itself.
class IDragRunner {
public:
    virtual ~IDragRunner() = default;
    virtual Qt::DropAction Run(QWidget* source, std::unique_ptr<QMimeData> data, Qt::DropActions actions) = 0;
};
// Installs `runner` (nullptr: the platform's drag loop); returns the one before.
IDragRunner* SetDragRunner(IDragRunner* runner);

// Runs a drag of the tool; while it runs, its data counts as the tool's own.
Qt::DropAction RunDrag(QWidget* source, std::unique_ptr<QMimeData> data, Qt::DropActions actions);
// True while a drag of the tool runs and `data` is its data (or `source`,
// what the platform names as the drag's source, is the widget that started it).
bool IsOwnDrag(const QMimeData* data, const QObject* source = nullptr);

// The action a drop target's answer comes to when the drag offers `offered`:
// a move where only copying is offered results in a copy.
Qt::DropAction EffectToAction(DROPEFFECT effect, Qt::DropActions offered);
