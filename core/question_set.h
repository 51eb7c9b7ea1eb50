#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/problem.h"
#include "core/question_files.h"
#include "core/question_recovery.h"
#include "platform/file_stamp.h"

namespace tamvesio {

// One of the 70 question files of a set, as it was read.
struct QuestionSlot {
    std::optional<QuestionRecord> record;        // empty when the file is missing or the quiz's reader refuses it,
                                                 // unless it is a file the editor recovers
    FieldLines lines{};                          // where the record's fields begin in the file
    std::string loadError;                       // the quiz reader's message when `record` is empty
    int loadErrorLine = 0;                       // the line that message is about; 0 for the file as a whole
    ProblemKind loadKind = ProblemKind::Worded;  // what that message says, for each language to word it
    std::vector<std::string> loadArguments;      // what it is made from (ProblemKind tells which)
    std::error_code loadSystemError;             // the system's answer, where it is the reason
    FileStamp stamp;                             // what the file was when read, to tell a change by another program
    bool onDisk = false;                         // something stood at the file's path, readable or not
    std::optional<Recovery> recovered;           // the quiz refuses the file, but `record` holds what it shows
};

// The error that a slot without a record stands for, about `file`: the reader's message, of its kind.
// REQUIRES: slot.loadError is not empty.
Problem LoadProblem(const QuestionSlot& slot, std::string file);

// The set: [0] is question 1, [69] question 70.
using QuestionSet = std::array<QuestionSlot, QuestionFileCount>;

// The path of question `number` (1..70) in `folder`: FOLDER/7.txt.
std::filesystem::path QuestionPathIn(const std::filesystem::path& folder, int number);

// The set in `folder` (the folder holding 1.txt..70.txt), each file read by the quiz's own reader, or recovered
// (RecoverQuestion) when it is UTF-8 or short of fields. Never throws for a bad or missing file, nor a missing
// folder: that is the slot's loadError.
QuestionSet LoadQuestionSet(const std::filesystem::path& folder);

// The numbers (1..70, ascending) whose file differs now from its slot's stamp: changed, removed or created by
// another program since it was read or saved.
std::vector<int> ChangedOnDisk(const std::filesystem::path& folder, const QuestionSet& set);

// Writes the given questions (number 1..70 → record) into `folder` with WriteFilesAtomically, making the folder
// when it is missing (CreateFolderDurably); returns the new stamps of the files written. Every record is encoded
// before any file is touched.
// THROWS RunTimeError: CannotEncode naming the question and field (WriteQuestion's refusal, the question's number
// before its arguments), having changed no file; CannotWrite naming the file or folder and the reason, having
// changed no file (a folder it made may stay); WrittenInPart when files did change (WriteFilesAtomically's message says
// which are new).
std::map<int, FileStamp> SaveQuestions(const std::filesystem::path& folder,
                                       const std::map<int, QuestionRecord>& questions);

}  // namespace tamvesio
