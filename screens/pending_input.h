#pragma once

#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace tamvesio {

// While it lives, the input sent to `window` (see DeliverPendingEventsDroppingInput) is discarded; the window may
// close and be deleted meanwhile.
class InputDrop {
public:
    // REQUIRES: `window` is a top-level window that has been shown.
    explicit InputDrop(QWidget& window);
    ~InputDrop();

    InputDrop(const InputDrop&) = delete;
    InputDrop& operator=(const InputDrop&) = delete;

private:
    QPointer<QWindow> m_native;
    QObject* m_dropper;
};

// Delivers what the window system has queued for `window` while it took no events, but discards the input among
// it: mouse presses, releases and wheel turns, keys, touches. That input was aimed at the window as it was when it
// was given, with nothing there to act on it; delivered now, it would land on whatever stands there since.
// Everything else keeps its handling: painting, moves, and the close control, which may close the window (and
// have it deleted later) before this returns.
// REQUIRES: `window` is a top-level window that has been shown.
void DeliverPendingEventsDroppingInput(QWidget& window);

}  // namespace tamvesio
