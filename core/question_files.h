#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

#include "core/quiz_state.h"
#include "platform/clock.h"
#include "platform/random_source.h"

namespace tamvesio {

inline constexpr int QuestionFileCount = 70;

// One question: the first six fields of a question file, decoded to UTF-8.
struct QuestionRecord {
    std::int16_t Number = 0;  // the file's own number; read and not used further
    std::string Prompt;       // the line across the top of the quiz window
    std::string LeadIn;       // the text left of the answer box, as written in the file
    std::string FollowOn;     // the text right of the answer box, as written in the file
    std::string Answer;       // what the typed answer must equal
    std::string ShownAnswer;  // shown as the right answer after a wrong one
};

// The relative path of question file `number`: "question" + the system's separator + "7.txt".
std::string QuestionFilePath(int number);

// Seeds `random` afresh from `clock` (at every call, not once per run), draws a file number in 1..70 and sets
// state.QuestionPath to its path. Earlier picks are not remembered: the same file may come twice in a row.
void PickQuestionFile(QuizState& state, const Clock& clock, RandomSource& random);

// Opens state.QuestionPath, reads one record and closes the file again; nothing is cached.
// THROWS RunTimeError naming the path: the file is missing, unreadable or not a file, or ParseQuestion fails.
QuestionRecord ReadQuestion(const QuizState& state);

// Reads one record from the bytes of `input`, taking nothing after its sixth field. A field 1 that is no
// number gives Number 0.
// THROWS RunTimeError naming `sourceName` and carrying the line concerned: a field missing at the end of the
// file, a quote that never closes, a NUL byte or fields saved as UTF-8 (BadFileFormat), or a field 1 outside
// the 16-bit range (Overflow).
QuestionRecord ParseQuestion(std::istream& input, std::string_view sourceName);

// The line (from 1) on which each of the six fields begins, in field order.
using FieldLines = std::array<int, 6>;

struct ParsedQuestion {
    QuestionRecord record;
    FieldLines lines{};
};

// ParseQuestion, also telling where each field stands, for tools that point authors at a field.
// THROWS as ParseQuestion.
ParsedQuestion ParseQuestionWithLines(std::istream& input, std::string_view sourceName);

}  // namespace tamvesio
