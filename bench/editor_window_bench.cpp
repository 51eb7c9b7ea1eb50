// What a teacher waits for in the question editor's window, timed inside the process with the window
// offscreen at the size it takes on a 1280x1024 screen:
//   EditCell        a cell changed through the model (one undo step), until its row is checked again and both
//                   the table and the learner's view have been painted with the change; every other edit adds
//                   a character that code page 932 cannot hold, so that the problems column changes each time
//   ImportFile      読み込み of the shipped set's 70 questions into a new set: the file read, compared and put
//                   in as one undo step with every question checked, until the window has been painted; the
//                   time the confirmation stands open is left out (the benchmark answers it at once).
//                   to_question and after_answer time the parts before and after it alone, confirmation
//                   the making and showing of the confirmation itself (part of to_question)
//   CheckSet        the check the window runs on each question (the rules and the fit of each text in the quiz
//                   window's controls), on all 70
//   OpenSet         start: the window made on the shipped set (read and checked), shown and painted, as the
//                   program starts without the process, the libraries and Qt's connection to the screen;
//                   reopen: the set opened again in a window that is up, until it is painted
// Run it from the folder that holds "question", as scripts/bench.sh does.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/question_csv.h"
#include "core/question_set.h"
#include "editor/editor_window.h"
#include "editor/learner_view.h"
#include "editor/prompts.h"
#include "editor/question_table_model.h"
#include "editor/question_table_view.h"
#include "platform/cp932.h"
#include "screens/font_substitutions.h"
#include "screens/form2.h"
#include "screens/label.h"
#include "screens/question_check.h"
#include "screens/resources.h"

namespace tamvesio {
namespace {

using Steady = std::chrono::steady_clock;

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }
double Seconds(Steady::duration d) { return std::chrono::duration<double>(d).count(); }

const std::filesystem::path Folder = "question";
// The size the window takes on the 1280x1024 Xvfb screen the start-up is measured on.
constexpr QSize WindowSize(1278, 870);
// Question 12, whose blank the third edition fenced to one answer.
constexpr int EditedRow = 11;
// Past this, a paint that never comes is a failure, not a slow figure.
constexpr auto GiveUp = std::chrono::seconds(5);

// Counts the paint events of some widgets, to tell when each of them has been painted again.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(std::vector<QWidget*> widgets) : m_widgets(std::move(widgets)), m_paints(m_widgets.size()) {
        for (QWidget* widget : m_widgets) {
            widget->installEventFilter(this);
        }
    }
    ~PaintWatch() override {
        for (QWidget* widget : m_widgets) {
            widget->removeEventFilter(this);
        }
    }

    void Reset() { std::fill(m_paints.begin(), m_paints.end(), 0); }
    bool AllPainted() const {
        return std::all_of(m_paints.begin(), m_paints.end(), [](int paints) { return paints > 0; });
    }

    // Runs the event loop until every widget has been painted since Reset; false when that takes past GiveUp.
    // The paint events come before the painting, but each round of the loop paints and flushes the window
    // whole, so on return the widgets are on the window as they now stand.
    bool WaitUntilAllPainted() const {
        const auto deadline = Steady::now() + GiveUp;
        while (!AllPainted()) {
            if (Steady::now() > deadline) {
                return false;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        return true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const auto found = std::find(m_widgets.begin(), m_widgets.end(), watched);
            if (found != m_widgets.end()) {
                ++m_paints[found - m_widgets.begin()];
            }
        }
        return false;
    }

private:
    std::vector<QWidget*> m_widgets;
    std::vector<int> m_paints;
};

// Whatever the last step left queued (deferred deletes, zero timers, a second paint), outside the timing.
void Settle() {
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

Label& QuizLabel(EditorWindow& window, const char* name) {
    return *window.Learner().QuizWindow().findChild<Label*>(QString::fromLatin1(name));
}

// The window on the shipped set, shown and painted.
std::unique_ptr<EditorWindow> OpenWindow() {
    auto window = std::make_unique<EditorWindow>(Folder);
    window->resize(WindowSize);
    window->show();
    const auto deadline = Steady::now() + GiveUp;
    while (!window->windowHandle()->isExposed() && Steady::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    Settle();
    return window;
}

bool NamesTheEmoji(const QString& text) { return text.contains(QStringLiteral("U+1F600")); }

// One cell of question 12, in the column `column`, with the learner's view showing `view` and the quiz
// window's label `labelName` showing the cell's text.
void EditCell(benchmark::State& state, int column, Form2::View view, const char* labelName) {
    const std::unique_ptr<EditorWindow> window = OpenWindow();
    QuestionTableModel& model = window->Model();
    const QModelIndex cell = model.index(EditedRow, column);
    window->Table().setCurrentIndex(cell);
    window->Learner().ChooseView(view);
    Settle();
    const QString original = model.data(cell, Qt::EditRole).toString();
    const QString broken = original + QString::fromUtf8("😀");
    const QModelIndex problemsCell = model.index(EditedRow, QuestionTableModel::ProblemsColumn);
    Label& label = QuizLabel(*window, labelName);
    PaintWatch watch({window->Table().viewport(), &label});

    bool breaking = true;
    for (auto _ : state) {
        watch.Reset();
        const auto start = Steady::now();
        model.setData(cell, breaking ? broken : original);
        const bool painted = watch.WaitUntilAllPainted();
        const auto end = Steady::now();
        if (!painted) {
            state.SkipWithError("the table or the learner's view was never painted again");
            break;
        }
        if (NamesTheEmoji(model.data(problemsCell).toString()) != breaking ||
            label.text().contains(QString::fromUtf8("😀")) != breaking) {
            state.SkipWithError("the problems column or the learner's view does not show the edit");
            break;
        }
        state.SetIterationTime(Seconds(end - start));
        Settle();
        breaking = !breaking;
    }
}

// The shipped set as a spreadsheet gives it back, in a file: our own export, or its rows in code page 932.
std::filesystem::path CsvFile(bool cp932) {
    std::string bytes = ExportQuestionsCsv(LoadQuestionSet(Folder));
    if (cp932) {
        bytes = EncodeCp932(bytes.substr(3)).bytes;
    }
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / (cp932 ? "tamvesio-bench-cp932.csv" : "tamvesio-bench-utf8.csv");
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// Answers the next message box as soon as it is open, OK for the import's confirmation and Cancel for any
// other, having set `opened` to when it was found open. REQUIRES: `opened` outlives the box.
void AnswerWhenOpen(QObject* context, Steady::time_point* opened) {
    QTimer::singleShot(0, context, [context, opened] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            AnswerWhenOpen(context, opened);
            return;
        }
        *opened = Steady::now();
        if (box->objectName() == QLatin1String("importBox")) {
            box->button(QMessageBox::Ok)->click();
        } else {
            box->reject();
        }
    });
}

// Which part of an import is timed: all of it but the time the confirmation stands open, or one side of it.
enum class ImportPart { Whole, ToQuestion, AfterAnswer };

void ImportFile(benchmark::State& state, bool cp932, ImportPart part) {
    const std::filesystem::path csv = CsvFile(cp932);
    const std::unique_ptr<EditorWindow> window = OpenWindow();
    PaintWatch watch({window->Table().viewport(), &QuizLabel(*window, "Label1")});
    for (auto _ : state) {
        window->NewSet();  // all 70 questions change
        Settle();
        watch.Reset();
        Steady::time_point asked;
        AnswerWhenOpen(window.get(), &asked);
        const auto start = Steady::now();
        const bool imported = window->ImportFile(QString::fromStdString(csv.string()));
        const bool painted = imported && watch.WaitUntilAllPainted();
        const auto end = Steady::now();
        if (!imported || !painted || window->Model().UnsavedQuestions().size() != QuestionFileCount ||
            window->Model().UndoStack().count() != 1) {
            state.SkipWithError("the import did not put in all 70 questions as one step and show them");
            break;
        }
        const double toQuestion = Seconds(asked - start);
        const double afterAnswer = Seconds(end - asked);
        state.SetIterationTime(part == ImportPart::ToQuestion    ? toQuestion
                               : part == ImportPart::AfterAnswer ? afterAnswer
                                                                 : toQuestion + afterAnswer);
    }
    std::filesystem::remove(csv);
}

// The import's confirmation alone, listing all 70 questions: made and shown, until it is open.
void ConfirmImport(benchmark::State& state) {
    const std::unique_ptr<EditorWindow> window = OpenWindow();
    const CsvImport imported = ImportQuestionsCsv(ExportQuestionsCsv(window->Model().Set()), "questions.csv");
    for (auto _ : state) {
        Steady::time_point opened;
        AnswerWhenOpen(window.get(), &opened);
        const auto start = Steady::now();
        if (!Prompts::AskToImport(window.get(), QStringLiteral("questions.csv"), imported.questions, {})) {
            state.SkipWithError("the confirmation was not the import's");
            break;
        }
        state.SetIterationTime(Seconds(opened - start));
        Settle();
    }
}

void CheckSet(benchmark::State& state) {
    const QuestionSet set = LoadQuestionSet(Folder);
    for (auto _ : state) {
        const auto start = Steady::now();
        std::size_t problems = 0;
        for (int number = 1; number <= QuestionFileCount; ++number) {
            const QuestionSlot& slot = set[number - 1];
            problems += CheckQuestion(*slot.record, number, QuestionPathIn(Folder, number).string(), slot.lines).size();
        }
        benchmark::DoNotOptimize(problems);
        state.SetIterationTime(Seconds(Steady::now() - start));
    }
}

void OpenSetAtStart(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = Steady::now();
        auto window = std::make_unique<EditorWindow>(Folder);
        window->resize(WindowSize);
        bool painted = false;
        {
            PaintWatch watch({window->Table().viewport(), &QuizLabel(*window, "Label1")});
            window->show();
            painted = watch.WaitUntilAllPainted();
        }
        const auto end = Steady::now();
        if (!painted || !window->Model().Record(QuestionFileCount - 1)) {
            state.SkipWithError("the window never showed the whole set");
            break;
        }
        state.SetIterationTime(Seconds(end - start));
        window.reset();
        Settle();
    }
}

void OpenSetAgain(benchmark::State& state) {
    const std::unique_ptr<EditorWindow> window = OpenWindow();
    PaintWatch watch({window->Table().viewport(), &QuizLabel(*window, "Label1")});
    for (auto _ : state) {
        window->Table().setCurrentIndex(window->Model().index(EditedRow, QuestionTableModel::PromptColumn));
        Settle();
        watch.Reset();
        const auto start = Steady::now();
        window->OpenFolder(Folder);
        const bool painted = watch.WaitUntilAllPainted();
        const auto end = Steady::now();
        if (!painted || window->Learner().Row() != 0) {
            state.SkipWithError("the window never showed the set opened again");
            break;
        }
        state.SetIterationTime(Seconds(end - start));
    }
}

// Qt's messages go on to the handler that was there before, but for the offscreen platform's notice that it
// cannot pass size hints on, which every dialog would print.
QtMessageHandler standardHandler = nullptr;
void FilterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("propagateSizeHints"))) {
        return;
    }
    if (standardHandler) {
        standardHandler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

template <typename... Args>
void Register(const char* name, void (*function)(benchmark::State&, Args...), Args... args) {
    benchmark::RegisterBenchmark(name, function, args...)
        ->Unit(benchmark::kMicrosecond)
        ->UseManualTime()
        ->ComputeStatistics("min", Min)
        ->ComputeStatistics("max", Max);
}

}  // namespace
}  // namespace tamvesio

int main(int argc, char* argv[]) {
    using namespace tamvesio;
    for (int number = 1; number <= QuestionFileCount; ++number) {
        if (!std::filesystem::is_regular_file(QuestionPathIn(Folder, number))) {
            std::fprintf(stderr,
                         "editor_window_bench: no whole question folder here; run it from the folder holding it\n");
            return 2;
        }
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    standardHandler = qInstallMessageHandler(FilterMessages);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    // As the editor sets itself up, but for its translations: a teacher's window speaks Japanese.
    InstallFontSubstitutions();
    QApplication::setWindowIcon(WindowIcon());
    QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));

    Register("EditCell/prompt", EditCell, static_cast<int>(QuestionTableModel::PromptColumn), Form2::View::Question,
             "Label1");
    Register("EditCell/shown_answer", EditCell, static_cast<int>(QuestionTableModel::ShownAnswerColumn),
             Form2::View::Wrong, "Label6");
    Register("ImportFile/utf8_bom", ImportFile, false, ImportPart::Whole);
    Register("ImportFile/cp932", ImportFile, true, ImportPart::Whole);
    Register("ImportFile/utf8_bom/to_question", ImportFile, false, ImportPart::ToQuestion);
    Register("ImportFile/utf8_bom/after_answer", ImportFile, false, ImportPart::AfterAnswer);
    Register("ImportFile/confirmation", ConfirmImport);
    Register("CheckSet", CheckSet);
    Register("OpenSet/start", OpenSetAtStart);
    Register("OpenSet/reopen", OpenSetAgain);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
