#include "screens/label.h"

#include <QEvent>
#include <QFontInfo>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <limits>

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

// Lays `layout` out the way the label shows it: from the top, wrapped at word boundaries to `width`, line
// after line while they start inside `height`.
void Label::LayOut(QTextLayout& layout, qreal width, qreal height) const {
    QTextOption option(m_alignment);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal top = 0;
    while (top < height) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(width);
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    layout.endLayout();
}

// The lines are laid out in the regular weight, whether the label is bold or not, so a bold text keeps the
// advances and the wrapping of its face.
QFont Label::LayoutFont() const {
    QFont regular = font();
    regular.setBold(false);
    return regular;
}

bool Label::TextFits() const {
    QTextLayout layout(m_text, LayoutFont(), this);
    LayOut(layout, width(), std::numeric_limits<qreal>::max());
    // Emboldening thickens each letter by half the pen on every side.
    const qreal thickening = font().bold() ? EmboldenWidth(QFontInfo(font()).pixelSize()) : 0.0;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        // A line whose baseline lies inside the label shows whole but for the tails of g, p and y, which the
        // bottom edge may trim as it does on every label this tight.
        if (line.naturalTextWidth() + thickening > width() || line.y() + line.ascent() > height()) {
            return false;
        }
    }
    return true;
}

void Label::paintEvent(QPaintEvent*) {
    if (m_text.isEmpty()) {
        return;
    }
    QTextLayout layout(m_text, LayoutFont(), this);
    LayOut(layout, width(), height());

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
