#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tamvesio {

// What the editor was started to do.
struct EditorCommand {
    enum class Kind {
        Window,  // open the window, on `folder` when given
        Export,  // --export FOLDER FILE.csv
        Import,  // --import FILE.csv FOLDER
        Help,    // --help: the usage on standard output
        Wrong,   // anything else: `error`, then the usage on standard error
    };
    Kind kind = Kind::Window;
    std::optional<std::filesystem::path> folder;
    std::filesystem::path csv;
    std::string error;
};

// Reads the arguments after the program's name, UTF-8 as ProgramArguments gives them; the paths take them so on
// every system. Nothing in them is given to Qt: an argument starting with '-' is one of the editor's options
// or a mistake.
EditorCommand ParseCommandLine(const std::vector<std::string>& arguments);

// How to start the editor, for --help and after a wrong command line. Like every message of the command line, in
// Japanese under a Japanese locale and in English under any other (SystemSpeaksJapanese); a problem line then
// reads "FILE:LINE: error: sentence" or "FILE:LINE: warning: sentence".
std::string Usage();

// How many problem lines the command line prints at most; one more line says how many it left out.
inline constexpr std::size_t MaxPrintedProblems = 100;

// Does what `command` asks when that needs no window (Export, Import, Help, Wrong) and returns the exit status:
// RunExport's or RunImport's, 0 for the usage asked for, 2 for a wrong command line. Every diagnostic (problem
// lines, failures, a wrong command line) goes to the standard error, as a compiler's do; the usage asked for and
// what an import wrote go to the standard output (WriteToStandard). Returns nothing, having printed nothing, for
// Window.
std::optional<int> RunWithoutWindow(const EditorCommand& command);

// --export: ExportFolder. Returns 0 having printed nothing. When the store refuses (a question file missing or
// unreadable, a CSV that is a file of the set or reads as a question file) prints each refusal
// ("FILE:LINE: エラー: message") on `diagnostics` and writes nothing; when the folder is missing or the file
// cannot be written, says so on `diagnostics`; returns 1 then. Never throws.
int RunExport(const std::filesystem::path& folder, const std::filesystem::path& csv, std::ostream& diagnostics);

// --import: ImportIntoFolder. Prints every problem of the CSV ("FILE:LINE: エラー: message",
// "FILE:LINE: 警告: message", at most MaxPrintedProblems of them) on `diagnostics`. Returns 1 having written
// nothing when any is an error; when the CSV cannot be read or a file cannot be written, says so on
// `diagnostics` and returns 1. Otherwise returns 0, having said on `report` which files it wrote (none when every
// question is as its file holds it). Never throws.
int RunImport(const std::filesystem::path& csv, const std::filesystem::path& folder, std::ostream& report,
              std::ostream& diagnostics);

}  // namespace tamvesio
