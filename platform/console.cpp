#include "platform/console.h"

#include <algorithm>
#include <cstdio>

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>
#endif

namespace tamvesio {

namespace {

std::FILE* FileOf(StandardStream stream) { return stream == StandardStream::Output ? stdout : stderr; }

#ifdef _WIN32

std::string Utf8Of(std::wstring_view text) {
    if (text.empty()) {
        return {};
    }
    const int length = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

std::wstring Utf16Of(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const int length = static_cast<int>(text.size());
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    std::wstring utf16(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), length, utf16.data(), size);
    return utf16;
}

// Writes `text` to the console when the stream is one; false, having written nothing, when it is not.
bool WriteToConsole(StandardStream stream, std::string_view text) {
    const HANDLE handle = GetStdHandle(stream == StandardStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) {
        return false;
    }
    std::fflush(FileOf(stream));
    // Older consoles refuse a single write much over 64 KB.
    constexpr size_t chunk = 8192;
    const std::wstring wide = Utf16Of(text);
    for (size_t start = 0; start < wide.size();) {
        size_t length = std::min(chunk, wide.size() - start);
        // Never a character's two halves in two writes.
        if (start + length < wide.size() && IS_HIGH_SURROGATE(wide[start + length - 1])) {
            --length;
        }
        DWORD written = 0;
        if (!WriteConsoleW(handle, wide.data() + start, static_cast<DWORD>(length), &written, nullptr)) {
            break;
        }
        start += length;
    }
    return true;
}

#endif

}  // namespace

std::vector<std::string> ProgramArguments(int argc, char* argv[]) {
#ifdef _WIN32
    int count = 0;
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        std::vector<std::string> arguments;
        for (int index = 1; index < count; ++index) {
            arguments.push_back(Utf8Of(wide[index]));
        }
        LocalFree(wide);
        return arguments;
    }
#endif
    return {argv + 1, argv + argc};
}

void WriteToStandard(StandardStream stream, std::string_view text) {
#ifdef _WIN32
    if (WriteToConsole(stream, text)) {
        return;
    }
#endif
    // A file or a pipe (on Windows with the C library's CR LF line ends of a text file), or a terminal.
    std::FILE* file = FileOf(stream);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fflush(file);
}

}  // namespace tamvesio
