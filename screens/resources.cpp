/*
 * Serves compiled-in pictures through Qt's shared pixmap cache, keyed by resource path, and
 * assembles the window icon from them, smallest drawing first.
 */
#include "screens/resources.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>

namespace tamvesio {

QPixmap BuiltInPicture(const QString& path) {
    // Read once: the application and every window that opens ask for the icon again.
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap)) {
        return pixmap;
    }
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    pixmap = QPixmap::fromImage(reader.read());
    // A failed read is not cached: the caller gets the null pixmap, and the next call for that
    // path tries again.
    if (!pixmap.isNull()) {
        QPixmapCache::insert(path, pixmap);
    }
    return pixmap;
}

QIcon WindowIcon() {
    QIcon icon;
    icon.addPixmap(BuiltInPicture(QString::fromLatin1(Icon16Path)));
    icon.addPixmap(BuiltInPicture(QString::fromLatin1(Icon32Path)));
    for (const char* path : LargeIconPaths) {
        icon.addPixmap(BuiltInPicture(QString::fromLatin1(path)));
    }
    return icon;
}

}  // namespace tamvesio
