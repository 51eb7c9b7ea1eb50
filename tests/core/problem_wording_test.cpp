/*
 * Tests the Japanese and English sentences made for a problem, starting from problems built by
 * hand, from the checks of a record, from the reader's refusals and from real or injected file
 * failures. The Japanese wording has to equal the message that the problem or exception already
 * carries, while the English one is compared with the sentences or parts of sentences written out
 * here. Two tables drive the parameterised tests, and each of their cases works in a folder named
 * after it under the test's temporary folder. Those names therefore have to be unique within their
 * table and valid both as folder names and as test names.
 */
#include "core/problem_wording.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/question_checks.h"
#include "core/question_set.h"
#include "platform/file_writer.h"
#include "platform/system_reason.h"
#include "platform/text_file.h"

#ifdef _WIN32
#include <windows.h>
#endif
#include "support/failing_file_system_calls.h"

namespace tamvesio {
namespace {

// Kana and CJK ideographs: what an English sentence must not hold of its own.
bool HasJapanese(const std::string& text) {
    // Each mark is the start of a UTF-8 character: E3 81 to E3 83 begin the kana, E4 to E9 the
    // ideographs. あ is E3 81 82, so the first mark finds it. The curly quotes of the English
    // sentences begin with E2 and pass. A lead byte cannot occur inside another character, so a
    // plain byte search gives no false match in valid UTF-8.
    for (const std::string_view mark :
         {"\xE3\x81", "\xE3\x82", "\xE3\x83", "\xE4", "\xE5", "\xE6", "\xE7", "\xE8", "\xE9"}) {
        if (text.find(mark) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// A problem of every kind but Worded, with as many arguments as any kind quotes (pairs of them for a list of
// pairs), on the answer field, and the system's answer that some kinds give as their reason.
std::vector<Problem> OneOfEachKind() {
    std::vector<Problem> problems;
    // The loop counts on the kinds being numbered without gaps from the one after Worded up to
    // ProblemKindCount. A kind placed before Worded in the enum would not be tested.
    for (int kind = static_cast<int>(ProblemKind::Worded) + 1; kind < ProblemKindCount; ++kind) {
        problems.push_back(MakeProblem("1.txt", 5, 4, Severity::Warning, static_cast<ProblemKind>(kind),
                                       {"A", "B", "C", "D", "E", "F"}));
        // The code is of the generic category, so its number is EACCES on each platform, which the
        // expected English reason relies on. It is set after MakeProblem has made the message, so
        // the comparison of messages also shows that the Japanese does not change with it.
        problems.back().systemError = std::make_error_code(std::errc::permission_denied);
    }
    return problems;
}

TEST(ProblemWording, EveryKindHasAJapaneseAndAnEnglishSentence) {
    for (const Problem& problem : OneOfEachKind()) {
        const std::string japanese = JapaneseWording(problem);
        const std::string english = EnglishWording(problem);
        // One test runs through many kinds, so a failure has to say which sentence it was about.
        SCOPED_TRACE(japanese);
        EXPECT_EQ(problem.message, japanese);
        EXPECT_TRUE(HasJapanese(japanese));
        EXPECT_FALSE(HasJapanese(english)) << english;
        EXPECT_NE(english, japanese);
        // None of the arguments A to F holds a percent sign, so one that is found came from the
        // pattern, such as a placeholder that nothing filled.
        for (const std::string& sentence : {japanese, english}) {
            EXPECT_EQ(sentence.find("%"), std::string::npos) << sentence;
        }
        // The Japanese reason is an argument; the English one is the system's answer.
        if (std::string_view(EnglishPattern(problem.kind).sentence).find("%r") != std::string_view::npos) {
            EXPECT_NE(english.find("Permission denied (error " + std::to_string(EACCES) + ")"), std::string::npos)
                << english;
            // B is the second argument, the place where the kinds with a reason carry its Japanese
            // text.
            EXPECT_NE(japanese.find("B"), std::string::npos) << japanese;
        }
    }
}

TEST(ProblemWording, ListsJoinEachItemInTheLanguageAndLeaveArgumentsAsTheyAre) {
    // The four arguments are two pairs, each the character typed and then the one saved for it.
    // The Japanese keeps that order, while the English turns it round: "− for %1". The argument
    // "%1" is there to show that filled-in text is not searched for placeholders again; if it
    // were, the first argument would appear in its place. Field 1 counts from zero, so the
    // sentences call it field 2.
    const Problem problem = MakeProblem("2.txt", 3, 1, Severity::Warning, ProblemKind::SavedAsCodePageForm,
                                        {"～ (U+FF5E)", "〜 (U+301C)", "%1", "−"});
    EXPECT_EQ(problem.message,
              "2 番目の項目（問題文）の ～ (U+FF5E) は 〜 (U+301C)、%1 は − として保存されます"
              "（シフト JIS（CP932）にある同じ形の文字です）。");
    EXPECT_EQ(EnglishWording(problem),
              "Field 2 (Prompt) will be saved with 〜 (U+301C) for ～ (U+FF5E), − for %1 "
              "(the look-alike that Shift JIS (CP932) has).");
}

TEST(ProblemWording, TheChecksOfAQuestionGiveKindsAndArguments) {
    // The prompt ends in a double quote. Other problems may be reported with it, and the loop
    // below checks the wording of each, but the quote has to come first because the English
    // sentence is compared with the front one.
    QuestionRecord record{7, "お茶をどうぞ\"", "Have", "tea.", "Some", "Some tea"};
    const Problems problems = CheckRecord(record, 7, "7.txt", FieldLines{1, 1, 1, 1, 1, 1});
    ASSERT_FALSE(problems.empty());
    for (const Problem& problem : problems) {
        EXPECT_NE(problem.kind, ProblemKind::Worded) << problem.message;
        EXPECT_EQ(problem.message, JapaneseWording(problem));
    }
    EXPECT_EQ(EnglishWording(problems.front()),
              "Field 2 (Prompt) holds a double quote (\"), which a question file cannot hold: use ” or ' instead.");
}

// The quiz reader's refusals each take a kind whose Japanese is the reader's message to the letter, so the quiz
// and the Japanese editor say the same.
struct ReaderCase {
    const char* name;
    // A std::string and not a char pointer, because the utf16 case holds NUL bytes that would end
    // a C string.
    std::string bytes;  // empty: no file; "/": a folder
    ProblemKind kind;
    // The start of the English sentence only, so that the rest, which may quote the file's path,
    // need not be spelt out.
    const char* english;
};

class ReaderRefusal : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(ReaderRefusal, IsOfItsKindAndKeepsTheReadersWords) {
    const ReaderCase& refusal = GetParam();
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / refusal.name;
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "7.txt";
    // The folder outlives a run. What an earlier run left has to go, or the "missing" case would
    // find a file and the "folder" case could not make its folder anew. This removes a file or an
    // empty folder, and does nothing when there is neither.
    std::filesystem::remove(path);
    if (refusal.bytes == "/") {
        std::filesystem::create_directory(path);
    } else if (!refusal.bytes.empty()) {
        // Binary mode keeps "\r\n" and NUL bytes as written. The stream is a temporary, closed at
        // the end of the statement, so the bytes are in the file before it is read.
        std::ofstream(path, std::ios::binary) << refusal.bytes;
    }
    Problems problems;
    EXPECT_FALSE(ReadQuestionFile(path, path.string(), problems));
    ASSERT_EQ(problems.size(), 1u);
    const Problem& problem = problems.front();
    EXPECT_EQ(problem.kind, refusal.kind) << problem.message;
    EXPECT_EQ(JapaneseWording(problem), problem.message);
    // Position 0 means that the sentence begins with the expected words; finding them further on
    // is a failure.
    EXPECT_EQ(EnglishWording(problem).find(refusal.english), 0u) << EnglishWording(problem);
}

INSTANTIATE_TEST_SUITE_P(
    ProblemWording, ReaderRefusal,
    ::testing::Values(ReaderCase{"missing", "", ProblemKind::ReaderFileMissing, "The file “"},
                      ReaderCase{"five_fields", "7,\"p\",\"l\",\"f\",\"a\"\r\n", ProblemKind::ReaderEndsBeforeField,
                                 "The file “"},
                      ReaderCase{"open_quote", "7,\"p\",\r\n\"l,f,a,s\r\n", ProblemKind::ReaderQuoteNeverClosed,
                                 "A quote (\") opened on line 2 of the file “"},
                      ReaderCase{"utf16",
                                 std::string("\xFF\xFE"
                                             "7\0,\0",
                                             6),
                                 ProblemKind::ReaderNulByte, "Line 1 of the file “"},
                      ReaderCase{"too_long", "7,\"" + std::string(70000, 'x'), ProblemKind::ReaderFieldTooLong,
                                 "Field 2 of the file “"},
                      ReaderCase{"utf8", "7,\"p\",\"l\",\"f\",\"a\",\"\xE3\x81\x82\"\r\n",
                                 ProblemKind::ReaderSavedAsUtf8, "Line 1 of the file “"},
                      ReaderCase{"number", "99999,\"p\",\"l\",\"f\",\"a\",\"s\"\r\n", ProblemKind::ReaderNumberTooLarge,
                                 "The question number “99999” on line 1"},
                      ReaderCase{"folder", "/", ProblemKind::ReaderNotAFile, "The file “"}),
    [](const ::testing::TestParamInfo<ReaderCase>& info) { return std::string(info.param.name); });

// The refusals of a file read or written, made for real: each is of its kind, its Japanese the platform's or the
// writer's message to the letter, its English made with the system's own answer in English where it gave one.
struct SystemCase {
    const char* name;
    // Called with a fresh folder that holds only "file", ten bytes long. It has to throw a
    // RunTimeError; returning normally fails the test.
    std::function<void(const std::filesystem::path& scratch)> fail;  // throws the refusal
    ProblemKind kind;
    // What the English sentence says after the file's name; %r stands for the system's answer, which differs
    // from system to system in its number and on Windows in its words.
    std::string english;
};

#ifdef _WIN32
// Injected failures use the platform's own numbers, Windows error codes there and errno values
// elsewhere, so that they are worded as the system's answers are.
constexpr int DiskFull = ERROR_DISK_FULL;
constexpr int InputOutputError = ERROR_IO_DEVICE;
#else
constexpr int DiskFull = ENOSPC;
constexpr int InputOutputError = EIO;
#endif

using Calls = testing::FailingFileSystemCalls;

// A vector built at run time, since some cases exist only on certain systems and are appended
// under their conditions.
std::vector<SystemCase> SystemCases() {
    std::vector<SystemCase> cases{
        {"too_large", [](const std::filesystem::path& scratch) { ReadWholeFile(scratch / "file", 4); },
         ProblemKind::ReaderFileTooLarge, "” is too large: it holds 10 bytes, and at most 4 are read."},
        {"into_a_missing_folder",
         [](const std::filesystem::path& scratch) {
             // Nothing creates "missing", so the save has to be refused with the system's answer.
             const std::filesystem::path inMissingFolder = scratch / "missing" / "1.txt";
             WriteFilesAtomically({{inMissingFolder, "x"}});
         },
         ProblemKind::WriterCannotSave, "” cannot be saved: %r. Every file is as it was."},
        {"renamed_second_fails",
         [](const std::filesystem::path& scratch) {
             // The second rename fails, after 1.txt has been replaced. The sentence therefore has
             // to tell that the earlier file was put back, unlike the case before, where none had
             // been replaced.
             Calls calls(Calls::Call::Rename, 2, DiskFull);
             WriteFilesAtomically({{scratch / "1.txt", "x"}, {scratch / "2.txt", "y"}}, calls);
         },
         ProblemKind::WriterCannotSavePutBack,
         "” cannot be saved: %r. The files replaced before it were put back: every file is as it was."},
        {"put_back_fails",
         [](const std::filesystem::path& scratch) {
             std::ofstream(scratch / "1.txt") << "old 1";
             std::ofstream(scratch / "2.txt") << "old 2";
             // With Calls::Ever the failure does not end with the second rename, so putting 1.txt
             // back fails too. The old files exist beforehand so that there is something to put
             // back, and the sentence has to name 1.txt as left with its new content.
             Calls calls(Calls::Call::Rename, 2, DiskFull, Calls::Ever);
             WriteFilesAtomically({{scratch / "1.txt", "x"}, {scratch / "2.txt", "y"}}, calls);
         },
         ProblemKind::WriterPutBackFailed,
         "” cannot be saved: %r. The files replaced before it could not be put back. Files with their new content: "
         "1.txt in the folder “"},
        {"onto_a_folder",
         [](const std::filesystem::path& scratch) {
             std::filesystem::create_directory(scratch / "1.txt");
             WriteFilesAtomically({{scratch / "1.txt", "x"}});
         },
         ProblemKind::WriterTargetNotAFile, "” cannot be saved: what stands at that name is no file."},
        {"folder_unsynced",
         [](const std::filesystem::path& scratch) {
             // The folder is synced after the files are replaced, so this failure must not be
             // worded as a save that left things as they were.
             Calls calls(Calls::Call::SyncFolder, 1, InputOutputError);
             WriteFilesAtomically({{scratch / "1.txt", "x"}}, calls);
         },
         ProblemKind::WriterFolderUnsynced, "” cannot be written to the disk: %r. Every file was replaced"},
        {"folder_past_a_file",
         [](const std::filesystem::path& scratch) { CreateFolderDurably(scratch / "file" / "new"); },
         ProblemKind::WriterFolderIsAFile, "file” is a file, not a folder."},
        {"folder_made_unsynced",
         [](const std::filesystem::path& scratch) {
             // The folder itself is made and only its syncing fails, so the sentence has to say
             // both.
             Calls calls(Calls::Call::SyncFolder, 1, InputOutputError);
             CreateFolderDurably(scratch / "new", calls);
         },
         ProblemKind::WriterFolderMadeUnsynced, "” was made, but it cannot be written to the disk: %r."},
        {"reading_a_folder", [](const std::filesystem::path& scratch) { ReadWholeFile(scratch, 100); },
         ProblemKind::ReaderNotAFile, "” cannot be opened: what stands at that name is a folder."},
        // What the checks refuse before a Save, should it reach the writer all the same.
        {"saving_a_quote",
         [](const std::filesystem::path& scratch) {
             SaveQuestions(scratch / "question", {{5, {5, "p", "say \"hi\"", "f", "a", "s"}}});
         },
         ProblemKind::SaveHoldsDoubleQuote,
         "Question 5 cannot be saved: field 3 (Before the box) holds a double quote (\"), which a question file cannot "
         "hold."},
        {"saving_what_cp932_lacks",
         [](const std::filesystem::path& scratch) {
             // Question 1 is sound and only question 5 is at fault, so the sentence has to pick
             // the right number. Both characters have to be listed, each with its code point.
             SaveQuestions(scratch / "question",
                           {{1, {1, "p", "l", "f", "a", "s"}}, {5, {5, "p", "l", "f", "a", "😀🎉"}}});
         },
         ProblemKind::SaveNotInCodePage,
         "Question 5 cannot be saved: field 6 (Shown answer) holds characters that Shift JIS (CP932) lacks: 😀 "
         "(U+1F600), 🎉 (U+1F389)."},
    };
#ifndef _WIN32
    // Windows tells a file on the way as a path not found, as it tells a missing folder.
    cases.push_back({"through_a_file",
                     [](const std::filesystem::path& scratch) { ReadWholeFile(scratch / "file" / "7.txt", 100); },
                     ProblemKind::ReaderNotReached, "” is not there: %r."});
#endif
#ifdef _WIN32
    // A name Windows takes for no file's: what stands there cannot be asked.
    cases.push_back({"status_unreadable",
                     [](const std::filesystem::path& scratch) {
                         const std::filesystem::path noFilesName = scratch / "a<b.txt";
                         WriteFilesAtomically({{noFilesName, "x"}});
                     },
                     ProblemKind::WriterCannotSave, "” cannot be saved: %r. Every file is as it was."});
#endif
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
    cases.push_back({"onto_a_link",
                     [](const std::filesystem::path& scratch) {
                         // The link's target is never created. The relative path is stored in the
                         // link as given, and the sentence quotes it in that form without
                         // resolving it.
                         std::filesystem::create_symlink("../elsewhere.txt", scratch / "1.txt");
                         WriteFilesAtomically({{scratch / "1.txt", "x"}});
                     },
                     ProblemKind::WriterTargetIsLink,
                     "” cannot be saved: what stands at that name is a symbolic link to “../elsewhere.txt”."});
#endif
#ifdef __linux__
    // Files of the system that tell no size, and a folder that takes no new one.
    cases.push_back({"telling_no_size", [](const std::filesystem::path&) { ReadWholeFile("/proc/self/status", 16); },
                     ProblemKind::ReaderFileGrewTooLarge, "” is too large: it holds more than 16 bytes"});
    // The system refuses a new folder in /proc even to an administrator, so the case does not
    // depend on the account that runs the tests.
    cases.push_back({"folder_where_none_can_be",
                     [](const std::filesystem::path&) { CreateFolderDurably("/proc/tamvesio-none"); },
                     ProblemKind::WriterCannotMakeFolder, "” cannot be made: %r."});
#endif
    return cases;
}

class SystemRefusal : public ::testing::TestWithParam<SystemCase> {};

TEST_P(SystemRefusal, IsOfItsKindAndWordsTheSystemsAnswerInEnglish) {
    const SystemCase& refusal = GetParam();
    // The "system" level keeps these folders apart from those of the reader's cases.
    const std::filesystem::path scratch = std::filesystem::path(::testing::TempDir()) / "system" / refusal.name;
    // The cases count on an empty start: making the link, for one, would throw if it were still
    // there from an earlier run.
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    // The ten bytes are the size quoted by "too_large". Other cases use the same file as a step in
    // a path, where a folder would be needed.
    std::ofstream(scratch / "file", std::ios::binary) << "0123456789";
    try {
        refusal.fail(scratch);
        FAIL() << "nothing was refused";
    } catch (const RunTimeError& error) {
        // Only the exception and a name are handed over, so the kind, the arguments and the
        // system's answer have to travel inside the exception.
        const Problem problem = FileErrorProblem("shown", error);
        EXPECT_EQ(problem.kind, refusal.kind) << error.what();
        EXPECT_EQ(JapaneseWording(problem), error.what());
        std::string expected = refusal.english;
        if (const std::size_t reason = expected.find("%r"); reason != std::string::npos) {
            // A case whose sentence has %r needs a real system error; without one there would be
            // no answer to word, so the test stops here.
            ASSERT_TRUE(problem.systemError) << error.what();
            // Replaces the two characters of %r, so "cannot be saved: %r." becomes the full text
            // for this system, whatever its number and words are.
            expected.replace(reason, 2, EnglishSystemReason(problem.systemError));
        }
        const std::string english = EnglishWording(problem);
        EXPECT_NE(english.find(expected), std::string::npos) << english;
        std::string own = english;
        if (const std::size_t name = own.find("”"); name != std::string::npos) {
            // Cuts everything before the first closing quote, as the temporary folder's path may
            // itself hold Japanese. A sentence without that mark is checked whole. The emoji
            // quoted by "saving_what_cp932_lacks" begin with F0 in UTF-8 and do not count as
            // Japanese.
            own.erase(0, name);  // the file's name is the teacher's own
        }
        EXPECT_FALSE(HasJapanese(own)) << english;
    }
}

// The table is built before any of its tests runs, when no scratch folder exists yet. That is why
// the cases hold functions to be called later and do no file work while the table is made.
INSTANTIATE_TEST_SUITE_P(ProblemWording, SystemRefusal, ::testing::ValuesIn(SystemCases()),
                         [](const ::testing::TestParamInfo<SystemCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tamvesio
