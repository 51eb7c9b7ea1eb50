#include "screens/design_font.h"

namespace tamvesio {

QFont DesignFont(const char* face, qreal points, Weight weight) {
    QFont font(QString::fromUtf8(face));
    font.setPointSizeF(points);
    font.setBold(weight == Weight::Bold);
    return font;
}

}  // namespace tamvesio
