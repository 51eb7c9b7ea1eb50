#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "core/problem.h"
#include "core/question_files.h"
#include "core/question_set.h"

namespace tamvesio {

// The largest CSV file the import reads: 1 MiB. No set of 70 comes near it: 70 rows of 6 fields of 1,024 bytes
// (the most a question file's field holds), every byte counted twice for quoting, are 860,160 bytes; a set's
// own export, its texts grown by half as UTF-8, stays under 660,000. A larger file is refused by its size before
// it is read, which bounds the time and memory of an import whatever file is given.
inline constexpr std::size_t MaxCsvBytes = 1 << 20;

// The problems of a CSV that an import keeps, in line order; the rest are only counted. The command line prints
// no more than these, and a teacher fixes a file long before.
inline constexpr std::size_t MaxCsvProblems = 100;

// The set as one CSV file that spreadsheets open whole by a double-click: UTF-8 with a byte order mark, CRLF, the
// header row "番号","問題文","前の英文","後の英文","答え","表示する正解", then one row for each question that has a
// record, its number being the file's. Every text is quoted, as spreadsheets save text cells, so that a reader
// that guesses the delimiter (LibreOffice's import dialog takes the semicolon and the tab too) keeps each text
// one cell. A text that a spreadsheet would take for a formula (starting with = + - @, a tab or a CR) is written
// in the safe form with a ' in front, and so is one that starts with ' itself, so that reading the file back
// gives exactly the text again.
std::string ExportQuestionsCsv(const QuestionSet& set);

// What a CSV file gives for the set.
struct CsvImport {
    std::map<int, QuestionRecord> questions;  // number → record (Number set to the number)
    std::map<int, FieldLines> lines;          // number → the lines of the CSV its six fields begin on
    Problems problems;                        // what stops the import, each at its line of the CSV
    std::size_t problemsLeftOut = 0;          // problems past the first MaxCsvProblems, counted but not kept
};

// The questions in a CSV file (ForEachCsvRow's encodings and delimiters), matched to files by their number. The
// header row may be there or not, in Japanese (番号,問題文,前の英文,後の英文,答え,表示する正解) or in English
// (No.,Prompt,Before the box,After the box,Answer,Shown answer); a heading in the wrong column is an Error, and a
// first row that looks like headings of another kind gets one naming the headings that are known. A number is
// plain decimal digits, with any leading zeros ("0007" is 7). A row whose number is missing, not a whole number
// from 1 to 70, or the same as an earlier row's, a row with fewer than six fields or with more that are not
// empty, and a file that ForEachCsvRow refuses (then no question is given), are Errors in `problems` at their
// line. A ' is taken off a text only where the safe form puts one (in front of = + - @, a tab, a CR or another
// '), so "'Tis the season" stays whole. The records themselves are not checked here: CheckRecord with `lines`
// does that. Memory stays bounded by the file's size: the rows are read one at a time.
CsvImport ImportQuestionsCsv(std::string_view bytes, const std::string& shownName);

}  // namespace tamvesio
