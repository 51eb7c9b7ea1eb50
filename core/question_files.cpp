#include "core/question_files.h"

#include <filesystem>
#include <limits>

#include "platform/cp932.h"
#include "platform/field_reader.h"
#include "platform/number_text.h"
#include "platform/rounding.h"
#include "platform/run_time_error.h"
#include "platform/text_file.h"

namespace tamvesio {

std::string QuestionFilePath(int number) {
    const std::string name = std::string(RemoveLeadingBlanks(NumberText(number))) + ".txt";
    return (std::filesystem::path("question") / name).string();
}

void PickQuestionFile(QuizState& state, const Clock& clock, RandomSource& random) {
    random.Reseed(clock.SecondsSinceMidnight());
    const double draw = double{random.Next()} * QuestionFileCount;
    state.QuestionPath = QuestionFilePath(RoundToInt16(WholePart(draw) + 1));
}

QuestionRecord ReadQuestion(const QuizState& state) {
    std::ifstream file = OpenForInput(state.QuestionPath);
    return ParseQuestion(file, state.QuestionPath);
}

namespace {

// A value quoted in a message, cut short so that a runaway field cannot flood the error report.
std::string Quoted(const std::string& text) {
    constexpr std::size_t Longest = 24;
    if (text.size() <= Longest) {
        return text;
    }
    std::size_t end = Longest;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;  // never split a UTF-8 character
    }
    return text.substr(0, end) + "…";
}

std::int16_t QuestionNumber(const std::string& text, std::string_view sourceName, int line) {
    const double value = NumericValue(text);
    if (!(value >= std::numeric_limits<std::int16_t>::min() - 0.5 &&
          value < std::numeric_limits<std::int16_t>::max() + 0.5)) {
        throw RunTimeError(ErrorCode::Overflow, "ファイル「" + std::string(sourceName) + "」の " +
                                                    std::to_string(line) + " 行目の問題番号「" + Quoted(text) +
                                                    "」が大きすぎます（-32768 から 32767 まで）。");
    }
    return RoundToInt16(value);
}

}  // namespace

QuestionRecord ParseQuestion(std::istream& input, std::string_view sourceName) {
    FieldReader reader(input, std::string(sourceName));
    auto next = [&reader] { return DecodeCp932(reader.ReadField()); };

    QuestionRecord record;
    const std::string number = next();
    record.Number = QuestionNumber(number, sourceName, reader.FieldLine());
    record.Prompt = next();
    record.LeadIn = next();
    record.FollowOn = next();
    record.Answer = next();
    record.ShownAnswer = next();
    return record;
}

}  // namespace tamvesio
