// Raw bytes as the text of the count box: the number reader and BeginQuiz on top of it.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/quiz_state.h"
#include "core/scoring.h"
#include "fuzz_check.h"
#include "platform/number_text.h"
#include "utf8.h"

namespace tamvesio::fuzz {
namespace {

constexpr char32_t IdeographicSpace = 0x3000;
constexpr char32_t FullWidthOffset = 0xFF00 - 0x20;  // '０' is U+FF10, '0' is U+0030

bool IsBlank(char32_t point) { return point == ' ' || point == '\t' || point == IdeographicSpace; }

bool IsNumberPart(char32_t point) {
    return point == '+' || point == '-' || point == '.' || (point >= '0' && point <= '9');
}

// The half-width form of a full-width digit, sign or point; anything else as it is.
char32_t Narrow(char32_t point) {
    if (point >= 0xFF01 && point <= 0xFF5E && IsNumberPart(point - FullWidthOffset)) {
        return point - FullWidthOffset;
    }
    return point;
}

void AppendUtf8(std::string& text, char32_t point) {
    if (point < 0x80) {
        text += static_cast<char>(point);
    } else if (point < 0x800) {
        text += static_cast<char>(0xC0 | (point >> 6));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (point >> 12));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// `text` with every ASCII digit, sign and point in its full-width form, as a Japanese input method types it.
std::string Widen(std::string_view text) {
    std::string wide;
    for (const char byte : text) {
        if (IsNumberPart(static_cast<unsigned char>(byte))) {
            AppendUtf8(wide, static_cast<char32_t>(byte) + FullWidthOffset);
        } else {
            wide += byte;
        }
    }
    return wide;
}

// The value a correctly rounding reader gives, worked out with strtod, or nothing where the rules leave room: a
// blank or a character from outside ASCII right where the number stops (a reader may read on across blanks, or
// take U+2212 for a minus), and numbers too large for a double.
std::optional<double> ExpectedValue(const std::vector<char32_t>& points) {
    std::size_t i = 0;
    while (i < points.size() && IsBlank(points[i])) {
        ++i;
    }
    std::string number;
    if (i < points.size() && (Narrow(points[i]) == '+' || Narrow(points[i]) == '-')) {
        number += static_cast<char>(Narrow(points[i]));
        ++i;
    }
    bool digits = false;
    bool fraction = false;
    for (; i < points.size(); ++i) {
        const char32_t narrowed = Narrow(points[i]);
        if (narrowed >= '0' && narrowed <= '9') {
            digits = true;
        } else if (narrowed == '.' && !fraction) {
            fraction = true;
        } else {
            break;
        }
        number += static_cast<char>(narrowed);
    }
    if (i < points.size()) {
        const char32_t stop = Narrow(points[i]);
        if (stop >= 0x80 || IsBlank(stop)) {
            return std::nullopt;
        }
    }
    if (!digits) {
        return 0.0;
    }
    const double value = std::strtod(number.c_str(), nullptr);
    if (std::isinf(value)) {
        return std::nullopt;
    }
    return value;
}

bool Same(double a, double b) { return a == b; }

}  // namespace
}  // namespace tamvesio::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tamvesio;
    using namespace tamvesio::fuzz;
    const std::string text(reinterpret_cast<const char*>(data), size);

    const double value = NumericValue(text);
    TAMVESIO_FUZZ_CHECK(!std::isnan(value), "a text never reads as NaN");
    TAMVESIO_FUZZ_CHECK(Same(NumericValue(" " + text), value), "a leading space is skipped");
    TAMVESIO_FUZZ_CHECK(Same(NumericValue("\t" + text), value), "a leading tab is skipped");
    TAMVESIO_FUZZ_CHECK(Same(NumericValue("\u3000" + text), value), "a leading ideographic space is skipped");
    TAMVESIO_FUZZ_CHECK(Same(NumericValue(text + "x"), value), "reading stops before a letter");
    if (!text.empty() && ((text[0] >= '0' && text[0] <= '9') || text[0] == '.')) {
        TAMVESIO_FUZZ_CHECK(Same(NumericValue("-" + text), -value), "a minus negates the number");
        TAMVESIO_FUZZ_CHECK(Same(NumericValue("+" + text), value), "a plus leaves the number");
    }
    if (const auto points = CodePoints(text)) {
        TAMVESIO_FUZZ_CHECK(Same(NumericValue(Widen(text)), value), "full-width digits read as their ASCII forms");
        if (const auto expected = ExpectedValue(*points)) {
            TAMVESIO_FUZZ_CHECK(Same(value, *expected), "the value is the nearest double to the number written");
        }
    }

    // BeginQuiz takes any text without stopping the program, and holds the count to the 16-bit range.
    QuizState state;
    state.QuestionPath = "question/7.txt";
    state.AskedCount = 3;
    state.CorrectCount = 2;
    state.PlannedCount = 5;
    try {
        BeginQuiz(state, text);
    } catch (...) {
        TAMVESIO_FUZZ_CHECK(false, "BeginQuiz never throws");
    }
    TAMVESIO_FUZZ_CHECK(state.AskedCount == 0 && state.CorrectCount == 0, "BeginQuiz clears both counts");
    TAMVESIO_FUZZ_CHECK(state.QuestionPath == "question/7.txt", "BeginQuiz leaves the question path alone");
    const double planned = std::nearbyint(std::clamp(value, -32768.0, 32767.0));
    TAMVESIO_FUZZ_CHECK(state.PlannedCount == planned, "PlannedCount is the nearest whole count, halves to even");

    // The count as the results window writes it reads back as the same count.
    const std::string written = NumberText(state.PlannedCount);
    TAMVESIO_FUZZ_CHECK(Same(NumericValue(written), state.PlannedCount), "NumberText reads back as its number");
    QuizState again;
    BeginQuiz(again, written);
    TAMVESIO_FUZZ_CHECK(again.PlannedCount == state.PlannedCount, "a written count starts the same quiz");
    return 0;
}
