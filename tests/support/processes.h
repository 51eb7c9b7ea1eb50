/*
 * Gives tests two process numbers as unsigned long on either platform: that of a child started and
 * waited for here, and the caller's own.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace tamvesio::testing {

// The number of a process that has run and ended, as a leftover of a killed writer names it.
inline unsigned long EndedProcess() {
#ifdef _WIN32
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    // CreateProcessW may write into its command line, so this is a modifiable string, not a
    // literal.
    std::wstring command = L"cmd.exe /c exit 0";
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                        &process)) {
        // ADD_FAILURE marks the test failed but lets it run on, so the caller then gets 0.
        ADD_FAILURE() << "cannot start cmd.exe";
        return 0;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return process.dwProcessId;
#else
    const pid_t child = fork();
    if (child == 0) {
        // _exit skips the exit handlers and stream flushing copied from the test process, which
        // would otherwise run twice.
        _exit(0);
    }
    // Reaps the child; until then it stays a zombie and its number still counts as existing.
    waitpid(child, nullptr, 0);
    return static_cast<unsigned long>(child);
#endif
}

inline unsigned long ThisProcess() {
#ifdef _WIN32
    return GetCurrentProcessId();
#else
    return static_cast<unsigned long>(getpid());
#endif
}

}  // namespace tamvesio::testing
