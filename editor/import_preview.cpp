#include "editor/import_preview.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <sstream>

#include "core/question_checks.h"
#include "editor/icons.h"
#include "editor/question_table_model.h"
#include "screens/question_check.h"

namespace tamvesio {

namespace {

// The five texts of a record in the order of their columns.
std::array<std::string, 5> TextsOf(const QuestionRecord& record) {
    return {record.Prompt, record.LeadIn, record.FollowOn, record.Answer, record.ShownAnswer};
}

QString Shown(const std::string& text) {
    return text.empty() ? ImportPreview::tr("（空）") : QString::fromStdString(ShownText(text));
}

QString ProblemLine(const Problem& problem) {
    std::ostringstream line;
    line << problem;
    return QString::fromStdString(line.str());
}

enum PreviewColumn { FieldColumn, NowColumn, AfterColumn };

}  // namespace

ImportPreview::ImportPreview(const QString& file, const QuestionSet& set, const std::map<int, QuestionRecord>& changing,
                             const CsvImport& import, const Problems& errors, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("importBox"));
    setWindowTitle(tr("読み込み"));
    QStringList numbers;
    for (const auto& entry : changing) {
        numbers << QString::number(entry.first);
    }
    auto* summary =
        new QLabel(tr("「%1」を読み込むと、次の %n 問が変わります:\n%2", nullptr, static_cast<int>(changing.size()))
                       .arg(file, numbers.join(tr("、"))));
    summary->setWordWrap(true);
    summary->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_changes = new QTreeWidget;
    m_changes->setObjectName(QStringLiteral("importChanges"));
    m_changes->setAccessibleName(tr("変わる問題"));
    m_changes->setHeaderLabels({tr("問題と項目"), tr("今"), tr("読み込んだ後")});
    m_changes->setRootIsDecorated(true);
    m_changes->setWordWrap(false);
    m_changes->setUniformRowHeights(true);
    const std::string name = file.toStdString();
    for (const auto& [number, after] : changing) {
        const auto lines = import.lines.find(number);
        const Problems problems =
            CheckQuestion(after, number, name, lines != import.lines.end() ? lines->second : FieldLines{});
        AddQuestion(number, set[number - 1].record, after, problems);
    }
    m_changes->expandAll();
    for (int column = FieldColumn; column <= AfterColumn; ++column) {
        m_changes->resizeColumnToContents(column);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(m_changes, 1);
    if (!errors.empty()) {
        QStringList lines;
        for (const Problem& error : errors) {
            lines << ProblemLine(error);
        }
        auto* blocking = new QLabel(
            tr("読み込んだ問題に次のエラーがあります。直すまで保存できません:\n%1").arg(lines.join(QLatin1Char('\n'))));
        blocking->setObjectName(QStringLiteral("importErrors"));
        blocking->setWordWrap(true);
        blocking->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(blocking);
    }
    layout->addWidget(new QLabel(tr("読み込みは「元に戻す」で取り消せます。")));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("読み込む(&I)"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("キャンセル"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    const int letter = fontMetrics().horizontalAdvance(QStringLiteral("あ"));
    resize(std::max(48 * letter, m_changes->header()->length() + 4 * letter), 30 * fontMetrics().height());
}

void ImportPreview::AddQuestion(int number, const std::optional<QuestionRecord>& now, const QuestionRecord& after,
                                const Problems& problems) {
    auto* question = new QTreeWidgetItem(m_changes, {tr("%1 番").arg(number)});
    if (!now) {
        question->setText(NowColumn, tr("（読めないファイル）"));
    }
    const std::array<std::string, 5> before = now ? TextsOf(*now) : std::array<std::string, 5>{};
    const std::array<std::string, 5> texts = TextsOf(after);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (now && before[i] == texts[i]) {
            continue;
        }
        const int column = QuestionTableModel::PromptColumn + static_cast<int>(i);
        auto* field = new QTreeWidgetItem(
            question, {QuestionTableModel::ColumnTitle(column), now ? Shown(before[i]) : QString(), Shown(texts[i])});
        field->setToolTip(NowColumn, now ? QString::fromStdString(before[i]) : QString());
        field->setToolTip(AfterColumn, QString::fromStdString(texts[i]));
    }
    const QIcon errorIcon = ThemeIcon("dialog-error", QStyle::SP_MessageBoxCritical);
    const QIcon warningIcon = ThemeIcon("dialog-warning", QStyle::SP_MessageBoxWarning);
    for (const Problem& problem : problems) {
        auto* line = new QTreeWidgetItem(question, {QuestionTableModel::ProblemTextWithColumn(problem)});
        line->setIcon(FieldColumn, problem.severity == Severity::Error ? errorIcon : warningIcon);
        line->setFirstColumnSpanned(true);
        line->setToolTip(FieldColumn, ProblemLine(problem));
    }
}

bool ImportPreview::Ask(QWidget* parent, const QString& file, const QuestionSet& set,
                        const std::map<int, QuestionRecord>& changing, const CsvImport& import,
                        const Problems& errors) {
    ImportPreview preview(file, set, changing, import, errors, parent);
    return preview.exec() == QDialog::Accepted;
}

}  // namespace tamvesio
