// tamvesio-editor.com, the editor's console twin on Windows: a command prompt or a batch file told
// "tamvesio-editor" runs it before tamvesio-editor.exe. It does what needs no window itself, in the console,
// and waits to be waited for; to open a window it starts the window program beside it and returns.
#include <windows.h>

#include <string>

#include "editor/command_line.h"
#include "platform/console.h"

namespace {

// This program's own file name (tamvesio-editor.com), however long.
std::wstring OwnFileName() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length < name.size()) {
            name.resize(length);
            return name;
        }
        name.resize(name.size() * 2);
    }
}

// What follows the program's name in the command line, exactly as it was given: the window program reads it
// as this program would have. The name ends at the closing quote when it is quoted, else at a blank.
std::wstring ArgumentsGiven() {
    const std::wstring line = GetCommandLineW();
    size_t end = 0;
    if (!line.empty() && line.front() == L'"') {
        end = line.find(L'"', 1);
        end = end == std::wstring::npos ? line.size() : end + 1;
    } else {
        end = line.find_first_of(L" \t");
        end = end == std::wstring::npos ? line.size() : end;
    }
    return line.substr(end);
}

// Starts tamvesio-editor.exe beside this program with the arguments given and returns at once, as a window
// program started from a command prompt does. Returns 0, or 1 having said why it could not start it.
int StartWindowProgram() {
    std::wstring program = OwnFileName();
    program.replace(program.size() - 4, 4, L".exe");
    std::wstring commandLine = L"\"" + program + L"\"" + ArgumentsGiven();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started)) {
        const DWORD error = GetLastError();
        const std::string why = error == ERROR_FILE_NOT_FOUND ? "tamvesio-editor.com と同じフォルダーにありません。"
                                                              : "エラー番号 " + std::to_string(error) + "。";
        tamvesio::WriteToStandard(tamvesio::StandardStream::Error,
                                  "tamvesio-editor: tamvesio-editor.exe を起動できません。" + why + "\n");
        return 1;
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    const tamvesio::EditorCommand command = tamvesio::ParseCommandLine(tamvesio::ProgramArguments(argc, argv));
    if (const std::optional<int> status = tamvesio::RunWithoutWindow(command)) {
        return *status;
    }
    return StartWindowProgram();
}
