#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QPainter;
class QTextLayout;

namespace tamvesio {

// A text label as the windows are designed with: the text starts at the top, wraps at word boundaries to the
// label's width and is clipped to its rectangle; it is aligned left, centred or right, drawn in its own colour
// and shows no background of its own, so the window shows through around the letters. Labels take no input.
//
// Bold needs care: the Japanese faces the program uses have no bold weight, and Qt emboldens a missing bold
// only for small sizes (large glyphs are drawn as outlines, unemboldened). So a bold label draws the outlines
// of the regular glyphs itself, filled and stroked with a pen of about 1/24 of the pixel size in the text
// colour, at every size; the glyph advances, and with them the line widths and the wrapping, stay those of
// the regular face.
//
// Lines stand where the design faces would put them, whatever face is installed: one design line height apart,
// each baseline at the design ascent below the line's top. A face whose letters reach further up or down than
// the design line has room for (Noto CJK does, by a good deal) is drawn smaller, just enough for the text to
// fit its lines, so no face cuts the text at the label's edges. A stand-in face that sets text wider than the
// design faces (Noto CJK sets kana full width) is also narrowed to the label's width, down to 80 % at most.
class Label final : public QWidget {
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);

    // The shown text; an empty text shows nothing.
    QString text() const { return m_text; }
    void setText(const QString& text);

    // Qt::AlignLeft (the default), Qt::AlignHCenter or Qt::AlignRight; the text always starts at the top.
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);

    // The colour of the letters; unless set, the palette's window text colour.
    QColor textColor() const;
    void setTextColor(const QColor& color);

    // True when the whole text shows inside the label: the letters of every line within its width, and every
    // baseline where the design puts it above the bottom edge. A word too long for the width, or a line below
    // the bottom, is cut off on screen.
    bool TextFits() const;

    // The share of the design size the text is drawn at: 1 unless the installed face needs it smaller.
    qreal TextScale() const;

    // Where the letters' ink falls as the label paints them, in its own coordinates; empty without text. Ink
    // outside rect() is cut off on screen.
    QRectF InkRect() const;

    // The pen width that thickens bold letters for `pixelSize`, roughly what FreeType adds when it emboldens.
    static qreal EmboldenWidth(qreal pixelSize);

    // The start of the text that is laid out and painted: no more characters than the label's rectangle could
    // ever show, so that painting costs what the rectangle shows, however long the text. Every line that can
    // start inside the rectangle is whole in it, and a word longer than the width is cut only where it has
    // long run out of the rectangle (a centred or right-aligned word that long then shows its part of the
    // cut, which is as unreadable as the rest).
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QFont LayoutFont(qreal scale) const;
    qreal DesignEm() const;
    qreal Thickening(const QFont& font) const;
    enum class Lines { Shown, All };
    void LayOut(QTextLayout& layout, qreal width, qreal height, Lines lines) const;
    void BreakLines(QTextLayout& layout, qreal width, qreal height, Lines lines) const;
    qreal FittingScale(const QTextLayout& layout, qreal height) const;
    qreal WidthScale(const QTextLayout& layout, qreal width) const;
    bool TextRunsOn(const QTextLayout& layout, qreal height) const;

    // How far a stand-in face may be narrowed to the label's width: a text that needs more is too long.
    static constexpr qreal MinimumNarrowing = 0.8;
    void PlaceBaselines(QTextLayout& layout, qreal width, qreal height) const;
    bool ShownWhole(int line, qreal height) const;
    int ShownLines(const QTextLayout& layout, qreal height) const;
    int ShowableLength() const;
    void PaintBold(QPainter& painter, const QTextLayout& layout) const;

    QString m_text;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    QColor m_textColor;  // invalid: the palette's
};

}  // namespace tamvesio
