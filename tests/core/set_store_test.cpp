// The one store of the window and the command line: what an import would change and what refuses it, what an
// export refuses, and what is on disk after a refusal.
#include "core/set_store.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/question_csv.h"
#include "editor/fixture_question.h"
#include "support/processes.h"
#include "support/temp_folder.h"

namespace tamvesio {
namespace {

namespace fs = std::filesystem;

QuestionRecord Sound(int number) { return testing::FixtureQuestion(number); }

// Both ends are included: Questions(10, 12) holds three records.
std::map<int, QuestionRecord> Questions(int first, int last) {
    std::map<int, QuestionRecord> questions;
    for (int number = first; number <= last; ++number) {
        questions[number] = Sound(number);
    }
    return questions;
}

std::string Csv(const std::map<int, QuestionRecord>& questions) {
    std::string csv = "番号,問題文,前の英文,後の英文,答え,表示する正解\r\n";
    for (const auto& [number, record] : questions) {
        csv += std::to_string(number) + ",\"" + record.Prompt + "\",\"" + record.LeadIn + "\",\"" + record.FollowOn +
               "\",\"" + record.Answer + "\",\"" + record.ShownAnswer + "\"\r\n";
    }
    return csv;
}

// A set as read from a folder holding the given questions.
QuestionSet SetOnDisk(const TempFolder& folder, const std::map<int, QuestionRecord>& questions) {
    // The records go through real files, so the set has the stamps and saved forms that a load
    // gives, not just the records passed in.
    SaveQuestions(folder.path(), questions);
    return LoadQuestionSet(folder.path());
}

bool Mentions(const Problems& problems, const std::string& words) {
    for (const Problem& problem : problems) {
        if (problem.message.find(words) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(PlanImport, IntoASetWithoutFilesNeedsEveryNumber) {
    TempFolder folder;
    // The folder does not exist, so no slot has a record that could stand in for a row the CSV
    // lacks.
    const QuestionSet empty = LoadQuestionSet(folder / "none");
    std::map<int, QuestionRecord> partial = Questions(1, 70);
    partial.erase(2);
    partial.erase(3);
    partial.erase(4);
    partial.erase(9);
    const ImportPlan plan = PlanImport(Csv(partial), "set.csv", empty);
    ASSERT_EQ(plan.refusals.size(), 1u);
    // Neighbouring numbers are joined into a range and single ones stay alone: 2, 3, 4 and 9 are
    // told as 2–4 and 9, in one refusal for all of them.
    EXPECT_NE(plan.refusals[0].message.find("番号 2–4、9 の行がありません"), std::string::npos)
        << plan.refusals[0].message;
    EXPECT_TRUE(PlanImport(Csv(Questions(1, 70)), "set.csv", empty).refusals.empty());
}

TEST(PlanImport, IntoAFullSetChangesOnlyTheRowsThatDiffer) {
    TempFolder folder;
    const QuestionSet set = SetOnDisk(folder, Questions(1, 70));
    // Three rows are enough here, because the other 67 questions are already in the set. Rows 10
    // and 12 equal what is on disk and drop out, which leaves 11 as the only change.
    std::map<int, QuestionRecord> rows = Questions(10, 12);
    rows[11].Prompt = "変えた";
    const ImportPlan plan = PlanImport(Csv(rows), "set.csv", set);
    EXPECT_TRUE(plan.refusals.empty());
    ASSERT_EQ(plan.changing.size(), 1u);
    EXPECT_EQ(plan.changing.begin()->first, 11);
}

TEST(PlanImport, AnEmptyOrHeaderOnlyCsvIsRefused) {
    TempFolder folder;
    const QuestionSet set = SetOnDisk(folder, Questions(1, 70));
    // Three ways to hold no question: no bytes at all, a header without rows, and a byte order
    // mark with blank lines. Without the refusal they would pass as imports that change nothing,
    // since the set is full.
    for (const std::string& csv : {std::string(), Csv({}), std::string("\xEF\xBB\xBF\r\n\r\n")}) {
        EXPECT_TRUE(Mentions(PlanImport(csv, "set.csv", set).refusals, "問題の行が一つもありません")) << csv;
    }
}

// 〜 as a Linux input method types it is saved as ～: warned about, and compared in that form.
TEST(PlanImport, ComparesLookAlikesInTheirSavedForm) {
    TempFolder folder;
    std::map<int, QuestionRecord> typed = Questions(1, 70);
    typed[5].Prompt = "5〜6 人";
    const QuestionSet before = SetOnDisk(folder, Questions(1, 70));
    const ImportPlan first = PlanImport(Csv(typed), "set.csv", before);
    ASSERT_EQ(first.changing.size(), 1u);
    // The plan already holds the form that will be saved, not the one typed in the CSV.
    EXPECT_EQ(first.changing.at(5).Prompt, "5～6 人");
    ASSERT_EQ(first.warnings.size(), 1u);
    EXPECT_EQ(first.warnings[0].line, 6);
    EXPECT_EQ(first.warnings[0].severity, Severity::Warning);

    SaveQuestions(folder.path(), first.changing);
    // The same CSV still holds the typed form, so the warning comes again. Nothing is left to
    // change, though, because the row is compared after conversion; comparing the typed text would
    // report question 5 as changed on each import.
    const ImportPlan again = PlanImport(Csv(typed), "set.csv", LoadQuestionSet(folder.path()));
    EXPECT_TRUE(again.changing.empty());
    EXPECT_EQ(again.warnings.size(), 1u);
}

// Refused or not, nothing of a refused import reaches the disk, not even its folder.
TEST(ImportIntoFolder, ARefusedImportWritesNothingAndMakesNoFolder) {
    TempFolder folder;
    // Question 70 is missing and there is no set to take it from, so the import is refused. The
    // result still names the folder it would have used, question below the one given.
    WriteBytes(folder / "bad.csv", Csv(Questions(1, 69)));
    const FolderImport refused = ImportIntoFolder(folder / "bad.csv", folder / "new");
    EXPECT_FALSE(refused.written);
    EXPECT_EQ(refused.folder, folder / "new" / "question");
    EXPECT_FALSE(fs::exists(folder / "new"));

    std::map<int, QuestionRecord> wrong = Questions(1, 70);
    // All seventy rows are there, so it is the emoji that stops this import and not a missing
    // number. It is reported among the plan's record errors.
    wrong[3].Answer = "smile 😀";
    WriteBytes(folder / "wrong.csv", Csv(wrong));
    const FolderImport withError = ImportIntoFolder(folder / "wrong.csv", folder / "question");
    EXPECT_FALSE(withError.written);
    EXPECT_FALSE(withError.plan.recordErrors.empty());
    EXPECT_FALSE(fs::exists(folder / "question"));
}

// A writer killed after its last rename leaves second names beside files that are new; an import that finds
// nothing to change still clears them, and touches nothing else.
TEST(ImportIntoFolder, ThatChangesNothingStillClearsAKilledWritersLeftovers) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser's C library starts no process (fork fails), so none has ended";
#endif
    TempFolder folder;
    const std::map<int, QuestionRecord> questions = Questions(1, 70);
    SaveQuestions(folder / "question", questions);
    WriteBytes(folder / "set.csv", Csv(questions));
    // The leftover's name carries the id of a process that has really ended. The id of one still
    // running could belong to a writer at work, whose files must stay.
    const std::string ended = std::to_string(testing::EndedProcess());
    const fs::path leftover = folder / "question" / (".3.txt.old-" + ended + "-1-2");
    // Begins like a leftover but has no process id after the prefix, so it must survive the
    // clearing.
    const fs::path notOurs = folder / "question" / ".3.txt.old-notes";
    WriteBytes(leftover, "old");
    WriteBytes(notOurs, "mine");

    // The folder given is the parent of question, and the import finds the set inside it. With
    // nothing to change the result still counts as written, as the import was not refused.
    const FolderImport again = ImportIntoFolder(folder / "set.csv", folder.path());
    EXPECT_TRUE(again.written);
    EXPECT_TRUE(again.plan.changing.empty());
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_TRUE(fs::exists(notOurs));
}

// refusal is a part of the file name that the single problem must carry. For a bad target that is
// the target's own name, for an unreadable question the question's file.
struct ExportCase {
    const char* name;
    const char* target;  // relative to the folder that holds question/
    const char* refusal;
};

class ExportSetRefusal : public ::testing::TestWithParam<ExportCase> {};

TEST_P(ExportSetRefusal, WritesNothing) {
    TempFolder folder;
    const fs::path questions = folder / "question";
    SaveQuestions(questions, Questions(1, 70));
    // A question file under a name that is no question's, outside the folder: its content alone
    // must be enough to refuse it as a target.
    fs::copy_file(QuestionPathIn(questions, 12), folder / "copy.txt");
    WriteBytes(QuestionPathIn(questions, 30), "30,\"no end");
    QuestionSet set = LoadQuestionSet(questions);
    // Question 30 is broken on disk in every case. The cases about the target get a record for it
    // in memory, so that the target is the only thing left to refuse and the count of one holds.
    if (std::string(GetParam().refusal) != "30.txt") {
        set[29].record = Sound(30);  // typed in the window: the set is whole
    }
    const fs::path target = folder.path() / GetParam().target;
    // Taken before the export and compared after it, so a refused target must keep its bytes. A
    // target that cannot be read counts as empty both times.
    const std::string before = ReadStampedBytes(target).value_or("");
    const Problems refusals = ExportSet(set, questions, target);
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_NE(refusals[0].file.find(GetParam().refusal), std::string::npos) << refusals[0].file;
    EXPECT_EQ(ReadStampedBytes(target).value_or(""), before);
}

// The second row spells the path to 12.txt differently, so comparing paths as text would not find
// that it is one of the set's own files.
INSTANTIATE_TEST_SUITE_P(Table, ExportSetRefusal,
                         ::testing::Values(ExportCase{"OwnFile", "question/12.txt", "12.txt"},
                                           ExportCase{"OwnFileByAnotherPath", "question/../question/12.txt", "12.txt"},
                                           ExportCase{"AnotherQuestionFile", "copy.txt", "copy.txt"},
                                           ExportCase{"UnreadableQuestion", "out.csv", "30.txt"}),
                         [](const ::testing::TestParamInfo<ExportCase>& info) { return info.param.name; });

// An earlier export, or the same saved again by a spreadsheet in code page 932 with its header row, is no
// question file: the export writes over it.
TEST(ExportSet, WritesOverAnEarlierCsv) {
    TempFolder folder;
    const QuestionSet set = SetOnDisk(folder, Questions(1, 70));
    EXPECT_TRUE(ExportSet(set, folder.path(), folder / "out.csv").empty());
    // The second call meets the file that the first one wrote, and must not take its rows for a
    // question file.
    EXPECT_TRUE(ExportSet(set, folder.path(), folder / "out.csv").empty());
    EXPECT_EQ(ReadStampedBytes(folder / "out.csv"), ExportQuestionsCsv(set));
    WriteBytes(folder / "excel.csv", "\x94\xd4\x8d\x86,\x96\xe2\x91\xe8\x95\xb6,a,b,c,d\r\n1,p,l,f,a,s\r\n");
    EXPECT_TRUE(ExportSet(set, folder.path(), folder / "excel.csv").empty());
}

// The paths are relative to the temporary folder. An empty made means that the case makes no
// folder beforehand.
struct FolderCase {
    const char* name;
    const char* made;      // folders made under the temporary one
    const char* given;     // the folder named
    const char* expected;  // the question folder it names
};

class QuestionFolderOfTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(QuestionFolderOfTest, NamesTheFolderTheQuizReads) {
    TempFolder folder;
    if (*GetParam().made) {
        fs::create_directories(folder / GetParam().made);
    }
    // An empty 1.txt is enough: in the case that names old, the answer is old itself and not
    // old/question.
    WriteBytes(folder / "old" / "1.txt", "");
    EXPECT_EQ(QuestionFolderOf(folder / GetParam().given), folder / GetParam().expected);
}

// A folder that does not exist yet is judged by its name: class leads to class/question, while
// question is taken as it is and gets no second question below it.
INSTANTIATE_TEST_SUITE_P(Table, QuestionFolderOfTest,
                         ::testing::Values(FolderCase{"TheQuizFolder", "class/question", "class", "class/question"},
                                           FolderCase{"AQuestionFolder", "class/question", "class/question",
                                                      "class/question"},
                                           FolderCase{"ANewFolder", "", "class", "class/question"},
                                           FolderCase{"ANewFolderNamedQuestion", "", "question", "question"},
                                           FolderCase{"AFolderWithFiles", "old", "old", "old"}),
                         [](const ::testing::TestParamInfo<FolderCase>& info) { return info.param.name; });

TEST(PlanImport, WarnsOfEachRowThatReplacesAnUnreadableFile) {
    TempFolder folder;
    SaveQuestions(folder.path(), Questions(1, 70));
    WriteBytes(folder / "4.txt", "4,\"no end");
    const ImportPlan plan = PlanImport(Csv(Questions(3, 5)), "set.csv", LoadQuestionSet(folder.path()));
    ASSERT_EQ(plan.warnings.size(), 1u);
    EXPECT_EQ(plan.warnings[0].line, 3);
    EXPECT_NE(plan.warnings[0].message.find("問題 4 のファイルは読めなかった"), std::string::npos);
    EXPECT_EQ(plan.changing.size(), 1u);
}

TEST(UnreadableReplaced, NamesTheUnsavedQuestionsWhoseFileCouldNotBeRead) {
    TempFolder folder;
    SaveQuestions(folder.path(), Questions(1, 70));
    WriteBytes(folder / "4.txt", "4,\"no end");
    fs::remove(folder / "5.txt");
    const QuestionSet set = LoadQuestionSet(folder.path());
    // Of the three unsaved questions only 4 has a file that is there but cannot be read. The file
    // of 5 is gone, so a save replaces nothing, and the file of 6 was read.
    EXPECT_EQ(UnreadableReplaced(set, {{4, Sound(4)}, {5, Sound(5)}, {6, Sound(6)}}), std::vector<int>{4});
}

}  // namespace
}  // namespace tamvesio
