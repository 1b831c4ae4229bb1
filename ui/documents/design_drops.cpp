#include "ui/documents/design_drops.h"

#include "ui/documents/document_names.h"
#include "ui/window_host.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

namespace ui {
namespace {

// The design file a drag carries: the first local file named *.trench.
QString designFileDragged(const QMimeData* mime) {
    if (!mime || !mime->hasUrls())
        return {};
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile() &&
            QFileInfo(url.toLocalFile()).suffix().compare(kDesignSuffix, Qt::CaseInsensitive) == 0)
            return url.toLocalFile();
    return {};
}

} // namespace

DesignDrops::DesignDrops(std::function<void(const QString& path, QWidget* over)> open)
    : open_(std::move(open)) {}

void DesignDrops::accept(WindowHost& host) {
    host.setAcceptDrops(true);
    host.installEventFilter(this);
    // The fields take dropped text themselves: a design file dropped on one opens all the same.
    for (QLineEdit* field : host.findChildren<QLineEdit*>())
        field->installEventFilter(this);
}

bool DesignDrops::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event); // DragEnter and DragMove are drop events too
    const QString path = designFileDragged(drop->mimeData());
    if (path.isEmpty())
        return QObject::eventFilter(watched, event);
    drop->acceptProposedAction();
    if (type == QEvent::Drop) {
        QWidget* over = static_cast<QWidget*>(watched)->window();
        // Opened once the drop is over: the dragging application waits for its answer.
        QTimer::singleShot(0, this, [this, path, over = QPointer<QWidget>(over)] { open_(path, over); });
    }
    return true;
}

} // namespace ui
