/*
 * Fills Qt's substitution table, which DesignFont reads to choose an installed face, and tells
 * which families keep the design's line widths. The table must be filled before the first
 * DesignFont call, because that lookup caches its answer for each face.
 */
#include "screens/font_substitutions.h"

#include <QFont>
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
    static const QStringList faces{QString::fromUtf8(GothicFace),
                                   QStringLiteral("MS PGothic"),
                                   QString::fromUtf8(MinchoFace),
                                   QStringLiteral("MS PMincho"),
                                   IpaGothic,
                                   IpaMincho};
    // Whole names are compared, ignoring case: "ipapgothic" passes, "Noto Sans CJK JP" does not.
    return faces.contains(family, Qt::CaseInsensitive);
}

}  // namespace tamvesio
