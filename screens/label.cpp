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
#include <limits>

#include "screens/accessibility.h"
#include "screens/design_font.h"
#include "screens/font_substitutions.h"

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

// How far the letters of `line` reach above its baseline (up) and below it (down), and where their ink
// starts and ends across (glyphs may overhang their advances), in pixels.
struct Ink {
    qreal up = 0;
    qreal down = 0;
    qreal left = std::numeric_limits<qreal>::max();
    qreal right = std::numeric_limits<qreal>::lowest();
};

// Calls `visit` with the box of every glyph of `runs` that carries ink, in layout coordinates.
template <typename Visit>
void ForEachInkBox(const QList<QGlyphRun>& runs, Visit visit) {
    for (const QGlyphRun& run : runs) {
        const QRawFont rawFont = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QRectF box = rawFont.boundingRect(glyphs[i]).translated(positions[i]);
            if (!box.isEmpty()) {  // not a blank
                visit(box);
            }
        }
    }
}

Ink InkOf(const QTextLine& line) {
    Ink ink;
    const qreal baseline = line.y() + line.ascent();
    ForEachInkBox(line.glyphRuns(), [&](const QRectF& box) {
        ink.up = std::max(ink.up, baseline - box.top());
        ink.down = std::max(ink.down, box.bottom() - baseline);
        ink.left = std::min(ink.left, box.left());
        ink.right = std::max(ink.right, box.right());
    });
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
    // A stand-in face set wider than the design may also be narrowed, so far and no further, to the width.
    const bool standIn = !KeepsTheDesignWidths(QFontInfo(layout.font()).family());
    // A smaller size may wrap differently, so the fit is measured again on the new lines.
    for (int pass = 0; pass < 8; ++pass) {
        qreal needed = FittingScale(layout, height);
        bool tooWide = false;
        if (standIn) {
            needed = std::min(needed, WidthScale(layout, width));
            tooWide = needed >= 1 && TextRunsOn(layout, height);
        }
        if (needed >= 1 && !tooWide) {
            break;
        }
        const qreal next = std::max(MinimumNarrowing, scale * (tooWide ? 0.97 : needed * 0.999));
        if (next >= scale) {
            break;  // a stand-in face that needs more than that shows what fits
        }
        scale = next;
        layout.setFont(LayoutFont(scale));
        BreakLines(layout, width, height, lines);
    }
    PlaceBaselines(layout, width, height);
}

// The share of the current size at which the widest line the design shows whole fits the width, at least 1
// when they all do.
qreal Label::WidthScale(const QTextLayout& layout, qreal width) const {
    const qreal room = width - 2 * Thickening(layout.font());
    qreal scale = 1;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const Ink ink = InkOf(layout.lineAt(i));
        if (ink.left <= ink.right && ink.right - ink.left > room) {
            scale = std::min(scale, room / (ink.right - ink.left));
        }
    }
    return scale;
}

// True when the text goes on past the lines the design shows whole.
bool Label::TextRunsOn(const QTextLayout& layout, qreal height) const {
    const int count = layout.lineCount();
    if (count == 0) {
        return false;
    }
    if (!ShownWhole(count - 1, height)) {
        return true;
    }
    const QTextLine last = layout.lineAt(count - 1);
    // Against the whole text: the layout may hold only its start (ShownText).
    return last.textStart() + last.textLength() < m_text.size();
}

void Label::BreakLines(QTextLayout& layout, qreal width, qreal height, Lines lines) const {
    const qreal lineHeight = DesignLineHeight * DesignEm();
    const qreal inset = Thickening(layout.font());
    layout.beginLayout();
    for (qreal top = 0; lines == Lines::All || top < height; top += lineHeight) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        // Bold strokes reach out by the thickening on either side; the lines leave that much room.
        line.setLineWidth(std::max<qreal>(0, width - 2 * inset));
        line.setPosition(QPointF(inset, top - line.ascent()));  // the baseline at the top for now
    }
    layout.endLayout();
}

// True when the `line`-th line has its baseline inside the label at the design place: the design shows it.
bool Label::ShownWhole(int line, qreal height) const {
    return line * DesignLineHeight * DesignEm() + DesignAscent * DesignEm() <= height;
}

// How many lines, from the first, the design shows whole.
int Label::ShownLines(const QTextLayout& layout, qreal height) const {
    int shown = 0;
    while (shown < layout.lineCount() && ShownWhole(shown, height)) {
        ++shown;
    }
    return shown;
}

// The share of the current size at which the lines the design shows whole keep their letters inside the
// label, from the top of the first line's letters to the bottom of the last one's (at least 1 when they do).
// Lines the design itself would cut off are too much text, not too tall a face: they are left as they are.
qreal Label::FittingScale(const QTextLayout& layout, qreal height) const {
    const int shown = ShownLines(layout, height);
    if (shown == 0) {
        return 1;
    }
    const qreal room = height - (shown - 1) * DesignLineHeight * DesignEm();
    const qreal reach =
        InkOf(layout.lineAt(0)).up + InkOf(layout.lineAt(shown - 1)).down + 2 * Thickening(layout.font());
    return reach > room ? room / reach : 1;
}

// Each baseline at the design ascent below its line's top; the first line moves down and the last one shown
// whole moves up only as far as keeps their letters inside the label, and a line whose letters overhang the
// left or right edge moves in just as far, where it has the room.
void Label::PlaceBaselines(QTextLayout& layout, qreal width, qreal height) const {
    const qreal lineHeight = DesignLineHeight * DesignEm();
    const qreal thickening = Thickening(layout.font());
    const int shown = ShownLines(layout, height);
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        const Ink ink = InkOf(line);
        qreal baseline = i * lineHeight + DesignAscent * DesignEm();
        if (i == shown - 1) {
            baseline = std::min(baseline, height - ink.down - thickening);
        }
        if (i == 0) {
            baseline = std::max(baseline, ink.up + thickening);
        }
        qreal shift = 0;
        if (ink.left <= ink.right && ink.right - ink.left + 2 * thickening <= width) {
            shift = std::max(thickening - ink.left, std::min(0.0, width - thickening - ink.right));
        }
        line.setPosition(QPointF(line.x() + shift, baseline - line.ascent()));
    }
}

qreal Label::TextScale() const {
    QTextLayout layout(ShownText(), LayoutFont(1), this);
    LayOut(layout, width(), height(), Lines::Shown);
    const QFont drawn = layout.font();
    return drawn.pointSizeF() > 0 ? drawn.pointSizeF() / font().pointSizeF() : qreal(drawn.pixelSize()) / DesignEm();
}

QRectF Label::InkRect() const {
    QTextLayout layout(ShownText(), LayoutFont(1), this);
    LayOut(layout, width(), height(), Lines::Shown);
    const qreal thickening = Thickening(layout.font());
    QRectF ink;
    ForEachInkBox(layout.glyphRuns(),
                  [&](const QRectF& box) { ink |= box.adjusted(-thickening, -thickening, thickening, thickening); });
    return ink;
}

bool Label::TextFits() const {
    QTextLayout layout(m_text, LayoutFont(1), this);
    LayOut(layout, width(), height(), Lines::All);
    // Emboldening thickens each letter by half the pen on every side.
    const qreal thickening = 2 * Thickening(layout.font());
    for (int i = 0; i < layout.lineCount(); ++i) {
        const Ink ink = InkOf(layout.lineAt(i));
        const qreal inkWidth = ink.left <= ink.right ? ink.right - ink.left : 0;
        if (inkWidth + thickening > width() || !ShownWhole(i, height())) {
            return false;
        }
    }
    return true;
}

// Lines that can start inside the rectangle, each with as many characters as could stand side by side in its
// width, and one line more for the wrap to find its word boundary. Lines stand one design line apart, the
// text is drawn at no less than MinimumNarrowing of its size, and no visible character is narrower than an
// eighth of the em (a period or an "i" take about a quarter); blanks and marks without width beyond that only
// ever stand at the end, past what shows.
int Label::ShowableLength() const {
    const qreal em = DesignEm();
    const qreal narrowest = std::max<qreal>(0.5, MinimumNarrowing * em / 8);
    const int lines = static_cast<int>(height() / std::max<qreal>(1.0, DesignLineHeight * em)) + 2;
    const int perLine = static_cast<int>(width() / narrowest) + 1;
    return lines * perLine;
}

QString Label::ShownText() const {
    const int length = ShowableLength();
    if (m_text.size() <= length) {
        return m_text;
    }
    // Never half a surrogate pair at the cut.
    return m_text.left(m_text.at(length - 1).isHighSurrogate() ? length - 1 : length);
}

void Label::paintEvent(QPaintEvent*) {
    if (m_text.isEmpty()) {
        return;
    }
    QTextLayout layout(ShownText(), LayoutFont(1), this);
    LayOut(layout, width(), height(), Lines::Shown);

    QPainter painter(this);
    if (font().bold()) {
        PaintBold(painter, layout);
        return;
    }
    painter.setPen(textColor());
    layout.draw(&painter, QPointF(0, 0));
}

// Fills and strokes the outline of every glyph that reaches into the rectangle; a word running on beyond the
// edge costs nothing past it.
void Label::PaintBold(QPainter& painter, const QTextLayout& layout) const {
    const QColor color = textColor();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color);
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont rawFont = run.rawFont();
        const qreal pen = EmboldenWidth(rawFont.pixelSize());
        const QRectF visible = QRectF(rect()).adjusted(-pen, -pen, pen, pen);
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        QPainterPath outline;
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            if (rawFont.boundingRect(glyphs[i]).translated(positions[i]).intersects(visible)) {
                outline.addPath(rawFont.pathForGlyph(glyphs[i]).translated(positions[i]));
            }
        }
        painter.setPen(QPen(color, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(outline);
    }
}

}  // namespace tamvesio
