#include "screens/font_substitutions.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include "screens/design_font.h"

namespace tamvesio {

namespace {

// The faces made to the design faces' widths, the first choice for each.
const QString IpaGothic = QStringLiteral("IPAPGothic");
const QString IpaMincho = QStringLiteral("IPAPMincho");

}  // namespace

void InstallFontSubstitutions() {
    // Order is preference: with both installed, IPAPGothic is taken before Noto Sans CJK JP.
    const QStringList gothic{IpaGothic, QStringLiteral("Noto Sans CJK JP")};
    const QStringList mincho{IpaMincho, QStringLiteral("Noto Serif CJK JP")};
    QFont::insertSubstitutions(QString::fromUtf8(GothicFace), gothic);
    QFont::insertSubstitutions(QStringLiteral("MS PGothic"), gothic);
    QFont::insertSubstitutions(QString::fromUtf8(MinchoFace), mincho);
    QFont::insertSubstitutions(QStringLiteral("MS PMincho"), mincho);
}

bool KeepsTheDesignWidths(const QString& family) {
    // A face has one family name per language, and the one QFontInfo reports follows the system's: each face is
    // found by the name below, whatever the language, and compared as Qt names it now. A name not installed
    // would resolve to some fallback face: it is left out.
    static const QStringList faces = [] {
        const QStringList names{QString::fromUtf8(GothicFace),
                                QStringLiteral("MS PGothic"),
                                QString::fromUtf8(MinchoFace),
                                QStringLiteral("MS PMincho"),
                                IpaGothic,
                                IpaMincho};
        QStringList found;
        for (const QString& name : names) {
            if (QFontDatabase::hasFamily(name)) {
                found.append(QFontInfo(QFont(name)).family());
            }
        }
        return found;
    }();
    return faces.contains(family, Qt::CaseInsensitive);
}

}  // namespace tamvesio
