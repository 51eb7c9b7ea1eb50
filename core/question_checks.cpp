#include "core/question_checks.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include "core/problem_wording.h"
#include "core/question_fields.h"
#include "core/question_writer.h"
#include "platform/cp932.h"
#include "platform/field_reader.h"
#include "platform/run_time_error.h"
#include "platform/text_file.h"
#include "platform/utf8.h"

namespace tamvesio {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

// The five texts in file order, each with its field's index.
struct TextField {
    int field;
    QuestionText text;
};
constexpr std::array<TextField, 5> TextFields = [] {
    std::array<TextField, 5> fields{};
    for (int field = PromptField; field <= ShownAnswerField; ++field) {
        fields[field - 1] = {field, TextMembers[field - 1]};
    }
    return fields;
}();

std::vector<std::string> Names(const std::vector<char32_t>& characters) {
    std::vector<std::string> names;
    for (const char32_t c : characters) {
        names.push_back(CharacterName(c));
    }
    return names;
}

// Everything a question file can or cannot hold of one text. Errors, each of which keeps the file from being
// written as the text stands or from being read back as it was written.
void CheckStorable(const QuestionRecord& record, const TextField& field, const std::string& name, int line,
                   Problems& problems) {
    const std::string& text = record.*field.text;
    const auto error = [&](Severity severity, ProblemKind kind, std::vector<std::string> arguments = {}) {
        problems.push_back(MakeProblem(name, line, field.field, severity, kind, std::move(arguments)));
    };

    // The reader turns each byte that is no code page 932 character into U+FFFD, which no code page 932 text
    // holds, and goes on; the learner would see a replacement mark there.
    Cp932Encoding encoding = EncodeCp932(text);
    std::erase_if(encoding.unencodable, [&](char32_t c) {
        return c == ReplacementCharacter && text.find("\xEF\xBF\xBD") != std::string::npos;
    });
    if (text.find("\xEF\xBF\xBD") != std::string::npos) {
        error(Severity::Error, ProblemKind::UnreadableBytes);
    }
    if (!encoding.unencodable.empty()) {
        error(Severity::Error, ProblemKind::NotInCodePage, Names(encoding.unencodable));
    }
    // A quoted field runs to the next quote, and there is no escape for one inside it.
    if (text.find('"') != std::string::npos) {
        error(Severity::Error, ProblemKind::DoubleQuote);
    }
    // The reader stops at Ctrl+Z as DOS editors marked the end of a file, and refuses a NUL as a UTF-16 file's.
    for (const char c : {'\x1A', '\0'}) {
        if (text.find(c) != std::string::npos) {
            error(Severity::Error, ProblemKind::ControlCharacter, {CharacterName(static_cast<char32_t>(c))});
        }
    }
    // The two quotes count towards the reader's limit.
    const std::size_t stored = encoding.bytes.size() + 2;
    if (encoding.unencodable.empty() && stored > static_cast<std::size_t>(FieldReader::MaxFieldBytes)) {
        error(Severity::Error, ProblemKind::TooLong,
              {std::to_string(stored), std::to_string(FieldReader::MaxFieldBytes)});
    }
    if (!encoding.substituted.empty()) {
        std::vector<std::string> pairs;
        for (const char32_t c : encoding.substituted) {
            pairs.push_back(CharacterName(c));
            pairs.push_back(CharacterName(Cp932FormOf(c)));
        }
        error(Severity::Warning, ProblemKind::SavedAsCodePageForm, std::move(pairs));
    }
}

// Whatever the single rules let through must come back from its file exactly as it is, written by the writer
// and read by the quiz's own reader. What does not (a record whose bytes read as UTF-8 as a whole) is an Error,
// in the reader's words. REQUIRES: no text holds what the writer refuses.
void CheckRoundTrip(const QuestionRecord& record, const std::string& name, const FieldLines& lines,
                    Problems& problems) {
    std::istringstream input(WriteQuestion(record));
    try {
        const QuestionRecord back = ParseQuestion(input, name);
        for (const TextField& field : TextFields) {
            // The look-alikes come back as code page 932's own forms, as the warning above says.
            const std::string& text = record.*field.text;
            if (back.*field.text != DecodeCp932(EncodeCp932(text).bytes)) {
                problems.push_back(MakeProblem(name, lines[field.field], field.field, Severity::Error,
                                               ProblemKind::ChangedByRoundTrip,
                                               {ShownText(text), ShownText(back.*field.text)}));
            }
        }
    } catch (const RunTimeError& error) {
        problems.push_back(MakeProblem(name, error.line() > 0 ? lines[0] : 0, WholeFile, Severity::Error,
                                       ProblemKind::UnreadableOnceSaved, {error.what()}));
    }
}

// The quiz window lays its texts out without breaking the line at a line break, and draws the break as nothing:
// the learner sees the two lines run together. (The answer has its own rule: only what a keyboard types.)
void CheckLineBreaks(const QuestionRecord& record, const std::string& name, const FieldLines& lines,
                     Problems& problems) {
    for (const TextField& field : TextFields) {
        const std::string& text = record.*field.text;
        if (field.field != 4 && text.find_first_of("\r\n") != std::string::npos) {
            problems.push_back(MakeProblem(name, lines[field.field], field.field, Severity::Warning,
                                           ProblemKind::LineBreak, {ShownText(text)}));
        }
    }
}

// An answer must be typeable on an ordinary keyboard, without an input method: printable ASCII. The wave
// dashes in particular come out as U+301C from an input method where the file holds U+FF5E.
void CheckAnswer(const std::string& answer, const std::string& name, int line, Problems& problems) {
    const auto warn = [&](ProblemKind kind, std::vector<std::string> arguments = {}) {
        problems.push_back(MakeProblem(name, line, AnswerField, Severity::Warning, kind, std::move(arguments)));
    };
    if (answer.empty()) {
        warn(ProblemKind::EmptyAnswer);
        return;
    }
    for (const char c : answer) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) {
            warn(ProblemKind::AnswerNotPlainAscii, {ShownText(answer)});
            return;
        }
    }
    if (answer.front() == ' ' || answer.back() == ' ') {
        warn(ProblemKind::AnswerBlankAtEnd, {answer});
    }
}

// An answer that opens the line starts a sentence, and nothing on screen says whether its capital letter is
// wanted: with a lead-in in front, the question is plain.
void CheckSentenceStart(const QuestionRecord& question, const std::string& name, int line, Problems& problems) {
    const std::string& answer = question.Answer;
    if (question.LeadIn.empty() && !answer.empty() && answer.front() >= 'A' && answer.front() <= 'Z') {
        problems.push_back(MakeProblem(name, line, AnswerField, Severity::Warning, ProblemKind::AnswerOpensSentence,
                                       {ShownText(answer)}));
    }
}

// The line as the learner sees it once the answer is in the box: a blank between the parts, none in front of
// a follow-on that opens with a punctuation mark.
std::string CompletedSentence(const QuestionRecord& question) {
    std::string sentence = question.LeadIn.empty() ? question.Answer : question.LeadIn + " " + question.Answer;
    if (!question.FollowOn.empty()) {
        const bool punctuation = std::string_view(".,!?;:").find(question.FollowOn.front()) != std::string_view::npos;
        sentence += (punctuation ? "" : " ") + question.FollowOn;
    }
    return sentence;
}

// The shown answer is the completed sentence, or a phrase of it that holds the answer, which may carry one
// gloss in full-width parentheses right after it, with no blank between: "under the weather（体調が悪い）".
void CheckShownAnswer(const QuestionRecord& question, const std::string& name, int line, Problems& problems) {
    std::string phrase = question.ShownAnswer;
    constexpr std::string_view Open = "（";
    constexpr std::string_view Close = "）";
    if (phrase.ends_with(Close)) {
        const std::size_t open = phrase.rfind(Open);
        if (open != std::string::npos && open > 0) {
            phrase.erase(open);
        }
    }
    const std::string sentence = CompletedSentence(question);
    const bool trimmed = !phrase.empty() && phrase.front() != ' ' && phrase.back() != ' ';
    if (!trimmed || phrase.find(question.Answer) == std::string::npos || sentence.find(phrase) == std::string::npos) {
        problems.push_back(MakeProblem(name, line, ShownAnswerField, Severity::Warning,
                                       ProblemKind::ShownAnswerNotInLine,
                                       {ShownText(question.ShownAnswer), ShownText(sentence)}));
    }
}

}  // namespace

std::string ShownText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\r' || c == '\n') {
            shown += "↵";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else if ((c < 0x20 && c != '\t') || c == 0x7F) {
            shown += '<';
            shown += CharacterName(c);
            shown += '>';
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}

Problems CheckRecord(const QuestionRecord& record, int number, const std::string& shownName, const FieldLines& lines) {
    Problems problems;
    // The quiz never uses field 1; a number other than the file's only misleads the author.
    if (record.Number != number) {
        problems.push_back(MakeProblem(shownName, lines[0], NumberField, Severity::Warning,
                                       ProblemKind::NumberNotFileNumber,
                                       {std::to_string(record.Number), std::to_string(number)}));
    }
    for (const TextField& field : TextFields) {
        CheckStorable(record, field, shownName, lines[field.field], problems);
    }
    const bool storable = std::none_of(problems.begin(), problems.end(),
                                       [](const Problem& problem) { return problem.severity == Severity::Error; });
    if (storable) {
        CheckRoundTrip(record, shownName, lines, problems);
    }
    CheckLineBreaks(record, shownName, lines, problems);
    CheckAnswer(record.Answer, shownName, lines[4], problems);
    CheckSentenceStart(record, shownName, lines[4], problems);
    CheckShownAnswer(record, shownName, lines[5], problems);
    return problems;
}

std::optional<ParsedQuestion> ReadQuestionFile(const std::filesystem::path& path, const std::string& shownName,
                                               Problems& problems) {
    try {
        std::ifstream file = OpenForInput(path);
        return ParseQuestionWithLines(file, shownName);
    } catch (const RunTimeError& error) {
        // The program's own message, at the line it is about (0 when the file cannot be opened).
        problems.push_back(FileErrorProblem(shownName, error));
        return std::nullopt;
    }
}

std::optional<ParsedQuestion> CheckQuestionFile(const std::filesystem::path& path, int number,
                                                const std::string& shownName, Problems& problems) {
    std::optional<ParsedQuestion> parsed = ReadQuestionFile(path, shownName, problems);
    if (parsed) {
        const Problems found = CheckRecord(parsed->record, number, shownName, parsed->lines);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    return parsed;
}

}  // namespace tamvesio
