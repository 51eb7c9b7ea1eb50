/*
 * Reads the bytes of a question file leniently, to get back the fields of one that the quiz
 * refuses for its encoding or for ending early. RecoverQuestion splits the raw bytes into fields
 * first and settles the encoding afterwards, over the found fields together, so one record never
 * mixes two decodings. The Recovery it returns carries that verdict to RecoveryWarnings and
 * MissingFieldErrors, which word the problems without looking at the bytes again. An empty result
 * sends the caller back to the quiz's own parser and its messages.
 */
#include "core/question_recovery.h"

#include <array>
#include <limits>
#include <sstream>

#include "core/problem_wording.h"
#include "core/question_fields.h"
#include "platform/cp932.h"
#include "platform/field_reader.h"
#include "platform/number_text.h"
#include "platform/rounding.h"
#include "platform/run_time_error.h"
#include "platform/utf8.h"
#include "platform/utf8_guess.h"

namespace tamvesio {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view Replacement = "\xEF\xBF\xBD";  // U+FFFD, what DecodeCp932 makes of a bad byte

bool HasMultiByteCharacter(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return true;
        }
    }
    return false;
}

// Whether fields joined by line ends are UTF-8 rather than code page 932 (see RecoverQuestion).
bool IsUtf8Text(std::string_view joined, bool byteOrderMark) {
    // Invalid UTF-8 settles the matter, even after a byte order mark.
    if (!IsValidUtf8(joined)) {
        return false;
    }
    // The last test needs a byte of 0x80 or more: plain ASCII reads the same in both encodings and
    // gives no reason to call the file UTF-8.
    return byteOrderMark || FirstSignOfUtf8(joined) ||
           (HasMultiByteCharacter(joined) && DecodeCp932(joined).find(Replacement) != std::string::npos);
}

// The names of fields `from` to `to`, each quoted, in Japanese 「答え」、「表示する正解」 or in English
// “Answer”, “Shown answer”.
std::string QuotedNames(int from, int to, bool english) {
    std::string names;
    for (int field = from; field <= to; ++field) {
        const std::string name = english ? QuestionFields[field].englishName : QuestionFields[field].name;
        names += (field == from ? "" : english ? ", " : "、") + (english ? "“" + name + "”" : "「" + name + "」");
    }
    return names;
}

}  // namespace

std::optional<RecoveredQuestion> RecoverQuestion(std::string_view bytes, const std::string& shownName) {
    const bool byteOrderMark = bytes.starts_with(ByteOrderMark);
    // Left in place, the mark's three bytes would become part of field 1, the number.
    std::istringstream input(std::string(byteOrderMark ? bytes.substr(ByteOrderMark.size()) : bytes));
    FieldReader reader(input, shownName);
    std::array<std::string, 6> fields;
    RecoveredQuestion recovered;
    FieldLines& lines = recovered.parsed.lines;
    // Declared outside the try because it must survive the throw: a file that ends after its third
    // field leaves 3 here, with fields[0] to fields[2] filled.
    int found = 0;
    try {
        for (; found < static_cast<int>(fields.size()); ++found) {
            fields[found] = reader.ReadField();
            lines[found] = reader.FieldLine();
        }
    } catch (const RunTimeError& error) {
        if (error.code() != ErrorCode::InputPastEnd || found == 0) {
            return std::nullopt;
        }
    }
    std::string joined;
    for (int field = 0; field < found; ++field) {
        // The line end keeps the last byte of one field from pairing with the first byte of the
        // next, as it is no trail byte in either encoding.
        joined += fields[field] + '\n';
    }
    const bool utf8 = IsUtf8Text(joined, byteOrderMark);
    if (!utf8 && found == static_cast<int>(fields.size())) {
        return std::nullopt;
    }
    const double number = NumericValue(fields[0]);
    // The bounds follow rounding with halves to even: -32768.5 rounds to -32768 and passes, while
    // 32767.5 would round to 32768 and is refused. Written as a negated condition, the test also
    // refuses a NaN.
    if (!(number >= std::numeric_limits<std::int16_t>::min() - 0.5 &&
          number < std::numeric_limits<std::int16_t>::max() + 0.5)) {
        return std::nullopt;  // the quiz's own message says what is wrong with it
    }
    QuestionRecord& record = recovered.parsed.record;
    record.Number = RoundToInt16(number);
    for (int field = PromptField; field < found; ++field) {
        TextOf(record, field) = utf8 ? fields[field] : DecodeCp932(fields[field]);
    }
    for (int field = found; field < static_cast<int>(fields.size()); ++field) {
        // `found` is at least 1 here, so there is a last field to point at. With four fields
        // found, fields 5 and 6 get the line of field 4.
        lines[field] = lines[found - 1];
    }
    recovered.recovery = {utf8, found};
    return recovered;
}

Problems RecoveryWarnings(const Recovery& recovery, const std::string& shownName, int line) {
    Problems warnings;
    if (recovery.utf8) {
        warnings.push_back(
            MakeProblem(shownName, line, WholeFile, Severity::Warning, ProblemKind::RecoveredFromUtf8, {shownName}));
    }
    const int count = static_cast<int>(QuestionFields.size());
    if (recovery.fieldsInFile < count) {
        warnings.push_back(MakeProblem(
            shownName, line, WholeFile, Severity::Warning, ProblemKind::RecoveredShortOfFields,
            {shownName, std::to_string(recovery.fieldsInFile), QuotedNames(recovery.fieldsInFile, count - 1, false),
             QuotedNames(recovery.fieldsInFile, count - 1, true)}));
    }
    return warnings;
}

Problems MissingFieldErrors(const Recovery& recovery, const QuestionRecord& record, const std::string& shownName,
                            const FieldLines& lines) {
    Problems errors;
    for (const int field : {PromptField, AnswerField, ShownAnswerField}) {
        // Both conditions count: a text that the file holds but leaves blank is not reported here,
        // and a missing one stops being reported once `record` has it.
        if (field >= recovery.fieldsInFile && TextOf(record, field).empty()) {
            errors.push_back(
                MakeProblem(shownName, lines[field], field, Severity::Error, ProblemKind::RecoveredFieldMissing, {}));
        }
    }
    return errors;
}

}  // namespace tamvesio
