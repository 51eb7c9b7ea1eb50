// What painting a question costs in each label of the quiz window: the longest field the reader accepts, as one
// word without a blank and as words, against the same label with a one-line text. A label lays out and paints
// only what its rectangle can show, so the three should cost about the same.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <string>
#include <vector>

#include "core/quiz_state.h"
#include "core/scoring.h"
#include "platform/clock.h"
#include "platform/field_reader.h"
#include "platform/random_source.h"
#include "screens/font_substitutions.h"
#include "screens/form2.h"
#include "screens/label.h"
#include "screens/screen_flow.h"

namespace tamvesio {
namespace {

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// Paints `label` with `text` into an image of its size, once per iteration.
void PaintLabel(benchmark::State& state, Label* label, QString text) {
    label->setText(text);
    QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        label->render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}

}  // namespace
}  // namespace tamvesio

int main(int argc, char** argv) {
    using namespace tamvesio;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    InstallFontSubstitutions();

    QuizState quiz;
    BeginQuiz(quiz, "20");
    InertFlow flow;
    SystemClock clock;
    StandardRandomSource random;
    Form2 form(quiz, flow, clock, random);

    const QString word(FieldReader::MaxFieldBytes, QLatin1Char('x'));
    const QString words = QStringLiteral("Take care. ").repeated(FieldReader::MaxFieldBytes / 11);
    const QString oneLine = QStringLiteral("Take care.");
    for (const char* name : {"Label1", "Label2", "Label3", "Label6"}) {
        auto* label = form.findChild<Label*>(QString::fromLatin1(name));
        for (const auto& [kind, text] :
             {std::pair{"longest_word", word}, std::pair{"longest_words", words}, std::pair{"one_line", oneLine}}) {
            benchmark::RegisterBenchmark((std::string("PaintLabel/") + name + "/" + kind).c_str(), PaintLabel, label,
                                         text)
                ->Unit(benchmark::kMicrosecond)
                ->ComputeStatistics("min", Min)
                ->ComputeStatistics("max", Max);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
