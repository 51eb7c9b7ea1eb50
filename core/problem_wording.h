#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "core/problem.h"
#include "platform/run_time_error.h"

namespace tamvesio {

// A problem's sentence is made from a pattern of its kind: %1, %2 ... stand for its arguments in order, %f for
// the name of its field, %p for the field's place in the file (1..6) and %r for the system's answer behind it
// (Problem::systemError) in English. A kind whose problem names several things (characters, or pairs of them)
// has an item pattern as well: the arguments after the pattern's own are taken item by item, each worded by the
// item pattern and joined by the language's separator, and stand where the pattern's last placeholder is.
struct ProblemPattern {
    const char* sentence;
    const char* item;  // nullptr for a kind that names a fixed number of things
};

// The Japanese patterns: the program's own words, which the command line under a Japanese locale prints and the
// editor's translation takes as its source texts.
ProblemPattern JapanesePattern(ProblemKind kind);
// The same, in English, for the command line under any other locale.
ProblemPattern EnglishPattern(ProblemKind kind);

// Fills `pattern` with `problem`'s arguments and field, giving the field the name `fieldName` and joining the
// items with `separator`. A placeholder without an argument stays as it is written.
std::string FillPattern(const ProblemPattern& pattern, std::string_view separator, std::string_view fieldName,
                        const Problem& problem);

// The problem's sentence in Japanese (what Problem::message holds) and in English. A problem of kind Worded is
// its message in either language.
std::string JapaneseWording(const Problem& problem);
std::string EnglishWording(const Problem& problem);

// DiagnosticLine in English: "FILE:LINE: error: sentence" or "FILE:LINE: warning: sentence".
std::string EnglishDiagnosticLine(const Problem& problem);
// DiagnosticLine under a Japanese locale, EnglishDiagnosticLine under any other (SystemSpeaksJapanese).
std::string SystemDiagnosticLine(const Problem& problem);
// The sentence alone, the same way.
std::string SystemWording(const Problem& problem);

// A file refused as a whole, thrown as the program's run-time error (its message the Japanese wording), with the
// problem it is so that a front end can word it in its own language.
class ProblemError : public RunTimeError {
public:
    explicit ProblemError(Problem problem)
        : RunTimeError(ErrorCode::BadFileFormat, problem.message, problem.line), m_problem(std::move(problem)) {}

    const Problem& problem() const noexcept { return m_problem; }

private:
    Problem m_problem;
};

// A file's refusal by the quiz's reader, or by the system when a file is read or written, as an error at the line
// it is about, its message the error's own: of the kind the error's code tells where the error carries what its
// message is made from and the kind's Japanese pattern gives that message to the letter, with the system's answer
// where there is one; of kind Worded otherwise. `file` is the name the problem is shown with.
Problem FileErrorProblem(std::string file, const RunTimeError& error);

// Any failure as a problem to word: a file refused as a whole is its problem, a run-time error its
// FileErrorProblem (shown with no file's name: its sentence names the file), anything else Worded, its message.
Problem FailureProblem(const std::exception& failure);

// A problem of `kind` with `arguments`, its message its Japanese wording.
Problem MakeProblem(std::string file, int line, int field, Severity severity, ProblemKind kind,
                    std::vector<std::string> arguments);

}  // namespace tamvesio
