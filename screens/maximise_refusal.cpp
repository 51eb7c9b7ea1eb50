#include "screens/maximise_refusal.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>

namespace tamvesio {

namespace {

bool Enlarged(Qt::WindowStates states) { return (states & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0; }

}  // namespace

void MaximiseRefusal::Watch(QWidget& window, QSize fixedSize) { new MaximiseRefusal(window, fixedSize); }

MaximiseRefusal::MaximiseRefusal(QWidget& window, QSize fixedSize)
    : QObject(&window), m_window(window), m_fixedSize(fixedSize) {
    window.installEventFilter(this);
    // Emitted as soon as the window's frame asks for the new state, before the window system answers.
    if (QWindow* native = window.windowHandle()) {
        connect(native, &QWindow::windowStateChanged, this, &MaximiseRefusal::OnNativeStateChanged);
    }
}

void MaximiseRefusal::OnNativeStateChanged(Qt::WindowState state) {
    if (Enlarged(state) && !m_fixedSize.isEmpty() && !m_sizeLifted) {
        m_sizeLifted = true;
        m_window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

bool MaximiseRefusal::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_window) {
        return false;
    }
    if (event->type() == QEvent::WindowStateChange && Enlarged(m_window.windowState())) {
        // Put back from the event loop, once the window system has finished with this change.
        QTimer::singleShot(0, this, [this] {
            if (Enlarged(m_window.windowState())) {
                m_window.showNormal();
            }
        });
    } else if (event->type() == QEvent::WindowStateChange || event->type() == QEvent::Resize) {
        // Back in the normal state and at its own size, whichever of the two the window system reports last.
        if (m_sizeLifted && !Enlarged(m_window.windowState()) && m_window.size() == m_fixedSize) {
            m_sizeLifted = false;
            m_window.setFixedSize(m_fixedSize);
        }
    }
    return false;
}

}  // namespace tamvesio
