// quiz_window_picture QUESTION-FILE PREFIX: draws the quiz window on the question in QUESTION-FILE, as it shows
// the question and as it shows a wrong answer, into PREFIX-question.png and PREFIX-wrong.png. Two runs under
// different system languages must give the same bytes.
#include <QApplication>
#include <QImage>

#include <fstream>
#include <iostream>

#include "core/question_files.h"
#include "core/scoring.h"
#include "platform/clock.h"
#include "platform/random_source.h"
#include "platform/run_time_error.h"
#include "screens/font_substitutions.h"
#include "screens/form2.h"
#include "support/recording_flow.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: quiz_window_picture QUESTION-FILE PREFIX\n";
        return 2;
    }
    QApplication application(argc, argv);
    QApplication::setCursorFlashTime(0);
    tamvesio::InstallFontSubstitutions();
    try {
        std::ifstream file(argv[1], std::ios::binary);
        const tamvesio::QuestionRecord record = tamvesio::ParseQuestion(file, argv[1]);
        tamvesio::QuizState state;
        tamvesio::BeginQuiz(state, "20");
        tamvesio::testing::RecordingFlow flow;
        tamvesio::SystemClock clock;
        tamvesio::StandardRandomSource random;
        tamvesio::Form2 form(state, flow, clock, random);
        form.ShowQuestion(record);
        const QString prefix = QString::fromLocal8Bit(argv[2]);
        for (const auto& [view, name] : {std::pair{tamvesio::Form2::View::Question, "question"},
                                         std::pair{tamvesio::Form2::View::Wrong, "wrong"}}) {
            form.ShowView(view);
            const QString path = prefix + QStringLiteral("-%1.png").arg(QLatin1String(name));
            if (!form.grab().toImage().save(path)) {
                std::cerr << path.toStdString() << ": cannot write the picture\n";
                return 1;
            }
        }
    } catch (const tamvesio::RunTimeError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
