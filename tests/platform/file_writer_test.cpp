/*
 * Runs the file writer against real temporary folders and checks that a set of files ends up
 * wholly new or wholly old, and that the error says which. Failures come either from real
 * conditions, such as a missing folder, a full tmpfs or an immutable file, or from a
 * FailingFileSystemCalls object passed to the writer in place of the real calls. Most tests first
 * lay down two old files, then catch the RunTimeError of a write, and last compare contents and
 * the exact names in the folder, so that a forgotten temporary file fails them too. Later tests
 * cover clearing the leftovers of ended processes and making folders durably. Conditions that only
 * one platform can produce stand in conditional blocks, and tests that need root skip themselves
 * without it.
 */
#include "platform/file_writer.h"

#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/run_time_error.h"
#include "support/failing_file_system_calls.h"
#include "support/file_identity.h"
#include "support/processes.h"
#include "support/temp_folder.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#endif
#ifdef __linux__
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif

namespace tamvesio {
namespace {

namespace fs = std::filesystem;

// The names in `folder`, temporary files included.
std::set<std::string> NamesIn(const fs::path& folder) {
    // A set makes the result independent of the order in which the system lists the folder. Names
    // that begin with a dot are listed too, and the writer's temporary files have such names.
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Gives the tests the error as a value, so that they can also look at the folder afterwards. A
// write that succeeds is recorded as a failure, and the error returned then has a code that no
// test here expects. Exceptions of other types are not caught.
RunTimeError WriteError(const std::vector<FileToWrite>& files, FileSystemCalls& calls = RealFileSystemCalls()) {
    try {
        WriteFilesAtomically(files, calls);
    } catch (const RunTimeError& error) {
        return error;
    }
    ADD_FAILURE() << "written without error";
    return RunTimeError(ErrorCode::BadFileFormat, "");
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A folder holding 1.txt and 2.txt with their old bytes.
class OldSet {
public:
    // The files are written at once, so `folder` must exist already, and anything that uses up the
    // disk or forbids writing must come after this.
    explicit OldSet(const fs::path& folder) : m_folder(folder) {
        WriteBytes(folder / "1.txt", "old one");
        WriteBytes(folder / "2.txt", "old two");
    }
    // Every file as it was, and nothing else in the folder.
    void ExpectUnchanged(const std::set<std::string>& others = {}) const {
        EXPECT_EQ(ReadBytes(m_folder / "1.txt"), "old one");
        EXPECT_EQ(ReadBytes(m_folder / "2.txt"), "old two");
        // The names must match exactly: `others` lists what the test itself put there, and one
        // temporary file left behind fails the comparison.
        std::set<std::string> expected{"1.txt", "2.txt"};
        expected.insert(others.begin(), others.end());
        EXPECT_EQ(NamesIn(m_folder), expected);
    }

private:
    fs::path m_folder;
};

TEST(WriteFilesAtomically, ReplacesOldFilesAndWritesNewOnesLeavingNoTemporaryFile) {
    TempFolder folder;
    OldSet old(folder.path());
    const std::string large(300000, 'x');
    // One call covers three kinds of file: 1.txt is replaced, 3.txt is made with a long text, and
    // 4.txt is made with no bytes at all. 2.txt is not in the list and has to stay as it was.
    WriteFilesAtomically({{folder / "1.txt", "new one"}, {folder / "3.txt", large}, {folder / "4.txt", ""}});
    EXPECT_EQ(ReadBytes(folder / "1.txt"), "new one");
    EXPECT_EQ(ReadBytes(folder / "2.txt"), "old two");
    EXPECT_EQ(ReadBytes(folder / "3.txt"), large);
    EXPECT_TRUE(fs::exists(folder / "4.txt"));
    EXPECT_EQ(fs::file_size(folder / "4.txt"), 0u);
    EXPECT_EQ(NamesIn(folder.path()), (std::set<std::string>{"1.txt", "2.txt", "3.txt", "4.txt"}));
}

TEST(WriteFilesAtomically, MissingFolderChangesNothingAndNamesTheFile) {
    TempFolder folder;
    OldSet old(folder.path());
    const fs::path missing = folder / "gone" / "7.txt";
    // The good file comes first, so a writer that finished one file before looking at the next
    // would already have replaced 1.txt.
    const RunTimeError error = WriteError({{folder / "1.txt", "new one"}, {missing, "x"}});
    EXPECT_EQ(error.code(), ErrorCode::CannotWrite);
    EXPECT_TRUE(Contains(error.what(), "ファイル「" + missing.string() + "」を保存できません。")) << error.what();
    EXPECT_TRUE(Contains(error.what(), "「" + (folder / "gone").string() + "」が見つかりません")) << error.what();
    EXPECT_TRUE(Contains(error.what(), "どのファイルも元のままです")) << error.what();
    old.ExpectUnchanged();
}

TEST(WriteFilesAtomically, FolderInTheWayOfAFileChangesNothing) {
    TempFolder folder;
    OldSet old(folder.path());
    fs::create_directory(folder / "3.txt");
    const RunTimeError error = WriteError({{folder / "1.txt", "new one"}, {folder / "3.txt", "x"}});
    EXPECT_EQ(error.code(), ErrorCode::CannotWrite);
    EXPECT_TRUE(Contains(error.what(), "3.txt」を保存できません。その名前で置かれているのはファイルではありません"))
        << error.what();
    // The folder named 3.txt is still expected among the names: it is neither removed nor
    // replaced.
    old.ExpectUnchanged({"3.txt"});
}

#ifndef _WIN32

TEST(WriteFilesAtomically, ReplacedFileKeepsItsPermissionsAndANewOneGetsTheUsualOnes) {
    TempFolder folder;
    OldSet old(folder.path());
    // Mode 0640 differs from the 0644 a new file gets below, so a replaced file that took the mode
    // of a new one would show.
    fs::permissions(folder / "1.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The umask belongs to the whole process, so it is set to a known value for the write and put
    // back afterwards. With 022, a new file asked for with 0666 ends up as 0644.
    const mode_t mask = umask(022);
    WriteFilesAtomically({{folder / "1.txt", "new one"}, {folder / "3.txt", "new three"}});
    umask(mask);
    EXPECT_EQ(fs::status(folder / "1.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(fs::status(folder / "3.txt").permissions(), static_cast<fs::perms>(0644));
}

// A set unpacked from an archive may hold a link to a file of the user's elsewhere.
TEST(WriteFilesAtomically, SymbolicLinkIsRefusedNamingItAndNothingIsWritten) {
    TempFolder folder;
    const fs::path set = folder / "question";
    fs::create_directory(set);
    OldSet old(set);
    WriteBytes(folder / "outside.txt", "outside");
    // A relative target is resolved from the folder of the link, so this one leads from question
    // back up to outside.txt. The message quotes the target as it is stored in the link.
    fs::create_symlink("../outside.txt", set / "3.txt");
    const RunTimeError error = WriteError({{set / "1.txt", "new one"}, {set / "3.txt", "new three"}});
    EXPECT_EQ(error.code(), ErrorCode::CannotWrite);
    EXPECT_TRUE(Contains(error.what(), "ファイル「" + (set / "3.txt").string() +
                                           "」を保存できません。その名前で置かれているのは「../outside.txt」への"
                                           "シンボリックリンクです。"))
        << error.what();
    EXPECT_TRUE(Contains(error.what(), "どのファイルも元のままです")) << error.what();
    // The link has been neither followed, which would change the file outside, nor replaced by a
    // plain file.
    EXPECT_EQ(ReadBytes(folder / "outside.txt"), "outside");
    EXPECT_TRUE(fs::is_symlink(set / "3.txt"));
    old.ExpectUnchanged({"3.txt"});
}

// Root writes into any folder whatever its permission bits; this case runs again as nobody.
TEST(WriteFilesAtomically, ReadOnlyFolderChangesNothing) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "running as root, which may write into any folder whatever its permissions";
    }
    TempFolder folder;
    const fs::path set = folder / "question";
    fs::create_directory(set);
    OldSet old(set);
    // Without the write bit no entry can be made in the folder or renamed within it, although the
    // files inside could still be opened for writing.
    fs::permissions(set, static_cast<fs::perms>(0555));
    const RunTimeError error = WriteError({{set / "1.txt", "new one"}, {set / "2.txt", "new two"}});
    // The permissions come back before the checks, since entries of a folder without write
    // permission cannot be removed either.
    fs::permissions(set, fs::perms::owner_all);
    EXPECT_EQ(error.code(), ErrorCode::CannotWrite);
    EXPECT_TRUE(Contains(error.what(), "1.txt」を保存できません。書き込みの権限がありません")) << error.what();
    old.ExpectUnchanged();
}

// Mounts a tmpfs of 1 MiB at `point` (again, with `flags`, to remount it); false with errno set when it cannot.
bool MountSmallTmpfs([[maybe_unused]] const fs::path& point, [[maybe_unused]] unsigned long flags = 0) {
#ifdef __EMSCRIPTEN__
    // The browser's C library has no mount(2).
    errno = ENOSYS;
    return false;
#else
    return mount("tmpfs", point.c_str(), "tmpfs", flags, "size=1m") == 0;
#endif
}

void Unmount([[maybe_unused]] const fs::path& point) {
#ifndef __EMSCRIPTEN__
    if (umount(point.c_str()) != 0) {
        // A plain umount is refused while something still uses the mount. The lazy detach takes it
        // out of the folder tree at once and lets the system finish when the last user is gone.
        umount2(point.c_str(), MNT_DETACH);
    }
#endif
}

// A small tmpfs of its own, mounted for one test and always unmounted after it. Mounting needs root.
class SmallFileSystem : public ::testing::Test {
protected:
    void SetUp() override {
        if (geteuid() != 0) {
            GTEST_SKIP() << "not root: mounting the small tmpfs for this case needs root";
        }
        m_mountPoint = m_folder / "mounted";
        fs::create_directory(m_mountPoint);
        if (!MountSmallTmpfs(m_mountPoint)) {
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        }
        // GoogleTest calls TearDown even after SetUp has skipped the test, so this flag tells it
        // whether there is anything to unmount.
        m_mounted = true;
    }
    // Runs before the members are destroyed, so the mount is gone by the time the temporary folder
    // around it goes.
    void TearDown() override {
        if (m_mounted) {
            Unmount(m_mountPoint);
        }
    }

    void RemountReadOnly() {
        ASSERT_TRUE(MountSmallTmpfs(m_mountPoint, MS_REMOUNT | MS_RDONLY)) << std::strerror(errno);
    }

    // Fills the file system with a ballast file, then gives back `pages` pages of 4 KiB.
    void Fill(int pages) {
        const fs::path ballast = m_mountPoint / "ballast";
        const int fd = open(ballast.c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'b');
        // Goes on until a write returns 0 or -1, which on this small tmpfs means that no room is
        // left. The last successful write may be shorter than a block.
        while (write(fd, block.data(), block.size()) > 0) {
        }
        // The size is rounded down to whole pages before `pages` are taken off, because only whole
        // pages come back as free room. A ballast of 40960 bytes with `pages` 1 is cut to 36864,
        // which frees 4096; the maximum keeps the size from going below 0.
        ASSERT_EQ(ftruncate(fd, std::max<off_t>(0, lseek(fd, 0, SEEK_END) / 4096 * 4096 - 4096 * pages)), 0);
        close(fd);
    }

    const fs::path& Mounted() const { return m_mountPoint; }

private:
    TempFolder m_folder;
    fs::path m_mountPoint;
    bool m_mounted = false;
};

TEST_F(SmallFileSystem, FullDiskChangesNothing) {
    OldSet old(Mounted());
    // The old files must be in place before the disk is filled, or there would be no room for
    // them.
    Fill(0);
    const RunTimeError error = WriteError({{Mounted() / "1.txt", "new one"}, {Mounted() / "2.txt", "new two"}});
    EXPECT_EQ(error.code(), ErrorCode::CannotWrite);
    EXPECT_TRUE(Contains(error.what(), "1.txt」を保存できません。ディスクの空きが足りません")) << error.what();
    old.ExpectUnchanged({"ballast"});
}

// Room for the first temporary file but not the second: the first is removed again, and neither file replaced.
TEST_F(SmallFileSystem, DiskFullAfterTheFirstFileChangesNothing) {
    OldSet old(Mounted());
    // One free page of 4096 bytes is enough for the 7 bytes of "new one", but the 20000 bytes of
    // the second file need five pages.
    Fill(1);
    const RunTimeError error =
        WriteError({{Mounted() / "1.txt", "new one"}, {Mounted() / "2.txt", std::string(20000, 'x')}});
    EXPECT_TRUE(Contains(error.what(), "2.txt」を保存できません。ディスクの空きが足りません")) << error.what();
    old.ExpectUnchanged({"ballast"});
}

TEST_F(SmallFileSystem, ReadOnlyFileSystemChangesNothing) {
    OldSet old(Mounted());
    // The remount comes after the old files are written, since nothing can be written to the mount
    // from here on.
    RemountReadOnly();
    const RunTimeError error = WriteError({{Mounted() / "1.txt", "new one"}});
    EXPECT_EQ(error.code(), ErrorCode::CannotWrite);
    EXPECT_TRUE(Contains(error.what(), "1.txt」を保存できません。読み取り専用の場所です")) << error.what();
    old.ExpectUnchanged();
}

#endif

using testing::FailingFileSystemCalls;
using Call = FailingFileSystemCalls::Call;

#ifdef _WIN32
// The same failures in each platform's own error numbers, so that the tables and tests below can
// be shared. The numbers go into FailingFileSystemCalls as the error its failing call reports.
constexpr int Denied = ERROR_ACCESS_DENIED;
constexpr int InputOutputError = ERROR_IO_DEVICE;
constexpr int TooManyOpenFiles = ERROR_TOO_MANY_OPEN_FILES;
constexpr int NoHardLinks = ERROR_NOT_SUPPORTED;
#else
constexpr int Denied = EACCES;
constexpr int InputOutputError = EIO;
constexpr int TooManyOpenFiles = EMFILE;
// On Linux, link() reports EPERM when the file system has no hard links.
constexpr int NoHardLinks = EPERM;
#endif

std::string Named(const fs::path& path) { return "ファイル「" + path.string() + "」"; }

// 1.txt and 2.txt replaced and 3.txt made between them, in this order.
std::vector<FileToWrite> ReplacingAndMaking(const fs::path& folder) {
    // The `nth` of the failure tests counts along this order: rename 1 puts 1.txt in place, rename
    // 2 makes 3.txt and rename 3 replaces 2.txt. With the made file in the middle, a failure at
    // rename 3 leaves both kinds to undo: one file to put back and one to remove. Changing the
    // order changes what the table rows mean.
    return {{folder / "1.txt", "new one"}, {folder / "3.txt", "new three"}, {folder / "2.txt", "new two"}};
}

struct FailureBeforeTheEnd {
    const char* name;
    Call call;
    // Counted from 1, unlike failingFile, which is an index from 0: the second rename fails for
    // file 1.
    int nth;
    int error;
    int failingFile;  // its index in ReplacingAndMaking
    // The start of the reason, which must follow directly after the sentence that names the file.
    const char* reason;
};

void PrintTo(const FailureBeforeTheEnd& failure, std::ostream* out) { *out << failure.name; }

class FailureBeforeTheLastRename : public ::testing::TestWithParam<FailureBeforeTheEnd> {};

// Whichever rename fails, the files renamed before it are the very old files again, not copies of them.
TEST_P(FailureBeforeTheLastRename, LeavesEveryFileAsItWasAndSaysSo) {
    const FailureBeforeTheEnd& failure = GetParam();
    TempFolder folder;
    OldSet old(folder.path());
    // Taken before the write, to be compared with the files found afterwards. The browser build
    // leaves that comparison out, hence the attribute.
    [[maybe_unused]] const auto one = IdentityOf(folder / "1.txt");
    [[maybe_unused]] const auto two = IdentityOf(folder / "2.txt");
    const std::vector<FileToWrite> files = ReplacingAndMaking(folder.path());
    FailingFileSystemCalls calls(failure.call, failure.nth, failure.error);
    const RunTimeError error = WriteError(files, calls);
    // Shows that the planned failure really took place, and only once. The renames that put the
    // old files back are therefore not failed.
    EXPECT_EQ(calls.Failed(failure.call), 1);
    EXPECT_EQ(error.code(), ErrorCode::CannotWrite);
    EXPECT_TRUE(Contains(error.what(), Named(files[failure.failingFile].path) + "を保存できません。" + failure.reason))
        << error.what();
    EXPECT_TRUE(Contains(error.what(), "どのファイルも元のままです。")) << error.what();
    old.ExpectUnchanged();
#ifndef __EMSCRIPTEN__
    // node's file system, which the browser build's tests use, has no hard links: there the writer keeps copies,
    // and a file put back holds the old bytes (above) in a file of its own.
    EXPECT_EQ(IdentityOf(folder / "1.txt"), one);
    EXPECT_EQ(IdentityOf(folder / "2.txt"), two);
#endif
}

// At rename 1 nothing has been replaced yet; at rename 2 the old 1.txt has to come back; at rename
// 3 the new 3.txt has to go as well. The sync rows show that the nth SyncFile call belongs to the
// nth file, so the error names 1.txt for the first and 2.txt for the third.
INSTANTIATE_TEST_SUITE_P(
    WriteFilesAtomically, FailureBeforeTheLastRename,
    ::testing::Values(
        FailureBeforeTheEnd{"FirstRename", Call::Rename, 1, Denied, 0, "書き込みの権限が"},
        FailureBeforeTheEnd{"RenameAfterAReplacedFile", Call::Rename, 2, Denied, 1, "書き込みの権限が"},
        FailureBeforeTheEnd{"RenameAfterAMadeFile", Call::Rename, 3, Denied, 2, "書き込みの権限が"},
        FailureBeforeTheEnd{"SyncOfTheFirstFile", Call::SyncFile, 1, InputOutputError, 0, "ディスクの読み書きに失敗"},
        FailureBeforeTheEnd{"SyncOfTheLastFile", Call::SyncFile, 3, InputOutputError, 2, "ディスクの読み書きに失敗"}),
    [](const ::testing::TestParamInfo<FailureBeforeTheEnd>& info) { return std::string(info.param.name); });

TEST(WriteFilesAtomically, FilesThatCannotBePutBackAreNamedAsNewAndTheOthersAsOld) {
    TempFolder folder;
    OldSet old(folder.path());
    // The rename of 2.txt fails, and so does putting back 1.txt; 3.txt, made between them, is removed.
    FailingFileSystemCalls calls(Call::Rename, 3, Denied, FailingFileSystemCalls::Ever);
    const RunTimeError error = WriteError(ReplacingAndMaking(folder.path()), calls);
    EXPECT_EQ(error.code(), ErrorCode::WrittenInPart);
    const std::string inFolder = "フォルダー「" + folder.path().string() + "」の ";
    EXPECT_TRUE(Contains(error.what(), Named(folder / "2.txt") + "を保存できません。")) << error.what();
    // 3.txt is listed among the files left as they were, because it did not exist before and does
    // not exist now.
    EXPECT_TRUE(Contains(error.what(), "置き換えたファイルを元に戻せませんでした。新しい内容のファイル: " + inFolder +
                                           "1.txt。元のままのファイル: " + inFolder + "3.txt、2.txt。"))
        << error.what();
    EXPECT_EQ(ReadBytes(folder / "1.txt"), "new one");
    EXPECT_EQ(ReadBytes(folder / "2.txt"), "old two");
    // Even after the failed undo, no temporary file and no kept old file stays in the folder.
    EXPECT_EQ(NamesIn(folder.path()), (std::set<std::string>{"1.txt", "2.txt"}));
}

// A file system without hard links (FAT on a memory stick): the old files are kept as copies instead.
TEST(WriteFilesAtomically, WithoutHardLinksOldFilesAreKeptAsCopiesAndPutBackFromThem) {
    TempFolder folder;
    OldSet old(folder.path());
    // Two failures are planned at once: every hard link fails, so that copies have to be kept, and
    // then the third rename fails once, so that the copies are needed.
    FailingFileSystemCalls calls(
        {{Call::Link, 1, NoHardLinks, FailingFileSystemCalls::Ever}, {Call::Rename, 3, Denied}});
    const RunTimeError error = WriteError(ReplacingAndMaking(folder.path()), calls);
    // Two links were tried, for 1.txt and 2.txt. 3.txt has no old file to keep.
    EXPECT_EQ(calls.Failed(Call::Link), 2);
    EXPECT_TRUE(Contains(error.what(), "置き換えたファイルは元に戻しました。どのファイルも元のままです。"))
        << error.what();
    old.ExpectUnchanged();

    // The folder is unchanged after the undo and so serves again, this time with no failing
    // rename. The write has to succeed, and the names at the end show that the kept copies are
    // removed after it.
    FailingFileSystemCalls noLinks(Call::Link, 1, NoHardLinks, FailingFileSystemCalls::Ever);
    WriteFilesAtomically(ReplacingAndMaking(folder.path()), noLinks);
    EXPECT_EQ(ReadBytes(folder / "1.txt"), "new one");
    EXPECT_EQ(ReadBytes(folder / "2.txt"), "new two");
    EXPECT_EQ(NamesIn(folder.path()), (std::set<std::string>{"1.txt", "2.txt", "3.txt"}));
}

struct FolderSyncFailure {
    const char* name;
    int error;
    const char* reason;
};

void PrintTo(const FolderSyncFailure& failure, std::ostream* out) { *out << failure.name; }

class FailedFolderSync : public ::testing::TestWithParam<FolderSyncFailure> {};

// Every rename is done: the files are new, but the system has not confirmed that they stand a power cut.
TEST_P(FailedFolderSync, IsAFailureThatSaysEveryFileIsNew) {
    TempFolder folder;
    OldSet old(folder.path());
    FailingFileSystemCalls calls(Call::SyncFolder, 1, GetParam().error);
    const RunTimeError error = WriteError(ReplacingAndMaking(folder.path()), calls);
    // The code is the same as for an undo that failed, but here nothing is put back: all renames
    // have been done and the new files stay. The message is what tells the two cases apart.
    EXPECT_EQ(error.code(), ErrorCode::WrittenInPart);
    EXPECT_TRUE(Contains(error.what(), "フォルダー「" + folder.path().string() +
                                           "」の変更をディスクに書き込めません。" + GetParam().reason))
        << error.what();
    EXPECT_TRUE(Contains(error.what(), "ファイルはどれも新しい内容に置き換えましたが")) << error.what();
    EXPECT_EQ(ReadBytes(folder / "1.txt"), "new one");
    EXPECT_EQ(ReadBytes(folder / "3.txt"), "new three");
    EXPECT_EQ(NamesIn(folder.path()), (std::set<std::string>{"1.txt", "2.txt", "3.txt"}));
}

// The rows differ in the system error alone; each has to lead to its own reason in the message.
INSTANTIATE_TEST_SUITE_P(
    WriteFilesAtomically, FailedFolderSync,
    ::testing::Values(FolderSyncFailure{"InputOutputError", InputOutputError, "ディスクの読み書きに失敗"},
                      FolderSyncFailure{"TooManyOpenFiles", TooManyOpenFiles, "開いているファイルが多すぎます"}),
    [](const ::testing::TestParamInfo<FolderSyncFailure>& info) { return std::string(info.param.name); });

using testing::EndedProcess;
using testing::ThisProcess;

TEST(RemoveLeftoverTemporaries, RemovesOnlyTheWritersOwnFilesLeftByAProcessThatEnded) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser's C library starts no process (fork fails), so none has ended";
#endif
    TempFolder folder;
    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(ThisProcess());
    // The names consist of a dot, the name of the target file, .tmp- or .old-, the process id and
    // two more numbers. Such a file may go only when its process has ended.
    const std::set<std::string> leftovers{".1.txt.tmp-" + ended + "-12-3", ".1.txt.old-" + ended + "-12-4"};
    // Each name misses the rule in one respect: the process still runs, the last number is absent,
    // something follows it, the leading dot is absent, the middle part is neither tmp nor old, or
    // it is an ordinary file.
    const std::set<std::string> others{
        ".1.txt.tmp-" + running + "-12-3",  // a write of this process, going on
        ".1.txt.tmp-" + ended + "-12",      // not quite the pattern
        ".1.txt.tmp-" + ended + "-12-3x",  "1.txt.tmp-" + ended + "-12-3", ".1.txt.bak-" + ended + "-12-3", "1.txt",
    };
    for (const std::string& name : leftovers) {
        WriteBytes(folder / name, "left");
    }
    for (const std::string& name : others) {
        WriteBytes(folder / name, "other");
    }
    // The name fits the pattern and the process has ended, but this is a folder, so it has to
    // stay.
    fs::create_directory(folder / (".2.txt.tmp-" + ended + "-1-1"));

    std::set<std::string> removed;
    // The returned paths are checked as well as the folder itself, so a file removed without being
    // reported fails the test, and so does one reported but still there.
    for (const fs::path& path : RemoveLeftoverTemporaries(folder.path())) {
        removed.insert(path.filename().string());
    }
    EXPECT_EQ(removed, leftovers);
    std::set<std::string> expected = others;
    expected.insert(".2.txt.tmp-" + ended + "-1-1");
    EXPECT_EQ(NamesIn(folder.path()), expected);
}

TEST(WriteFilesAtomically, RemovesTheLeftoversOfAWriterThatEndedInEachFolderItWrites) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser's C library starts no process (fork fails), so none has ended";
#endif
    TempFolder folder;
    OldSet old(folder.path());
    const std::string ended = std::to_string(EndedProcess());
    WriteBytes(folder / (".1.txt.tmp-" + ended + "-1-2"), "cut sh");
    // 2.txt is not among the files written below, yet its leftover must go: the clearing covers
    // the whole folder, not just the names in the list.
    WriteBytes(folder / (".2.txt.old-" + ended + "-1-3"), "old two");
    WriteFilesAtomically({{folder / "1.txt", "new one"}});
    EXPECT_EQ(NamesIn(folder.path()), (std::set<std::string>{"1.txt", "2.txt"}));
}

TEST(CreateFolderDurably, MakesEveryMissingFolderOutermostFirstSyncingEachIntoItsParent) {
    TempFolder folder;
    // Ever stands in the place of `nth` here, with error 0: no call is meant to fail, and the
    // object serves only to count the folder syncs.
    FailingFileSystemCalls calls(Call::SyncFolder, FailingFileSystemCalls::Ever, 0);
    const fs::path set = folder / "a" / "b" / "question";
    // The returned folders are the ones this call made, parents before children. The three of them
    // match the three syncs counted below.
    EXPECT_EQ(CreateFolderDurably(set, calls), (std::vector<fs::path>{folder / "a", folder / "a" / "b", set}));
    EXPECT_TRUE(fs::is_directory(set));
    EXPECT_EQ(calls.Seen(Call::SyncFolder), 3);
    // Now that the whole path exists, there is nothing to make and the result is empty.
    EXPECT_TRUE(CreateFolderDurably(set).empty());
}

TEST(CreateFolderDurably, NamesAFileInTheWay) {
    TempFolder folder;
    WriteBytes(folder / "a", "file");
    try {
        CreateFolderDurably(folder / "a" / "question");
        ADD_FAILURE() << "made a folder under a file";
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.code(), ErrorCode::CannotWrite);
        // The message names the file that blocks the path, a, and not the folder that was asked
        // for.
        EXPECT_TRUE(Contains(error.what(), "「" + (folder / "a").string() + "」はフォルダーではなくファイルです。"))
            << error.what();
    }
}

TEST(CreateFolderDurably, FailedSyncIsAFailure) {
    TempFolder folder;
    FailingFileSystemCalls calls(Call::SyncFolder, 1, InputOutputError);
    try {
        CreateFolderDurably(folder / "question", calls);
        ADD_FAILURE() << "a failed sync passed";
    } catch (const RunTimeError& error) {
        // The sync comes after the folder is made, so the message has to say both: the folder is
        // there, but it may not be on the disk yet.
        EXPECT_TRUE(Contains(error.what(), "フォルダー「" + (folder / "question").string() +
                                               "」を作りましたが、ディスクに書き込めません。ディスクの読み書きに失敗"))
            << error.what();
    }
}

#ifdef _WIN32

// A reader that shares reading and writing but not deleting, as most programs open a file they show.
TEST(WriteFilesAtomically, FileHeldOpenByAnotherProgramIsRefusedNamingItBeforeAnyIsReplaced) {
    TempFolder folder;
    OldSet old(folder.path());
    // Without FILE_SHARE_DELETE, Windows refuses to replace or delete the file while this handle
    // is open. 2.txt is the last file in the list, so the unchanged 1.txt shows that the refusal
    // came before any lasting replacement.
    const HANDLE reader = CreateFileW((folder / "2.txt").wstring().c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    const RunTimeError error = WriteError(ReplacingAndMaking(folder.path()));
    // Closed before the checks, since the open handle would also keep the file from being deleted
    // with its folder.
    CloseHandle(reader);
    EXPECT_TRUE(Contains(error.what(),
                         Named(folder / "2.txt") + "を保存できません。ほかのプログラムがファイルを開いています。"))
        << error.what();
    EXPECT_TRUE(Contains(error.what(), "どのファイルも元のままです。")) << error.what();
    old.ExpectUnchanged();
}

// MoveFileExW cannot replace a read-only file: known before any file is touched.
TEST(WriteFilesAtomically, ReadOnlyFileIsRefusedNamingItBeforeAnyIsReplaced) {
    TempFolder folder;
    OldSet old(folder.path());
    const std::wstring two = (folder / "2.txt").wstring();
    ASSERT_TRUE(SetFileAttributesW(two.c_str(), FILE_ATTRIBUTE_READONLY));
    const RunTimeError error = WriteError(ReplacingAndMaking(folder.path()));
    // The attribute is cleared straight after the write, because Windows does not delete a
    // read-only file either.
    SetFileAttributesW(two.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_TRUE(Contains(error.what(), Named(folder / "2.txt") + "を保存できません。読み取り専用のファイルです。"))
        << error.what();
    old.ExpectUnchanged();
}

#elif defined(__linux__)

// chattr +i, as root on a file system that keeps the flag.
class ImmutableFile {
public:
    // The present flags are read first and the new one is added to them, so the other flags of the
    // file stay. If the open or either ioctl fails, m_set stays false and the test can skip
    // itself.
    explicit ImmutableFile(const fs::path& path) : m_fd(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        int flags = 0;
        if (m_fd >= 0 && ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            m_set = ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    // Takes away only the immutable flag, and only if this object set it. The descriptor from the
    // constructor is still open for that, and is closed last.
    ~ImmutableFile() {
        int flags = 0;
        if (m_set && ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ioctl(m_fd, FS_IOC_SETFLAGS, &flags);
        }
        if (m_fd >= 0) {
            close(m_fd);
        }
    }
    // A copy would clear the flag and close the same descriptor a second time.
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;
    bool Set() const { return m_set; }

private:
    int m_fd;
    bool m_set = false;
};

TEST(WriteFilesAtomically, ImmutableFileIsRefusedNamingItBeforeAnyIsReplaced) {
    TempFolder folder;
    OldSet old(folder.path());
    // Declared after the folder and so destroyed before it: even root cannot delete a file while
    // it is immutable.
    const ImmutableFile immutable(folder / "2.txt");
    if (!immutable.Set()) {
        GTEST_SKIP() << "cannot mark a file immutable here (needs root and a file system that keeps the flag)";
    }
    // 2.txt comes last in the list, so a writer that noticed the flag only at its rename would
    // already have replaced 1.txt and made 3.txt.
    const RunTimeError error = WriteError(ReplacingAndMaking(folder.path()));
    EXPECT_TRUE(Contains(error.what(), Named(folder / "2.txt") + "を保存できません。書き換えが禁止されたファイルです"))
        << error.what();
    old.ExpectUnchanged();
}

#endif

}  // namespace
}  // namespace tamvesio
