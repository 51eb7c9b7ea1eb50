// tamvesio-question-check FOLDER: checks a question set before it ships. Prints one line per problem,
// "FILE:LINE: message", and exits 1 when it found any, 0 when the set is sound, 2 on a wrong command line.
#include <QApplication>

#include <filesystem>
#include <iostream>
#include <string>

#include "core/question_checks.h"
#include "core/question_files.h"
#include "screens/font_substitutions.h"
#include "screens/question_check.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: tamvesio-question-check FOLDER\n"
                     "Checks FOLDER/1.txt to FOLDER/"
                  << tamvesio::QuestionFileCount << ".txt as the program reads them.\n";
        return 2;
    }
    const std::string folder = argv[1];
    if (!std::filesystem::is_directory(folder)) {
        std::cerr << folder << ": フォルダーが見つかりません。\n";
        return 2;
    }

    // The fit check measures with the program's fonts; it needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    tamvesio::InstallFontSubstitutions();

    tamvesio::Problems problems;
    for (int number = 1; number <= tamvesio::QuestionFileCount; ++number) {
        const std::string name = std::to_string(number) + ".txt";
        const std::string shownName = (std::filesystem::path(folder) / name).generic_string();
        if (const auto parsed = tamvesio::ReadQuestionFile(std::filesystem::path(folder) / name, shownName, problems)) {
            const tamvesio::Problems found = tamvesio::CheckQuestion(parsed->record, number, shownName, parsed->lines);
            problems.insert(problems.end(), found.begin(), found.end());
        }
    }
    for (const tamvesio::Problem& problem : problems) {
        std::cout << problem << '\n';
    }
    if (!problems.empty()) {
        std::cerr << problems.size() << " 件の問題が見つかりました。\n";
        return 1;
    }
    std::cerr << tamvesio::QuestionFileCount << " 問すべて問題ありません。\n";
    return 0;
}
