/*
 * Moves question files between a folder and memory, and keeps a stamp of each to tell later
 * whether it changed. Loading turns a file's RunTimeError into data in its slot, so one bad file
 * does not stop the others; LoadProblem builds a Problem from that data again. Saving throws
 * instead, and encodes all its records before the first write. ChangedOnDisk compares the files
 * with the stamps in the slots, so the stamps returned by SaveQuestions must go into the set, or
 * the program's own writes show up as changes.
 */
#include "core/question_set.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "core/problem_wording.h"
#include "core/question_writer.h"
#include "platform/file_writer.h"
#include "platform/run_time_error.h"
#include "platform/text_file.h"

namespace tamvesio {

namespace fs = std::filesystem;

fs::path QuestionPathIn(const fs::path& folder, int number) { return folder / (std::to_string(number) + ".txt"); }

namespace {

// The file read once, so that the record and the stamp are of the same bytes; as far as a stamp goes, which is
// far more than the quiz's reader takes of any file (it stops at the sixth field, or at a field too long).
QuestionSlot LoadSlot(const fs::path& path) {
    QuestionSlot slot;
    const std::string shownName = path.generic_string();
    std::error_code statusError;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // something on disk.
    slot.onDisk = fs::exists(fs::symlink_status(path, statusError));
    try {
        // The quiz's own refusals first: a missing file, a folder, a device.
        std::ifstream file = OpenForInput(path);
        file.close();
        const std::optional<std::string> bytes = ReadStampedBytes(path);
        if (!bytes) {
            throw RunTimeError(ErrorCode::CannotRead, "ファイル「" + shownName + "」を読めません。", 0, {shownName});
        }
        slot.stamp = StampOf(path, *bytes);
        // Recovery is tried before the parser, which would throw on such a file. When it gives
        // nothing, the parser supplies either the record or the message.
        if (std::optional<RecoveredQuestion> recovered = RecoverQuestion(*bytes, shownName)) {
            slot.record = std::move(recovered->parsed.record);
            slot.lines = recovered->parsed.lines;
            slot.recovered = recovered->recovery;
            return slot;
        }
        std::istringstream input(*bytes);
        ParsedQuestion parsed = ParseQuestionWithLines(input, shownName);
        slot.record = std::move(parsed.record);
        slot.lines = parsed.lines;
    } catch (const RunTimeError& error) {
        Problem problem = FileErrorProblem(shownName, error);
        slot.loadError = std::move(problem.message);
        slot.loadErrorLine = problem.line;
        slot.loadKind = problem.kind;
        slot.loadArguments = std::move(problem.arguments);
        slot.loadSystemError = problem.systemError;
        // A failure before the bytes were stamped, such as a missing file, still needs a stamp for
        // ChangedOnDisk to compare. A parse failure keeps the stamp of the bytes it was about.
        if (!slot.stamp.exists) {
            slot.stamp = StampOf(path);
        }
    }
    return slot;
}

}  // namespace

Problem LoadProblem(const QuestionSlot& slot, std::string file) {
    Problem problem{std::move(file), slot.loadErrorLine, WholeFile, Severity::Error, slot.loadError};
    problem.kind = slot.loadKind;
    problem.arguments = slot.loadArguments;
    problem.systemError = slot.loadSystemError;
    return problem;
}

QuestionSet LoadQuestionSet(const fs::path& folder) {
    QuestionSet set;
    for (int number = 1; number <= QuestionFileCount; ++number) {
        set[number - 1] = LoadSlot(QuestionPathIn(folder, number));
    }
    return set;
}

std::vector<int> ChangedOnDisk(const fs::path& folder, const QuestionSet& set) {
    std::vector<int> changed;
    for (int number = 1; number <= QuestionFileCount; ++number) {
        if (StampOf(QuestionPathIn(folder, number)) != set[number - 1].stamp) {
            changed.push_back(number);
        }
    }
    return changed;
}

std::map<int, FileStamp> SaveQuestions(const fs::path& folder, const std::map<int, QuestionRecord>& questions) {
    std::vector<FileToWrite> files;
    for (const auto& [number, record] : questions) {
        try {
            files.push_back({QuestionPathIn(folder, number), WriteQuestion(record)});
        } catch (const RunTimeError& error) {
            std::vector<std::string> arguments{std::to_string(number)};
            // The question's number goes first, so the writer's own arguments each move up by one
            // place.
            arguments.insert(arguments.end(), error.arguments().begin(), error.arguments().end());
            throw RunTimeError(error.code(), "問題 " + std::to_string(number) + " を保存できません。" + error.what(), 0,
                               std::move(arguments));
        }
    }
    // Comes after the encoding loop, so a record that cannot be encoded leaves no new folder
    // behind.
    CreateFolderDurably(folder);
    WriteFilesAtomically(files);
    std::map<int, FileStamp> stamps;
    // `files` was filled in the map's order, so stepping through both together pairs each number
    // with its own path and bytes.
    auto file = files.begin();
    for (const auto& question : questions) {
        stamps[question.first] = StampOf(file->path, file->bytes);
        ++file;
    }
    return stamps;
}

}  // namespace tamvesio
