#include "platform/system_reason.h"

#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <locale.h>
#endif

namespace tamvesio {

namespace {

// The system's message alone, in English.
std::string EnglishMessage(const std::error_code& error) {
#ifdef _WIN32
    if (error.category() == std::system_category()) {
        char* text = nullptr;
        const DWORD length =
            FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                           nullptr, static_cast<DWORD>(error.value()), MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US),
                           reinterpret_cast<char*>(&text), 0, nullptr);
        // A system without its English messages has none to give: its number alone then says it.
        std::string message = length > 0 ? std::string(text, length) : std::string();
        LocalFree(text);
        return message;
    }
    // The C runtime's own messages are English in every language of Windows.
    return error.message();
#else
    // The C locale's messages are the C library's English ones; the process's own locale may be any.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c != static_cast<locale_t>(nullptr) ? std::string(strerror_l(error.value(), c)) : error.message();
#endif
}

}  // namespace

std::string EnglishSystemReason(const std::error_code& error) {
    std::string message = EnglishMessage(error);
    // Windows ends its messages with a full stop and a line break; a sentence goes on after the reason.
    while (!message.empty() &&
           (message.back() == '\n' || message.back() == '\r' || message.back() == '.' || message.back() == ' ')) {
        message.pop_back();
    }
    const std::string number = "error " + std::to_string(error.value());
    return message.empty() ? number : message + " (" + number + ")";
}

}  // namespace tamvesio
