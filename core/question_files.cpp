#include "core/question_files.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include "platform/cp932.h"
#include "platform/field_reader.h"
#include "platform/number_text.h"
#include "platform/rounding.h"
#include "platform/run_time_error.h"
#include "platform/text_file.h"
#include "platform/utf8_guess.h"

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

namespace {

// Started from the wrong folder, the program finds no "question" at all: say where it looked, and how to start
// it so that it finds its questions.
void RefuseMissingQuestionFolder(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    if (folder.empty() || std::filesystem::status(folder, error).type() != std::filesystem::file_type::not_found) {
        return;  // there, or not there for another reason that opening the file will name
    }
    const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    std::string installed;
#ifdef TAMVESIO_DATA_DIR
    installed = std::string("（インストールした問題なら ") + TAMVESIO_DATA_DIR + "）";
#endif
    throw RunTimeError(ErrorCode::FileNotFound,
                       "ファイル「" + path + "」を読もうとしましたが、フォルダー「" +
                           (error ? folder : absolute).string() +
                           "」が見つかりません。問題は、起動したときの作業フォルダーの中の「question」フォルダー"
                           "から読みます。メニューから起動するか、「question」フォルダーのあるフォルダー" +
                           installed + "に移ってから起動してください。");
}

}  // namespace

QuestionRecord ReadQuestion(const QuizState& state) {
    RefuseMissingQuestionFolder(state.QuestionPath);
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
        throw RunTimeError(ErrorCode::Overflow,
                           "ファイル「" + std::string(sourceName) + "」の " + std::to_string(line) +
                               " 行目の問題番号「" + Quoted(text) + "」が大きすぎます（-32768 から 32767 まで）。",
                           line, {std::string(sourceName), std::to_string(line), Quoted(text)});
    }
    return RoundToInt16(value);
}

// A file saved as UTF-8 decodes without a single bad byte into other characters (気楽にね reads 豌玲･ｽ縺ｫ縺ｭ);
// refused, so the learner never sees such a question. The six fields are judged together, joined by line
// ends: the delimiters are ASCII, so the fields are UTF-8 together exactly when the file is.
void RefuseUtf8(const std::array<std::string, 6>& fields, const FieldLines& lines, std::string_view sourceName) {
    std::string joined;
    std::array<std::size_t, 6> ends{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        joined += fields[i];
        ends[i] = joined.size();
        joined += '\n';
    }
    const std::optional<std::size_t> sign = FirstSignOfUtf8(joined);
    if (!sign) {
        return;
    }
    const std::size_t field = std::upper_bound(ends.begin(), ends.end(), *sign) - ends.begin();
    const int line = lines[field];
    throw RunTimeError(ErrorCode::BadFileFormat,
                       "ファイル「" + std::string(sourceName) + "」の " + std::to_string(line) +
                           " 行目は UTF-8 で書かれているようです。Shift-JIS（コードページ 932）で保存してください。",
                       line, {std::string(sourceName), std::to_string(line)});
}

}  // namespace

ParsedQuestion ParseQuestionWithLines(std::istream& input, std::string_view sourceName) {
    FieldReader reader(input, std::string(sourceName));
    std::array<std::string, 6> fields;
    ParsedQuestion parsed;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i] = reader.ReadField();
        parsed.lines[i] = reader.FieldLine();
    }
    RefuseUtf8(fields, parsed.lines, sourceName);

    QuestionRecord& record = parsed.record;
    record.Number = QuestionNumber(DecodeCp932(fields[0]), sourceName, parsed.lines[0]);
    record.Prompt = DecodeCp932(fields[1]);
    record.LeadIn = DecodeCp932(fields[2]);
    record.FollowOn = DecodeCp932(fields[3]);
    record.Answer = DecodeCp932(fields[4]);
    record.ShownAnswer = DecodeCp932(fields[5]);
    return parsed;
}

QuestionRecord ParseQuestion(std::istream& input, std::string_view sourceName) {
    return ParseQuestionWithLines(input, sourceName).record;
}

}  // namespace tamvesio
