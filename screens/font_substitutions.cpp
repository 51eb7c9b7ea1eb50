#include "screens/font_substitutions.h"

#include <QFont>
#include <QStringList>

#include "screens/design_font.h"

namespace tamvesio {

void InstallFontSubstitutions() {
    const QStringList gothic{QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")};
    const QStringList mincho{QStringLiteral("IPAPMincho"), QStringLiteral("Noto Serif CJK JP")};
    QFont::insertSubstitutions(QString::fromUtf8(GothicFace), gothic);
    QFont::insertSubstitutions(QStringLiteral("MS PGothic"), gothic);
    QFont::insertSubstitutions(QString::fromUtf8(MinchoFace), mincho);
    QFont::insertSubstitutions(QStringLiteral("MS PMincho"), mincho);
}

}  // namespace tamvesio
