#include "screens/design_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace tamvesio {

namespace {

// The design's face where the machine has it, else the first installed face it is mapped to. Asking Qt for a
// face that is not installed starts a fallback search through every font on the machine before the mapping
// is even looked at; this way no window pays for that.
QString InstalledFace(const QString& design) {
    if (QFontDatabase::hasFamily(design)) {
        return design;
    }
    for (const QString& substitute : QFont::substitutes(design)) {
        if (QFontDatabase::hasFamily(substitute)) {
            return substitute;
        }
    }
    return design;
}

}  // namespace

QFont DesignFont(const char* face, qreal points, Weight weight) {
    QFont font(InstalledFace(QString::fromUtf8(face)));
    font.setPointSizeF(points);
    font.setBold(weight == Weight::Bold);
    return font;
}

}  // namespace tamvesio
