#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tamvesio {

// One character read from the front of a UTF-8 text.
struct Utf8Character {
    char32_t codePoint = 0;  // U+FFFD when the bytes are no well-formed UTF-8
    std::size_t length = 0;  // the bytes it takes: 1 for a byte that starts no well-formed sequence
    bool valid = false;      // false for such a byte
};

// The character at the front of `text`, which must not be empty. Overlong forms, surrogates, code points past
// U+10FFFF and sequences cut short are not well-formed; each of their bytes reads as a bad one on its own.
Utf8Character FirstCharacter(std::string_view text);

// Whether `bytes` are well-formed UTF-8 throughout (an empty text is).
bool IsValidUtf8(std::string_view bytes);

// Appends `codePoint` (a scalar value: not a surrogate, at most U+10FFFF) to `out` in UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace tamvesio
