#pragma once

namespace tamvesio {

// Whether the user's messages are to be in Japanese: on Windows the user's UI language; elsewhere the first of
// LC_ALL, LC_MESSAGES and LANG that is set and not empty, as the C library takes them, starting with "ja". A
// program without a translation of its own (the command line) speaks English otherwise.
bool SystemSpeaksJapanese();

}  // namespace tamvesio
