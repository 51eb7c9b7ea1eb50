#include "screens/label.h"

#include <QAccessible>
#include <QEvent>
#include <QFontInfo>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>

#include "screens/accessibility.h"
#include "screens/design_font.h"

namespace tamvesio {

Label::Label(QWidget* parent) : QWidget(parent) {
    // Clicks go to whatever lies beneath, as they do on a label painted onto its window.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    InstallAccessibleInterfaces();
}

void Label::setText(const QString& text) {
    if (text == m_text) {
        return;
    }
    m_text = text;
    update();
    // A screen reader reads the label by its name, which is its text.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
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

namespace {

// How far the letters of `line` reach above its baseline (up) and below it (down), in pixels.
struct Ink {
    qreal up = 0;
    qreal down = 0;
};

Ink InkOf(const QTextLine& line) {
    Ink ink;
    const qreal baseline = line.y() + line.ascent();
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QRawFont rawFont = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QRectF box = rawFont.boundingRect(glyphs[i]).translated(positions[i]);
            if (box.isEmpty()) {
                continue;  // a blank
            }
            ink.up = std::max(ink.up, baseline - box.top());
            ink.down = std::max(ink.down, box.bottom() - baseline);
        }
    }
    return ink;
}

}  // namespace

// The em of the design size in this label's pixels.
qreal Label::DesignEm() const {
    const qreal points = font().pointSizeF();
    return points > 0 ? points * logicalDpiY() / 72.0 : QFontInfo(font()).pixelSize();
}

// How much emboldening adds to the letters on every side, drawn in `font`.
qreal Label::Thickening(const QFont& font) const {
    return this->font().bold() ? EmboldenWidth(QFontInfo(font).pixelSize()) / 2 : 0.0;
}

// The lines are laid out in the regular weight, whether the label is bold or not, so a bold text keeps the
// advances and the wrapping of its face; `scale` shrinks the design size where the face needs it.
QFont Label::LayoutFont(qreal scale) const {
    QFont regular = font();
    regular.setBold(false);
    if (scale < 1 && regular.pointSizeF() > 0) {
        regular.setPointSizeF(regular.pointSizeF() * scale);
    } else if (scale < 1) {
        regular.setPixelSize(std::max(1, qRound(regular.pixelSize() * scale)));
    }
    return regular;
}

// Lays `layout` out the way the label shows it: from the top, wrapped at word boundaries to `width`, one design
// line after another while they start inside `height` (or all of them, for measuring); a face too tall for its
// lines is shrunk until the text fits them, and each baseline is then placed in its line.
void Label::LayOut(QTextLayout& layout, qreal width, qreal height, Lines lines) const {
    QTextOption option(m_alignment);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    qreal scale = 1;
    layout.setFont(LayoutFont(scale));
    BreakLines(layout, width, height, lines);
    // A smaller size may wrap differently, so the fit is measured again on the new lines.
    for (int pass = 0; pass < 3; ++pass) {
        const qreal needed = FittingScale(layout, height);
        if (needed >= 1) {
            break;
        }
        scale *= needed * 0.999;
        layout.setFont(LayoutFont(scale));
        BreakLines(layout, width, height, lines);
    }
    PlaceBaselines(layout, height);
}

void Label::BreakLines(QTextLayout& layout, qreal width, qreal height, Lines lines) const {
    const qreal lineHeight = DesignLineHeight * DesignEm();
    layout.beginLayout();
    for (qreal top = 0; lines == Lines::All || top < height; top += lineHeight) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(width);
        line.setPosition(QPointF(0, top - line.ascent()));  // the baseline at the top for now
    }
    layout.endLayout();
}

// Where the band of the `line`-th line ends: at the next line's top, except that the last line starting inside
// the label may use the room down to its bottom edge.
qreal Label::BandBottom(const QTextLayout& layout, int line, qreal height) const {
    const qreal lineHeight = DesignLineHeight * DesignEm();
    const qreal top = line * lineHeight;
    const bool lastInside = top < height && (top + lineHeight >= height || line + 1 == layout.lineCount());
    return lastInside ? std::max(top + lineHeight, height) : top + lineHeight;
}

// The share of the current size at which every line inside the label fits its band (at least 1 when it does).
qreal Label::FittingScale(const QTextLayout& layout, qreal height) const {
    const qreal lineHeight = DesignLineHeight * DesignEm();
    const qreal thickening = Thickening(layout.font());
    qreal scale = 1;
    for (int i = 0; i < layout.lineCount() && i * lineHeight < height; ++i) {
        const Ink ink = InkOf(layout.lineAt(i));
        const qreal reach = ink.up + ink.down + 2 * thickening;
        const qreal band = BandBottom(layout, i, height) - i * lineHeight;
        if (reach > band) {
            scale = std::min(scale, band / reach);
        }
    }
    return scale;
}

// Each baseline at the design ascent below its line's top, moved only as far as keeps the letters in the band.
void Label::PlaceBaselines(QTextLayout& layout, qreal height) const {
    const qreal lineHeight = DesignLineHeight * DesignEm();
    const qreal thickening = Thickening(layout.font());
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        const Ink ink = InkOf(line);
        const qreal top = i * lineHeight;
        const qreal highest = top + ink.up + thickening;
        const qreal lowest = BandBottom(layout, i, height) - ink.down - thickening;
        const qreal baseline = std::max(highest, std::min(top + DesignAscent * DesignEm(), lowest));
        line.setPosition(QPointF(0, baseline - line.ascent()));
    }
}

qreal Label::TextScale() const {
    QTextLayout layout(m_text, LayoutFont(1), this);
    LayOut(layout, width(), height(), Lines::Shown);
    const QFont drawn = layout.font();
    return drawn.pointSizeF() > 0 ? drawn.pointSizeF() / font().pointSizeF() : qreal(drawn.pixelSize()) / DesignEm();
}

bool Label::TextFits() const {
    QTextLayout layout(m_text, LayoutFont(1), this);
    LayOut(layout, width(), height(), Lines::All);
    // Emboldening thickens each letter by half the pen on every side.
    const qreal thickening = 2 * Thickening(layout.font());
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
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
    QTextLayout layout(m_text, LayoutFont(1), this);
    LayOut(layout, width(), height(), Lines::Shown);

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
