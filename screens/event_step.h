#pragma once

#include <QPointer>
#include <QWidget>

#include "core/feedback_pause.h"

namespace tamvesio {

// The event step of a window's feedback pause: delivers the pending events of the window system (painting,
// typing, clicks, the close button) and returns; when nothing is pending it sleeps until the next event comes,
// but no longer than the pause allows, so a pause costs no processor time.
//
// Events may close the window and destroy it. The step notices either, and from then on reports WindowGone
// without delivering anything more, so that the caller can return without touching the window.
class EventStep {
public:
    // REQUIRES: `window` is open (shown).
    explicit EventStep(QWidget& window);

    // Delivers one batch of events, waiting at most `maxWaitSeconds` for it.
    EventStepResult operator()(float maxWaitSeconds);

private:
    bool WindowOpen() const;

    QPointer<QWidget> m_window;
};

}  // namespace tamvesio
