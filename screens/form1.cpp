#include "screens/form1.h"

#include <QPointer>
#include <QTimer>
#include <array>
#include <chrono>
#include <thread>

#include "core/scoring.h"
#include "screens/browser.h"
#include "screens/design_font.h"
#include "screens/pending_input.h"
#include "screens/resources.h"
#include "screens/twips.h"

namespace tamvesio {

namespace {

// Where each of the three letters rests.
constexpr std::array<int, 3> SlideRests{1000, 4000, 7000};

// When the `step`-th twip of the whole slide is due, counted from its start.
std::chrono::steady_clock::duration DueAfter(long long step) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::nanoseconds(step * 1'000'000'000LL / Form1::SlideTwipsPerSecond));
}

}  // namespace

Form1::Form1(QuizState& state, ScreenFlow& flow) : Screen(flow, Frame::FixedSingle, 9855, 4995), m_state(state) {
    setObjectName(QStringLiteral("Form1"));
    const QString title = QString::fromLatin1(ProductTitle);
    const QFont letter = DesignFont(MinchoFace, 72, Weight::Bold);
    const QFont small = DesignFont(GothicFace, 12, Weight::Bold);
    const QFont button = DesignFont(GothicFace, 14.25, Weight::Bold);

    m_label1 = AddLabel("Label1", {SlideStartTwips, 360, 1455, 1455}, letter, title.mid(0, 1));
    m_label2 = AddLabel("Label2", {SlideStartTwips, 360, 1455, 1455}, letter, title.mid(1, 1));
    m_label3 = AddLabel("Label3", {SlideStartTwips, 360, 1455, 1455}, letter, title.mid(2, 1));
    m_label4 = AddLabel("Label4", {3240, 2280, 3495, 975}, DesignFont(MinchoFace, 48, Weight::Bold), title.mid(3));
    m_label5 = AddLabel("Label5", {720, 3960, 3135, 495}, small,
                        QStringLiteral("presented by Halvorentine                   2000/4/25"));
    m_label6 = AddLabel("Label6", {4800, 3600, 1335, 255}, small, QStringLiteral("挑戦問題数"));
    m_text1 = AddTextBox("Text1", {6360, 3480, 615, 375}, small);
    m_text1->setMaxLength(3);
    m_text1->setText(QStringLiteral("20"));
    m_text1->setAccessibleName(m_label6->text());
    m_picture1 = AddPicture("Picture1", {1320, 2520, 615, 495}, QString::fromLatin1(FlagUsPath),
                            QString::fromLatin1(FlagUsDoublePath));
    m_picture2 = AddPicture("Picture2", {7920, 2520, 615, 495}, QString::fromLatin1(FlagUkPath),
                            QString::fromLatin1(FlagUkDoublePath));
    m_picture1->setAccessibleName(QStringLiteral("アメリカ合衆国の国旗"));
    m_picture2->setAccessibleName(QStringLiteral("イギリスの国旗"));
    m_command1 = AddButton("Command1", {4680, 4200, 1935, 495}, button, QStringLiteral("Let's begin !"));
    m_command2 = AddButton("Command2", {7200, 4200, 1935, 495}, button, QStringLiteral("Exit"));

    for (Label* letterLabel : {m_label1, m_label2, m_label3}) {
        letterLabel->setTextColor(PureBlue);
    }
    m_label4->setTextColor(PureRed);
    for (QWidget* revealed : std::initializer_list<QWidget*>{m_label4, m_label5, m_label6, m_text1, m_picture1,
                                                             m_picture2, m_command1, m_command2}) {
        revealed->hide();
    }
    setTabOrder(m_text1, m_command1);
    setTabOrder(m_command1, m_command2);

    OnClick(m_command1, &Form1::OnBegin);
    OnClick(m_command2, &Form1::OnExit);
}

void Form1::Activate() {
    // Clicks and keys given during the slide find nothing to act on. The close control still counts: in the
    // browser, where the page's loop runs while the letters move, it may end the window during the slide.
    m_slideDrop = std::make_unique<InputDrop>(*this);
    m_slideStart = std::chrono::steady_clock::now();
    if constexpr (HandlersWaitInPlace) {
        // When the machine is ahead of time the slide sleeps until the next step that moves a letter is due: it
        // runs at the same speed everywhere and handles no event on the way.
        while (!SlideOver()) {
            if (NextStepMoves()) {
                std::this_thread::sleep_until(NextStepDue());
            }
            TakeSlideStep();
        }
        EndSlide();
    } else {
        // The browser shows what was painted when it gets control back: each frame takes the steps due by then.
        auto* frames = new QTimer(this);
        connect(frames, &QTimer::timeout, this, [this, frames] {
            const auto now = std::chrono::steady_clock::now();
            while (isVisible() && !SlideOver() && NextStepDue() <= now) {
                TakeSlideStep();
            }
            if (!isVisible() || SlideOver()) {
                frames->stop();
                frames->deleteLater();
                RunHandler([this] { EndSlide(); });
            }
        });
        frames->start(BrowserFrameMilliseconds);
    }
}

bool Form1::SlideOver() const { return m_slide.letter == static_cast<int>(SlideRests.size()); }

std::chrono::steady_clock::time_point Form1::NextStepDue() const { return m_slideStart + DueAfter(m_slide.step); }

Label* Form1::SlidingLetter() const { return std::array{m_label1, m_label2, m_label3}.at(m_slide.letter); }

bool Form1::NextStepMoves() const { return TwipsToPixelsX(*this, m_slide.leftTwips) != SlidingLetter()->x(); }

void Form1::TakeSlideStep() {
    Label* const label = SlidingLetter();
    const int left = m_slide.leftTwips;
    // Painted at once when the step puts the letter on another pixel (about one step in fifteen at 96 dpi).
    if (NextStepMoves()) {
        const QRect before = label->geometry();
        label->move(TwipsToPixelsX(*this, left), label->y());
        repaint(before.united(label->geometry()));
    }
    ++m_slide.step;
    if (--m_slide.leftTwips < SlideRests.at(m_slide.letter)) {
        ++m_slide.letter;
        m_slide.leftTwips = SlideStartTwips;
    }
    emit SlideStepped(label, left);
}

void Form1::EndSlide() {
    m_slideDrop.reset();
    if (!isVisible()) {
        return;  // closed during the slide
    }
    const QPointer<Form1> self = this;
    DeliverPendingEventsDroppingInput(*this);
    if (self.isNull() || !isVisible()) {
        return;
    }
    Reveal();
}

void Form1::Reveal() {
    for (QWidget* control : std::initializer_list<QWidget*>{m_label4, m_label5, m_command1, m_command2, m_picture1,
                                                            m_picture2, m_label6, m_text1}) {
        control->show();
    }
    // As if the user had tabbed into the box: the count is selected, so typing replaces it.
    m_text1->setFocus(Qt::TabFocusReason);
}

void Form1::OnBegin() {
    m_text1->CommitComposition();
    BeginQuiz(m_state, m_text1->text().toStdString());
    close();
    Flow().OpenQuiz();
}

void Form1::OnExit() { Flow().EndProgram(); }

}  // namespace tamvesio
