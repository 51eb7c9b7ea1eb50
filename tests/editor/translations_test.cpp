// The editor's English: chosen by the system's languages, compiled into the program, and covering every text of
// the window's own (the quiz window it shows keeps its Japanese, as the learner sees it).
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <fstream>

#include "core/problem_wording.h"
#include "core/question_set.h"
#include "editor/editor_window.h"
#include "editor/learner_view.h"
#include "editor/problem_wording.h"
#include "editor/question_table_model.h"
#include "editor/translations.h"
#include "platform/file_writer.h"
#include "platform/text_file.h"
#include "screens/font_substitutions.h"

namespace tamvesio {

namespace {

// Stops at the first UTF-16 unit inside one of three ranges. A character beyond U+FFFF arrives as
// two surrogate units, which lie outside them: U+1F375 is D83C DF75 and does not count as
// Japanese. Neither does the punctuation below U+3040, such as U+3002. An empty text gives false,
// so a caller that needs a text to be there has to check that separately.
bool HasJapanese(const QString& text) {
    for (const QChar c : text) {
        // Kana, CJK ideographs and full-width forms.
        if ((c.unicode() >= 0x3040 && c.unicode() <= 0x30FF) || (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF) ||
            (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The translator list belongs to the application and is shared by these tests, so each one
// installs a QTranslator of its own and takes it out again before the next runs. A failed QVERIFY
// returns at once and skips that removal; the translator's destructor then does it.
class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallFontSubstitutions(); }

    // Qt Test pairs this with the slot of the same name without _data and runs that slot once per
    // row.
    void japaneseOnlyWhenItIsTheFirstLanguage_data() {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<bool>("japanese");
        QTest::addRow("ja-JP") << QStringList{"ja-JP"} << true;
        QTest::addRow("ja, then en") << QStringList{"ja", "en-US"} << true;
        // Japanese is in this list but not first, so the answer is false: the order decides, not
        // mere presence. An empty list, as in the last row, also means English.
        QTest::addRow("en-US, then ja") << QStringList{"en-US", "ja-JP"} << false;
        QTest::addRow("de-DE") << QStringList{"de-DE"} << false;
        QTest::addRow("the C locale") << QStringList{"C"} << false;
        QTest::addRow("none") << QStringList{} << false;
    }
    void japaneseOnlyWhenItIsTheFirstLanguage() {
        QFETCH(QStringList, languages);
        QFETCH(bool, japanese);
        QCOMPARE(SpeaksJapanese(languages), japanese);
    }

    void everyTextOfTheWindowHasItsEnglish() {
        QTranslator english;
        QVERIFY(english.load(QString::fromLatin1(EnglishTranslation)));
        QVERIFY(QCoreApplication::installTranslator(&english));
        {
            // Built only after the translator is installed, so that texts looked up in the
            // constructor come out in English. The inner block destroys the window before the
            // translator is removed.
            EditorWindow window;
            // These exact titles prove that the translation is in effect; the search below would
            // also pass if the texts it collects were all empty. The [*] is Qt's placeholder for
            // the modified mark, which windowTitle() returns unreplaced.
            QCOMPARE(window.windowTitle(), QStringLiteral("New question set[*] — Tamvesio Question Editor"));
            QCOMPARE(window.Model().headerData(QuestionTableModel::AnswerColumn, Qt::Horizontal).toString(),
                     QStringLiteral("Answer"));
            QStringList japanese;
            for (const QAction* action : window.findChildren<QAction*>()) {
                for (const QString& text : {action->text(), action->toolTip(), action->statusTip()}) {
                    if (HasJapanese(text)) {
                        japanese << text;
                    }
                }
            }
            for (int column = 0; column < QuestionTableModel::ColumnCount; ++column) {
                const QString title = QuestionTableModel::ColumnTitle(column);
                if (HasJapanese(title)) {
                    japanese << title;
                }
            }
            // The window's own controls, not those of the quiz window it embeds.
            const QWidget* quiz = &window.Learner().QuizWindow();
            for (const QWidget* control : window.findChildren<QWidget*>()) {
                // findChildren descends into the quiz window as well. isAncestorOf is false for
                // the widget itself, so the quiz window needs its own comparison.
                if (control == quiz || quiz->isAncestorOf(control)) {
                    continue;
                }
                // Every control has these two; the casts below add the text that belongs to its
                // kind. A control of another kind is judged by these two alone.
                QStringList texts{control->accessibleName(), control->toolTip()};
                if (const auto* label = qobject_cast<const QLabel*>(control)) {
                    texts << label->text();
                } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
                    texts << button->text();
                } else if (const auto* box = qobject_cast<const QGroupBox*>(control)) {
                    texts << box->title();
                } else if (const auto* line = qobject_cast<const QLineEdit*>(control)) {
                    texts << line->placeholderText();
                } else if (const auto* menu = qobject_cast<const QMenu*>(control)) {
                    texts << menu->title();
                }
                for (const QString& text : texts) {
                    if (HasJapanese(text)) {
                        japanese << text;
                    }
                }
            }
            // Offending texts are gathered first and joined here, so one failing run names them
            // all and not just the first.
            QVERIFY2(japanese.isEmpty(), qPrintable(japanese.join(QStringLiteral(" | "))));
        }
        QCoreApplication::removeTranslator(&english);
    }

    // A kind added without its English in the translation shows here, in Japanese.
    void everyKindOfProblemHasItsEnglish() {
        QTranslator english;
        QVERIFY(english.load(QString::fromLatin1(EnglishTranslation)));
        // Starts one past Worded, so that kind is left out, and runs up to the last one before
        // ProblemKindCount.
        for (int kind = static_cast<int>(ProblemKind::Worded) + 1; kind < ProblemKindCount; ++kind) {
            // Six arguments are given whatever the kind, enough to fill placeholders up to %6. The
            // check for a leftover percent sign below relies on this, and on none of the arguments
            // containing one.
            Problem problem = MakeProblem("1.txt", 1, QuestionTableModel::AnswerColumn, Severity::Warning,
                                          static_cast<ProblemKind>(kind), {"a", "b", "c", "d", "e", "f"});
            problem.systemError = std::make_error_code(std::errc::no_space_on_device);
            // No translator is installed at this point, so the sentence has to equal the message
            // MakeProblem stored. This ties the two wordings together for each kind.
            QCOMPARE(ProblemSentence(problem), QString::fromStdString(problem.message));
            QVERIFY(QCoreApplication::installTranslator(&english));
            const QString sentence = ProblemSentence(problem);
            // Removed before the checks and within the loop, because the next round again starts
            // by comparing the untranslated sentence.
            QCoreApplication::removeTranslator(&english);
            // The emptiness check is needed since HasJapanese is false for an empty text.
            QVERIFY2(!sentence.isEmpty() && !HasJapanese(sentence), qPrintable(sentence));
            QVERIFY(!sentence.contains(QLatin1Char('%')));
        }
    }

    // A file the quiz's reader refuses, or one the editor reads although the quiz refuses it, is worded in English
    // too: the reader's own message stays the quiz's, and only the file's name is the teacher's own.
    void aFileTheQuizRefusesSpeaksEnglish_data() {
        QTest::addColumn<QByteArray>("bytes");  // empty: no file at all
        QTest::addColumn<QString>("english");
        QTest::newRow("missing") << QByteArray() << QStringLiteral("is not there");
        QTest::newRow("short of fields")
            << QByteArray("1,\"p\",\"l\"\r\n")
            << QStringLiteral("holds only 3 of the 6 fields (“After the box”, “Answer”, “Shown answer” missing)");
        // The length is explicit because the bytes contain NULs, at which a QByteArray made from a
        // plain literal would end: 2 bytes of mark and 5 characters of 2 bytes make 12. The
        // literal is split so that the digit 1 is not read as part of the escape \xFE.
        QTest::newRow("UTF-16") << QByteArray(
                                       "\xFF\xFE"
                                       "1\0,\0\"\0p\0\"\0",
                                       12)
                                << QStringLiteral("holds a NUL byte");
        QTest::newRow("quote never closed") << QByteArray("1,\"p\",\"l,f,a,s\r\n") << QStringLiteral("is never closed");
    }
    void aFileTheQuizRefusesSpeaksEnglish() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, english);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const std::filesystem::path path(folder.path().toStdString());
        if (!bytes.isEmpty()) {
            // The temporary stream is closed at the end of this statement, so the bytes are on
            // disk before LoadQuestionSet reads them. Binary mode keeps the line ends as given.
            std::ofstream(path / "1.txt", std::ios::binary).write(bytes.constData(), bytes.size());
        }
        QuestionTableModel model;
        model.Reset(LoadQuestionSet(path), path);
        const QString name = QString::fromStdString(QuestionPathIn(path, 1).generic_string());
        const QString japanese = model.index(0, QuestionTableModel::ProblemsColumn).data(Qt::ToolTipRole).toString();
        // The counterpart of the English check: before the translator is installed the same
        // tooltip must hold Japanese even without the file's name. remove() changes its string,
        // hence the copy.
        QVERIFY2(HasJapanese(QString(japanese).remove(name)), qPrintable(japanese));
        QTranslator translator;
        QVERIFY(translator.load(QString::fromLatin1(EnglishTranslation)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const QModelIndex problems = model.index(0, QuestionTableModel::ProblemsColumn);
        // The model is not reset after the translator goes in, so this passes only if the wording
        // is made when data() is called, not when the set is loaded. Both texts are fetched before
        // the translator is removed.
        const QStringList texts = {problems.data(Qt::DisplayRole).toString(),
                                   problems.data(Qt::ToolTipRole).toString()};
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(texts.last().contains(english), qPrintable(texts.last()));  // the tooltip lists every problem
        for (const QString& text : texts) {
            QVERIFY2(!HasJapanese(QString(text).remove(name)), qPrintable(text));
        }
    }

    // A file the system would not read or write, told in a message box: the sentence and the system's answer are
    // English; only the file's name is the teacher's own.
    void aRefusalOfTheSystemSpeaksEnglish_data() {
        QTest::addColumn<bool>("writing");
        QTest::addColumn<QString>("english");
        // The numbers come from the test below: it writes the ten bytes 0123456789 and reads them
        // with a limit of 4.
        QTest::newRow("read: too large") << false << QStringLiteral("is too large: it holds 10 bytes, and at most 4");
        QTest::newRow("written: no folder")
            << true << QStringLiteral("cannot be saved: No such file or directory (error 2). Every file is as it was.");
    }
    void aRefusalOfTheSystemSpeaksEnglish() {
        QFETCH(bool, writing);
        QFETCH(QString, english);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const std::filesystem::path path = std::filesystem::path(folder.path().toStdString()) / "1.txt";
        std::ofstream(path, std::ios::binary) << "0123456789";
        QTranslator translator;
        QVERIFY(translator.load(QString::fromLatin1(EnglishTranslation)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QString sentence;
        try {
            if (writing) {
                // The folder "missing" is never created, so the write fails with the system's
                // error 2, which the row expects.
                WriteFilesAtomically({{path.parent_path() / "missing" / "1.txt", "x"}});
            } else {
                ReadWholeFile(path, 4);
            }
        } catch (const std::exception& error) {
            // Worded while the translator is still installed. If nothing is thrown, the sentence
            // stays empty and the contains() check below fails, so a call that succeeds does not
            // pass unnoticed.
            sentence = FailureSentence(error);
        }
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(sentence.contains(english), qPrintable(sentence));
        // The temporary folder's path may itself hold Japanese, depending on the system, so it is
        // cut out first.
        QVERIFY2(!HasJapanese(sentence.remove(folder.path())), qPrintable(sentence));
    }

    // In the problems column, a cell's tooltip and what a screen reader hears of it, only the quoted text and
    // the character named by its code point are the teacher's own.
    void anErrorCellSpeaksEnglishApartFromItsText() {
        QTranslator english;
        QVERIFY(english.load(QString::fromLatin1(EnglishTranslation)));
        QVERIFY(QCoreApplication::installTranslator(&english));
        QuestionTableModel model;
        model.Reset(QuestionTableModel::EmptySet(), {});
        // Holds Japanese, a double quote and a character beyond U+FFFF. The other two cells are
        // plain English, so the prompt is the only Japanese the set is given here.
        const QString prompt = QStringLiteral("お茶\"どうぞ\U0001F375");
        QVERIFY(model.SetCells({{0, QuestionTableModel::PromptColumn, prompt},
                                {0, QuestionTableModel::LeadInColumn, QStringLiteral("Have some")},
                                {0, QuestionTableModel::AnswerColumn, QStringLiteral("tea")}},
                               QStringLiteral("type")));
        const QModelIndex cell = model.index(0, QuestionTableModel::PromptColumn);
        const QModelIndex problems = model.index(0, QuestionTableModel::ProblemsColumn);
        // Taken by value because the quoted prompt and the named character are cut out of it. Each
        // of the four texts must carry "Error: " by itself.
        for (QString text :
             {problems.data(Qt::DisplayRole).toString(), problems.data(Qt::ToolTipRole).toString(),
              cell.data(Qt::ToolTipRole).toString(), cell.data(Qt::AccessibleDescriptionRole).toString()}) {
            QVERIFY(text.contains(QStringLiteral("Error: ")));
            text.remove(prompt).remove(QStringLiteral("\U0001F375 (U+1F375)"));
            QVERIFY2(!HasJapanese(text), qPrintable(text));
        }
        QVERIFY(cell.data(Qt::ToolTipRole).toString().contains(QStringLiteral("holds a double quote")));
        QCoreApplication::removeTranslator(&english);
    }
};

}  // namespace tamvesio

// Creates the QApplication that the widgets and installTranslator need, then runs the slots. The
// moc include has to follow the class, since Q_OBJECT is used in a .cpp file.
QTEST_MAIN(tamvesio::TranslationsTest)
#include "translations_test.moc"
