// Question files as they turn up in the wild: missing, empty, cut short, saved in the wrong encoding, locked,
// or huge. Each one either reads soundly or stops with a RunTimeError that tells the question author which
// file is at fault, and where.

#ifndef _WIN32
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <istream>
#include <optional>
#include <random>
#include <regex>
#include <streambuf>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/question_files.h"
#include "core/quiz_state.h"
#include "platform/run_time_error.h"
#include "support/locked_file.h"

namespace tamvesio {
namespace {

namespace fs = std::filesystem;

const fs::path HostileData = fs::path(TAMVESIO_TEST_DATA) / "hostile";
constexpr std::size_t FiftyMegabytes = 50u << 20;

// "7,"気をつけて","Take","care.","care","Take care."" in code page 932.
const std::string TakeCareRecord =
    "7,\"\x8B\x43\x82\xF0\x82\xC2\x82\xAF\x82\xC4\",\"Take\",\"care.\",\"care\",\"Take care.\"";

// How the working directory is laid out before ReadQuestion looks for question/7.txt.
enum class Layout {
    NoQuestionFolder,
    NoQuestionFile,
    File,        // the fixture copied to question/7.txt
    Folder,      // question/7.txt is a folder
    Unreadable,  // a sound record there, with every permission bit cleared (on Windows: locked by a writer)
};

// A stop the program must make: the error code, and what its message must point at besides the file.
struct Refusal {
    explicit Refusal(ErrorCode expectedCode) : code(expectedCode) {}

    Refusal AtLine(int number) const {
        Refusal refusal = *this;
        refusal.line = number;
        return refusal;
    }
    Refusal MissingField(int number) const {
        Refusal refusal = *this;
        refusal.missingField = number;
        return refusal;
    }
    Refusal Mentioning(std::string words) const {
        Refusal refusal = *this;
        refusal.mentions.push_back(std::move(words));
        return refusal;
    }

    ErrorCode code;
    int line = 0;          // the line the message names; 0 for none
    int missingField = 0;  // the field the message says is missing; 0 for none
    std::vector<std::string> mentions;
};

struct Fields {
    std::int16_t number;
    std::string prompt;
    std::string leadIn;
    std::string followOn;
    std::string answer;
    std::string shownAnswer;
};

struct HostileCase {
    std::string name;
    Layout layout;
    std::string fixture;  // in tests/data/hostile
    std::variant<Refusal, Fields> expected;
};

void PrintTo(const HostileCase& hostile, std::ostream* out) { *out << hostile.name; }

// A fresh working directory per test, so that "question" is looked for there; the old one comes back after.
class InScratchDirectory {
public:
    explicit InScratchDirectory(const std::string& name)
        : m_previous(fs::current_path()),
          m_root(fs::temp_directory_path() /
                 ("tamvesio-hostile-" + name + "-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(m_root);
        fs::current_path(m_root);
    }

    ~InScratchDirectory() {
        fs::current_path(m_previous);
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }

    InScratchDirectory(const InScratchDirectory&) = delete;
    InScratchDirectory& operator=(const InScratchDirectory&) = delete;

private:
    fs::path m_previous;
    fs::path m_root;
};

#ifdef _WIN32
// Windows has no all-reading root: what keeps a file from being read there is another program holding it.
bool RunsAsRoot() { return false; }
#else
bool RunsAsRoot() { return ::geteuid() == 0; }
#endif

// True when the message holds kana or kanji: it is written for a Japanese reader, not a bare code.
bool HoldsJapanese(const std::string& message) {
    for (std::size_t i = 0; i + 2 < message.size(); ++i) {
        const auto lead = static_cast<unsigned char>(message[i]);
        // U+3000 to U+9FFF (Japanese punctuation, kana, kanji) take three bytes led by 0xE3 to 0xE9.
        if (lead >= 0xE3 && lead <= 0xE9 && (static_cast<unsigned char>(message[i + 1]) & 0xC0) == 0x80 &&
            (static_cast<unsigned char>(message[i + 2]) & 0xC0) == 0x80) {
            return true;
        }
    }
    return false;
}

// "3 行目", "3行目": the number standing on its own, then the word.
bool MentionsNumbered(const std::string& message, int number, const std::string& word) {
    return std::regex_search(message, std::regex("(^|[^0-9])" + std::to_string(number) + " ?" + word));
}

void ExpectRefusal(const Refusal& refusal, const RunTimeError& error, const std::string& path) {
    const std::string message = error.what();
    EXPECT_EQ(error.code(), refusal.code) << message;
    EXPECT_NE(message.find(path), std::string::npos) << "the message does not name the file: " << message;
    EXPECT_TRUE(HoldsJapanese(message)) << message;
    if (refusal.line > 0) {
        EXPECT_TRUE(MentionsNumbered(message, refusal.line, "行目"))
            << "line " << refusal.line << " not named: " << message;
        EXPECT_EQ(error.line(), refusal.line) << message;
    } else if (refusal.missingField == 0) {
        EXPECT_EQ(error.line(), 0) << "a file that cannot be read has no line to point at: " << message;
    }
    if (refusal.missingField > 0) {
        EXPECT_TRUE(MentionsNumbered(message, refusal.missingField, "番目"))
            << "field " << refusal.missingField << " not named: " << message;
    }
    for (const std::string& mention : refusal.mentions) {
        EXPECT_NE(message.find(mention), std::string::npos) << "no \"" << mention << "\" in: " << message;
    }
}

void ExpectFields(const Fields& expected, const QuestionRecord& record) {
    EXPECT_EQ(record.Number, expected.number);
    EXPECT_EQ(record.Prompt, expected.prompt);
    EXPECT_EQ(record.LeadIn, expected.leadIn);
    EXPECT_EQ(record.FollowOn, expected.followOn);
    EXPECT_EQ(record.Answer, expected.answer);
    EXPECT_EQ(record.ShownAnswer, expected.shownAnswer);
}

void CopyFixture(const std::string& fixture, const fs::path& to) {
    fs::create_directories(to.parent_path());
    fs::copy_file(HostileData / fixture, to);
}

class HostileQuestionFile : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileQuestionFile, ReadsTheRecordOrRefusesTheFile) {
    const HostileCase& hostile = GetParam();
    if (hostile.layout == Layout::Unreadable && RunsAsRoot()) {
        GTEST_SKIP() << "root reads any file whatever its permissions; this case runs again as an unprivileged "
                        "user (core_tests.UnreadableFileAsNobody)";
    }
    InScratchDirectory directory(hostile.name);
    const std::string path = QuestionFilePath(7);
#ifdef _WIN32
    std::optional<testing::LockedFile> lock;
#endif
    switch (hostile.layout) {
        case Layout::NoQuestionFolder:
            break;
        case Layout::NoQuestionFile:
            fs::create_directory("question");
            break;
        case Layout::File:
            CopyFixture(hostile.fixture, path);
            break;
        case Layout::Folder:
            fs::create_directories(path);
            break;
        case Layout::Unreadable:
            // Written here rather than copied, so that the run as an unprivileged user needs no access to
            // the source tree.
            fs::create_directory("question");
            std::ofstream(path, std::ios::binary) << TakeCareRecord;
#ifdef _WIN32
            lock.emplace(path);
#else
            fs::permissions(path, fs::perms::none);
#endif
            break;
    }

    QuizState state;
    state.QuestionPath = path;
    if (const auto* refusal = std::get_if<Refusal>(&hostile.expected)) {
        try {
            const QuestionRecord record = ReadQuestion(state);
            ADD_FAILURE() << "read a record with prompt \"" << record.Prompt << "\" from a file it must refuse";
        } catch (const RunTimeError& error) {
            ExpectRefusal(*refusal, error, path);
        }
    } else {
        ExpectFields(std::get<Fields>(hostile.expected), ReadQuestion(state));
    }
}

const Fields TakeCare{7, "気をつけて", "Take", "care.", "care", "Take care."};

INSTANTIATE_TEST_SUITE_P(
    Files, HostileQuestionFile,
    ::testing::Values(
        HostileCase{"NoQuestionFolder", Layout::NoQuestionFolder, "",
                    Refusal(ErrorCode::FileNotFound).Mentioning("メニューから起動するか")},
        HostileCase{"NoQuestionFile", Layout::NoQuestionFile, "", Refusal(ErrorCode::FileNotFound)},
        HostileCase{"FolderNamedLikeTheFile", Layout::Folder, "", Refusal(ErrorCode::NotARegularFile)},
        HostileCase{"UnreadableFile", Layout::Unreadable, "", Refusal(ErrorCode::CannotRead)},
        HostileCase{"EmptyFile", Layout::File, "empty.txt", Refusal(ErrorCode::InputPastEnd).MissingField(1)},
        HostileCase{"FiveFields", Layout::File, "five-fields.txt", Refusal(ErrorCode::InputPastEnd).MissingField(6)},
        // The quote opens at the start of line 2 and never closes.
        HostileCase{"UnterminatedQuote", Layout::File, "unterminated-quote.txt",
                    Refusal(ErrorCode::UnterminatedQuote).AtLine(2)},
        HostileCase{"BareQuoteInsideAnUnquotedField", Layout::File, "bare-quote.txt",
                    Fields{7, "He said \"hi\" to me", "He said", "to me.", "hi", "hi"}},
        // Notepad's "Unicode": the first NUL is the high byte of '7' on line 1.
        HostileCase{"Utf16WithByteOrderMark", Layout::File, "utf16le-bom.txt",
                    Refusal(ErrorCode::BadFileFormat).AtLine(1).Mentioning("UTF-16")},
        HostileCase{"NulByteOnLine3", Layout::File, "nul-on-line-3.txt", Refusal(ErrorCode::BadFileFormat).AtLine(3)},
        // 0xFF is no character, 0x82 before a quote lacks its second byte, and row 0x85 is empty; the byte
        // after each goes on as usual.
        HostileCase{"InvalidCp932Bytes", Layout::File, "bad-cp932-bytes.txt",
                    Fields{7, "ab\uFFFDcd", "Take\uFFFD", "\uFFFD@care.", "care", "Take care."}},
        // Decoded as code page 932, "気楽にね" in UTF-8 would read 豌玲･ｽ縺ｫ縺ｭ without a single bad byte.
        HostileCase{"Utf8File", Layout::File, "utf8.txt",
                    Refusal(ErrorCode::BadFileFormat).AtLine(1).Mentioning("UTF-8")},
        HostileCase{"Utf8FileWithByteOrderMark", Layout::File, "utf8-bom.txt",
                    Refusal(ErrorCode::BadFileFormat).AtLine(1).Mentioning("UTF-8")},
        // 0x5C closes 表, ソ and 能 and is no escape in front of a quote or comma.
        HostileCase{"BackslashTrailBytes", Layout::File, "backslash-trail-bytes.txt",
                    Fields{7, "表示", "ソ", "能", "表\\", "ソ"}},
        HostileCase{"CtrlZAfterFiveFields", Layout::File, "ctrl-z-after-five-fields.txt",
                    Refusal(ErrorCode::InputPastEnd).MissingField(6)},
        // The file ends at Ctrl+Z, so the sixth field written after it is not there.
        HostileCase{"CtrlZBeforeTheSixthField", Layout::File, "ctrl-z-before-sixth-field.txt",
                    Refusal(ErrorCode::InputPastEnd).MissingField(6)},
        HostileCase{"CtrlZAfterSixFields", Layout::File, "ctrl-z-after-six-fields.txt", TakeCare},
        HostileCase{"CrLineEnds", Layout::File, "cr-line-ends.txt", TakeCare},
        // Each empty line is an empty field: nothing to refuse, and nothing to ask either.
        HostileCase{"BlankLinesOnly", Layout::File, "blank-lines.txt", Fields{0, "", "", "", "", ""}}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return info.param.name; });

// Started from a folder without "question", the learner is told which folder was looked in and how to start.
TEST(MissingQuestionFolder, IsNamedInFullWithHowToStartTheProgram) {
    InScratchDirectory directory("MissingFolder");
    QuizState state;
    state.QuestionPath = QuestionFilePath(7);
    try {
        ReadQuestion(state);
        ADD_FAILURE() << "read a question without a question folder";
    } catch (const RunTimeError& error) {
        const std::string message = error.what();
        EXPECT_EQ(error.code(), ErrorCode::FileNotFound);
        EXPECT_NE(message.find("フォルダー「" + (fs::current_path() / "question").string() + "」が見つかりません"),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find("「question」フォルダーのあるフォルダー"), std::string::npos) << message;
    }
}

// A stream buffer that pulls from a file in small pieces and counts every byte it pulled, so a test sees how
// much of the file a reader took, buffering included.
class CountingFileBuffer : public std::streambuf {
public:
    explicit CountingFileBuffer(const fs::path& path) { m_file.open(path, std::ios::in | std::ios::binary); }

    bool IsOpen() const { return m_file.is_open(); }
    std::size_t Pulled() const { return m_pulled; }

protected:
    int_type underflow() override {
        // Keep the last few bytes in front for unget and putback.
        const std::size_t kept = std::min<std::size_t>(gptr() - eback(), PutBack);
        std::copy(gptr() - kept, gptr(), m_buffer.data());
        const std::streamsize got = m_file.sgetn(m_buffer.data() + kept, m_buffer.size() - kept);
        if (got <= 0) {
            return traits_type::eof();
        }
        m_pulled += static_cast<std::size_t>(got);
        setg(m_buffer.data(), m_buffer.data() + kept, m_buffer.data() + kept + got);
        return traits_type::to_int_type(*gptr());
    }

private:
    static constexpr std::size_t PutBack = 8;
    std::filebuf m_file;
    std::array<char, 4096> m_buffer{};
    std::size_t m_pulled = 0;
};

struct HugeCase {
    std::string name;
    std::string record;    // the bytes the record is read from
    std::string repeated;  // written after the record until the file passes 50 MB
};

void PrintTo(const HugeCase& huge, std::ostream* out) { *out << huge.name; }

class HugeQuestionFile : public ::testing::TestWithParam<HugeCase> {};

// Writes `head`, then `repeated` until the file passes 50 MB, to question/7.txt.
std::string WriteHugeQuestionFile(const std::string& head, const std::string& repeated) {
    const std::string path = QuestionFilePath(7);
    fs::create_directory("question");
    std::ofstream file(path, std::ios::binary);
    file << head;
    std::string block;
    while (block.size() < (1u << 20)) {
        block += repeated;
    }
    for (std::size_t written = 0; written < FiftyMegabytes; written += block.size()) {
        file << block;
    }
    EXPECT_TRUE(file.good());
    return path;
}

// How many bytes of the file at `path` parsing it pulls, buffering included.
std::size_t BytesPulledByParsing(const std::string& path, QuestionRecord& record) {
    CountingFileBuffer counting(path);
    EXPECT_TRUE(counting.IsOpen());
    std::istream input(&counting);
    record = ParseQuestion(input, path);
    return counting.Pulled();
}

TEST_P(HugeQuestionFile, ReadsTheRecordAndTakesOnlyAShortPrefix) {
    const HugeCase& huge = GetParam();
    InScratchDirectory directory(huge.name);
    const std::string path = WriteHugeQuestionFile(huge.record, huge.repeated);
    ASSERT_GT(fs::file_size(path), FiftyMegabytes);

    QuizState state;
    state.QuestionPath = path;
    ExpectFields(TakeCare, ReadQuestion(state));

    QuestionRecord record;
    EXPECT_LT(BytesPulledByParsing(path, record), std::size_t{1} << 20) << "the parser read on far past the record";
    ExpectFields(TakeCare, record);
}

INSTANTIATE_TEST_SUITE_P(Files, HugeQuestionFile,
                         ::testing::Values(HugeCase{"RecordThenFiftyMegabytesOfLines", TakeCareRecord + "\r\n",
                                                    "8,\"more\",\"lines\",\"that\",\"are\",\"never read\"\r\n"},
                                           HugeCase{"RecordThenFiftyMegabytesOnTheSameLine", TakeCareRecord + ",",
                                                    "never read "}),
                         [](const ::testing::TestParamInfo<HugeCase>& info) { return info.param.name; });

// A field that never ends, or ends only after megabytes, is refused once it passes the reader's limit; the
// file is not read on to its end.
class EndlessField : public ::testing::TestWithParam<HugeCase> {};

TEST_P(EndlessField, IsRefusedAfterAShortPrefix) {
    const HugeCase& huge = GetParam();
    InScratchDirectory directory(huge.name);
    const std::string path = WriteHugeQuestionFile(huge.record, huge.repeated);
    try {
        QuestionRecord record;
        const std::size_t pulled = BytesPulledByParsing(path, record);
        ADD_FAILURE() << "read a record from a field without end, pulling " << pulled << " bytes";
    } catch (const RunTimeError& error) {
        ExpectRefusal(Refusal(ErrorCode::FieldTooLong).AtLine(1).Mentioning("2 番目の項目"), error, path);
    }
    CountingFileBuffer counting(path);
    std::istream input(&counting);
    EXPECT_THROW(ParseQuestion(input, path), RunTimeError);
    EXPECT_LT(counting.Pulled(), std::size_t{64} << 10) << "the parser read on far past the limit";
}

INSTANTIATE_TEST_SUITE_P(Files, EndlessField,
                         ::testing::Values(HugeCase{"UnclosedQuoteThenFiftyMegabytes", "1,\"", "never closed "},
                                           HugeCase{"PromptOfFiftyMegabytesWithoutABlank", "1,", "x"}),
                         [](const ::testing::TestParamInfo<HugeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tamvesio
