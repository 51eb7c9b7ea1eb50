#include "screens/pending_input.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWindow>

namespace tamvesio {

namespace {

bool IsInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
    }
}

// Swallows the input sent to the watched native window, before Qt hands it on to the widget under the pointer or
// to the one with the focus.
class InputDropper final : public QObject {
protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override { return IsInput(event->type()); }
};

}  // namespace

InputDrop::InputDrop(QWidget& window) : m_native(window.windowHandle()), m_dropper(new InputDropper) {
    if (!m_native.isNull()) {
        m_native->installEventFilter(m_dropper);
    }
}

InputDrop::~InputDrop() {
    // The close control may have had the window deleted meanwhile.
    if (!m_native.isNull()) {
        m_native->removeEventFilter(m_dropper);
    }
    delete m_dropper;
}

void DeliverPendingEventsDroppingInput(QWidget& window) {
    if (window.windowHandle() == nullptr) {
        return;
    }
    const InputDrop drop(window);
    // Keeps delivering while anything was pending; the time bound only keeps a flood from holding us here.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
}

}  // namespace tamvesio
