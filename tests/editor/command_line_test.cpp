// tamvesio-editor --export and --import, run as a script runs them: with no display at all.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <map>

#include "core/question_set.h"
#include "fixture_question.h"
#include "support/file_identity.h"

namespace tamvesio {

using testing::FixtureQuestion;

namespace {

namespace fs = std::filesystem;

struct Run {
    // Stays -1 when the editor did not start, ran too long or crashed, so it cannot be mistaken
    // for the 0, 1 or 2 the tests expect.
    int status = -1;
    QString out;
    QString err;
};

// The editor with `arguments`, in an environment without any display or platform plugin choice: a mode that
// made a window, or only a Qt application that needs a display, would fail there.
// Runs the editor with `arguments` under the locale LANG=`language` (the language the command line speaks).
Run RunEditor(const QStringList& arguments, const QString& language = QStringLiteral("ja_JP.UTF-8")) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("LANG"), language);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TAMVESIO_EDITOR), arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        return {};
    }
    const bool exited = process.exitStatus() == QProcess::NormalExit;
    return {exited ? process.exitCode() : -1, QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QString Text(const fs::path& path) { return QString::fromStdString(path.string()); }

// A file that cannot be opened gives an empty array, just as an empty file does.
QByteArray Bytes(const fs::path& path) {
    QFile file(Text(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Has to return void, because a failing QVERIFY leaves the function with a bare return.
void Write(const fs::path& path, const QByteArray& bytes) {
    QFile file(Text(path));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

auto Identities(const fs::path& folder) {
    return IdentitiesOf(QuestionFileCount, [&](int number) { return QuestionPathIn(folder, number); });
}

// Each line of `text` is a diagnostic about `file` ("FILE:LINE: エラー: …" or "FILE:LINE: 警告: …"); returns the
// lines of the errors.
QSet<int> ErrorLines(const QString& text, const QString& file) {
    const QRegularExpression form(
        QStringLiteral("^%1:(\\d+): (エラー|警告): \\S").arg(QRegularExpression::escape(file)));
    QSet<int> errors;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = form.match(line);
        if (!match.hasMatch()) {
            QTest::qFail(qPrintable(QStringLiteral("not a diagnostic of %1: %2").arg(file, line)), __FILE__, __LINE__);
            return {};
        }
        if (match.captured(2) == QStringLiteral("エラー")) {
            errors << match.captured(1).toInt();
        }
    }
    return errors;
}

// A CSV of the set `questions` as a spreadsheet saves it: the header, then a row for each question.
QByteArray CsvOf(const std::map<int, QuestionRecord>& questions) {
    QByteArray csv = "番号,問題文,前の英文,後の英文,答え,表示する正解\r\n";
    for (const auto& [number, record] : questions) {
        csv += QByteArray::number(number);
        for (const std::string* text :
             {&record.Prompt, &record.LeadIn, &record.FollowOn, &record.Answer, &record.ShownAnswer}) {
            csv += ",\"" + QByteArray::fromStdString(*text) + "\"";
        }
        csv += "\r\n";
    }
    return csv;
}

std::map<int, QuestionRecord> FixtureSet() {
    std::map<int, QuestionRecord> questions;
    for (int number = 1; number <= QuestionFileCount; ++number) {
        questions[number] = FixtureQuestion(number);
    }
    return questions;
}

// Records of every kind a question file and a spreadsheet must carry alike.
std::map<int, QuestionRecord> HardQuestions() {
    std::map<int, QuestionRecord> questions;
    for (int number = 1; number <= QuestionFileCount; ++number) {
        questions[number] = FixtureQuestion(number);
    }
    questions[2].Prompt = "カンマ, と 空白 ";
    questions[3].Prompt = "二行の\n問題";  // a spreadsheet holds a line break as LF, and so does the export
    questions[4].Prompt = "①㈱髙ｶﾀｶﾅ＼～∥－￠￡￢Ⅲ㎝";
    questions[5].Prompt = "5〜6 人";  // saved as ～
    // Texts that begin with =, -, @ or + are what a spreadsheet may take for a formula, and a
    // leading apostrophe is its mark for plain text. They must come back from the CSV unchanged,
    // as must the leading blank and the empty answer below.
    questions[6].LeadIn = "=SUM(A1)";
    questions[6].FollowOn = "-1";
    questions[7].LeadIn = "@home";
    questions[7].FollowOn = "+x";
    questions[8].LeadIn = "'quoted";
    questions[9].FollowOn = " blank first";
    questions[10].Answer = "";
    return questions;
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // Names outside ASCII as they come, so that on Windows none is narrowed to a code page on the way.
    void exportThenImportIntoANewFolderGivesTheSameFiles_data() {
        QTest::addColumn<QString>("folderName");
        QTest::addColumn<QString>("csvName");
        QTest::addRow("plain names") << QStringLiteral("original") << QStringLiteral("set.csv");
        QTest::addRow("Japanese names") << QStringLiteral("問題集") << QStringLiteral("問題.csv");
    }
    void exportThenImportIntoANewFolderGivesTheSameFiles() {
        QFETCH(QString, folderName);
        QFETCH(QString, csvName);
        QTemporaryDir dir;
        const fs::path original = fs::path(dir.path().toStdString()) / folderName.toStdString();
        SaveQuestions(original, HardQuestions());
        const QString csv = dir.filePath(csvName);

        const Run exported = RunEditor({QStringLiteral("--export"), Text(original), csv});
        QCOMPARE(exported.err, QString());
        QCOMPARE(exported.out, QString());
        QCOMPARE(exported.status, 0);
        QVERIFY(Bytes(csv.toStdString()).startsWith("\xEF\xBB\xBF"));

        const fs::path copy = fs::path(dir.path().toStdString()) / (folderName.toStdString() + "-copy") / "question";
        const Run imported = RunEditor({QStringLiteral("--import"), csv, Text(copy)});
        QCOMPARE(ErrorLines(imported.err, csv), QSet<int>());  // the hard questions' warnings only
        QVERIFY2(imported.out.contains(QStringLiteral("70 個の問題ファイルを書きました")), qPrintable(imported.out));
        QCOMPARE(imported.status, 0);
        for (int number = 1; number <= QuestionFileCount; ++number) {
            QCOMPARE(Bytes(QuestionPathIn(copy, number)), Bytes(QuestionPathIn(original, number)));
        }

        // Again into the same folder: no question differs, so no file is written, and the import says so.
        const auto identities = Identities(copy);
        const Run again = RunEditor({QStringLiteral("--import"), csv, Text(copy)});
        QCOMPARE(again.status, 0);
        QVERIFY2(again.out.contains(QStringLiteral("何も書いていません")), qPrintable(again.out));
        QVERIFY(Identities(copy) == identities);
        // With one file changed by hand (in place), that one alone is written back: by a rename, so it is
        // another file afterwards, and with the CSV's question in it.
        Write(QuestionPathIn(copy, 40), "40,\"by hand\",\"a\",\"b\",\"c\",\"a c b\"\r\n");
        const auto changed = Identities(copy);
        QCOMPARE(changed, identities);
        const Run back = RunEditor({QStringLiteral("--import"), csv, Text(copy.parent_path())});
        QCOMPARE(back.status, 0);
        QVERIFY2(back.out.contains(QStringLiteral("1 個の問題ファイルを書きました（40）")), qPrintable(back.out));
        QCOMPARE(Bytes(QuestionPathIn(copy, 40)), Bytes(QuestionPathIn(original, 40)));
        const auto after = Identities(copy);
        for (int number = 1; number <= QuestionFileCount; ++number) {
            QCOMPARE(after.at(number) != changed.at(number), number == 40);
        }
    }

    void importWithProblemsWritesNothing_data() {
        QTest::addColumn<QString>("csvName");
        QTest::addRow("plain name") << QStringLiteral("bad.csv");
        QTest::addRow("Japanese name") << QStringLiteral("問題.csv");
    }
    void importWithProblemsWritesNothing() {
        QFETCH(QString, csvName);
        QTemporaryDir dir;
        const QString csv = dir.filePath(csvName);
        Write(csv.toStdString(),
              "番号,問題文,前の英文,後の英文,答え,表示する正解\r\n"
              "1,問題,Lead,follow.,answer,Lead answer follow.\r\n"
              "71,問題,Lead,follow.,answer,Lead answer follow.\r\n"
              "1,問題,Lead,follow.,answer,Lead answer follow.\r\n"
              "2,問題,Lead,follow.,give\xF0\x9F\x98\x80,Lead give follow.\r\n"
              "3,\"問題\",Lead,\"say \"\"hi\"\"\",answer,Lead answer say.\r\n");
        const fs::path folder = fs::path(dir.path().toStdString()) / "question";
        const Run run = RunEditor({QStringLiteral("--import"), csv, Text(folder)});
        QCOMPARE(run.status, 1);
        QVERIFY(!fs::exists(folder));
        QCOMPARE(run.out, QString());
        QCOMPARE(ErrorLines(run.err, csv), (QSet<int>{3, 4, 5, 6}));
        QVERIFY2(run.err.contains(QStringLiteral("U+1F600")), qPrintable(run.err));
    }

    void exportRefusesAFolderWithAFileTheQuizCannotRead() {
        QTemporaryDir dir;
        const fs::path folder = fs::path(dir.path().toStdString()) / "question";
        SaveQuestions(folder, HardQuestions());
        fs::remove(QuestionPathIn(folder, 5));
        const QString csv = dir.filePath(QStringLiteral("set.csv"));
        // Started on the folder that holds "question", as the quiz is.
        const Run run = RunEditor({QStringLiteral("--export"), dir.path(), csv});
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.startsWith(Text(QuestionPathIn(folder, 5)) + QStringLiteral(":0: エラー: ")),
                 qPrintable(run.err));
        QVERIFY(!QFile::exists(csv));

        // A folder that is not there, said in the locale's language.
        const QStringList none{QStringLiteral("--export"), dir.filePath(QStringLiteral("none")), csv};
        const Run missing = RunEditor(none);
        QCOMPARE(missing.status, 1);
        QVERIFY2(missing.err.contains(QStringLiteral("none/question」が見つかりません。")), qPrintable(missing.err));
        const Run missingInEnglish = RunEditor(none, QStringLiteral("C.UTF-8"));
        QCOMPARE(missingInEnglish.status, 1);
        QVERIFY2(missingInEnglish.err.contains(QStringLiteral("error: The folder “")) &&
                     missingInEnglish.err.contains(QStringLiteral("none/question” is not there.")),
                 qPrintable(missingInEnglish.err));
    }

    // A file saved as UTF-8 is exported with the fields the editor shows, and a warning naming it.
    void exportTakesAFileSavedAsUtf8WithAWarning() {
        QTemporaryDir dir;
        const fs::path folder = fs::path(dir.path().toStdString()) / "question";
        SaveQuestions(folder, FixtureSet());
        Write(QuestionPathIn(folder, 5),
              QStringLiteral("\uFEFF5,\"気楽にね。\",\"Take it\",\".\",\"easy\",\"Take it easy.\"").toUtf8());
        const QString csv = dir.filePath(QStringLiteral("set.csv"));
        const Run run = RunEditor({QStringLiteral("--export"), dir.path(), csv});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.err.startsWith(Text(QuestionPathIn(folder, 5)) + QStringLiteral(":1: 警告: ")),
                 qPrintable(run.err));
        QVERIFY(ErrorLines(run.err, Text(QuestionPathIn(folder, 5))).isEmpty());
        QVERIFY(Bytes(fs::path(csv.toStdString())).contains(QStringLiteral("気楽にね。").toUtf8()));
    }

    // The export reads the set and writes one file: never one of the set's, nor any other question file.
    void exportNeverReplacesAQuestionFile_data() {
        QTest::addColumn<QString>("target");
        QTest::addRow("a file of the set") << QStringLiteral("question/12.txt");
        QTest::addRow("the same by another path") << QStringLiteral("question/../question/12.txt");
        QTest::addRow("a question file elsewhere") << QStringLiteral("kept.txt");
        QTest::addRow("a question file Notepad saved as UTF-8") << QStringLiteral("notepad.txt");
    }
    void exportNeverReplacesAQuestionFile() {
        QFETCH(QString, target);
        QTemporaryDir dir;
        const fs::path folder = fs::path(dir.path().toStdString()) / "question";
        SaveQuestions(folder, FixtureSet());
        fs::copy_file(QuestionPathIn(folder, 12), fs::path(dir.path().toStdString()) / "kept.txt");
        Write(fs::path(dir.path().toStdString()) / "notepad.txt",
              QStringLiteral("12,\"気楽にね。\",\"Take it\",\".\",\"easy\",\"Take it easy.\"\r\n").toUtf8());
        const QByteArray before = Bytes(QuestionPathIn(folder, 12));
        const QString path = dir.filePath(target);
        const QByteArray targetBefore = Bytes(path.toStdString());

        const Run run = RunEditor({QStringLiteral("--export"), Text(folder), path});
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.contains(QStringLiteral(": エラー: ")), qPrintable(run.err));
        QCOMPARE(Bytes(path.toStdString()), targetBefore);
        QCOMPARE(Bytes(QuestionPathIn(folder, 12)), before);
    }

    // A quiz draws any of the 70: a new set must have them all. An empty CSV, or one of the header alone, is
    // taken for a mistake everywhere.
    void importIntoANewFolderNeedsEveryQuestion_data() {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("message");
        std::map<int, QuestionRecord> partial = FixtureSet();
        partial.erase(5);
        partial.erase(69);
        partial.erase(70);
        QTest::addRow("rows missing") << CsvOf(partial) << QStringLiteral("番号 5、69、70 の行がありません");
        QTest::addRow("empty") << QByteArray() << QStringLiteral("問題の行が一つもありません");
        QTest::addRow("header only") << CsvOf({}) << QStringLiteral("問題の行が一つもありません");
    }
    void importIntoANewFolderNeedsEveryQuestion() {
        QFETCH(QByteArray, csv);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString csvPath = dir.filePath(QStringLiteral("set.csv"));
        Write(csvPath.toStdString(), csv);
        const fs::path folder = fs::path(dir.path().toStdString()) / "new";
        const Run run = RunEditor({QStringLiteral("--import"), csvPath, Text(folder)});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.startsWith(csvPath + QStringLiteral(":0: エラー: ") + message), qPrintable(run.err));
        QVERIFY(!fs::exists(folder));
    }

    // Into a set that has its files, a CSV of some rows changes those alone.
    void fewerRowsIntoAFullSetLeaveTheOthersAsTheyAre() {
        QTemporaryDir dir;
        const fs::path folder = fs::path(dir.path().toStdString()) / "question";
        SaveQuestions(folder, FixtureSet());
        QuestionRecord changed = FixtureQuestion(7);
        changed.Prompt = "変えた問題";
        const QString csv = dir.filePath(QStringLiteral("some.csv"));
        Write(csv.toStdString(), CsvOf({{3, FixtureQuestion(3)}, {7, changed}}));
        const auto before = Identities(folder);
        const Run run = RunEditor({QStringLiteral("--import"), csv, dir.path()});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        const auto after = Identities(folder);
        for (int number = 1; number <= QuestionFileCount; ++number) {
            QCOMPARE(after.at(number) != before.at(number), number == 7);
        }
    }

    // A new set is made in a folder question of the folder named, where the quiz started there finds it.
    void importIntoANewFolderMakesItsQuestionFolder() {
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("set.csv"));
        Write(csv.toStdString(), CsvOf(FixtureSet()));
        const fs::path folder = fs::path(dir.path().toStdString()) / "class 1";
        const Run run = RunEditor({QStringLiteral("--import"), csv, Text(folder)});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(Bytes(QuestionPathIn(folder / "question", 70)).isEmpty(), false);
        QVERIFY(!fs::exists(QuestionPathIn(folder, 70)));
    }

    // The look-alikes an input method types are saved as code page 932's own forms, with a warning at their line;
    // compared in that form, the same CSV read again changes nothing.
    void lookAlikesWarnAndReadingTheSameCsvAgainWritesNothing() {
        QTemporaryDir dir;
        const fs::path folder = fs::path(dir.path().toStdString()) / "question";
        SaveQuestions(folder, FixtureSet());
        std::map<int, QuestionRecord> questions = FixtureSet();
        questions[5].Prompt = "5〜6 人、−3 度";
        const QString csv = dir.filePath(QStringLiteral("dashes.csv"));
        Write(csv.toStdString(), CsvOf(questions));

        const Run first = RunEditor({QStringLiteral("--import"), csv, Text(folder)});
        QCOMPARE(first.status, 0);
        QCOMPARE(ErrorLines(first.err, csv), QSet<int>());
        QVERIFY2(first.err.startsWith(csv + QStringLiteral(":6: 警告: ")) && first.err.contains(QStringLiteral("〜")),
                 qPrintable(first.err));
        QVERIFY(Bytes(QuestionPathIn(folder, 5))
                    .contains("5\x81\x60"
                              "6"));

        const auto identities = Identities(folder);
        const Run again = RunEditor({QStringLiteral("--import"), csv, Text(folder)});
        QCOMPARE(again.status, 0);
        QVERIFY2(again.out.contains(QStringLiteral("何も書いていません")), qPrintable(again.out));
        QVERIFY(Identities(folder) == identities);
    }

    // However many rows are wrong, 100 lines of them, then one that tells how many more.
    void atMostAHundredProblemLines() {
        QTemporaryDir dir;
        QByteArray bytes = CsvOf({});
        for (int row = 0; row < 150; ++row) {
            bytes += "71,問題,Lead,follow.,answer,Lead answer follow.\r\n";
        }
        const QString csv = dir.filePath(QStringLiteral("many.csv"));
        Write(csv.toStdString(), bytes);
        const Run run = RunEditor({QStringLiteral("--import"), csv, dir.filePath(QStringLiteral("question"))});
        QCOMPARE(run.status, 1);
        QStringList lines = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 101);
        QVERIFY2(lines.takeLast().contains(QStringLiteral("ほかに 50 件")), qPrintable(run.err));
        QCOMPARE(ErrorLines(lines.join(QLatin1Char('\n')), csv).size(), 100);
    }

    // A folder that is there but takes no file is not "not found", whether a set is made in it or a CSV.
    void aFolderThatCannotBeWrittenIsCalledSo_data() {
        QTest::addColumn<bool>("exporting");
        QTest::addRow("import into it") << false;
        QTest::addRow("export into it") << true;
    }
    void aFolderThatCannotBeWrittenIsCalledSo() {
        QFETCH(bool, exporting);
        if (!fs::is_directory("/proc/self")) {
            QSKIP("no /proc here");
        }
        QTemporaryDir dir;
        const fs::path folder = fs::path(dir.path().toStdString()) / "question";
        SaveQuestions(folder, FixtureSet());
        const QString csv = dir.filePath(QStringLiteral("set.csv"));
        Write(csv.toStdString(), CsvOf(FixtureSet()));
        const Run run = exporting
                            ? RunEditor({QStringLiteral("--export"), Text(folder), QStringLiteral("/proc/set.csv")})
                            : RunEditor({QStringLiteral("--import"), csv, QStringLiteral("/proc")});
        QCOMPARE(run.status, 1);
        QVERIFY2(
            run.err.contains(QStringLiteral("はありますが")) && !run.err.contains(QStringLiteral("見つかりません")),
            qPrintable(run.err));
    }

    void aWrongCommandLineGivesTheUsage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addRow("--export without the file") << QStringList{"--export", "question"};
        QTest::addRow("--import with one too many") << QStringList{"--import", "a.csv", "question", "more"};
        QTest::addRow("an option of no kind") << QStringList{"--bogus"};
        // QGuiApplication would accept -platform itself, but here it has to be refused like any
        // unknown option.
        QTest::addRow("one of Qt's own options") << QStringList{"-platform", "xcb"};
        QTest::addRow("two folders") << QStringList{"one", "two"};
    }
    void aWrongCommandLineGivesTheUsage() {
        QFETCH(QStringList, arguments);
        const Run run = RunEditor(arguments);
        QCOMPARE(run.status, 2);
        // Standard output stays empty, so a script that collects it does not take the usage text
        // for a result.
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.contains(QStringLiteral("usage: tamvesio-editor")), qPrintable(run.err));
    }

    // Each sentence of the command line, a problem's too, in the language of the locale; the usage's lines of
    // commands are the same in both.
    void theCommandLineSpeaksTheLanguageOfTheLocale_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<QString>("problem");
        QTest::addRow("C") << QStringLiteral("C") << QStringLiteral("FOLDER is a question folder")
                           << QStringLiteral("There is no option \"--bogus\".")
                           << QStringLiteral(
                                  ":3: error: Field 2 (Prompt) holds characters that Shift JIS (CP932) "
                                  "lacks: \U0001F600 (U+1F600). Use other characters.");
        QTest::addRow("en_US") << QStringLiteral("en_US.UTF-8") << QStringLiteral("FOLDER is a question folder")
                               << QStringLiteral("There is no option \"--bogus\".")
                               << QStringLiteral(":3: error: Field 2 (Prompt)");
        QTest::addRow("ja_JP") << QStringLiteral("ja_JP.UTF-8") << QStringLiteral("FOLDER は問題フォルダー")
                               << QStringLiteral("「--bogus」というオプションはありません。")
                               << QStringLiteral(
                                      ":3: エラー: 2 番目の項目（問題文）に、シフト JIS（CP932）にない文字"
                                      "があります: \U0001F600 (U+1F600)。");
    }
    void theCommandLineSpeaksTheLanguageOfTheLocale() {
        QFETCH(QString, language);
        QFETCH(QString, help);
        QFETCH(QString, wrong);
        QFETCH(QString, problem);
        const Run asked = RunEditor({QStringLiteral("--help")}, language);
        QVERIFY2(asked.out.startsWith(QStringLiteral("usage: tamvesio-editor [FOLDER]\n")), qPrintable(asked.out));
        QVERIFY2(asked.out.contains(help), qPrintable(asked.out));
        const Run mistaken = RunEditor({QStringLiteral("--bogus")}, language);
        QVERIFY2(mistaken.err.contains(wrong), qPrintable(mistaken.err));

        QTemporaryDir scratch;
        std::map<int, QuestionRecord> questions = FixtureSet();
        questions[2].Prompt = "顔 \U0001F600";
        const QString csv = scratch.filePath(QStringLiteral("set.csv"));
        Write(csv.toStdString(), CsvOf(questions));
        const Run imported =
            RunEditor({QStringLiteral("--import"), csv, scratch.filePath(QStringLiteral("new"))}, language);
        QCOMPARE(imported.status, 1);
        QVERIFY2(imported.err.contains(csv + problem), qPrintable(imported.err));
    }

    // Help that was asked for is a result, so it goes to standard output with status 0, unlike the
    // usage text after a mistake.
    void helpGoesToStandardOutput() {
        const Run run = RunEditor({QStringLiteral("--help")});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.contains(QStringLiteral("--import FILE.csv FOLDER")));
    }
};

}  // namespace tamvesio

// Creates a QCoreApplication and no GUI application, so the test program itself also runs without
// a display.
QTEST_GUILESS_MAIN(tamvesio::CommandLineTest)
#include "command_line_test.moc"
