// The editor's modes without a window, for scripts: they read and write files with the writing library and
// never make a Qt application, so they need no display.
#include "editor/command_line.h"

#include <sstream>

#include "core/question_csv.h"
#include "core/question_set.h"
#include "editor/question_folder.h"
#include "editor/set_changes.h"
#include "platform/console.h"
#include "platform/file_writer.h"
#include "platform/run_time_error.h"
#include "platform/text_file.h"

namespace tamvesio {

namespace fs = std::filesystem;

namespace {

// Read as UTF-8 on every system: on Windows a path made from a plain string takes it in no code page at all.
fs::path PathOfArgument(const std::string& argument) {
    return fs::path(std::u8string_view(reinterpret_cast<const char8_t*>(argument.data()), argument.size()));
}

}  // namespace

EditorCommand ParseCommandLine(const std::vector<std::string>& arguments) {
    EditorCommand command;
    const auto wrong = [&](const std::string& error) {
        command.kind = EditorCommand::Kind::Wrong;
        command.error = error;
        return command;
    };
    if (arguments.empty()) {
        return command;
    }
    const std::string& first = arguments.front();
    if (first == "--help" || first == "-h") {
        command.kind = arguments.size() == 1 ? EditorCommand::Kind::Help : EditorCommand::Kind::Wrong;
        return command;
    }
    if (first == "--export" || first == "--import") {
        if (arguments.size() != 3) {
            return wrong(first + (first == "--export" ? " には FOLDER と FILE.csv を指定してください。"
                                                      : " には FILE.csv と FOLDER を指定してください。"));
        }
        const bool exporting = first == "--export";
        command.kind = exporting ? EditorCommand::Kind::Export : EditorCommand::Kind::Import;
        command.folder = PathOfArgument(arguments[exporting ? 1 : 2]);
        command.csv = PathOfArgument(arguments[exporting ? 2 : 1]);
        return command;
    }
    if (first.starts_with('-')) {
        return wrong("「" + first + "」というオプションはありません。");
    }
    if (arguments.size() > 1) {
        return wrong("開くフォルダーは一つだけです。");
    }
    command.folder = PathOfArgument(first);
    return command;
}

std::string Usage() {
    return "usage: tamvesio-editor [FOLDER]\n"
           "       tamvesio-editor --export FOLDER FILE.csv\n"
           "       tamvesio-editor --import FILE.csv FOLDER\n"
           "FOLDER は問題フォルダー（1.txt から 70.txt）か、question フォルダーのあるフォルダーです。\n"
           "--export は問題集を CSV ファイルに書き出し、--import は CSV ファイルから問題ファイルを書きます。\n";
}

namespace {

void Print(std::ostream& out, const Problems& problems) {
    for (const Problem& problem : problems) {
        out << problem << '\n';
    }
}

}  // namespace

std::optional<int> RunWithoutWindow(const EditorCommand& command) {
    std::ostringstream out;
    std::ostringstream errors;
    int status = 0;
    switch (command.kind) {
        case EditorCommand::Kind::Window:
            return std::nullopt;
        case EditorCommand::Kind::Export:
            status = RunExport(*command.folder, command.csv, out, errors);
            break;
        case EditorCommand::Kind::Import:
            status = RunImport(command.csv, *command.folder, out, errors);
            break;
        case EditorCommand::Kind::Help:
            out << Usage();
            break;
        case EditorCommand::Kind::Wrong:
            if (!command.error.empty()) {
                errors << "tamvesio-editor: " << command.error << '\n';
            }
            errors << Usage();
            status = 2;
            break;
    }
    WriteToStandard(StandardStream::Output, out.str());
    WriteToStandard(StandardStream::Error, errors.str());
    return status;
}

int RunExport(const fs::path& folder, const fs::path& csv, std::ostream& problems, std::ostream& errors) {
    const fs::path questions = QuestionFolderOf(folder);
    std::error_code error;
    if (!fs::is_directory(questions, error)) {
        errors << "フォルダー「" << questions.generic_string() << "」が見つかりません。\n";
        return 1;
    }
    try {
        const QuestionSet set = LoadQuestionSet(questions);
        // A question left out of the CSV would be lost to whoever edits the set there.
        Problems unreadable;
        for (int number = 1; number <= QuestionFileCount; ++number) {
            const QuestionSlot& slot = set[number - 1];
            if (!slot.record) {
                unreadable.push_back({QuestionPathIn(questions, number).generic_string(), slot.loadErrorLine, WholeFile,
                                      Severity::Error, slot.loadError});
            }
        }
        if (!unreadable.empty()) {
            Print(problems, unreadable);
            return 1;
        }
        WriteFilesAtomically({{csv, ExportQuestionsCsv(set)}});
    } catch (const std::exception& failure) {
        errors << failure.what() << '\n';
        return 1;
    }
    return 0;
}

int RunImport(const fs::path& csv, const fs::path& folder, std::ostream& problems, std::ostream& errors) {
    try {
        const std::string shownName = csv.generic_string();
        const CsvImport import = ImportQuestionsCsv(ReadWholeFile(csv, MaxCsvBytes), shownName);
        const Problems stopping = ImportErrors(import, shownName);
        if (!stopping.empty()) {
            Print(problems, stopping);
            return 1;
        }
        const fs::path questions = QuestionFolderOf(folder);
        // Called even with nothing to write, so that the folder is there afterwards.
        SaveQuestions(questions, DifferingQuestions(LoadQuestionSet(questions), import.questions));
    } catch (const std::exception& failure) {
        errors << failure.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace tamvesio
