#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Code page 932 from tables that make_cp932_tables writes at build time from the build machine's iconv
// ("CP932", glibc's), for a C library whose "CP932" is plain Shift-JIS (Emscripten's): with them the web build
// reads and writes every byte and every character exactly as the Linux build does.
namespace tamvesio::cp932_tables {

// Appends the UTF-8 of the longest valid beginning of `bytes` to `out` and returns its length in bytes: it stops
// in front of the first byte that starts no valid character or a character cut off by the end, as iconv does.
std::size_t DecodeValidPrefix(std::string_view bytes, std::string& out);

// Appends the code page 932 bytes of `utf8` to `out` and returns true, as iconv does, look-alikes included
// (U+00A5 becomes 0x5C); stops and returns false at the first character that has no form or byte that is no
// UTF-8, having appended those before it.
bool Encode(std::string_view utf8, std::string& out);

// The tables, made at build time. A byte is a character alone (SingleByte[byte] is its code point), or else
// starts the pairs of row LeadRow[byte] - 1 when that is not 0; NoCharacter marks a byte or pair that is none.
constexpr char16_t NoCharacter = 0xFFFF;
extern const char16_t SingleByte[256];
extern const std::uint8_t LeadRow[256];
extern const char16_t Pairs[][256];

// The characters that have a form, in rising order, and their bytes (one byte below 0x100, else two).
extern const std::size_t EncodableCount;
extern const char16_t EncodableCodePoints[];
extern const std::uint16_t EncodedBytes[];
// The ranges of characters, first and last, that iconv takes but writes as nothing (glibc's tag characters).
extern const std::size_t WrittenAsNothingCount;
extern const char32_t WrittenAsNothing[][2];

}  // namespace tamvesio::cp932_tables
