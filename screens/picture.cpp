#include "screens/picture.h"

#include <QPainter>

#include "screens/accessibility.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace tamvesio {

Picture::Picture(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    InstallAccessibleInterfaces();
}

void Picture::setPixmap(const QPixmap& pixmap) {
    m_pixmap = pixmap;
    update();
}

void Picture::setDoubledPixmap(const QPixmap& doubled) {
    m_doubled = doubled;
    m_doubled.setDevicePixelRatio(2);
    update();
}

QColor Picture::backgroundColor() const {
#ifdef _WIN32
    // Windows keeps the active window's border colour among its system colours (the palette has no role for it).
    const COLORREF border = GetSysColor(COLOR_ACTIVEBORDER);
    return QColor(GetRValue(border), GetGValue(border), GetBValue(border));
#else
    return palette().color(QPalette::Button);
#endif
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), backgroundColor());
    if (devicePixelRatioF() > 1 && !m_doubled.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(0, 0, m_doubled);
    } else {
        painter.drawPixmap(0, 0, m_pixmap);
    }
}

}  // namespace tamvesio
