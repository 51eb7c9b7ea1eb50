#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace tamvesio {

// Where `bytes` first hold a multi-byte UTF-8 sequence, when they are valid UTF-8 throughout and hold one:
// text saved as UTF-8. Japanese code page 932 text is practically never valid UTF-8 (its lead bytes
// 0x81-0x9F are UTF-8 continuation bytes), and plain ASCII, valid in both, gives nothing.
std::optional<std::size_t> FirstUtf8Sequence(std::string_view bytes);

}  // namespace tamvesio
