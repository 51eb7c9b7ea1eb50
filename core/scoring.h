#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/quiz_state.h"

namespace tamvesio {

// Starts a quiz: AskedCount and CorrectCount go to 0, PlannedCount to the whole number nearest to the number
// that `countText` begins with (halves to even; no number gives 0). A count beyond the 16-bit range is held
// at its nearest end, -32768 or 32767, rather than stopping the program.
void BeginQuiz(QuizState& state, std::string_view countText);

// Counts one submitted answer, then judges it: true only when `typed` equals `answer` byte for byte. Case,
// full-width forms and blanks all count; nothing is trimmed.
// THROWS RunTimeError(Overflow) when a count would pass 32767.
bool RecordAnswer(QuizState& state, std::string_view typed, std::string_view answer);

// True once as many answers were given as planned; with PlannedCount 0 or less, after the first.
bool QuizOver(const QuizState& state);

// CorrectCount per PlannedCount in percent, the nearest whole number with halves to even (1 of 8 gives 12).
// Empty when PlannedCount is 0: no quiz of zero questions has a rate.
// THROWS RunTimeError(Overflow) when the rate leaves the 16-bit range (counts no quiz can reach).
std::optional<std::int16_t> CorrectRate(const QuizState& state);

// "あなたは 20問中 15問正解しました".
std::string ResultText(const QuizState& state);

// "正答率 75％" (a full-width percent sign); for a rate without value "正答率なし".
std::string RateText(std::optional<std::int16_t> rate);

}  // namespace tamvesio
