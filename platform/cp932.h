#pragma once

#include <string>
#include <string_view>

namespace tamvesio {

// Code page 932 (Shift-JIS as Japanese Windows writes it, with the NEC and IBM rows) to UTF-8.
// 0x5C stays a backslash and 0x8160 becomes U+FF5E, as on Windows. Each byte that starts no valid character
// becomes one U+FFFD and decoding goes on with the byte after it, so nothing after a bad byte is lost: a lead
// byte with a bad trail byte gives U+FFFD and then the trail byte read afresh ("\x81\x20" gives U+FFFD and a
// space), and a lead byte cut off by the end of the input gives one U+FFFD.
// Never throws for any bytes. THROWS RunTimeError(CannotRead) only when the system has no CP932 converter at all
// (a broken installation: on glibc, the gconv modules are missing).
std::string DecodeCp932(std::string_view bytes);

}  // namespace tamvesio
