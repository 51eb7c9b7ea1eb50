#include "platform/text_file.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "platform/run_time_error.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "support/locked_file.h"

namespace tamvesio {
namespace {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed with everything in it at the end of the test.
class TempFolder {
public:
    // The random number in the name keeps test processes running at the same time apart. An
    // existing folder of that name would be accepted without an error.
    TempFolder() {
        std::random_device seed;
        m_path = fs::temp_directory_path() / ("tamvesio-text-file-" + std::to_string(seed()));
        fs::create_directories(m_path);
    }
    // The error_code overloads keep failures from throwing, as an exception leaving a destructor
    // ends the program. The owner's permissions come back first, because emptying a folder needs
    // them. This reaches the top folder alone: a test that locks an inner folder must unlock it
    // itself.
    ~TempFolder() {
        std::error_code ignored;
        fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(m_path, ignored);
    }
    // Two copies would share one path, and the first to be destroyed would delete the folder under
    // the other.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Gives a string so that tests can join it to the expected message text. The slash binds
    // tighter than +, so "a" + folder / "b" needs no parentheses.
    std::string operator/(const std::string& name) const { return (m_path / name).string(); }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

// Binary mode keeps "\r\n" and 0x1A as given on every platform. The stream closes when the
// function returns, so the bytes are written out before a test opens the file.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
}

// The error that opening `path` gives.
RunTimeError OpenError(const std::string& path) {
    try {
        OpenForInput(path);
    } catch (const RunTimeError& error) {
        return error;
    }
    // ADD_FAILURE records the failure and goes on, which a function that returns a value needs:
    // the fatal macros contain a plain return. The error made up below carries a code that no test
    // here expects, so the caller's check of the code fails as well.
    ADD_FAILURE() << path << " opened without error";
    return RunTimeError(ErrorCode::BadFileFormat, "");
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(OpenForInputTest, OpensAFileForItsBytes) {
    TempFolder folder;
    const std::string path = folder / "7.txt";
    // Text mode on Windows would turn "\r\n" into "\n" and take 0x1A for the end of the file, so
    // these bytes show which mode was used.
    WriteFile(path, "1,a\r\nb\x1A\n");
    std::ifstream file = OpenForInput(path);
    ASSERT_TRUE(file.is_open());
    // The extra parentheses keep this from being parsed as a function declaration. Stream buffer
    // iterators also hand over white space, which >> would skip.
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "1,a\r\nb\x1A\n");  // binary: nothing turned into anything else
}

TEST(OpenForInputTest, OpensAFixture) {
    // The build must define TAMVESIO_TEST_DATA as the folder of the fixtures. Seeing '\r' as the
    // second byte proves that the line end arrives untranslated.
    std::ifstream file = OpenForInput(std::string(TAMVESIO_TEST_DATA) + "/reader/line_ends_crlf.txt");
    EXPECT_EQ(file.get(), '4');
    EXPECT_EQ(file.get(), '\r');
}

TEST(OpenForInputTest, MissingFileIsFileNotFoundNamingThePathAsGiven) {
    // The path is relative, and the message must repeat it unchanged rather than turn it into an
    // absolute one.
    const RunTimeError error = OpenError("tamvesio-no-such-folder/question/7.txt");
    EXPECT_EQ(error.code(), ErrorCode::FileNotFound);
    EXPECT_STREQ(error.what(), "ファイル「tamvesio-no-such-folder/question/7.txt」が見つかりません。");
}

TEST(OpenForInputTest, MissingFileInAnExistingFolder) {
    TempFolder folder;
    const std::string path = folder / "7.txt";
    const RunTimeError error = OpenError(path);
    EXPECT_EQ(error.code(), ErrorCode::FileNotFound);
    EXPECT_EQ(std::string(error.what()), "ファイル「" + path + "」が見つかりません。");
}

TEST(OpenForInputTest, EmptyPathIsFileNotFound) { EXPECT_EQ(OpenError("").code(), ErrorCode::FileNotFound); }

TEST(OpenForInputTest, FolderIsNotARegularFile) {
    TempFolder folder;
    const std::string path = folder / "7.txt";
    // A folder takes the name that a text file would have, so the name exists but cannot be read
    // as a file.
    fs::create_directory(path);
    const RunTimeError error = OpenError(path);
    EXPECT_EQ(error.code(), ErrorCode::NotARegularFile);
    EXPECT_TRUE(Contains(error.what(), "ファイル「" + path + "」")) << error.what();
    EXPECT_TRUE(Contains(error.what(), "フォルダー")) << error.what();
}

// On Windows a name that the ANSI code page has no form for (問題集 on an English system) must still open, and
// the message name it as it is.
TEST(OpenForInputTest, JapaneseNamesOpenAndShowInMessages) {
    TempFolder folder;
    // Built from Path() and not from the string operator, because string() on Windows goes through
    // the ANSI code page, which may have no form for these characters.
    const fs::path japanese = folder.Path() / u8"問題集";
    fs::create_directory(japanese);
    std::ofstream(japanese / u8"問題.txt", std::ios::binary) << "7";
    EXPECT_EQ(OpenForInput(japanese / u8"問題.txt").get(), '7');
    // OpenError takes a std::string, which would force that same conversion, so the catch is
    // repeated here with an fs::path.
    const RunTimeError error = [&] {
        try {
            OpenForInput(japanese / u8"無い.txt");
        } catch (const RunTimeError& thrown) {
            return thrown;
        }
        return RunTimeError(ErrorCode::BadFileFormat, "opened without error");
    }();
    EXPECT_EQ(error.code(), ErrorCode::FileNotFound);
    EXPECT_TRUE(Contains(error.what(), "問題集")) << error.what();
    EXPECT_TRUE(Contains(error.what(), "無い.txt」が見つかりません")) << error.what();
}

#ifdef _WIN32
TEST(OpenForInputTest, BackslashedPathOpens) {
    TempFolder folder;
    fs::create_directory(folder / "question");
    WriteFile(folder / "question\\7.txt", "7");
    EXPECT_EQ(OpenForInput(folder / "question\\7.txt").get(), '7');
}

TEST(OpenForInputTest, FileLockedByAnotherProgramIsCannotRead) {
    TempFolder folder;
    const std::string path = folder / "7.txt";
    WriteFile(path, "1,a,b,c,d,e");
    const RunTimeError error = [&] {
        // The lock lives as long as the lambda. The error is returned out of it, and the lock is
        // gone before the folder's destructor deletes the file.
        const testing::LockedFile lock(path);
        return OpenError(path);
    }();
    EXPECT_EQ(error.code(), ErrorCode::CannotRead);
    EXPECT_TRUE(Contains(error.what(), "ファイル「" + path + "」を開けません")) << error.what();
}
#else
TEST(OpenForInputTest, DeviceIsNotARegularFile) {
    // The path exists and could be opened, so the refusal must come from its type. The message
    // also says which type was found.
    const RunTimeError error = OpenError("/dev/null");
    EXPECT_EQ(error.code(), ErrorCode::NotARegularFile);
    EXPECT_TRUE(Contains(error.what(), "ファイル「/dev/null」を開けません。その名前で置かれているのはデバイスです"))
        << error.what();
}

// A pipe is refused before it is opened: opening one waits until something writes to it.
TEST(OpenForInputTest, PipeIsNotARegularFile) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "node's file system, which the browser build's tests use, makes a regular file for mkfifo";
#endif
    TempFolder folder;
    const std::string path = folder / "7.txt";
    // A fatal assertion, because without the pipe the test would go on to see a missing file
    // instead.
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    const RunTimeError error = OpenError(path);
    EXPECT_EQ(error.code(), ErrorCode::NotARegularFile);
    EXPECT_TRUE(Contains(error.what(), "名前付きパイプ")) << error.what();
}

TEST(OpenForInputTest, LoopOfLinksSaysSo) {
    TempFolder folder;
    // The first argument is the target and the second the link, so 7.txt leads to 8.txt and back
    // to 7.txt. The target need not exist when a link is made, which is what lets the first call
    // succeed.
    fs::create_symlink(folder / "8.txt", folder / "7.txt");
    fs::create_symlink(folder / "7.txt", folder / "8.txt");
    const RunTimeError error = OpenError(folder / "7.txt");
    EXPECT_EQ(error.code(), ErrorCode::CannotRead);
    EXPECT_TRUE(Contains(error.what(), "シンボリックリンクがループしています")) << error.what();
    // CannotRead also covers missing permissions, so the code alone does not tell the causes
    // apart; the message must not blame permissions (権限) for a loop.
    EXPECT_FALSE(Contains(error.what(), "権限")) << error.what();
}

TEST(OpenForInputTest, FileWhereAFolderShouldBeSaysSo) {
    TempFolder folder;
    // A regular file takes the folder's name, so looking up 7.txt beneath it cannot succeed. The
    // code is the one for a missing file, and the message adds the reason.
    WriteFile(folder / "question", "not a folder");
    const RunTimeError error = OpenError(folder / "question/7.txt");
    EXPECT_EQ(error.code(), ErrorCode::FileNotFound);
    EXPECT_TRUE(Contains(error.what(), "途中の名前がフォルダーではなくファイルです")) << error.what();
}

TEST(OpenForInputTest, DanglingLinkIsFileNotFound) {
    TempFolder folder;
    const std::string path = folder / "7.txt";
    // The link itself exists, but its target was never created. What counts is the end of the
    // link, not the link.
    fs::create_symlink(folder / "gone.txt", path);
    EXPECT_EQ(OpenError(path).code(), ErrorCode::FileNotFound);
}

TEST(OpenForInputTest, LinkToAFileOpensTheFile) {
    TempFolder folder;
    WriteFile(folder / "real.txt", "x");
    fs::create_symlink(folder / "real.txt", folder / "7.txt");
    EXPECT_EQ(OpenForInput(folder / "7.txt").get(), 'x');
}

TEST(OpenForInputTest, UnreadableFileIsCannotRead) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "running as root, which may read any file whatever its permissions";
    }
    TempFolder folder;
    const std::string path = folder / "7.txt";
    WriteFile(path, "1,a,b,c,d,e");
    // The file can still be removed afterwards, since deleting needs write permission on the
    // folder and not on the file.
    fs::permissions(path, fs::perms::none);
    const RunTimeError error = OpenError(path);
    EXPECT_EQ(error.code(), ErrorCode::CannotRead);
    EXPECT_TRUE(Contains(error.what(), "ファイル「" + path + "」を開けません。読み取りの権限がありません"))
        << error.what();
}

TEST(OpenForInputTest, FileInAnUnreadableFolderIsCannotRead) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "running as root, which may enter any folder whatever its permissions";
    }
    TempFolder folder;
    const std::string inner = folder / "question";
    fs::create_directory(inner);
    WriteFile(inner + "/7.txt", "1");
    // The file keeps its own permissions, but without the right to search the folder its name
    // cannot be looked up. That must be told apart from a file that is missing.
    fs::permissions(inner, fs::perms::none);
    const RunTimeError error = OpenError(inner + "/7.txt");
    // Must come before the folder's destructor, which restores the top folder alone and could not
    // empty this one.
    fs::permissions(inner, fs::perms::owner_all);
    EXPECT_EQ(error.code(), ErrorCode::CannotRead);
    EXPECT_TRUE(Contains(error.what(), "ファイル「" + inner + "/7.txt」を開けません。読み取りの権限がありません"))
        << error.what();
}
#endif

// What ReadWholeFile of `path` with `limit` throws.
RunTimeError ReadError(const fs::path& path, std::size_t limit) {
    try {
        ReadWholeFile(path, limit);
    } catch (const RunTimeError& error) {
        return error;
    }
    ADD_FAILURE() << path << " read without error";
    return RunTimeError(ErrorCode::BadFileFormat, "");
}

TEST(ReadWholeFileTest, GivesEveryByteUpToTheLimit) {
    TempFolder folder;
    // The bytes start with NUL and end with 0x1A, so treating either as an end would shorten the
    // result. The limit is inclusive: 200,000 bytes pass with a limit of 200,000 as well as with
    // 200,001.
    std::string bytes(200000, 'x');
    bytes[0] = '\0';
    bytes.back() = '\x1A';
    WriteFile(folder / "big.csv", bytes);
    EXPECT_EQ(ReadWholeFile(folder / "big.csv", bytes.size()), bytes);
    EXPECT_EQ(ReadWholeFile(folder / "big.csv", bytes.size() + 1), bytes);
}

TEST(ReadWholeFileTest, RefusesAFileOneByteOverTheLimitByItsSize) {
    TempFolder folder;
    // The smallest size that is refused: 1,001 bytes against a limit of 1,000. As the size is
    // known, the message gives both numbers, with digits grouped by commas.
    WriteFile(folder / "big.csv", std::string(1001, 'x'));
    const RunTimeError error = ReadError(folder / "big.csv", 1000);
    EXPECT_EQ(error.code(), ErrorCode::FileTooLarge);
    EXPECT_EQ(std::string(error.what()),
              "ファイル「" + folder / "big.csv" +
                  "」は 1,001 バイトあり、大きすぎます。読み込めるのは 1,000 バイトまでです。");
}

// Reading whole reports the same codes as opening does, so callers can handle both alike.
TEST(ReadWholeFileTest, RefusesWhatOpenForInputRefuses) {
    TempFolder folder;
    fs::create_directory(folder / "q.csv");
    EXPECT_EQ(ReadError(folder / "q.csv", 1000).code(), ErrorCode::NotARegularFile);
    EXPECT_EQ(ReadError(folder / "none.csv", 1000).code(), ErrorCode::FileNotFound);
}

#ifdef __linux__
// A file that tells no size (0, as the system's own files under /proc) is still read no further than the limit.
TEST(ReadWholeFileTest, StopsReadingPastTheLimitWhateverTheSizeSaid) {
    // Makes sure of the precondition: with a reported size of 0, a check of the size alone would
    // let the file through. The excess shows during reading, so the message says that 10 bytes
    // were exceeded and gives no total.
    ASSERT_EQ(fs::file_size("/proc/self/maps"), 0u);
    const RunTimeError error = ReadError("/proc/self/maps", 10);
    EXPECT_EQ(error.code(), ErrorCode::FileTooLarge);
    EXPECT_TRUE(Contains(error.what(), "ファイル「/proc/self/maps」は 10 バイトを超えていて、大きすぎます"))
        << error.what();
}

// Reading a process's memory from address 0 fails with EIO: the read error of a failing disk, without one.
TEST(ReadWholeFileTest, ReadErrorIsCannotReadInJapaneseNamingTheFile) {
    // Opening succeeds here and the first read fails. The message must therefore speak of a
    // failure partway through reading, and the bytes read so far must not pass for a short or
    // empty file.
    const RunTimeError error = ReadError("/proc/self/mem", 1000);
    EXPECT_EQ(error.code(), ErrorCode::CannotRead);
    EXPECT_TRUE(Contains(error.what(),
                         "ファイル「/proc/self/mem」を読み取る途中で失敗しました。ディスクや接続先から"
                         "読み出せませんでした（入出力エラー）"))
        << error.what();
}
#endif

}  // namespace
}  // namespace tamvesio
