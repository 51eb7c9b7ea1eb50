#include "core/question_writer.h"

#include <string>
#include <utility>
#include <vector>

#include "core/question_fields.h"
#include "platform/cp932.h"
#include "platform/run_time_error.h"

namespace tamvesio {

namespace {

std::string CharacterList(const std::vector<char32_t>& characters) {
    std::string list;
    for (const char32_t c : characters) {
        list += (list.empty() ? "" : "、") + CharacterName(c);
    }
    return list;
}

// One text, field `field` (1..5), as a quoted field. The reader takes everything up to the next quote as it stands, so
// nothing else needs escaping, and there is no escape for a quote.
std::string QuotedField(const std::string& text, int field) {
    const QuestionField& names = QuestionFields[field];
    const std::string named = std::to_string(field + 1) + " 番目の項目（" + names.name + "）";
    std::vector<std::string> arguments{std::to_string(field + 1), names.name, names.englishName};
    if (text.find('"') != std::string::npos) {
        throw RunTimeError(ErrorCode::CannotEncode,
                           named + "に二重引用符「\"」があります。問題ファイルの項目には書けません。", 0,
                           std::move(arguments));
    }
    Cp932Encoding encoding = EncodeCp932(text);
    if (!encoding.unencodable.empty()) {
        for (const char32_t c : encoding.unencodable) {
            arguments.push_back(CharacterName(c));
        }
        throw RunTimeError(
            ErrorCode::CannotEncode,
            named + "に、シフト JIS（CP932）にない文字があります: " + CharacterList(encoding.unencodable) + "。", 0,
            std::move(arguments));
    }
    return '"' + encoding.bytes + '"';
}

}  // namespace

std::string WriteQuestion(const QuestionRecord& record) {
    std::string bytes = std::to_string(record.Number);
    for (int field = PromptField; field <= ShownAnswerField; ++field) {
        bytes += ',' + QuotedField(TextOf(record, field), field);
    }
    return bytes + "\r\n";
}

}  // namespace tamvesio
