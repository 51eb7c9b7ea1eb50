#include "platform/file_writer.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/run_time_error.h"
#include "support/temp_folder.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#endif

namespace tamvesio {
namespace {

namespace fs = std::filesystem;

// The names in `folder`, temporary files included.
std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

RunTimeError WriteError(const std::vector<FileToWrite>& files) {
    try {
        WriteFilesAtomically(files);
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
    explicit OldSet(const fs::path& folder) : m_folder(folder) {
        WriteBytes(folder / "1.txt", "old one");
        WriteBytes(folder / "2.txt", "old two");
    }
    // Every file as it was, and nothing else in the folder.
    void ExpectUnchanged(const std::set<std::string>& others = {}) const {
        EXPECT_EQ(ReadBytes(m_folder / "1.txt"), "old one");
        EXPECT_EQ(ReadBytes(m_folder / "2.txt"), "old two");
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
    old.ExpectUnchanged({"3.txt"});
}

#ifndef _WIN32

TEST(WriteFilesAtomically, ReplacedFileKeepsItsPermissionsAndANewOneGetsTheUsualOnes) {
    TempFolder folder;
    OldSet old(folder.path());
    fs::permissions(folder / "1.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const mode_t mask = umask(022);
    WriteFilesAtomically({{folder / "1.txt", "new one"}, {folder / "3.txt", "new three"}});
    umask(mask);
    EXPECT_EQ(fs::status(folder / "1.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(fs::status(folder / "3.txt").permissions(), static_cast<fs::perms>(0644));
}

TEST(WriteFilesAtomically, WritesThroughASymbolicLinkAndKeepsTheLink) {
    TempFolder folder;
    WriteBytes(folder / "real.txt", "old");
    fs::create_symlink("real.txt", folder / "7.txt");
    WriteFilesAtomically({{folder / "7.txt", "new"}});
    EXPECT_TRUE(fs::is_symlink(folder / "7.txt"));
    EXPECT_EQ(ReadBytes(folder / "real.txt"), "new");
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
    fs::permissions(set, static_cast<fs::perms>(0555));
    const RunTimeError error = WriteError({{set / "1.txt", "new one"}, {set / "2.txt", "new two"}});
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
        m_mounted = true;
    }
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
        while (write(fd, block.data(), block.size()) > 0) {
        }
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
    Fill(0);
    const RunTimeError error = WriteError({{Mounted() / "1.txt", "new one"}, {Mounted() / "2.txt", "new two"}});
    EXPECT_EQ(error.code(), ErrorCode::CannotWrite);
    EXPECT_TRUE(Contains(error.what(), "1.txt」を保存できません。ディスクの空きが足りません")) << error.what();
    old.ExpectUnchanged({"ballast"});
}

// Room for the first temporary file but not the second: the first is removed again, and neither file replaced.
TEST_F(SmallFileSystem, DiskFullAfterTheFirstFileChangesNothing) {
    OldSet old(Mounted());
    Fill(1);
    const RunTimeError error =
        WriteError({{Mounted() / "1.txt", "new one"}, {Mounted() / "2.txt", std::string(20000, 'x')}});
    EXPECT_TRUE(Contains(error.what(), "2.txt」を保存できません。ディスクの空きが足りません")) << error.what();
    old.ExpectUnchanged({"ballast"});
}

TEST_F(SmallFileSystem, ReadOnlyFileSystemChangesNothing) {
    OldSet old(Mounted());
    RemountReadOnly();
    const RunTimeError error = WriteError({{Mounted() / "1.txt", "new one"}});
    EXPECT_EQ(error.code(), ErrorCode::CannotWrite);
    EXPECT_TRUE(Contains(error.what(), "1.txt」を保存できません。読み取り専用の場所です")) << error.what();
    old.ExpectUnchanged();
}

#endif

}  // namespace
}  // namespace tamvesio
