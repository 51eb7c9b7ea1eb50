#pragma once

#include <string>
#include <system_error>

namespace tamvesio {

// The operating system's own answer `error` (an errno, or on Windows a system error code) in English, whatever
// the process's locale, with its number: "No such file or directory (error 2)". The Japanese sentences that say
// why are the platform's own (they advise as well); this is the English a front end in English shows instead.
std::string EnglishSystemReason(const std::error_code& error);

}  // namespace tamvesio
