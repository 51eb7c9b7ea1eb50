/*
 * Checks the question folder as a whole: loading it into slots, noticing files changed since the
 * load, and saving chosen questions. A load gives each slot a record or an error, along with a
 * stamp of the file; ChangedOnDisk compares those stamps with the folder, and SaveQuestions
 * returns new ones that the caller must put into its set. The tests work on files in temporary
 * folders, with slot n - 1 standing for n.txt.
 */
#include "core/question_set.h"

#include <cerrno>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/problem_wording.h"
#include "core/question_writer.h"
#include "platform/run_time_error.h"
#include "support/temp_folder.h"

namespace tamvesio {
namespace {

namespace fs = std::filesystem;

const std::string Question7 = "7,\"Relax.\",\"Take it\",\".\",\r\n\"easy\",\"Take it easy.\"\r\n";

std::string Cp932(const QuestionRecord& record) { return WriteQuestion(record); }

TEST(LoadQuestionSet, GivesEachFileItsRecordOrTheReadersMessage) {
    TempFolder folder;
    // The text after the sixth field must not spoil the record, since the reader stops once it has
    // its fields.
    WriteBytes(folder / "1.txt", Cp932({1, "p", "l", "f", "a", "s"}) + "whatever follows");
    WriteBytes(folder / "3.txt", "3,\"p\",\"l\",\"f\r\n");
    fs::create_directory(folder / "4.txt");
    WriteBytes(folder / "7.txt", Cp932({7, "気楽にね。", "Take it", ".", "easy", "Take it easy."}));
    const QuestionSet set = LoadQuestionSet(folder.path());

    ASSERT_TRUE(set[0].record);
    EXPECT_EQ(set[0].record->ShownAnswer, "s");
    EXPECT_TRUE(set[0].loadError.empty());
    EXPECT_TRUE(set[0].stamp.exists);
    ASSERT_TRUE(set[6].record);
    EXPECT_EQ(set[6].record->Prompt, "気楽にね。");

    // 2.txt was never written, so its stamp says that no file exists. The broken 3.txt has an
    // error too, but its stamp does exist, which keeps an absent file apart from an unreadable
    // one.
    EXPECT_FALSE(set[1].record);
    EXPECT_NE(set[1].loadError.find("2.txt」が見つかりません"), std::string::npos) << set[1].loadError;
    EXPECT_FALSE(set[1].stamp.exists);
    EXPECT_FALSE(set[2].record);
    EXPECT_NE(set[2].loadError.find("引用符"), std::string::npos) << set[2].loadError;
    EXPECT_EQ(set[2].loadErrorLine, 1);
    EXPECT_TRUE(set[2].stamp.exists);
    EXPECT_NE(set[3].loadError.find("フォルダー"), std::string::npos) << set[3].loadError;
}

TEST(LoadQuestionSet, KnowsWhereEachFieldBegins) {
    TempFolder folder;
    WriteBytes(folder / "7.txt", Question7);
    EXPECT_EQ(LoadQuestionSet(folder.path())[6].lines, (FieldLines{1, 1, 1, 1, 2, 2}));
}

// The reader takes only the beginning of a file, and so does the load: a runaway file costs what a stamp does.
TEST(LoadQuestionSet, ReadsARunawayFileOnlyAsFarAsItsStamp) {
    TempFolder folder;
    // The record ends well within the stamped part, so the long tail does not hide it. The stamp
    // still gives the full size of the file, tail included.
    WriteBytes(folder / "7.txt", Question7 + std::string(3 * StampedBytes, '\n'));
    const QuestionSlot slot = LoadQuestionSet(folder.path())[6];
    ASSERT_TRUE(slot.record);
    EXPECT_EQ(slot.record->Answer, "easy");
    EXPECT_EQ(slot.stamp.size, Question7.size() + 3 * StampedBytes);
    EXPECT_EQ(slot.stamp, StampOf(folder / "7.txt"));
}

TEST(LoadQuestionSet, MissingFolderIsSeventyMissingFiles) {
    TempFolder folder;
    const QuestionSet set = LoadQuestionSet(folder / "none");
    for (const QuestionSlot& slot : set) {
        EXPECT_FALSE(slot.record);
        EXPECT_FALSE(slot.loadError.empty());
    }
}

// The system's answer stays with a file that could not be read, for the English wording to give. (Windows tells
// a file on the way as a path not found, as it tells a missing folder.)
#ifndef _WIN32
TEST(LoadQuestionSet, KeepsTheSystemsAnswerForAFileItCannotReach) {
    TempFolder folder;
    // A plain file stands where the folder should be, so the path to 7.txt leads through something
    // that is no directory. The system answers ENOTDIR, not that the file is missing.
    WriteBytes(folder / "question", "a file where the folder should be");
    const QuestionSet set = LoadQuestionSet(folder / "question");
    const Problem problem = LoadProblem(set[6], "7.txt");
    EXPECT_EQ(problem.kind, ProblemKind::ReaderNotReached) << problem.message;
    EXPECT_EQ(problem.systemError, std::make_error_code(std::errc::not_a_directory));
    EXPECT_NE(EnglishWording(problem).find("” is not there: Not a directory (error " + std::to_string(ENOTDIR) + ")."),
              std::string::npos)
        << EnglishWording(problem);
}
#endif

// Another program's change: a rewrite of the same size within the same second, a removal, a new file.
TEST(ChangedOnDisk, TellsEveryFileAnotherProgramChanged) {
    TempFolder folder;
    WriteBytes(folder / "1.txt", Question7);
    WriteBytes(folder / "4.txt", Question7);
    WriteBytes(folder / "9.txt", Question7);
    const QuestionSet set = LoadQuestionSet(folder.path());
    EXPECT_TRUE(ChangedOnDisk(folder.path(), set).empty());

    // Putting the old time back after a rewrite of equal length leaves size and time as they were.
    // Only the first byte differs, 8 for 7, so a stamp made of size and time alone would miss
    // question 1.
    const fs::file_time_type modified = fs::last_write_time(folder / "1.txt");
    std::string same = Question7;
    same[0] = '8';
    WriteBytes(folder / "1.txt", same);
    fs::last_write_time(folder / "1.txt", modified);
    WriteBytes(folder / "2.txt", Question7);
    fs::remove(folder / "4.txt");
    // 9.txt was not touched and is not listed; the numbers come in rising order.
    EXPECT_EQ(ChangedOnDisk(folder.path(), set), (std::vector<int>{1, 2, 4}));
}

TEST(SaveQuestions, WritesOnlyTheGivenQuestionsAndReturnsTheirNewStamps) {
    TempFolder folder;
    WriteBytes(folder / "1.txt", Question7);
    WriteBytes(folder / "2.txt", Question7);
    // This set keeps the stamps from before the save. Question 2 therefore counts as changed until
    // its new stamp is copied into slot 1.
    QuestionSet set = LoadQuestionSet(folder.path());
    const QuestionRecord record{2, "p", "l", "f", "a", "s"};
    const std::map<int, FileStamp> stamps = SaveQuestions(folder.path(), {{2, record}});
    EXPECT_EQ(ReadBytes(folder / "1.txt"), Question7);
    EXPECT_EQ(ReadBytes(folder / "2.txt"), Cp932(record));
    ASSERT_EQ(stamps.size(), 1u);
    EXPECT_EQ(stamps.at(2), StampOf(folder / "2.txt"));
    // With the new stamp taken in, the save is no change by another program.
    EXPECT_EQ(ChangedOnDisk(folder.path(), set), (std::vector<int>{2}));
    set[1].stamp = stamps.at(2);
    EXPECT_TRUE(ChangedOnDisk(folder.path(), set).empty());
}

TEST(SaveQuestions, CreatesAMissingFolder) {
    TempFolder folder;
    SaveQuestions(folder / "new" / "question", {{70, {70, "p", "l", "f", "a", "s"}}});
    EXPECT_EQ(ReadBytes(folder / "new" / "question" / "70.txt"), "70,\"p\",\"l\",\"f\",\"a\",\"s\"\r\n");
}

// Every record is encoded before any file is touched: one that cannot be written changes nothing.
TEST(SaveQuestions, RecordThatCannotBeWrittenChangesNothing) {
    TempFolder folder;
    WriteBytes(folder / "1.txt", Question7);
    try {
        // Question 1 is sound and comes first in the map, so a save that encoded and wrote one
        // record at a time would have made the folder and 1.txt before it met the emoji in
        // question 5.
        SaveQuestions(folder / "question", {{1, {1, "p", "l", "f", "a", "s"}}, {5, {5, "😀", "l", "f", "a", "s"}}});
        FAIL() << "saved";
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.code(), ErrorCode::CannotEncode);
        EXPECT_NE(std::string(error.what())
                      .find("問題 5 を保存できません。2 番目の項目（問題文）に、シフト "
                            "JIS（CP932）にない文字があります: 😀 (U+1F600)"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_FALSE(fs::exists(folder / "question"));
}

}  // namespace
}  // namespace tamvesio
