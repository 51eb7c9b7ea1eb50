#include "screens/design_font.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace tamvesio {

namespace {

// The design's face where the machine has it, else the first installed face it is mapped to. Asking Qt for a
// face that is not installed starts a fallback search through every font on the machine before the mapping
// is even looked at; this way no window pays for that. Qt lists each face by its name in the system's language
// (「IPA Pゴシック」 under ja_JP, "IPAPGothic" under C) and knows its other names as aliases:
// QFontDatabase::hasFamily() finds a face by any of them, so the choice is the same in every language.
QString InstalledFace(const QString& design) {
    for (const QString& face : QStringList{design} + QFont::substitutes(design)) {
        if (QFontDatabase::hasFamily(face)) {
            return face;
        }
    }
    return design;
}

// InstalledFace, asked once per design face: a look-up of a face that is not installed costs fontconfig
// millions of instructions, every control of every window asks, and the substitutions are installed before
// the first widget, so the answer never changes.
const QString& CachedInstalledFace(const QString& design) {
    static QHash<QString, QString> installed;
    auto found = installed.constFind(design);
    if (found == installed.constEnd()) {
        found = installed.insert(design, InstalledFace(design));
    }
    return found.value();
}

}  // namespace

QFont DesignFont(const char* face, qreal points, Weight weight) {
    QFont font(CachedInstalledFace(QString::fromUtf8(face)));
    font.setPointSizeF(points);
    font.setBold(weight == Weight::Bold);
    return font;
}

}  // namespace tamvesio
