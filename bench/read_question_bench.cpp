// What the quiz window waits for before each question: one pick and one read of the shipped question set.
// Run it from the folder that holds "question", as the program runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "core/question_files.h"
#include "core/quiz_state.h"
#include "platform/clock.h"
#include "platform/random_source.h"

namespace tamvesio {
namespace {

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// The pair the quiz window calls for every question, with the real clock and random source.
void PickAndReadQuestion(benchmark::State& state) {
    QuizState quiz;
    SystemClock clock;
    StandardRandomSource random;
    for (auto _ : state) {
        PickQuestionFile(quiz, clock, random);
        QuestionRecord record = ReadQuestion(quiz);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(PickAndReadQuestion)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Min)
    ->ComputeStatistics("max", Max);

// The two halves apart, to tell which one the time goes to.
void PickQuestionFileAlone(benchmark::State& state) {
    QuizState quiz;
    SystemClock clock;
    StandardRandomSource random;
    for (auto _ : state) {
        PickQuestionFile(quiz, clock, random);
        benchmark::DoNotOptimize(quiz.QuestionPath);
    }
}
BENCHMARK(PickQuestionFileAlone)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Min)
    ->ComputeStatistics("max", Max);

void ReadQuestionAlone(benchmark::State& state) {
    // Every file in turn, with the paths made up front so that only the read is timed.
    std::vector<QuizState> files(QuestionFileCount);
    for (int number = 1; number <= QuestionFileCount; ++number) {
        files[number - 1].QuestionPath = QuestionFilePath(number);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        QuestionRecord record = ReadQuestion(files[next]);
        benchmark::DoNotOptimize(record);
        next = (next + 1) % files.size();
    }
}
BENCHMARK(ReadQuestionAlone)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Min)
    ->ComputeStatistics("max", Max);

}  // namespace
}  // namespace tamvesio

int main(int argc, char* argv[]) {
    if (!std::filesystem::is_regular_file(tamvesio::QuestionFilePath(1))) {
        std::fprintf(stderr, "read_question_bench: no question folder here; run it from the folder holding it\n");
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
