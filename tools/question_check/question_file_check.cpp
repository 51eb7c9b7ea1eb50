#include "question_file_check.h"

#include <fstream>

#include "core/question_files.h"
#include "platform/run_time_error.h"
#include "platform/text_file.h"

namespace tamvesio {
namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

// The reader turns each byte that is no code page 932 character into U+FFFD, which no code page 932 text
// holds, and goes on; the learner would see a replacement mark there.
void CheckBytes(const CheckedRecord& record, const std::string& name, Problems& problems) {
    for (std::size_t i = 1; i < record.size(); ++i) {
        if (record[i].text.find(ReplacementCharacter) != std::string::npos) {
            problems.push_back(
                {name, record[i].line,
                 std::to_string(i + 1) + " 番目の項目に、シフト JIS（CP932）として読めないバイトがあります。"});
        }
    }
}

// An answer must be typeable on an ordinary keyboard, without an input method: printable ASCII. The wave
// dashes in particular come out as U+301C from an input method where the file holds U+FF5E.
void CheckAnswer(const CheckedField& answer, const std::string& name, Problems& problems) {
    if (answer.text.empty()) {
        problems.push_back({name, answer.line, "答え（5 番目の項目）が空です。"});
        return;
    }
    for (const char c : answer.text) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) {
            problems.push_back(
                {name, answer.line,
                 "答え「" + answer.text +
                     "」に半角英数字以外の文字があります（キーボードでそのまま打てる文字だけにしてください）。"});
            return;
        }
    }
    if (answer.text.front() == ' ' || answer.text.back() == ' ') {
        problems.push_back({name, answer.line, "答え「" + answer.text + "」の前後に空白があります。"});
    }
}

// An answer that opens the line starts a sentence, and nothing on screen says whether its capital letter is
// wanted: with a lead-in in front, the question is plain.
void CheckSentenceStart(const CheckedField& leadIn, const CheckedField& answer, const std::string& name,
                        Problems& problems) {
    if (leadIn.text.empty() && !answer.text.empty() && answer.text.front() >= 'A' && answer.text.front() <= 'Z') {
        problems.push_back({name, answer.line,
                            "答え「" + answer.text +
                                "」が文の頭に来て大文字で始まります。大文字で打つのかどうかが画面からわからないので、"
                                "答えの前の文を置いてください。"});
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
void CheckShownAnswer(const QuestionRecord& question, int line, const std::string& name, Problems& problems) {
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
        problems.push_back({name, line,
                            "表示用の正解「" + question.ShownAnswer + "」が、完成した文「" + sentence +
                                "」でも、答えを含むその一部（訳を添えるなら「句（訳）」の形）でもありません。"});
    }
}

}  // namespace

std::optional<CheckedRecord> CheckQuestionFile(const std::filesystem::path& path, int number,
                                               const std::string& shownName, Problems& problems) {
    ParsedQuestion parsed;
    try {
        std::ifstream file = OpenForInput(path.string());
        parsed = ParseQuestionWithLines(file, shownName);
    } catch (const RunTimeError& error) {
        // The program's own message, at the line it is about (0 when the file cannot be opened).
        problems.push_back({shownName, error.line(), error.what()});
        return std::nullopt;
    }

    const QuestionRecord& question = parsed.record;
    CheckedRecord record;
    const std::array<const std::string*, 6> texts{
        nullptr, &question.Prompt, &question.LeadIn, &question.FollowOn, &question.Answer, &question.ShownAnswer};
    for (std::size_t i = 0; i < record.size(); ++i) {
        record[i].text = texts[i] != nullptr ? *texts[i] : std::to_string(question.Number);
        record[i].line = parsed.lines[i];
    }

    if (question.Number != number) {
        problems.push_back({shownName, record[0].line,
                            "問題番号が " + record[0].text + " と読めます。ファイル名の番号 " + std::to_string(number) +
                                " と同じにしてください。"});
    }
    CheckBytes(record, shownName, problems);
    CheckAnswer(record[4], shownName, problems);
    CheckSentenceStart(record[2], record[4], shownName, problems);
    CheckShownAnswer(question, record[5].line, shownName, problems);
    return record;
}

}  // namespace tamvesio
