#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/problem.h"
#include "core/question_files.h"
#include "core/question_set.h"

namespace tamvesio {

// The rules for reading, checking and writing a question set, the same for the editor's window and its command
// line: each of them only asks what these answer and shows it. Whatever fails, on disk there is what the
// contract of each function says, and nothing is ever written outside the set's folder and the CSV named.

// ---- Where a set lives

// The question folder that `folder` names: `folder`/question when that is a folder (a folder the quiz is started
// in); `folder` itself when it is named question or holds any of the 70 files; else `folder`/question, where a
// new set is made, so that the quiz started in `folder` finds it.
std::filesystem::path QuestionFolderOf(const std::filesystem::path& folder);

// The folder the editor opens when it is started without one: "question" in `workingFolder` when there is
// one; nothing (a new set) otherwise.
std::optional<std::filesystem::path> DefaultQuestionFolder(const std::filesystem::path& workingFolder);

// The folder to start the quiz in for the set in `questionFolder`: its parent when it is named question, else
// nothing (the quiz reads only a folder of that name).
std::optional<std::filesystem::path> QuizFolderOf(const std::filesystem::path& questionFolder);

// ---- Comparing

// Whether two records hold the same six fields.
bool SameQuestion(const QuestionRecord& a, const QuestionRecord& b);

// `record` as it reads back once saved: each look-alike that code page 932 has no form of (〜 − ¢ £ ¬ ‖) as
// its code page 932 form (～ － ￠ ￡ ￢ ∥). A text that cannot be saved at all is left as it is.
QuestionRecord StoredForm(const QuestionRecord& record);

// Whether no file of the set was there when it was read: a new or empty folder.
bool HoldsNoFile(const QuestionSet& set);

// ---- Import

// What reading a CSV into a set would do.
struct ImportPlan {
    // The questions the CSV changes (number → record in its stored form), compared after the mapping of
    // StoredForm, so that reading the same CSV again changes nothing.
    std::map<int, QuestionRecord> changing;
    // For each of `changing`, the lines of the CSV its six fields begin on, where its problems are.
    std::map<int, FieldLines> lines;
    // What stops the import whole, at its line of the CSV: the CSV reader's problems, a CSV without any
    // question, and, into a set that holds no file, every number the CSV leaves out (a set of the quiz needs
    // all 70; into a set that has its files, absent rows stay as they are).
    Problems refusals;
    // The CSV reader's problems past the ones it keeps (CsvImport::problemsLeftOut), counted only.
    std::size_t refusalsLeftOut = 0;
    // The errors of the CSV's records, which keep them from being written as question files (the window takes
    // them in to be mended there; the command line writes nothing).
    Problems recordErrors;
    // The warnings of the CSV's records, the characters saved as their code page 932 forms among them, and
    // each row that replaces a file of the set that could not be read.
    Problems warnings;
};

// What reading `bytes`, the CSV named `shownName`, into `set` would do; all problems in the order of the lines.
ImportPlan PlanImport(std::string_view bytes, const std::string& shownName, const QuestionSet& set);

// What importing the CSV at `csv` into the question folder that `folder` names did.
struct FolderImport {
    std::filesystem::path folder;  // the question folder (QuestionFolderOf)
    ImportPlan plan;
    bool written = false;  // whether plan.changing is on disk now (false: refused, nothing written)
};

// Reads the CSV at `csv` and plans it against the set in the question folder that `folder` names; when nothing
// refuses it and no record has an error, writes plan.changing with SaveQuestions (making the folder when it is
// missing; nothing at all when nothing changes). Refused, it has written nothing and made no folder.
// THROWS RunTimeError: the CSV cannot be read (nothing written); SaveQuestions' failure, with what is on disk
// as SaveQuestions says.
FolderImport ImportIntoFolder(const std::filesystem::path& csv, const std::filesystem::path& folder);

// The bytes of the CSV file at `path`, for PlanImport: no CSV of a set comes near MaxCsvBytes, so a larger file
// is refused by its size, unread.
// THROWS RunTimeError naming the file: it is missing, not a file, larger than MaxCsvBytes, or cannot be read.
std::string ReadCsvFile(const std::filesystem::path& path);

// ---- Export

// What keeps `set`, read from `folder` (empty for a set without a folder yet), from being exported to `csv`:
// each question that has no record (its file missing or unreadable), since a row left out of the CSV would be
// lost to whoever edits the set there; and a `csv` that is a file of the set, or any file that reads as a
// question file, which the export would destroy. Each an Error naming the file concerned.
Problems ExportRefusals(const QuestionSet& set, const std::filesystem::path& folder, const std::filesystem::path& csv);

// Writes `set` to `csv` as ExportQuestionsCsv has it, through the safe writer, unless ExportRefusals has any
// problem: then returns them, having written nothing. Returns nothing when written.
// THROWS RunTimeError(CannotWrite), `csv` as it was, when the file cannot be written.
Problems ExportSet(const QuestionSet& set, const std::filesystem::path& folder, const std::filesystem::path& csv);

// ExportSet of the set in the question folder that `folder` names (QuestionFolderOf). Written, it returns the
// warnings of the files it recovered (RecoveryWarnings), whose fields went into the CSV as the editor shows them.
// THROWS RunTimeError, `csv` as it was: FileNotFound when that folder is not there; as ExportSet.
Problems ExportFolder(const std::filesystem::path& folder, const std::filesystem::path& csv);

// ---- Save

// The numbers among `unsaved` whose file another program changed, removed or made since `set` was read.
std::vector<int> ChangedElsewhere(const std::filesystem::path& folder, const QuestionSet& set,
                                  const std::map<int, QuestionRecord>& unsaved);

// The numbers among `unsaved` whose file is there but could not be read: saving replaces it.
std::vector<int> UnreadableReplaced(const QuestionSet& set, const std::map<int, QuestionRecord>& unsaved);

// "1–3、5、7" for the numbers (ascending), each range or number after the first following `separator`.
std::string NumberRanges(const std::vector<int>& numbers, std::string_view separator = "、");

}  // namespace tamvesio
