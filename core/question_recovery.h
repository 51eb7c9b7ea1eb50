#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/problem.h"
#include "core/question_files.h"

namespace tamvesio {

// What keeps the quiz from reading a question file whose fields are plain to see: it was saved as UTF-8 (as
// Windows Notepad saves, with or without a byte order mark), or it ends before its sixth field. The editor shows
// what such a file holds and writes it afresh at Save, in code page 932 and with all six fields; until then the
// quiz goes on refusing it.
struct Recovery {
    bool utf8 = false;     // the fields are UTF-8, not code page 932
    int fieldsInFile = 6;  // 1..6: the fields past these are missing, and empty in the record
};

struct RecoveredQuestion {
    ParsedQuestion parsed;  // the missing fields empty, on the line of the last field there
    Recovery recovery;
};

// The question in `bytes`, the file named `shownName`, when the quiz refuses it only for being UTF-8 or short
// of fields. UTF-8 is told by a byte order mark, or by bytes that are valid UTF-8 throughout and that the quiz
// takes for UTF-8 or cannot read as code page 932. Nothing for a file the quiz reads, or refuses for anything
// else (no field at all, a quote left open, a NUL byte, a field too long, a number out of range).
std::optional<RecoveredQuestion> RecoverQuestion(std::string_view bytes, const std::string& shownName);

// The warnings of a recovered file, named `shownName`, whose first field begins on `line`: that the quiz cannot
// read it as it stands, and what Save does about it.
Problems RecoveryWarnings(const Recovery& recovery, const std::string& shownName, int line);

// An error for each field that a recovered file lacks and a question cannot do without (the prompt, the answer,
// the shown answer) while `record` leaves it empty: Save waits until it is filled in.
Problems MissingFieldErrors(const Recovery& recovery, const QuestionRecord& record, const std::string& shownName,
                            const FieldLines& lines);

}  // namespace tamvesio
