#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tamvesio {

// Code page 932 (Shift-JIS as Japanese Windows writes it, with the NEC and IBM rows) to UTF-8.
// 0x5C stays a backslash and 0x8160 becomes U+FF5E, as on Windows. Each byte that starts no valid character
// becomes one U+FFFD and decoding goes on with the byte after it, so nothing after a bad byte is lost: a lead
// byte with a bad trail byte gives U+FFFD and then the trail byte read afresh ("\x81\x20" gives U+FFFD and a
// space), and a lead byte cut off by the end of the input gives one U+FFFD.
// Never throws for any bytes. THROWS RunTimeError(CannotRead) only when the system has no CP932 converter at all
// (a broken installation: on glibc, the gconv modules are missing).
std::string DecodeCp932(std::string_view bytes);

// What EncodeCp932 made of a text.
struct Cp932Encoding {
    std::string bytes;                  // the code page 932 bytes; complete only when `unencodable` is empty
    std::vector<char32_t> unencodable;  // the characters with no code page 932 form, in order of appearance, each once
    std::vector<char32_t> substituted;  // the look-alikes written as code page 932's own form, each once
};

// The code page 932 bytes of a UTF-8 text. The characters that input methods on Linux type where code page 932
// has a form of its own (U+301C WAVE DASH, U+2016, U+2212, U+00A2, U+00A3, U+00AC) are written as that form, which
// reads back as U+FF5E, U+2225, U+FF0D, U+FFE0, U+FFE1, U+FFE2; they are listed in `substituted`. Never writes a
// best-fit look-alike or a '?': every other character that would not read back as itself is left out of the bytes
// and listed in `unencodable` (a byte that is no UTF-8 counts as U+FFFD).
// Never throws for any text. THROWS RunTimeError(CannotRead) only when the system has no CP932 converter at all.
Cp932Encoding EncodeCp932(std::string_view utf8);

// The character code page 932 writes for `codePoint`: U+FF5E for U+301C and so on for the six look-alikes that
// EncodeCp932 substitutes, `codePoint` itself for any other.
char32_t Cp932FormOf(char32_t codePoint);

// How a message names a character: the character and its code point, "😀 (U+1F600)"; a control character, which
// would break the message's line or show as nothing, by its code point alone, "U+000A".
std::string CharacterName(char32_t codePoint);

}  // namespace tamvesio
