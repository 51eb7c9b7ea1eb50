#include "screens/resources.h"

#include <QPixmap>

namespace tamvesio {

QIcon WindowIcon() {
    QIcon icon;
    icon.addPixmap(QPixmap(QString::fromLatin1(Icon16Path)));
    icon.addPixmap(QPixmap(QString::fromLatin1(Icon32Path)));
    for (const char* path : LargeIconPaths) {
        icon.addPixmap(QPixmap(QString::fromLatin1(path)));
    }
    return icon;
}

}  // namespace tamvesio
