/*
 * Builds the editor's message boxes and turns the user's choice into an answer for the caller.
 * Each function makes its box on the stack and runs it with exec, so it returns only once the box
 * is closed. Lists of problems or files share two helpers, one that shortens the text and one that
 * puts the full list under the details. The functions write no files and change no question set;
 * acting on the answer is up to the caller.
 */
#include "editor/prompts.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include "editor/problem_wording.h"

namespace tamvesio {

namespace {

// How many lines of a list a box shows; the rest are under its details.
constexpr int ShownLines = 10;

// Ten lines are shown whole; twelve become the first ten and a note that 2 more are under the
// details. The count is filled into the note before it is joined on, so a "%1" inside a listed
// line is not touched.
QString Lines(const QStringList& lines) {
    if (lines.size() <= ShownLines) {
        return lines.join(QLatin1Char('\n'));
    }
    return lines.mid(0, ShownLines).join(QLatin1Char('\n')) + QLatin1Char('\n') +
           QCoreApplication::translate("tamvesio::Prompts", "（ほか %1 件。「詳細」にすべてあります）")
               .arg(lines.size() - ShownLines);
}

QStringList ProblemLines(const Problems& problems) {
    QStringList lines;
    for (const Problem& problem : problems) {
        // One pass, so that a file name holding "%2" stays as it is.
        lines << QStringLiteral("%1:%2: %3")
                     .arg(QString::fromStdString(problem.file), QString::number(problem.line),
                          ProblemSentence(problem));
    }
    return lines;
}

// Uses the same limit as Lines, so the details exist exactly when the shortened text points to
// them. Call both with the same list.
void SetDetails(QMessageBox& box, const QStringList& lines) {
    if (lines.size() > ShownLines) {
        box.setDetailedText(lines.join(QLatin1Char('\n')));
    }
}

// REQUIRES: `button` is among the standard buttons the box was made with; box.button gives null
// for any other.
void Name(QMessageBox& box, QMessageBox::StandardButton button, const QString& text) {
    box.button(button)->setText(text);
}

}  // namespace

Prompts::UnsavedAnswer Prompts::AskAboutUnsavedChanges(QWidget* parent) {
    QMessageBox box(QMessageBox::Warning, tr("保存されていない変更"), tr("問題集への変更が保存されていません。"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("unsavedChangesBox"));
    box.setInformativeText(tr("閉じる前に保存しますか？ 破棄すると、変更は失われます。"));
    Name(box, QMessageBox::Save, tr("保存(&S)"));
    Name(box, QMessageBox::Discard, tr("破棄(&D)"));
    Name(box, QMessageBox::Cancel, tr("キャンセル"));
    // Enter saves, while Esc or closing the box cancels, so neither one discards the changes.
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Save:
            return UnsavedAnswer::Save;
        case QMessageBox::Discard:
            return UnsavedAnswer::Discard;
        // Takes Cancel as well as any result that is neither Save nor Discard, so changes are
        // given up only on an explicit choice.
        default:
            return UnsavedAnswer::Cancel;
    }
}

bool Prompts::AskToOverwrite(QWidget* parent, const std::vector<int>& numbers) {
    QStringList files;
    for (const int number : numbers) {
        // Numbers 3 and 12 are listed as 3.txt and 12.txt, without their folder.
        files << QStringLiteral("%1.txt").arg(number);
    }
    QMessageBox box(QMessageBox::Warning, tr("ほかのプログラムによる変更"),
                    tr("次のファイルは、このエディタで読んだ後に、ほかのプログラムで変更されています:\n%1")
                        .arg(files.join(tr("、"))),
                    QMessageBox::Save | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("overwriteBox"));
    box.setInformativeText(tr("上書きすると、ほかのプログラムによる変更は失われます。上書きして保存しますか？"));
    Name(box, QMessageBox::Save, tr("上書き保存(&O)"));
    Name(box, QMessageBox::Cancel, tr("キャンセル"));
    // Enter on the open box cancels, so writing over the files takes a deliberate choice of the
    // other button. The other boxes that ask about replacing files do the same.
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Save;
}

bool Prompts::AskToReplaceUnreadable(QWidget* parent, const std::filesystem::path& folder,
                                     const std::vector<int>& numbers) {
    QStringList files;
    for (const int number : numbers) {
        // Going through UTF-16 keeps Japanese folder names whole whatever the system's narrow
        // encoding is, and the separators are those the platform shows.
        files << QDir::toNativeSeparators(QString::fromStdU16String(QuestionPathIn(folder, number).u16string()));
    }
    QMessageBox box(
        QMessageBox::Warning, tr("読めなかったファイルの置き換え"),
        tr("次のファイルは読めなかったファイルです。保存すると、入力した問題で置き換えます:\n%1").arg(Lines(files)),
        QMessageBox::Save | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("replaceUnreadableBox"));
    box.setInformativeText(tr("今の中身は失われます。置き換えて保存しますか？"));
    SetDetails(box, files);
    Name(box, QMessageBox::Save, tr("置き換えて保存(&R)"));
    Name(box, QMessageBox::Cancel, tr("キャンセル"));
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Save;
}

void Prompts::TellNewSetSaved(QWidget* parent, const QString& folder, const QString& quizFolder) {
    QMessageBox box(QMessageBox::Information, tr("新しい問題集を保存しました"),
                    tr("新しい問題集を「%1」に保存しました。").arg(folder), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("newSetSavedBox"));
    // With an empty `quizFolder` there is no folder to name, so the text explains how to place the
    // set instead.
    box.setInformativeText(
        quizFolder.isEmpty()
            ? tr("クイズは question という名前のフォルダーの問題を読みます。このフォルダーを question という名前の"
                 "フォルダーに入れてから、その外側のフォルダーでクイズを始めてください。")
            : tr("この問題集でクイズをするには、「%1」でクイズを始めてください。").arg(quizFolder));
    box.exec();
}

void Prompts::TellSaveRefused(QWidget* parent, const std::vector<QuestionProblem>& errors) {
    QStringList lines;
    for (const QuestionProblem& error : errors) {
        // Names the cell in the table, not the file and line that ProblemLines gives, since these
        // errors are put right in the editor's own rows.
        lines << QuestionTableModel::CellName(error.number, error.problem.field) + tr(": ") +
                     ProblemSentence(error.problem);
    }
    QMessageBox box(QMessageBox::Warning, tr("保存できません"),
                    tr("エラーのある問題があるので、保存しませんでした。ファイルは何も書き換えていません。"),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("saveRefusedBox"));
    box.setInformativeText(tr("次のセルを直してから保存してください:\n%1").arg(Lines(lines)));
    SetDetails(box, lines);
    box.exec();
}

// `what` is both the title and the main text and is shown as given, so the caller passes it
// already in the editor's language.
void Prompts::TellFailure(QWidget* parent, const QString& what, const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, what, what, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("failureBox"));
    box.setInformativeText(FailureSentence(error));
    box.exec();
}

void Prompts::TellImportRefused(QWidget* parent, const QString& file, const Problems& problems, std::size_t unkept) {
    const QStringList lines = ProblemLines(problems);
    QMessageBox box(QMessageBox::Warning, tr("読み込めません"),
                    tr("「%1」を読み込めません。問題集は何も変えていません。").arg(file), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("importRefusedBox"));
    const QString unkeptNote =
        unkept == 0 ? QString()
                    : QLatin1Char('\n') + tr("このほかに %1 件の問題があります（一覧にはありません）。").arg(unkept);
    // The note on uncounted lines stays outside the shortening. With 25 problems and `unkept` 5,
    // the box shows ten lines, a note of 15 more under the details, and then a line saying that 5
    // others are not listed at all.
    box.setInformativeText(Lines(lines) + unkeptNote);
    SetDetails(box, lines);
    box.exec();
}

void Prompts::TellExportRefused(QWidget* parent, const QString& file, const Problems& problems) {
    const QStringList lines = ProblemLines(problems);
    QMessageBox box(QMessageBox::Warning, tr("書き出せません"),
                    tr("「%1」に書き出しませんでした。次の問題を直してから書き出してください。").arg(file),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("exportRefusedBox"));
    box.setInformativeText(Lines(lines));
    // The box shows at most ten problems; a longer list can be read in full here, which helps when
    // the set has to be put right before the next try.
    SetDetails(box, lines);
    box.exec();
}

bool Prompts::AskToReplaceSet(QWidget* parent, const QString& folder) {
    QMessageBox box(QMessageBox::Warning, tr("名前を付けて保存"),
                    tr("「%1」には、すでに問題ファイルがあります。").arg(folder),
                    QMessageBox::Save | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("replaceSetBox"));
    box.setInformativeText(tr("この問題集で置き換えると、そのフォルダーの問題は失われます。置き換えますか？"));
    Name(box, QMessageBox::Save, tr("置き換える(&R)"));
    Name(box, QMessageBox::Cancel, tr("キャンセル"));
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Save;
}

void Prompts::TellCannotSaveAs(QWidget* parent, const QString& folder, int unreadable) {
    QMessageBox box(QMessageBox::Warning, tr("名前を付けて保存"),
                    tr("「%1」には保存できません。何も書いていません。").arg(folder), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("cannotSaveAsBox"));
    // %n is filled from `unreadable`, the last argument, which also lets a translation choose
    // between singular and plural. The null before it means that the text has no disambiguating
    // comment.
    box.setInformativeText(
        tr("この問題集には読めなかった問題が %n 問あります。ほかのフォルダーに保存すると、その番号のファイルが"
           "欠けるか、そのフォルダーの同じ番号のファイルが残ります。その行に問題を入力してから保存してください。",
           nullptr, unreadable));
    box.exec();
}

void Prompts::TellNothingToImport(QWidget* parent, const QString& file) {
    QMessageBox box(QMessageBox::Information, tr("読み込み"),
                    tr("「%1」の問題は、今の問題集と同じです。変わる問題はありません。").arg(file), QMessageBox::Ok,
                    parent);
    box.setObjectName(QStringLiteral("nothingToImportBox"));
    box.exec();
}

void Prompts::TellUnexpectedError(QWidget* parent, const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, tr("予期しないエラー"),
                    tr("予期しないエラーが起きたため、いまの操作は途中で止まりました。"), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("unexpectedErrorBox"));
    // The error's sentence is joined on outside tr, so it is not part of the text looked up for
    // translation and its contents cannot be taken for a placeholder.
    box.setInformativeText(
        FailureSentence(error) + QStringLiteral("\n\n") +
        tr("問題集は、保存していない変更も含めて、このウィンドウにそのまま残っています。保存できます。"));
    box.exec();
}

}  // namespace tamvesio
