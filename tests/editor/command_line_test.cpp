// tamvesio-editor --export and --import, run as a script runs them: with no display at all.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <map>

#include "core/question_set.h"
#include "fixture_question.h"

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
Run RunEditor(const QStringList& arguments) {
    QProcess process;
    // Starts from the full environment and takes out three variables, so that whatever else the
    // editor needs to start, such as library paths, is still there.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TAMVESIO_EDITOR), arguments);
    // Waits up to a minute. It also returns false when the program could not be started, and both
    // cases end in the default Run.
    if (!process.waitForFinished(60000)) {
        process.kill();
        return {};
    }
    // QProcess gives a meaningful exit code only after a normal exit, so a crash is reported as
    // -1.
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

// Modification times show a rewrite even when the bytes stay the same. last_write_time throws for
// a missing file, so the folder must hold the full set.
std::map<int, fs::file_time_type> Times(const fs::path& folder) {
    std::map<int, fs::file_time_type> times;
    for (int number = 1; number <= QuestionFileCount; ++number) {
        times[number] = fs::last_write_time(QuestionPathIn(folder, number));
    }
    return times;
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

// Qt Test runs each private slot as a test, apart from the _data slot, which feeds the one it is
// named after. Together they fix the exit statuses a script can rely on: 0 for done, 1 for a
// folder or CSV that was refused, 2 for a wrong command line.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void exportThenImportIntoANewFolderGivesTheSameFiles() {
        QTemporaryDir dir;
        const fs::path original = fs::path(dir.path().toStdString()) / "original";
        SaveQuestions(original, HardQuestions());
        const QString csv = dir.filePath(QStringLiteral("set.csv"));

        const Run exported = RunEditor({QStringLiteral("--export"), Text(original), csv});
        // The error text is compared before the status, so a failure shows what the editor said
        // and not just a number.
        QCOMPARE(exported.err, QString());
        QCOMPARE(exported.out, QString());
        QCOMPARE(exported.status, 0);
        // The UTF-8 byte order mark, by which spreadsheet programs recognise the encoding.
        QVERIFY(Bytes(csv.toStdString()).startsWith("\xEF\xBB\xBF"));

        // Neither "new" nor "question" exists yet, so the import has to create both levels.
        const fs::path copy = fs::path(dir.path().toStdString()) / "new" / "question";
        const Run imported = RunEditor({QStringLiteral("--import"), csv, Text(copy)});
        QCOMPARE(imported.err, QString());
        QCOMPARE(imported.out, QString());
        QCOMPARE(imported.status, 0);
        for (int number = 1; number <= QuestionFileCount; ++number) {
            // Files are compared with files, not with the records they came from, because a
            // character such as 〜 is already stored as ～ in the original.
            QCOMPARE(Bytes(QuestionPathIn(copy, number)), Bytes(QuestionPathIn(original, number)));
        }

        // Again into the same folder: no question differs, so no file is written.
        const auto times = Times(copy);
        QCOMPARE(RunEditor({QStringLiteral("--import"), csv, Text(copy)}).status, 0);
        QVERIFY(Times(copy) == times);
        // With one file changed by hand, that one alone is written back.
        Write(QuestionPathIn(copy, 40), "40,\"by hand\",\"a\",\"b\",\"c\",\"a c b\"\r\n");
        // Taken after the change by hand, so a different time later means that the import wrote
        // the file.
        const auto changedTimes = Times(copy);
        // This time the folder that holds "question" is given, and the import must find the
        // question files inside it.
        QCOMPARE(RunEditor({QStringLiteral("--import"), csv, Text(copy.parent_path())}).status, 0);
        const auto after = Times(copy);
        for (int number = 1; number <= QuestionFileCount; ++number) {
            QCOMPARE(after.at(number) != changedTimes.at(number), number == 40);
        }
        QCOMPARE(Bytes(QuestionPathIn(copy, 40)), Bytes(QuestionPathIn(original, 40)));
    }

    void importWithProblemsWritesNothing() {
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("bad.csv"));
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
        const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // A set, so several messages about one line count once and their order does not matter.
        QSet<int> numbered;
        // Each message must read "file:line: text". The path is escaped because its dots would
        // otherwise match any character.
        const QRegularExpression form(QStringLiteral("^%1:(\\d+): \\S").arg(QRegularExpression::escape(csv)));
        for (const QString& line : lines) {
            const QRegularExpressionMatch match = form.match(line);
            QVERIFY2(match.hasMatch(), qPrintable(line));
            numbered << match.captured(1).toInt();
        }
        QCOMPARE(numbered, (QSet<int>{3, 4, 5, 6}));
        QVERIFY2(run.out.contains(QStringLiteral("U+1F600")), qPrintable(run.out));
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
        QVERIFY2(run.out.startsWith(Text(QuestionPathIn(folder, 5)) + QStringLiteral(":0: ")), qPrintable(run.out));
        QVERIFY(!QFile::exists(csv));

        // A folder that does not exist is reported on standard error, while problems with single
        // question files go to standard output.
        const Run missing = RunEditor({QStringLiteral("--export"), dir.filePath(QStringLiteral("none")), csv});
        QCOMPARE(missing.status, 1);
        QVERIFY(missing.err.contains(QStringLiteral("none")));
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
