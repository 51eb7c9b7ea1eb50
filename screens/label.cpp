#include "screens/label.h"

#include <QEvent>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

namespace tamvesio {

Label::Label(QWidget* parent) : QWidget(parent) {
    // Clicks go to whatever lies beneath, as they do on a label painted onto its window.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Label::setText(const QString& text) {
    if (text == m_text) {
        return;
    }
    m_text = text;
    update();
}

void Label::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment & Qt::AlignHorizontal_Mask;
    update();
}

QColor Label::textColor() const { return m_textColor.isValid() ? m_textColor : palette().color(QPalette::WindowText); }

void Label::setTextColor(const QColor& color) {
    m_textColor = color;
    update();
}

qreal Label::EmboldenWidth(qreal pixelSize) { return pixelSize / 24.0; }

void Label::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        update();
    }
    QWidget::changeEvent(event);
}

void Label::paintEvent(QPaintEvent*) {
    if (m_text.isEmpty()) {
        return;
    }
    // The lines are laid out in the regular weight, whether the label is bold or not, so a bold text keeps the
    // advances and the wrapping of its face.
    QFont regular = font();
    regular.setBold(false);
    QTextLayout layout(m_text, regular, this);
    QTextOption option(m_alignment);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal top = 0;
    while (top < height()) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(width());
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    layout.endLayout();

    QPainter painter(this);
    const QColor color = textColor();
    if (!font().bold()) {
        painter.setPen(color);
        layout.draw(&painter, QPointF(0, 0));
        return;
    }

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color);
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont rawFont = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        QPainterPath outline;
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            outline.addPath(rawFont.pathForGlyph(glyphs[i]).translated(positions[i]));
        }
        painter.setPen(QPen(color, EmboldenWidth(rawFont.pixelSize()), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(outline);
    }
}

}  // namespace tamvesio
