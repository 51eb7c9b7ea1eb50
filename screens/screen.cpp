#include "screens/screen.h"

#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "screens/accessibility.h"
#include "screens/browser.h"
#include "screens/event_step.h"
#include "screens/label.h"
#include "screens/maximise_refusal.h"
#include "screens/picture.h"
#include "screens/resources.h"
#include "screens/text_box.h"
#include "screens/twips.h"

namespace tamvesio {

namespace {

Qt::WindowFlags FlagsFor(Screen::Frame frame) {
    Qt::WindowFlags flags = TopLevelKind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (frame == Screen::Frame::Sizable) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    return flags;
}

}  // namespace

Screen::Screen(ScreenFlow& flow, Frame frame, int clientWidthTwips, int clientHeightTwips)
    : QWidget(nullptr, FlagsFor(frame)), m_flow(flow), m_frame(frame) {
    InstallAccessibleInterfaces();
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromLatin1(ProductTitle));
    setAccessibleName(QString::fromLatin1(ProductTitle));
    setWindowIcon(WindowIcon());
    const QSize client = TwipsToPixels(*this, clientWidthTwips, clientHeightTwips);
    if (frame == Frame::FixedSingle) {
        setFixedSize(client);
    } else {
        resize(client);
    }
}

void Screen::Open() {
    move(screen()->availableGeometry().center() - rect().center());
    show();
    MaximiseRefusal::Watch(*this, m_frame == Frame::FixedSingle ? size() : QSize());
    raise();
    activateWindow();
}

void Screen::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // Queued, so that the window is on the screen, painted, before its activation behaviour starts; a bare X
    // server never activates a window, so waiting for activation would wait for ever.
    if (!m_activationQueued) {
        m_activationQueued = true;
        QMetaObject::invokeMethod(this, &Screen::RunActivation, Qt::QueuedConnection);
    }
}

void Screen::RunActivation() {
    // A window closed before its turn came has nothing left to do.
    if (isVisible()) {
        RunHandler([this] { Activate(); });
    }
}

void Screen::RunHandler(const std::function<void()>& handler) {
    ScreenFlow& flow = m_flow;  // the handler may have closed and destroyed the window before it failed
    try {
        handler();
    } catch (const std::exception& error) {
        flow.EndWithError(error);
    }
}

void Screen::PauseThen(std::int16_t seconds, const Clock& clock, const std::function<void()>& rest) {
    if constexpr (HandlersWaitInPlace) {
        EventStep deliverEvents(*this);
        if (PauseSeconds(seconds, clock, deliverEvents) == PauseEnd::TimeUp) {
            rest();
        }
    } else {
        PauseOnATimerThen(PauseDeadline(seconds, clock), rest);
    }
}

void Screen::PauseOnATimerThen(const PauseDeadline& deadline, const std::function<void()>& rest) {
    // A deadline already passed goes on at once, as the waiting pause returns before it delivers any event.
    if (deadline.SecondsLeft() < 0) {
        rest();
        return;
    }
    // The timer is the window's: closed, the window takes it along, and the rest never runs.
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    auto wakeWhenDue = [timer](double left) { timer->start(std::max(1, static_cast<int>(std::ceil(left * 1000.0)))); };
    connect(timer, &QTimer::timeout, this, [this, timer, deadline, rest, wakeWhenDue] {
        if (const double left = deadline.SecondsLeft(); left >= 0) {
            wakeWhenDue(left);
            return;
        }
        timer->deleteLater();
        if (isVisible()) {
            RunHandler(rest);
        }
    });
    wakeWhenDue(deadline.SecondsLeft());
}

QRect Screen::PlaceOf(QRect twips) const {
    return TwipsToPixels(*this, twips.x(), twips.y(), twips.width(), twips.height());
}

// Puts `label` above the labels made before it and beneath every other control. The stacking order is also
// the order in which a screen reader reads the window, so the labels keep the order they were made in.
void Screen::StackWithTheLabels(Label* label) {
    for (QObject* child : children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control && control != label && !qobject_cast<Label*>(control)) {
            label->stackUnder(control);
            return;
        }
    }
}

Label* Screen::AddLabel(const char* name, QRect twips, const QFont& font, const QString& text) {
    auto* label = new Label(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(PlaceOf(twips));
    label->setFont(font);
    label->setText(text);
    StackWithTheLabels(label);
    return label;
}

TextBox* Screen::AddTextBox(const char* name, QRect twips, const QFont& font, const QString& text) {
    auto* box = new TextBox(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(PlaceOf(twips));
    box->setFont(font);
    box->setText(text);
    return box;
}

QPushButton* Screen::AddButton(const char* name, QRect twips, const QFont& font, const QString& text) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(PlaceOf(twips));
    button->setFont(font);
    // No window has a default button: Enter in a text box presses nothing.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

Picture* Screen::AddPicture(const char* name, QRect twips, const QString& resourcePath, const QString& doubledPath) {
    auto* picture = new Picture(this);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setGeometry(PlaceOf(twips));
    picture->setPixmap(BuiltInPicture(resourcePath));
    picture->setDoubledPixmap(BuiltInPicture(doubledPath));
    return picture;
}

}  // namespace tamvesio
