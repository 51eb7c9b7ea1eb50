// tamvesio-question-check FOLDER: checks a question set before it ships. Prints one line per problem,
// "FILE:LINE: エラー: message" as the editor's command line does, in Japanese under a Japanese locale and in
// English under any other, and exits 1 when it found any, 0 when the set is sound, 2 on a wrong command line.
#include <QApplication>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/problem_wording.h"
#include "core/question_checks.h"
#include "core/question_files.h"
#include "platform/console.h"
#include "platform/system_language.h"
#include "screens/font_substitutions.h"
#include "screens/question_check.h"

using tamvesio::InSystemLanguage;
using tamvesio::StandardStream;
using tamvesio::WriteToStandard;

int main(int argc, char* argv[]) {
    // UTF-8 whatever the system's code page, so that a folder named outside it (問題集) is found on Windows too.
    const std::vector<std::string> arguments = tamvesio::ProgramArguments(argc, argv);
    if (arguments.size() != 1) {
        WriteToStandard(
            StandardStream::Error,
            "usage: tamvesio-question-check FOLDER\n" +
                InSystemLanguage("FOLDER/1.txt から FOLDER/", "Checks FOLDER/1.txt to FOLDER/") +
                std::to_string(tamvesio::QuestionFileCount) +
                InSystemLanguage(".txt を、プログラムが読むとおりに調べます。\n", ".txt as the program reads them.\n"));
        return 2;
    }
    const std::string& folderName = arguments.front();
    const std::filesystem::path folder(std::u8string(folderName.begin(), folderName.end()));
    if (!std::filesystem::is_directory(folder)) {
        WriteToStandard(StandardStream::Error,
                        folderName + InSystemLanguage(": フォルダーが見つかりません。\n", ": no such folder.\n"));
        return 2;
    }

    // The fit check measures with the program's fonts; it needs no screen. Windows keeps its own platform, which
    // opens no window either and measures with the fonts the quiz draws in: Qt's offscreen one there knows only
    // the fonts in Qt's own folder, none, and sets every letter as a box one em wide.
#ifndef Q_OS_WIN
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#endif
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    tamvesio::InstallFontSubstitutions();

    tamvesio::Problems problems;
    for (int number = 1; number <= tamvesio::QuestionFileCount; ++number) {
        const std::string name = std::to_string(number) + ".txt";
        const std::u8string shown = (folder / name).generic_u8string();
        const std::string shownName(shown.begin(), shown.end());
        if (const auto parsed = tamvesio::ReadQuestionFile(folder / name, shownName, problems)) {
            const tamvesio::Problems found = tamvesio::CheckQuestion(parsed->record, number, shownName, parsed->lines);
            problems.insert(problems.end(), found.begin(), found.end());
        }
    }
    std::ostringstream report;
    for (const tamvesio::Problem& problem : problems) {
        report << tamvesio::SystemDiagnosticLine(problem) << '\n';
    }
    WriteToStandard(StandardStream::Output, report.str());
    if (!problems.empty()) {
        WriteToStandard(
            StandardStream::Error,
            std::to_string(problems.size()) + InSystemLanguage(" 件の問題が見つかりました。\n", " problems found.\n"));
        return 1;
    }
    WriteToStandard(StandardStream::Error,
                    std::to_string(tamvesio::QuestionFileCount) +
                        InSystemLanguage(" 問すべて問題ありません。\n", " questions, all sound.\n"));
    return 0;
}
