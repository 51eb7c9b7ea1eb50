#pragma once

#include <QString>
#include <exception>

#include "core/problem.h"

namespace tamvesio {

// The sentence of `problem` in the editor's language: its kind's Japanese pattern (core/problem_wording.h)
// through the editor's translation, filled with its arguments and the name of its field as the table's column
// has it. A problem of kind Worded is its message as it came.
QString ProblemSentence(const Problem& problem);

// What went wrong, in the editor's language: the problem of a file refused as a whole; a run-time error worded
// by its kind where it has one (core/problem_wording.h), the system's answer in English; else its message.
QString FailureSentence(const std::exception& error);

}  // namespace tamvesio
