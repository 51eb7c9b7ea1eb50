#include "editor/icons.h"

#include <QApplication>

namespace tamvesio {

QIcon ThemeIcon(const char* name, QStyle::StandardPixmap fallback) {
    // The style's icon is made only where the theme has none: making one reads its pictures and searches the
    // theme for names of its own, which made the window's start slower by milliseconds.
    const QIcon themed = QIcon::fromTheme(QString::fromLatin1(name));
    if (themed.isNull() || themed.availableSizes().isEmpty()) {
        return QApplication::style()->standardIcon(fallback);
    }
    return themed;
}

}  // namespace tamvesio
