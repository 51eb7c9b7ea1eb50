#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace tamvesio {

// Where the first sign begins that `bytes` are Japanese text saved as UTF-8 rather than in code page 932:
// they are valid UTF-8 throughout, and read so they hold a kana, a CJK symbol or punctuation mark
// (U+3000 to U+30FF), a full-width or half-width form (U+FF00 to U+FFEF) or a byte order mark. Nothing when
// they are not, or hold no such character.
//
// Valid UTF-8 alone proves nothing: half-width katakana are single bytes 0xA1 to 0xDF, so ﾂｱ (C2 B1) is also
// UTF-8 for ±, and ASCII is both. The characters taken as a sign are three bytes led by 0xE3 or 0xEF, which
// no half-width katakana is, so code page 932 text shows one only where a kanji of row 0xE3 (縺, 繧, 繝, the
// classic debris of UTF-8 read as Shift-JIS) or a character ending in 0xE3 or 0xEF is followed by just the
// right bytes, and the whole text stays valid UTF-8 around it. Japanese UTF-8 text, on the other hand, is
// hardly ever without kana or punctuation; what is missed is text of ideographs and ASCII alone.
std::optional<std::size_t> FirstSignOfUtf8(std::string_view bytes);

}  // namespace tamvesio
