#include "editor/prompts.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <sstream>

namespace tamvesio {

namespace {

// How many lines of a list a box shows; the rest are under its details.
constexpr int ShownLines = 10;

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
        std::ostringstream line;
        line << problem;
        lines << QString::fromStdString(line.str());
    }
    return lines;
}

void SetDetails(QMessageBox& box, const QStringList& lines) {
    if (lines.size() > ShownLines) {
        box.setDetailedText(lines.join(QLatin1Char('\n')));
    }
}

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
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Save:
            return UnsavedAnswer::Save;
        case QMessageBox::Discard:
            return UnsavedAnswer::Discard;
        default:
            return UnsavedAnswer::Cancel;
    }
}

bool Prompts::AskToOverwrite(QWidget* parent, const std::vector<int>& numbers) {
    QStringList files;
    for (const int number : numbers) {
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
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Save;
}

void Prompts::TellSaveRefused(QWidget* parent, const std::vector<QuestionProblem>& errors) {
    QStringList lines;
    for (const QuestionProblem& error : errors) {
        lines << QuestionTableModel::CellName(error.number, error.problem.field) + tr(": ") +
                     QString::fromStdString(error.problem.message);
    }
    QMessageBox box(QMessageBox::Warning, tr("保存できません"),
                    tr("エラーのある問題があるので、保存しませんでした。ファイルは何も書き換えていません。"),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("saveRefusedBox"));
    box.setInformativeText(tr("次のセルを直してから保存してください:\n%1").arg(Lines(lines)));
    SetDetails(box, lines);
    box.exec();
}

void Prompts::TellFailure(QWidget* parent, const QString& what, const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, what, what, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("failureBox"));
    box.setInformativeText(QString::fromStdString(error.what()));
    box.exec();
}

bool Prompts::AskToImport(QWidget* parent, const QString& file, const std::map<int, QuestionRecord>& changing,
                          const Problems& errors) {
    QStringList numbers;
    for (const auto& entry : changing) {
        numbers << QString::number(entry.first);
    }
    QMessageBox box(QMessageBox::Question, tr("読み込み"),
                    tr("「%1」を読み込むと、次の %n 問が変わります:\n%2", nullptr, static_cast<int>(changing.size()))
                        .arg(file, numbers.join(tr("、"))),
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("importBox"));
    QString informative = tr("読み込みは「元に戻す」で取り消せます。");
    if (!errors.empty()) {
        const QStringList lines = ProblemLines(errors);
        informative =
            tr("読み込んだ問題に次のエラーがあります。直すまで保存できません:\n%1\n\n").arg(Lines(lines)) + informative;
        SetDetails(box, lines);
    }
    box.setInformativeText(informative);
    Name(box, QMessageBox::Ok, tr("読み込む(&I)"));
    Name(box, QMessageBox::Cancel, tr("キャンセル"));
    return box.exec() == QMessageBox::Ok;
}

void Prompts::TellImportRefused(QWidget* parent, const QString& file, const Problems& problems) {
    const QStringList lines = ProblemLines(problems);
    QMessageBox box(QMessageBox::Warning, tr("読み込めません"),
                    tr("「%1」を読み込めません。問題集は何も変えていません。").arg(file), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("importRefusedBox"));
    box.setInformativeText(Lines(lines));
    SetDetails(box, lines);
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
    box.setInformativeText(
        QString::fromUtf8(error.what()) + QStringLiteral("\n\n") +
        tr("問題集は、保存していない変更も含めて、このウィンドウにそのまま残っています。保存できます。"));
    box.exec();
}

}  // namespace tamvesio
