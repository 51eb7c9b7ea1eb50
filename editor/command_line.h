#pragma once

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

// Reads the arguments after the program's name. Nothing in them is given to Qt: an argument starting with '-'
// is one of the editor's options or a mistake.
EditorCommand ParseCommandLine(const std::vector<std::string>& arguments);

// How to start the editor, for --help and after a wrong command line.
std::string Usage();

// --export: writes the set in the question folder that `folder` names (QuestionFolderOf) to `csv`, as
// ExportQuestionsCsv has it, through the safe writer. Returns 0 having printed nothing. When a question file
// is missing or unreadable, prints its problem ("FILE:LINE: message") on `problems` and writes nothing; when
// the folder is missing or the file cannot be written, says so on `errors`; returns 1 then. Never throws.
int RunExport(const std::filesystem::path& folder, const std::filesystem::path& csv, std::ostream& problems,
              std::ostream& errors);

// --import: reads `csv` (ImportQuestionsCsv) and writes each question whose file in the question folder that
// `folder` names differs from its row, creating the folder when it is missing, with SaveQuestions. Returns 0
// having printed nothing. When the CSV has a problem or any of its questions an error, prints every one
// ("FILE:LINE: message") on `problems`, writes nothing and returns 1; when the CSV cannot be read or a file
// cannot be written, says so on `errors` and returns 1. Never throws.
int RunImport(const std::filesystem::path& csv, const std::filesystem::path& folder, std::ostream& problems,
              std::ostream& errors);

}  // namespace tamvesio
