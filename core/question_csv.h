#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/problem.h"
#include "core/question_files.h"
#include "core/question_set.h"

namespace tamvesio {

// The set as one CSV file that spreadsheets open whole by a double-click: UTF-8 with a byte order mark, CRLF, the
// header row 番号,問題文,前の英文,後の英文,答え,表示する正解, then one row for each question that has a record,
// its number being the file's. A text that a spreadsheet would take for a formula (starting with = + - @, a tab
// or a CR) is written in the safe form with a ' in front, and so is one that starts with ' itself, so that
// reading the file back gives exactly the text again.
std::string ExportQuestionsCsv(const QuestionSet& set);

// What a CSV file gives for the set.
struct CsvImport {
    std::map<int, QuestionRecord> questions;  // number → record (Number set to the number)
    std::map<int, FieldLines> lines;          // number → the lines of the CSV its six fields begin on
    Problems problems;                        // what stops the import, each at its line of the CSV
};

// The questions in a CSV file (ReadCsv's encodings and delimiters), matched to files by their number; the
// header row may be there or not. A row whose number is missing, not a
// whole number from 1 to 70, or the same as an earlier row's, a row with fewer than six fields or with more that
// are not empty, and a file ReadCsv refuses, are Errors in `problems` at their line. A ' is taken off a text only
// where the safe form puts one (in front of = + - @, a tab, a CR or another '), so "'Tis the season" stays whole.
// The records themselves are not checked here: CheckRecord with `lines` does that.
CsvImport ImportQuestionsCsv(std::string_view bytes, const std::string& shownName);

}  // namespace tamvesio
