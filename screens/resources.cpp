#include "screens/resources.h"

#include <QPixmap>

namespace tamvesio {

QIcon WindowIcon() {
    QIcon icon;
    icon.addPixmap(QPixmap(QString::fromLatin1(Icon16Path)));
    icon.addPixmap(QPixmap(QString::fromLatin1(Icon32Path)));
    return icon;
}

}  // namespace tamvesio
