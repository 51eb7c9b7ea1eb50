// What the question editor and the question check wait for, without their windows: opening the shipped set of
// 70 and checking every question, and a spreadsheet's 70 rows read in (UTF-8 with its byte order mark, and the
// code page 932 that Japanese Excel saves), with the export and the save beside them. Run it from the folder
// that holds "question", as scripts/bench.sh does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/question_checks.h"
#include "core/question_csv.h"
#include "core/question_set.h"
#include "platform/cp932.h"

namespace tamvesio {
namespace {

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

const std::filesystem::path Folder = "question";

Problems CheckSet(const QuestionSet& set) {
    Problems problems;
    for (int number = 1; number <= QuestionFileCount; ++number) {
        const QuestionSlot& slot = set[number - 1];
        if (slot.record) {
            const Problems found =
                CheckRecord(*slot.record, number, QuestionPathIn(Folder, number).string(), slot.lines);
            problems.insert(problems.end(), found.begin(), found.end());
        }
    }
    return problems;
}

void OpenAndCheckSet(benchmark::State& state) {
    for (auto _ : state) {
        const QuestionSet set = LoadQuestionSet(Folder);
        benchmark::DoNotOptimize(CheckSet(set));
    }
}
BENCHMARK(OpenAndCheckSet)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Min)->ComputeStatistics("max", Max);

void OpenSetAlone(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(LoadQuestionSet(Folder));
    }
}
BENCHMARK(OpenSetAlone)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Min)->ComputeStatistics("max", Max);

void CheckSetAlone(benchmark::State& state) {
    const QuestionSet set = LoadQuestionSet(Folder);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckSet(set));
    }
}
BENCHMARK(CheckSetAlone)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Min)->ComputeStatistics("max", Max);

// The shipped set as a spreadsheet would give it back: our export, and the same rows in code page 932.
std::string Utf8Csv() { return ExportQuestionsCsv(LoadQuestionSet(Folder)); }
std::string Cp932Csv() { return EncodeCp932(Utf8Csv().substr(3)).bytes; }

void ImportCsv(benchmark::State& state, const std::string& csv) {
    for (auto _ : state) {
        const CsvImport imported = ImportQuestionsCsv(csv, "questions.csv");
        if (imported.questions.size() != QuestionFileCount || !imported.problems.empty()) {
            state.SkipWithError("the set did not import whole");
            break;
        }
        benchmark::DoNotOptimize(imported);
    }
}
BENCHMARK_CAPTURE(ImportCsv, utf8_bom, Utf8Csv())
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Min)
    ->ComputeStatistics("max", Max);
BENCHMARK_CAPTURE(ImportCsv, cp932, Cp932Csv())
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Min)
    ->ComputeStatistics("max", Max);

void ExportCsv(benchmark::State& state) {
    const QuestionSet set = LoadQuestionSet(Folder);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ExportQuestionsCsv(set));
    }
}
BENCHMARK(ExportCsv)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Min)->ComputeStatistics("max", Max);

// All 70 saved through the safe writer into a scratch folder beside the set: every file synced to the disk,
// so this tells the disk as much as the code.
void SaveSet(benchmark::State& state) {
    const QuestionSet set = LoadQuestionSet(Folder);
    std::map<int, QuestionRecord> questions;
    for (int number = 1; number <= QuestionFileCount; ++number) {
        questions[number] = *set[number - 1].record;
    }
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "tamvesio-save-bench";
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaveQuestions(scratch, questions));
    }
    std::filesystem::remove_all(scratch);
}
BENCHMARK(SaveSet)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Min)->ComputeStatistics("max", Max);

}  // namespace
}  // namespace tamvesio

int main(int argc, char* argv[]) {
    for (int number = 1; number <= tamvesio::QuestionFileCount; ++number) {
        if (!std::filesystem::is_regular_file(tamvesio::QuestionPathIn(tamvesio::Folder, number))) {
            std::fprintf(stderr,
                         "question_set_bench: no whole question folder here; run it from the folder holding it\n");
            return 2;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
