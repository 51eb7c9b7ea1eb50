#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/problem.h"
#include "core/question_files.h"

namespace tamvesio {

// Holds a read or edited question to what the quiz and the question file can carry and to what makes a fair
// question, without any window code. Errors: a double quote in a text, a character code page 932 does not have
// (each named by CharacterName), a byte that was no code page 932 when read, a text longer than the reader takes,
// a text the reader would take for something else (the end-of-file mark, UTF-8). Warnings: the look-alikes saved
// as code page 932's own forms, field 1 other than `number`, a line break (the quiz window shows none), an answer that
// is empty, not plain ASCII or has blanks at either end, an answer that opens the sentence with a capital, a shown
// answer that is neither the completed sentence nor a phrase of it holding the answer. `lines` are the lines the six
// fields begin on (for an edited record, where they would stand, or all 1). Returns the problems under the name
// `shownName`, each naming its field; the messages show line breaks as ↵.
Problems CheckRecord(const QuestionRecord& record, int number, const std::string& shownName, const FieldLines& lines);

// Reads the file at `path` with the quiz's own reader. A file the reader refuses (missing, fields missing, a quote
// left open, UTF-16 or UTF-8 instead of code page 932...) is one Error in the reader's own words at the line it is
// about, appended to `problems`; otherwise returns the record with the lines of its fields.
std::optional<ParsedQuestion> ReadQuestionFile(const std::filesystem::path& path, const std::string& shownName,
                                               Problems& problems);

// ReadQuestionFile, then CheckRecord on what it read. Appends what it finds to `problems`; returns the record
// with the lines of its fields when it could be read.
std::optional<ParsedQuestion> CheckQuestionFile(const std::filesystem::path& path, int number,
                                                const std::string& shownName, Problems& problems);

// `text` as a message quotes it: each line break (CRLF, LF or CR) shown as ↵ and any other control character
// by its code point, so that a message stays on one line.
std::string ShownText(std::string_view text);

}  // namespace tamvesio
