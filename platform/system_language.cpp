/*
 * Picks between two wordings by the user's language, asking the system anew on each call, so no
 * answer is kept between calls.
 */
#include "platform/system_language.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

namespace tamvesio {

bool SystemSpeaksJapanese() {
#ifdef _WIN32
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE;
#else
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            // The first non-empty variable decides alone: LC_ALL=C beside LANG=ja_JP.UTF-8 gives
            // false.
            return std::string_view(value).starts_with("ja");
        }
    }
    return false;
#endif
}

std::string InSystemLanguage(std::string_view japanese, std::string_view english) {
    return std::string(SystemSpeaksJapanese() ? japanese : english);
}

}  // namespace tamvesio
