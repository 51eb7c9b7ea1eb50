#pragma once

#include <QObject>
#include <QSize>
#include <QWidget>

namespace tamvesio {

// No window of ours is maximised: where the window system maximises one anyway (Qt's own frames on Wayland offer
// maximise on every window), it is put back to its normal size at once.
//
// A fixed-size window needs more on Wayland: a client that acknowledges the maximised state must then show the
// size the compositor gave, or the compositor ends the connection, and with it the program. So the moment a
// maximise is asked for, the fixed size is lifted; the window follows the compositor there and back, and is
// fixed again once it stands at its own size.
class MaximiseRefusal final : public QObject {
public:
    // Watches `window` from now on; `fixedSize` is its fixed size, or empty for a resizable window.
    // REQUIRES: `window` is a top-level window that has been shown.
    static void Watch(QWidget& window, QSize fixedSize);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MaximiseRefusal(QWidget& window, QSize fixedSize);

    void OnNativeStateChanged(Qt::WindowState state);

    QWidget& m_window;
    QSize m_fixedSize;
    bool m_sizeLifted = false;
};

}  // namespace tamvesio
