#pragma once

#include <string>
#include <string_view>

namespace tamvesio {

// Whether the user's messages are to be in Japanese: on Windows the user's UI language; elsewhere the first of
// LC_ALL, LC_MESSAGES and LANG that is set and not empty, as the C library takes them, starting with "ja". A
// program without a translation of its own (the command line) speaks English otherwise.
bool SystemSpeaksJapanese();

// `japanese` when the system speaks Japanese, `english` otherwise: a program without a translation to load keeps
// each of its sentences in both its languages.
std::string InSystemLanguage(std::string_view japanese, std::string_view english);

}  // namespace tamvesio
