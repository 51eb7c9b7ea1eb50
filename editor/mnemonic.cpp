/*
 * Strips mnemonic marks, a final colon or dots and outer spaces; "A&&B" becomes "A&B".
 */
#include "editor/mnemonic.h"

#include <QRegularExpression>

namespace tamvesio {

QString WithoutMnemonic(const QString& text) {
    static const QRegularExpression marks(QStringLiteral("\\(&[^)]\\)|&(?=[^&])|(\\.\\.\\.|…|:|：)$"));
    return QString(text).remove(marks).trimmed();
}

}  // namespace tamvesio
