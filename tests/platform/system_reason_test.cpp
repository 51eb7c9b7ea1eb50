#include "platform/system_reason.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>

namespace tamvesio {
namespace {

struct ReasonCase {
    int error;
    const char* english;
};

class SystemReasonTest : public ::testing::TestWithParam<ReasonCase> {};

// The process's locale is the user's (a Qt program sets it from the environment); the English stays English.
TEST_P(SystemReasonTest, IsTheSystemsEnglishWithItsNumber) {
    std::setlocale(LC_ALL, "");
    EXPECT_EQ(EnglishSystemReason({GetParam().error, std::generic_category()}), GetParam().english);
    std::setlocale(LC_ALL, "C");
}

INSTANTIATE_TEST_SUITE_P(Errors, SystemReasonTest,
                         ::testing::Values(ReasonCase{ENOENT, "No such file or directory (error 2)"},
                                           ReasonCase{ENOSPC, "No space left on device (error 28)"},
                                           ReasonCase{EROFS, "Read-only file system (error 30)"},
                                           ReasonCase{EACCES, "Permission denied (error 13)"}));

}  // namespace
}  // namespace tamvesio
