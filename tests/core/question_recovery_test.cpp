/*
 * Checks which damaged question files are recovered, what the user is told about them, and that a
 * save turns such a file back into one the quiz reads. A table of byte strings goes through
 * RecoverQuestion, the wording and errors are checked from a Recovery built by hand, and the last
 * test takes a real file through load, save, the quiz's reader and a second load.
 */
#include "core/question_recovery.h"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "core/question_set.h"
#include "core/question_writer.h"
#include "support/temp_folder.h"

namespace tamvesio {
namespace {

const std::string Bom = "\xEF\xBB\xBF";
const std::string Utf8Question = "7,\"気楽にね。\",\"Take it\",\".\",\"easy\",\"Take it easy.\"\r\n";

// Cuts at the last comma, which is the separator before the sixth field because the shown answer
// here holds no comma. The line end goes with it, so exactly five fields are left.
std::string Cp932WithoutShownAnswer() {
    const std::string whole = WriteQuestion({7, "気楽にね。", "Take it", ".", "easy", "Take it easy."});
    return whole.substr(0, whole.rfind(','));
}

// Refused rows give only the first three values, as the rest is not compared when nothing is
// recovered. fieldsInFile counts the number too: a file with number, prompt and lead-in has 3, and
// its expected answer stays empty.
struct RecoveryCase {
    const char* name;
    std::string bytes;
    bool recovered;
    bool utf8 = false;
    int fieldsInFile = 6;
    const char* prompt = "";
    const char* answer = "";
};

class RecoverQuestionTest : public ::testing::TestWithParam<RecoveryCase> {};

TEST_P(RecoverQuestionTest, RecoversOnlyUtf8AndShortFiles) {
    const RecoveryCase& c = GetParam();
    const std::optional<RecoveredQuestion> recovered = RecoverQuestion(c.bytes, "question/7.txt");
    ASSERT_EQ(recovered.has_value(), c.recovered);
    if (!recovered) {
        return;
    }
    EXPECT_EQ(recovered->recovery.utf8, c.utf8);
    EXPECT_EQ(recovered->recovery.fieldsInFile, c.fieldsInFile);
    EXPECT_EQ(recovered->parsed.record.Number, 7);
    EXPECT_EQ(recovered->parsed.record.Prompt, c.prompt);
    EXPECT_EQ(recovered->parsed.record.Answer, c.answer);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RecoverQuestionTest,
    ::testing::Values(
        RecoveryCase{"Utf8WithBom", Bom + Utf8Question, true, true, 6, "気楽にね。", "easy"},
        RecoveryCase{"Utf8WithoutBom", Utf8Question, true, true, 6, "気楽にね。", "easy"},
        // Ideographs alone are no sign the quiz takes, but they are no code page 932 either.
        RecoveryCase{"Utf8OfIdeographsAlone", "7,\"天気\",\"a\",\"b\",\"c\",\"d\"", true, true, 6, "天気", "c"},
        RecoveryCase{"AsciiWithBom", Bom + "7,\"p\",\"l\",\"f\",\"a\",\"s\"\r\n", true, true, 6, "p", "a"},
        RecoveryCase{"Utf8ShortOfFields", Bom + "7,\"気楽にね。\",\"Take it\"\r\n", true, true, 3, "気楽にね。"},
        RecoveryCase{"Cp932ShortOfFields", Cp932WithoutShownAnswer(), true, false, 5, "気楽にね。", "easy"},
        RecoveryCase{"Cp932Whole", WriteQuestion({7, "気楽にね。", "Take it", ".", "easy", "Take it easy."}), false},
        // ﾂｱ in code page 932 is C2 B1, which is also UTF-8 for ±: the file is read as the quiz reads it.
        RecoveryCase{"Cp932ThatIsAlsoUtf8", "7,\"\xC2\xB1\",\"l\",\"f\",\"a\",\"s\"", false},
        RecoveryCase{"Empty", "", false}, RecoveryCase{"OnlyABom", Bom, false},
        RecoveryCase{"QuoteLeftOpen", "7,\"気楽にね。", false},
        RecoveryCase{"NumberOutOfRange", Bom + "99999,\"気楽にね。\"", false}),
    [](const ::testing::TestParamInfo<RecoveryCase>& info) { return std::string(info.param.name); });

TEST(RecoveryProblems, WarnOfTheFileAndStopSaveUntilTheMissingFieldsAreFilled) {
    const Recovery recovery{true, 4};
    const Problems warnings = RecoveryWarnings(recovery, "q/7.txt", 1);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].message.find("UTF-8 で保存されていて"), std::string::npos) << warnings[0].message;
    EXPECT_NE(warnings[0].message.find("Shift-JIS（コードページ 932）で書きます"), std::string::npos);
    EXPECT_NE(warnings[1].message.find("項目が 4 つしかなく（「答え」、「表示する正解」がありません）"),
              std::string::npos)
        << warnings[1].message;

    // The follow-on is empty as well but gets no error: with four fields in the file it was there,
    // as the fourth. Only the fifth and sixth were missing, and their indexes from zero are 4 and
    // 5.
    QuestionRecord record{7, "p", "l", "", "", ""};
    const FieldLines lines{1, 1, 2, 3, 3, 3};
    Problems errors = MissingFieldErrors(recovery, record, "q/7.txt", lines);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].field, 4);
    EXPECT_EQ(errors[0].severity, Severity::Error);
    EXPECT_EQ(errors[1].field, 5);
    // Filling the two fields clears the errors although recovery still says 4, so the check
    // depends on the record as it now stands.
    record.Answer = "a";
    record.ShownAnswer = "s";
    EXPECT_TRUE(MissingFieldErrors(recovery, record, "q/7.txt", lines).empty());
}

// Saved, a recovered file is code page 932 with its six fields, which the quiz's reader takes.
TEST(RecoveredFile, LoadsWithItsFieldsAndOnceSavedTheQuizReadsIt) {
    TempFolder folder;
    WriteBytes(folder / "7.txt", Bom + Utf8Question);
    // Slots count from zero: question 7 is slot 6.
    const QuestionSlot slot = LoadQuestionSet(folder.path())[6];
    ASSERT_TRUE(slot.record);
    ASSERT_TRUE(slot.recovered);
    EXPECT_TRUE(slot.loadError.empty());
    EXPECT_TRUE(slot.onDisk);
    SaveQuestions(folder.path(), {{7, *slot.record}});

    QuizState state;
    state.QuestionPath = (folder / "7.txt").string();
    const QuestionRecord read = ReadQuestion(state);
    EXPECT_EQ(read.Prompt, "気楽にね。");
    EXPECT_EQ(read.ShownAnswer, "Take it easy.");
    EXPECT_FALSE(LoadQuestionSet(folder.path())[6].recovered);
}

}  // namespace
}  // namespace tamvesio
