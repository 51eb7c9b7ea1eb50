#pragma once

#include <string>
#include <string_view>

namespace tamvesio {

// Code page 932 (Shift-JIS as Japanese Windows writes it, with the NEC and IBM rows) to UTF-8.
// 0x5C stays a backslash and 0x8160 becomes U+FF5E, as on Windows. Each byte that starts no valid character
// becomes U+FFFD and decoding goes on after it, so nothing after a bad byte is lost. Never throws.
std::string DecodeCp932(std::string_view bytes);

}  // namespace tamvesio
