#pragma once

#include <QColor>
#include <QFont>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "core/feedback_pause.h"
#include "platform/clock.h"
#include "screens/screen_flow.h"

namespace tamvesio {

class Label;
class Picture;
class TextBox;

// The product title, in every caption.
inline constexpr char ProductTitle[] = "Tamvesio";

// The two colours the windows' texts are given; everything else keeps the system's colours.
inline const QColor PureRed{255, 0, 0};
inline const QColor PureBlue{0, 0, 255};

// What the three windows share: the caption, the icon, the frame, the client size in twips, centring on the
// screen, the activation behaviour that runs once per opening, and the way their handlers end the program on a
// run-time error. A window is destroyed when it is closed, and every control stands at a fixed place: there
// are no layouts, so resizing moves nothing.
class Screen : public QWidget {
    Q_OBJECT

public:
    enum class Frame {
        FixedSingle,  // fixed size, close button only
        Sizable,      // resizable, with minimise and close buttons but no maximise button
    };

    // Shows the window centred on its screen, raises it and gives it the keyboard focus (a window manager may
    // not do that for us, and a bare X server never does). The activation behaviour follows once, after the
    // window has first been painted.
    void Open();

protected:
    // A window with the given frame and a client area of the given size in twips, with no controls yet.
    // REQUIRES: `flow` outlives the window.
    Screen(ScreenFlow& flow, Frame frame, int clientWidthTwips, int clientHeightTwips);

    // The activation behaviour: runs once per opening, after the first paint, from the event loop, as a
    // handler (see RunHandler).
    virtual void Activate() = 0;

    // The ways on from this window.
    ScreenFlow& Flow() const { return m_flow; }

    // Runs `handler`, one of this window's handlers. A run-time error it throws ends the program through
    // Flow().EndWithError right here: the rest of the handler is skipped, and the error never unwinds through
    // Qt's own frames, which are not built for exceptions.
    void RunHandler(const std::function<void()>& handler);

    // Waits `seconds` as the verdict's pause does (PauseSeconds: the window's events flow meanwhile), then runs
    // `rest`, the rest of the handler, unless the window closed meanwhile. On the desktop `rest` has run when this
    // returns; in the browser this returns at once and `rest` runs later, as a handler of its own, from the page's
    // event loop.
    void PauseThen(std::int16_t seconds, const Clock& clock, const std::function<void()>& rest);

    // Runs `handler` of the window `Form` (this one) as a handler whenever `button` is clicked.
    template <typename Form>
    void OnClick(QPushButton* button, void (Form::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { RunHandler([this, handler] { (static_cast<Form*>(this)->*handler)(); }); });
    }

    void paintEvent(QPaintEvent* event) override;

    // Controls at a place given in twips (left, top, width, height), named `name` for the window's own
    // lookups and for tests. Labels lie beneath the other controls, as labels painted onto a window do.
    Label* AddLabel(const char* name, QRect twips, const QFont& font, const QString& text = {});
    TextBox* AddTextBox(const char* name, QRect twips, const QFont& font, const QString& text = {});
    QPushButton* AddButton(const char* name, QRect twips, const QFont& font, const QString& text);
    // A picture from `resourcePath`, and from `doubledPath` its drawing at twice the size.
    Picture* AddPicture(const char* name, QRect twips, const QString& resourcePath, const QString& doubledPath);

    // A place given in twips as pixels of this window.
    QRect PlaceOf(QRect twips) const;

private:
    void PauseOnATimerThen(const PauseDeadline& deadline, const std::function<void()>& rest);
    void RunActivation();
    void StackWithTheLabels(Label* label);

    ScreenFlow& m_flow;
    Frame m_frame;
    bool m_activationQueued = false;
};

}  // namespace tamvesio
