#include "platform/system_reason.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <string>

namespace tamvesio {
namespace {

struct ReasonCase {
    int error;
    const char* english;  // the C library's words, the same in glibc, musl and Windows' C runtime
};

class SystemReasonTest : public ::testing::TestWithParam<ReasonCase> {};

// The process's locale is the user's (a Qt program sets it from the environment); the English stays English.
TEST_P(SystemReasonTest, IsTheSystemsEnglishWithItsNumber) {
    std::setlocale(LC_ALL, "");
    EXPECT_EQ(EnglishSystemReason({GetParam().error, std::generic_category()}),
              std::string(GetParam().english) + " (error " + std::to_string(GetParam().error) + ")");
    std::setlocale(LC_ALL, "C");
}

INSTANTIATE_TEST_SUITE_P(Errors, SystemReasonTest,
                         ::testing::Values(ReasonCase{ENOENT, "No such file or directory"},
                                           ReasonCase{ENOSPC, "No space left on device"},
                                           ReasonCase{EROFS, "Read-only file system"},
                                           ReasonCase{EACCES, "Permission denied"}));

}  // namespace
}  // namespace tamvesio
