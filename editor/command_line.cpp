// The editor's modes without a window, for scripts: they read and write files with the writing library and
// never make a Qt application, so they need no display.
#include "editor/command_line.h"

#include <algorithm>
#include <sstream>

#include "core/problem_wording.h"
#include "core/set_store.h"
#include "platform/console.h"
#include "platform/system_language.h"

namespace tamvesio {

namespace fs = std::filesystem;

namespace {

// Read as UTF-8 on every system: on Windows a path made from a plain string takes it in no code page at all.
fs::path PathOfArgument(const std::string& argument) {
    // Viewing the bytes as char8_t is what makes std::filesystem decode them as UTF-8. The
    // explicit size takes in the whole argument.
    return fs::path(std::u8string_view(reinterpret_cast<const char8_t*>(argument.data()), argument.size()));
}

}  // namespace

// The first argument alone decides the mode. The named options are tested before the general check
// for a leading '-', which would otherwise reject them as unknown. Both Export and Import leave
// here with `folder` set, and RunWithoutWindow depends on that when it dereferences it.
EditorCommand ParseCommandLine(const std::vector<std::string>& arguments) {
    EditorCommand command;
    // Captures `command` by reference and returns a copy of it, so a branch can report its mistake
    // in one return statement.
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
        // With anything after it, as in "--help x", the kind is Wrong and `error` stays empty:
        // RunWithoutWindow then prints the usage alone, on the standard error, with status 2.
        command.kind = arguments.size() == 1 ? EditorCommand::Kind::Help : EditorCommand::Kind::Wrong;
        return command;
    }
    if (first == "--export" || first == "--import") {
        // The count includes the option itself, so 3 means exactly two operands.
        if (arguments.size() != 3) {
            return wrong(first == "--export" ? InSystemLanguage("--export には FOLDER と FILE.csv を指定してください。",
                                                                "--export takes FOLDER and FILE.csv.")
                                             : InSystemLanguage("--import には FILE.csv と FOLDER を指定してください。",
                                                                "--import takes FILE.csv and FOLDER."));
        }
        const bool exporting = first == "--export";
        command.kind = exporting ? EditorCommand::Kind::Export : EditorCommand::Kind::Import;
        // Both modes name the source first, so the operands trade places: "--export quiz out.csv"
        // has the folder at index 1 and the CSV at 2, "--import in.csv quiz" the reverse.
        command.folder = PathOfArgument(arguments[exporting ? 1 : 2]);
        command.csv = PathOfArgument(arguments[exporting ? 2 : 1]);
        return command;
    }
    // A folder whose own name begins with '-' lands here too; written as "./-quiz" it passes as a
    // path.
    if (first.starts_with('-')) {
        return wrong(InSystemLanguage("「", "There is no option \"") + first +
                     InSystemLanguage("」というオプションはありません。", "\"."));
    }
    if (arguments.size() > 1) {
        return wrong(InSystemLanguage("開くフォルダーは一つだけです。", "The editor opens one folder only."));
    }
    command.folder = PathOfArgument(first);
    return command;
}

std::string Usage() {
    return "usage: tamvesio-editor [FOLDER]\n"
           "       tamvesio-editor --export FOLDER FILE.csv\n"
           "       tamvesio-editor --import FILE.csv FOLDER\n" +
           InSystemLanguage(
               "FOLDER は問題フォルダー（1.txt から 70.txt）か、question フォルダーのあるフォルダーです。\n"
               "--export は問題集を CSV ファイルに書き出し、--import は CSV ファイルから問題ファイルを書きます。\n"
               "問題は「FILE:LINE: エラー: …」「FILE:LINE: 警告: …」の形で、ほかの失敗とともに標準エラー出力に出ます\n"
               "（多いときは 100 行まで）。エラーがあれば何も書かず終了コード 1、警告だけなら 0 です。\n",
               "FOLDER is a question folder (1.txt to 70.txt) or a folder that holds a question folder.\n"
               "--export writes the set into a CSV file; --import writes the question files from a CSV file.\n"
               "Problems go to the standard error with the other failures, as \"FILE:LINE: error: ...\" and\n"
               "\"FILE:LINE: warning: ...\" (at most 100 lines). With an error nothing is written and the exit\n"
               "status is 1; with warnings alone it is 0.\n");
}

namespace {

// Starts the lines that belong to no FILE:LINE, so a script's log shows which program wrote them.
constexpr char ProgramName[] = "tamvesio-editor";

// At most MaxPrintedProblems problems, then how many were left out: those not printed, and the `unkept` ones that
// the CSV reader counted without keeping them.
void PrintProblems(std::ostream& out, const Problems& problems, std::size_t unkept = 0) {
    // `printed` is never more than problems.size(), so the unsigned subtraction below cannot wrap.
    // With 130 problems and 5 unkept, 100 lines are printed and the last line reports 130 - 100 +
    // 5 = 35 more.
    const std::size_t printed = std::min(problems.size(), MaxPrintedProblems);
    for (std::size_t i = 0; i < printed; ++i) {
        out << SystemDiagnosticLine(problems[i]) << '\n';
    }
    if (const std::size_t leftOut = problems.size() - printed + unkept; leftOut > 0) {
        out << ProgramName << InSystemLanguage(": ほかに ", ": ") << leftOut
            << InSystemLanguage(" 件の問題があります（表示は ", " more problems (at most ") << MaxPrintedProblems
            << InSystemLanguage(" 件まで）。\n", " are shown).\n");
    }
}

// Every problem of an import, in the order of the CSV's lines.
Problems AllProblems(const ImportPlan& plan) {
    Problems all = plan.refusals;
    all.insert(all.end(), plan.recordErrors.begin(), plan.recordErrors.end());
    all.insert(all.end(), plan.warnings.begin(), plan.warnings.end());
    std::stable_sort(all.begin(), all.end(), [](const Problem& a, const Problem& b) { return a.line < b.line; });
    return all;
}

void PrintFailure(std::ostream& out, const std::exception& failure) {
    out << ProgramName << InSystemLanguage(": エラー: ", ": error: ") << SystemWording(FailureProblem(failure)) << '\n';
}

}  // namespace

std::optional<int> RunWithoutWindow(const EditorCommand& command) {
    // Both texts are gathered here and written after the switch, so RunExport and RunImport need
    // only plain streams and know nothing of the console.
    std::ostringstream out;
    std::ostringstream diagnostics;
    int status = 0;
    switch (command.kind) {
        case EditorCommand::Kind::Window:
            // Returns past the writes below, which is how Window prints nothing.
            return std::nullopt;
        case EditorCommand::Kind::Export:
            status = RunExport(*command.folder, command.csv, diagnostics);
            break;
        case EditorCommand::Kind::Import:
            status = RunImport(command.csv, *command.folder, out, diagnostics);
            break;
        case EditorCommand::Kind::Help:
            out << Usage();
            break;
        case EditorCommand::Kind::Wrong:
            if (!command.error.empty()) {
                diagnostics << ProgramName << ": " << command.error << '\n';
            }
            diagnostics << Usage();
            // Sets a mistyped command line apart from status 1, an export or import that was
            // refused or failed.
            status = 2;
            break;
    }
    WriteToStandard(StandardStream::Output, out.str());
    WriteToStandard(StandardStream::Error, diagnostics.str());
    return status;
}

int RunExport(const fs::path& folder, const fs::path& csv, std::ostream& diagnostics) {
    try {
        const Problems problems = ExportFolder(folder, csv);
        PrintProblems(diagnostics, problems);
        // ExportFolder returns either refusals, having written nothing, or the warnings of
        // recovered files after writing the CSV. The severity tells the two apart: a list of
        // warnings alone, or an empty one, is a success.
        const bool refused = std::any_of(problems.begin(), problems.end(),
                                         [](const Problem& problem) { return problem.severity == Severity::Error; });
        return refused ? 1 : 0;
    } catch (const std::exception& failure) {
        PrintFailure(diagnostics, failure);
        return 1;
    }
}

int RunImport(const fs::path& csv, const fs::path& folder, std::ostream& report, std::ostream& diagnostics) {
    try {
        const FolderImport import = ImportIntoFolder(csv, folder);
        const ImportPlan& plan = import.plan;
        // Printed before the outcome is looked at, so a refused import shows its reasons and a
        // successful one still shows its warnings.
        PrintProblems(diagnostics, AllProblems(plan), plan.refusalsLeftOut);
        // False means refused. An import that finds nothing to change is not a refusal, and goes
        // on to the report of an empty `numbers` below.
        if (!import.written) {
            return 1;
        }
        // The map yields its keys in ascending order, as NumberRanges requires. Changes to
        // questions 5, 1, 3 and 2 are thus reported as "1–3, 5" in English.
        std::vector<int> numbers;
        for (const auto& entry : plan.changing) {
            numbers.push_back(entry.first);
        }
        const std::string folderName = import.folder.generic_string();
        if (numbers.empty()) {
            report << folderName
                   << InSystemLanguage(": どの問題もファイルのとおりです。何も書いていません。\n",
                                       ": every question is as its file holds it. Nothing was written.\n");
        } else {
            report << folderName << InSystemLanguage(": ", ": wrote ") << numbers.size()
                   << InSystemLanguage(" 個の問題ファイルを書きました（", " question files (")
                   << NumberRanges(numbers, InSystemLanguage("、", ", ")) << InSystemLanguage("）。\n", ").\n");
        }
        return 0;
    } catch (const std::exception& failure) {
        PrintFailure(diagnostics, failure);
        return 1;
    }
}

}  // namespace tamvesio
