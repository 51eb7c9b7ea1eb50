#pragma once

#include <QPixmap>
#include <QWidget>

namespace tamvesio {

// A picture box without border: its background in the frame colour of the system, the picture drawn
// at its own size from the top-left corner, never scaled. It takes no input.
class Picture final : public QWidget {
    Q_OBJECT

public:
    explicit Picture(QWidget* parent = nullptr);

    QPixmap pixmap() const { return m_pixmap; }
    void setPixmap(const QPixmap& pixmap);

    // The same picture drawn at twice its size, shown instead of an enlargement where the screen has more
    // than one device pixel to the pixel.
    QPixmap doubledPixmap() const { return m_doubled; }
    void setDoubledPixmap(const QPixmap& doubled);

    // The colour around and behind the picture: the active window border's colour where the system keeps one
    // (Windows), elsewhere the palette's button colour, the colour window frames are drawn in (on the desktop
    // the windows were designed for, the frame colour and the window colour agree).
    QColor backgroundColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_pixmap;
    QPixmap m_doubled;
};

}  // namespace tamvesio
