#pragma once

#include <QPushButton>
#include <chrono>
#include <memory>

#include "core/quiz_state.h"
#include "screens/label.h"
#include "screens/pending_input.h"
#include "screens/picture.h"
#include "screens/screen.h"
#include "screens/screen_flow.h"
#include "screens/text_box.h"

namespace tamvesio {

// The title window. When it opens, the first three letters of the title slide in from beyond its right edge,
// one after another; then the rest of the title, the credit line, the two flags, the question-count box and
// the two buttons appear. Clicks and keys given while the letters slide are dropped: there is nothing yet to
// take them. "Let's begin !" starts a quiz with the typed count; "Exit" ends the program.
class Form1 final : public Screen {
    Q_OBJECT

public:
    // REQUIRES: `state` and `flow` outlive the window.
    Form1(QuizState& state, ScreenFlow& flow);

    // How fast the letters slide, the same for all three: the whole way (18,000 twips) takes 1.2 s.
    static constexpr int SlideTwipsPerSecond = 15000;
    // Where the letters start: just beyond the right edge of the 9855-twip client area.
    static constexpr int SlideStartTwips = 10000;

signals:
    // Emitted at every twip of the slide-in, once `label` stands at `leftTwips` (and has been painted there
    // when that put it on another pixel). Nothing else happens during the slide: no event is handled on the
    // desktop, and in the browser only the close control acts (input is dropped).
    void SlideStepped(QWidget* label, int leftTwips);

protected:
    void Activate() override;

private:
    // Where the slide stands: the letter moving (3 once all rest), its left edge in twips, the steps taken.
    struct SlidePosition {
        int letter = 0;
        int leftTwips = SlideStartTwips;
        long long step = 0;
    };

    bool SlideOver() const;
    std::chrono::steady_clock::time_point NextStepDue() const;
    Label* SlidingLetter() const;
    // Whether the next step puts its letter on another pixel.
    bool NextStepMoves() const;
    void TakeSlideStep();
    void EndSlide();
    void Reveal();
    void OnBegin();
    void OnExit();

    QuizState& m_state;
    SlidePosition m_slide;
    std::chrono::steady_clock::time_point m_slideStart;
    std::unique_ptr<InputDrop> m_slideDrop;  // while the letters slide

    Label* m_label1;          // T, the first letter of the title, slides in
    Label* m_label2;          // a, the second letter, slides in after it
    Label* m_label3;          // m, the third letter, slides in last
    Label* m_label4;          // vesio, the rest of the title, shown after the slide
    Label* m_label5;          // the credit line with its date
    Label* m_label6;          // 挑戦問題数, beside the count box
    TextBox* m_text1;         // the count of questions, 20 unless changed, at most 3 characters
    Picture* m_picture1;      // the flag of the United States
    Picture* m_picture2;      // the flag of the United Kingdom
    QPushButton* m_command1;  // Let's begin !
    QPushButton* m_command2;  // Exit
};

}  // namespace tamvesio
