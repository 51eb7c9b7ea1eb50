#include "core/scoring.h"

#include <algorithm>
#include <limits>

#include "platform/number_text.h"
#include "platform/rounding.h"

namespace tamvesio {

void BeginQuiz(QuizState& state, std::string_view countText) {
    state.AskedCount = 0;
    state.CorrectCount = 0;
    // Held to the 16-bit range before rounding: an absurd count gives the largest quiz there is instead of
    // stopping the program on an overflow.
    const double value = std::clamp(NumericValue(countText), double{std::numeric_limits<std::int16_t>::min()},
                                    double{std::numeric_limits<std::int16_t>::max()});
    state.PlannedCount = RoundToInt16(value);
}

bool RecordAnswer(QuizState& state, std::string_view typed, std::string_view answer) {
    state.AskedCount = RoundToInt16(static_cast<double>(state.AskedCount) + 1);
    if (typed != answer) {
        return false;
    }
    state.CorrectCount = RoundToInt16(static_cast<double>(state.CorrectCount) + 1);
    return true;
}

bool QuizOver(const QuizState& state) { return state.AskedCount >= state.PlannedCount; }

std::optional<std::int16_t> CorrectRate(const QuizState& state) {
    if (state.PlannedCount == 0) {
        return std::nullopt;
    }
    const double share = static_cast<double>(state.CorrectCount) / static_cast<double>(state.PlannedCount);
    // Halves go to the even neighbour, so 1 of 8 (12.5 %) reads 12 and 3 of 8 (37.5 %) reads 38.
    return RoundToInt16(share * 100.0);
}

std::string ResultText(const QuizState& state) {
    return "あなたは" + NumberText(state.PlannedCount) + "問中" + NumberText(state.CorrectCount) + "問正解しました";
}

std::string RateText(std::optional<std::int16_t> rate) {
    if (!rate) {
        return "正答率なし";
    }
    return "正答率" + NumberText(*rate) + "％";
}

}  // namespace tamvesio
