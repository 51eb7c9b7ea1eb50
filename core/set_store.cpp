/*
 * Connects question sets with CSV import and export and with the folders that hold them. Import
 * has two steps: PlanImport compares the CSV's rows with a loaded set and writes nothing, then
 * ImportIntoFolder saves the planned changes if there are neither refusals nor record errors.
 * Export likewise gathers its refusals first and writes the CSV only when there are none. The
 * folder functions work out from names and contents where the question files belong, and the last
 * two functions pick out the unsaved questions whose files on disk have changed or could not be
 * read.
 */
#include "core/set_store.h"

#include <algorithm>
#include <sstream>
#include <system_error>
#include <tuple>

#include "core/problem_wording.h"
#include "core/question_checks.h"
#include "core/question_csv.h"
#include "core/question_fields.h"
#include "core/question_recovery.h"
#include "platform/cp932.h"
#include "platform/file_stamp.h"
#include "platform/file_writer.h"
#include "platform/run_time_error.h"
#include "platform/text_file.h"

namespace tamvesio {

namespace fs = std::filesystem;

namespace {

// The quiz's own folder name.
constexpr char QuestionFolderName[] = "question";

// A path that is missing or cannot be examined counts as no folder, since the error code overload
// does not throw for it.
bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// One entry under a question file's name is enough, whatever it contains; a link with no target
// counts too.
bool HoldsAQuestionFile(const fs::path& folder) {
    for (int number = 1; number <= QuestionFileCount; ++number) {
        std::error_code error;
        if (fs::exists(fs::symlink_status(QuestionPathIn(folder, number), error))) {
            return true;
        }
    }
    return false;
}

bool NamedQuestion(const fs::path& folder) {
    // A path with a separator at its end, such as "quiz/question/", has an empty filename. Its
    // parent_path is "quiz/question", which gives the name.
    const fs::path name = folder.has_filename() ? folder.filename() : folder.parent_path().filename();
    return name == QuestionFolderName;
}

// A tuple of references, so nothing is copied and the record must outlive it. A field added to
// QuestionRecord has to be added here too, or SameQuestion will not see a difference in it.
auto Fields(const QuestionRecord& record) {
    return std::tie(record.Number, record.Prompt, record.LeadIn, record.FollowOn, record.Answer, record.ShownAnswer);
}

bool ByLine(const Problem& a, const Problem& b) { return a.line < b.line; }

// The numbers 1..70 that `questions` leaves out.
std::vector<int> MissingNumbers(const std::map<int, QuestionRecord>& questions) {
    std::vector<int> missing;
    for (int number = 1; number <= QuestionFileCount; ++number) {
        if (!questions.contains(number)) {
            missing.push_back(number);
        }
    }
    return missing;
}

// Whether two paths name the same file: the same file on disk, or, where nothing is yet, the same path.
bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code error;
    // Also true for two hard links to one file. It fails when a path does not exist, and the
    // comparison by name below takes over.
    if (fs::equivalent(a, b, error)) {
        return true;
    }
    // Resolves the part of the path that exists and tidies the rest, so two spellings of a file
    // not yet written can still match.
    const fs::path left = fs::weakly_canonical(a, error);
    if (error) {
        return false;
    }
    const fs::path right = fs::weakly_canonical(b, error);
    return !error && left == right;
}

// Whether the file at `path` is taken by the quiz's reader for a question: its six fields read without a fault,
// the first a question's number. (A CSV saved in code page 932 with its header row reads, but as number 0.)
bool ReadsAsQuestionFile(const fs::path& path) {
    const std::optional<std::string> bytes = ReadStampedBytes(path);
    if (!bytes) {
        return false;
    }
    std::istringstream input(*bytes);
    try {
        const QuestionRecord record = ParseQuestion(input, path.generic_string());
        return record.Number >= 1 && record.Number <= QuestionFileCount;
    } catch (const RunTimeError&) {
        // A whole question saved by Notepad in UTF-8 is a question file to the editor.
        const std::optional<RecoveredQuestion> recovered = RecoverQuestion(*bytes, path.generic_string());
        // All six fields are required here, so a file that was recovered although short does not
        // count.
        return recovered && recovered->recovery.fieldsInFile == static_cast<int>(QuestionFields.size()) &&
               recovered->parsed.record.Number >= 1 && recovered->parsed.record.Number <= QuestionFileCount;
    }
}

}  // namespace

fs::path QuestionFolderOf(const fs::path& folder) {
    // A "question" folder inside wins over the given folder, even when that one holds question
    // files itself.
    const fs::path inside = folder / QuestionFolderName;
    if (IsFolder(inside)) {
        return inside;
    }
    // Without such a subfolder, "quiz" holding 7.txt gives "quiz", while an empty "quiz" gives
    // "quiz/question", a path that need not exist yet; SaveQuestions makes it.
    return NamedQuestion(folder) || HoldsAQuestionFile(folder) ? folder : inside;
}

std::optional<fs::path> DefaultQuestionFolder(const fs::path& workingFolder) {
    const fs::path inside = workingFolder / QuestionFolderName;
    if (IsFolder(inside)) {
        return inside;
    }
    return std::nullopt;
}

std::optional<fs::path> QuizFolderOf(const fs::path& questionFolder) {
    if (!NamedQuestion(questionFolder)) {
        return std::nullopt;
    }
    // The separator at the end must go first: the parent of "quiz/question/" is "quiz/question",
    // not "quiz".
    const fs::path folder = questionFolder.has_filename() ? questionFolder : questionFolder.parent_path();
    // A bare "question" has an empty parent, which stands for the current folder and is returned
    // as ".".
    return folder.parent_path().empty() ? fs::path(".") : folder.parent_path();
}

bool SameQuestion(const QuestionRecord& a, const QuestionRecord& b) { return Fields(a) == Fields(b); }

// Gives the record as it would read back after a save, with look-alike characters replaced by
// their code page 932 forms.
QuestionRecord StoredForm(const QuestionRecord& record) {
    QuestionRecord stored = record;
    for (int field = PromptField; field <= ShownAnswerField; ++field) {
        std::string& text = TextOf(stored, field);
        const Cp932Encoding encoding = EncodeCp932(text);
        // A text with characters that cannot be encoded stays as it is, since WriteQuestion
        // refuses it anyway. One without substitutions needs no round trip.
        if (encoding.unencodable.empty() && !encoding.substituted.empty()) {
            text = DecodeCp932(encoding.bytes);
        }
    }
    return stored;
}

// Asks for onDisk rather than for a record, so a set of unreadable files does not pass for an
// empty one.
bool HoldsNoFile(const QuestionSet& set) {
    return std::none_of(set.begin(), set.end(), [](const QuestionSlot& slot) { return slot.onDisk; });
}

// Expects ascending numbers, because a run is found by comparing neighbours. With ", " as
// separator, 1 2 3 5 7 8 becomes "1–3, 5, 7, 8": a run of two is written as two numbers, and a
// dash needs at least three.
std::string NumberRanges(const std::vector<int>& numbers, std::string_view separator) {
    std::string text;
    for (std::size_t first = 0; first < numbers.size();) {
        std::size_t last = first;
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1) {
            ++last;
        }
        if (!text.empty()) {
            text += separator;
        }
        text += std::to_string(numbers[first]);
        if (last > first) {
            text += last == first + 1 ? separator : "–";
            text += std::to_string(numbers[last]);
        }
        first = last + 1;
    }
    return text;
}

ImportPlan PlanImport(std::string_view bytes, const std::string& shownName, const QuestionSet& set) {
    ImportPlan plan;
    const CsvImport import = ImportQuestionsCsv(bytes, shownName);
    plan.refusals = import.problems;
    plan.refusalsLeftOut = import.problemsLeftOut;
    // A CSV that gives neither questions nor problems would otherwise pass as a successful import
    // of nothing.
    if (import.questions.empty() && import.problems.empty()) {
        plan.refusals.push_back(
            MakeProblem(shownName, 0, WholeFile, Severity::Error, ProblemKind::ImportNoQuestion, {}));
    } else if (HoldsNoFile(set) && plan.refusals.empty()) {
        // Where no question file exists yet, the CSV must bring the whole set. Where at least one
        // exists, numbers left out of the CSV are allowed and their files stay as they are.
        if (const std::vector<int> missing = MissingNumbers(import.questions); !missing.empty()) {
            plan.refusals.push_back(MakeProblem(shownName, 0, WholeFile, Severity::Error,
                                                ProblemKind::ImportNumbersMissing,
                                                {NumberRanges(missing), NumberRanges(missing, ", ")}));
        }
    }
    for (const auto& [number, record] : import.questions) {
        const auto lines = import.lines.find(number);
        const FieldLines at = lines != import.lines.end() ? lines->second : FieldLines{};
        // Checks the row as the CSV has it, before look-alikes are substituted.
        for (Problem& problem : CheckRecord(record, number, shownName, at)) {
            (problem.severity == Severity::Error ? plan.recordErrors : plan.warnings).push_back(std::move(problem));
        }
        // The comparison needs the stored form: the file holds the substituted characters, so a
        // raw row with look-alikes would count as a change at every import.
        const QuestionRecord stored = StoredForm(record);
        const QuestionSlot& slot = set.at(number - 1);
        // A recovered file is written afresh even by the same row: the quiz reads it only then.
        if (!slot.record || slot.recovered || !SameQuestion(*slot.record, stored)) {
            plan.changing.emplace(number, stored);
            plan.lines.emplace(number, at);
        }
        // A missing file has a loadError too, so onDisk is what separates replacing an unreadable
        // file from creating a new one. A recovered slot has no loadError and gets no warning
        // here.
        if (slot.onDisk && !slot.loadError.empty()) {
            plan.warnings.push_back(MakeProblem(shownName, at[0], WholeFile, Severity::Warning,
                                                ProblemKind::ImportReplacesUnreadable, {std::to_string(number)}));
        }
    }
    for (Problems* problems : {&plan.refusals, &plan.recordErrors, &plan.warnings}) {
        // The problems were gathered by question number, but the rows of the CSV may stand in
        // another order. The stable sort keeps problems of the same line in the order they were
        // found.
        std::stable_sort(problems->begin(), problems->end(), ByLine);
    }
    return plan;
}

FolderImport ImportIntoFolder(const fs::path& csv, const fs::path& folder) {
    FolderImport result;
    const std::string bytes = ReadCsvFile(csv);
    result.folder = QuestionFolderOf(folder);
    result.plan = PlanImport(bytes, csv.generic_string(), LoadQuestionSet(result.folder));
    // Warnings do not hold up the import; they go back to the caller in the plan.
    if (result.plan.refusals.empty() && result.plan.recordErrors.empty()) {
        if (!result.plan.changing.empty()) {
            SaveQuestions(result.folder, result.plan.changing);
        } else if (IsFolder(result.folder)) {
            // A writer killed after its last rename leaves its second names; no write comes to remove them.
            RemoveLeftoverTemporaries(result.folder);
        }
        // Also set when no question differed: the folder then already holds what the CSV says.
        result.written = true;
    }
    return result;
}

std::string ReadCsvFile(const fs::path& path) { return ReadWholeFile(path, MaxCsvBytes); }

Problems ExportRefusals(const QuestionSet& set, const fs::path& folder, const fs::path& csv) {
    Problems refusals;
    const std::string csvName = csv.generic_string();
    bool ownFile = false;
    // An empty `folder` ends the loop before its first step, as the set then has no files of its
    // own to protect.
    for (int number = 1; number <= QuestionFileCount && !folder.empty(); ++number) {
        ownFile = ownFile || SameFile(csv, QuestionPathIn(folder, number));
    }
    // A path belonging to the set is refused whatever stands there, even nothing yet. Another path
    // is refused only when its content reads as a question.
    if (ownFile || ReadsAsQuestionFile(csv)) {
        refusals.push_back(
            MakeProblem(csvName, 0, WholeFile, Severity::Error,
                        ownFile ? ProblemKind::ExportOntoItsQuestionFile : ProblemKind::ExportOntoAQuestionFile, {}));
    }
    for (int number = 1; number <= QuestionFileCount; ++number) {
        const QuestionSlot& slot = set[number - 1];
        if (!slot.record) {
            const std::string file =
                folder.empty() ? std::to_string(number) + ".txt" : QuestionPathIn(folder, number).generic_string();
            // A file that could not be read is refused in the reader's words.
            refusals.push_back(slot.loadError.empty()
                                   ? MakeProblem(file, slot.loadErrorLine, WholeFile, Severity::Error,
                                                 ProblemKind::ExportQuestionMissing, {std::to_string(number)})
                                   : LoadProblem(slot, file));
        }
    }
    return refusals;
}

Problems ExportSet(const QuestionSet& set, const fs::path& folder, const fs::path& csv) {
    Problems refusals = ExportRefusals(set, folder, csv);
    if (refusals.empty()) {
        WriteFilesAtomically({{csv, ExportQuestionsCsv(set)}});
    }
    return refusals;
}

Problems ExportFolder(const fs::path& folder, const fs::path& csv) {
    const fs::path questions = QuestionFolderOf(folder);
    if (!IsFolder(questions)) {
        // Thrown before loading, because a missing folder would otherwise come back as 70
        // refusals, one for each question.
        throw ProblemError(MakeProblem(questions.generic_string(), 0, WholeFile, Severity::Error,
                                       ProblemKind::ExportFolderMissing, {questions.generic_string()}));
    }
    const QuestionSet set = LoadQuestionSet(questions);
    Problems problems = ExportSet(set, questions, csv);
    // Warnings are added only after the CSV was written. A result that is not empty may therefore
    // mean either outcome: refusals have Severity::Error, these have Severity::Warning.
    if (problems.empty()) {
        for (int number = 1; number <= QuestionFileCount; ++number) {
            if (const QuestionSlot& slot = set[number - 1]; slot.recovered) {
                for (Problem& warning : RecoveryWarnings(
                         *slot.recovered, QuestionPathIn(questions, number).generic_string(), slot.lines[0])) {
                    problems.push_back(std::move(warning));
                }
            }
        }
    }
    return problems;
}

std::vector<int> ChangedElsewhere(const fs::path& folder, const QuestionSet& set,
                                  const std::map<int, QuestionRecord>& unsaved) {
    std::vector<int> changed;
    // Keeps the ascending order of ChangedOnDisk and drops files changed by others for which
    // nothing unsaved is at stake.
    for (const int number : ChangedOnDisk(folder, set)) {
        if (unsaved.contains(number)) {
            changed.push_back(number);
        }
    }
    return changed;
}

std::vector<int> UnreadableReplaced(const QuestionSet& set, const std::map<int, QuestionRecord>& unsaved) {
    std::vector<int> replaced;
    for (const auto& entry : unsaved) {
        const QuestionSlot& slot = set.at(entry.first - 1);
        // A missing file is not listed, as saving replaces nothing there; neither is a recovered
        // one, whose loadError is empty.
        if (slot.onDisk && !slot.loadError.empty()) {
            replaced.push_back(entry.first);
        }
    }
    return replaced;
}

}  // namespace tamvesio
