#pragma once

#include <QPushButton>

#include "core/quiz_state.h"
#include "screens/label.h"
#include "screens/screen.h"
#include "screens/screen_flow.h"

namespace tamvesio {

// The results window: how many of the planned questions were answered right, and the rate in percent.
// "最初に戻る" goes back to the title window. The window can be resized; its controls stay where they are.
class Form3 final : public Screen {
    Q_OBJECT

public:
    // REQUIRES: `state` and `flow` outlive the window. The window only reads `state`.
    Form3(const QuizState& state, ScreenFlow& flow);

protected:
    // Puts the two sentences of the quiz just finished into the labels.
    // THROWS RunTimeError(Overflow) for a rate beyond the 16-bit range (counts no quiz reaches).
    void Activate() override;

private:
    void OnBackToStart();

    const QuizState& m_state;

    Label* m_label1;          // how many of the planned questions were answered right
    Label* m_label2;          // the rate in percent, large and red
    QPushButton* m_command1;  // 最初に戻る, back to the title window
};

}  // namespace tamvesio
