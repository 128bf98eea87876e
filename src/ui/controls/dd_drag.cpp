/*
 * Builds and reads the tool's drag text, keeps the owner's drag source rectangle as a widget
 * property, and runs drags through a replaceable runner. While RunDrag runs, it records that
 * drag's data and source widget in file-level pointers, so IsOwnDrag can tell the tool's drags
 * from any other. When the run ends, the earlier values are put back, so a nested run restores the
 * outer one. Without an installed runner, a QDrag-based runner is used that offers the given
 * actions with copy as the default.
 */
#include "ui/controls/dd_drag.h"

#include <QDrag>
#include <QMimeData>
#include <QVariant>
#include <QWidget>

namespace {

// The owner widget holds the rectangle under this dynamic property as a QVariant of QRect.
constexpr const char* kSourceRectProperty = "kxDragSourceRect";

class CPlatformDragRunner : public IDragRunner {
public:
    // QDrag takes ownership of the mime data, hence the release; exec blocks until the drop or
    // cancel.
    Qt::DropAction Run(QWidget* source, std::unique_ptr<QMimeData> data, Qt::DropActions actions) override {
        auto* drag = new QDrag(source);
        drag->setMimeData(data.release());
        return drag->exec(actions, Qt::CopyAction);
    }
};

// Null means the platform runner; g_ownDrag is non-null only while a RunDrag call is in progress.
IDragRunner* g_runner = nullptr;
const QMimeData* g_ownDrag = nullptr;
const QObject* g_ownSource = nullptr;

} // namespace

std::unique_ptr<QMimeData> MakeDragText(const std::string& sj) {
    auto data = std::make_unique<QMimeData>();
    // The bytes are stored as they are, with no conversion to or from Unicode.
    data->setData(QString::fromLatin1(kDragTextFormat), QByteArray(sj.data(), static_cast<qsizetype>(sj.size())));
    return data;
}

bool GetDragText(const QMimeData* data, std::string& sj) {
    const QString format = QString::fromLatin1(kDragTextFormat);
    if (!data || !data->hasFormat(format)) return false;
    const QByteArray bytes = data->data(format);
    // CF_TEXT ends at its first NUL.
    sj.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // Everything from the first NUL on is dropped: "abc\0xy" reads as "abc", and text with no NUL
    // stays whole.
    sj.resize(sj.find('\0') == std::string::npos ? sj.size() : sj.find('\0'));
    return true;
}

void SetDragSourceRect(QWidget* owner, const QRect& rect) {
    // A null owner does nothing; reading back a null owner or a never-set property gives an empty
    // QRect.
    if (owner) owner->setProperty(kSourceRectProperty, rect);
}

QRect GetDragSourceRect(const QWidget* owner) {
    return owner ? owner->property(kSourceRectProperty).toRect() : QRect();
}

IDragRunner* SetDragRunner(IDragRunner* runner) {
    IDragRunner* before = g_runner;
    g_runner = runner;
    return before;
}

Qt::DropAction RunDrag(QWidget* source, std::unique_ptr<QMimeData> data, Qt::DropActions actions) {
    // Built on the first call and used whenever no runner is installed.
    static CPlatformDragRunner platform;
    IDragRunner* runner = g_runner ? g_runner : &platform;
    // The previous values are saved so that a drag started inside another restores the outer one
    // afterwards.
    const QMimeData* beforeData = g_ownDrag;
    const QObject* beforeSource = g_ownSource;
    g_ownDrag = data.get();
    g_ownSource = source;
    // The data moves into the runner; g_ownDrag keeps only its address, for identity checks during
    // the run.
    const Qt::DropAction result = runner->Run(source, std::move(data), actions);
    g_ownDrag = beforeData;
    g_ownSource = beforeSource;
    return result;
}

// Matches on the same data object, or on the recorded source widget when the platform names one.
bool IsOwnDrag(const QMimeData* data, const QObject* source) {
    if (!g_ownDrag || !data) return false;
    return data == g_ownDrag || (source && source == g_ownSource);
}

// MOVE with MoveAction offered gives a move; MOVE or COPY with only CopyAction offered gives a
// copy; NONE, or an offer that fits neither, gives IgnoreAction.
Qt::DropAction EffectToAction(DROPEFFECT effect, Qt::DropActions offered) {
    if ((effect & DROPEFFECT_MOVE) && (offered & Qt::MoveAction)) return Qt::MoveAction;
    if ((effect & (DROPEFFECT_COPY | DROPEFFECT_MOVE)) && (offered & Qt::CopyAction)) return Qt::CopyAction;
    return Qt::IgnoreAction;
}
