/*
 * Judges what a drag carries and turns an accepted drop into a signal. WhatIsDropped decides for
 * enter, move and drop events alike, so the pointer's answer and the drop's outcome follow one
 * rule. The event filter handles those events completely and leaves others to the window.
 */
#include "editor/drop_target.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace tamvesio {

DropTarget::Dropped DropTarget::WhatIsDropped(const QMimeData& data) {
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) {
        return {};
    }
    const QString path = urls.front().toLocalFile();
    const QFileInfo info(path);
    if (info.isDir()) {
        return {Kind::Folder, path};
    }
    // Only the part after the last dot counts, in either case: "set.2.CSV" gives "csv".
    const QString suffix = info.suffix().toLower();
    if (info.isFile() &&
        (suffix == QLatin1String("csv") || suffix == QLatin1String("tsv") || suffix == QLatin1String("txt"))) {
        return {Kind::Csv, path};
    }
    return {};
}

// The window becomes the QObject parent and so deletes this target with itself.
DropTarget::DropTarget(QWidget& window) : QObject(&window) {
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

bool DropTarget::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (WhatIsDropped(*drag->mimeData()).kind != Kind::None) {
                drag->setDropAction(Qt::CopyAction);
                drag->accept();
            } else {
                drag->ignore();
            }
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const Dropped dropped = WhatIsDropped(*drop->mimeData());
            if (dropped.kind == Kind::None) {
                drop->ignore();
                return true;
            }
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            // Runs from the event loop after this handler has returned. `dropped` is captured by
            // value because the local is gone by then, and `this` as context cancels the call if
            // the target is destroyed first.
            QTimer::singleShot(0, this, [this, dropped] {
                if (dropped.kind == Kind::Csv) {
                    emit CsvDropped(dropped.path);
                } else {
                    emit FolderDropped(dropped.path);
                }
            });
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
    }
}

}  // namespace tamvesio
