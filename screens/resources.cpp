#include "screens/resources.h"

#include <QFileInfo>
#include <QImageReader>

namespace tamvesio {

QPixmap BuiltInPicture(const QString& path) {
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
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
