/*
 * Shows in a modal dialog what a CSV import would change, and returns the user's choice without
 * altering the set. The constructor walks the plan's changing questions, gathers the problems for
 * each from the plan and from a fit check of its new texts, and lets AddQuestion build one branch
 * of the tree from them. Errors in the plan's records are listed again below the tree. Ask() wraps
 * it all into one yes-or-no call.
 */
#include "editor/import_preview.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <sstream>

#include "core/question_checks.h"
#include "core/question_fields.h"
#include "editor/icons.h"
#include "editor/question_table_model.h"
#include "screens/label_fit_check.h"

namespace tamvesio {

namespace {

// An empty text gets a visible marker, so that it differs from the blank cell used when the
// present text is unknown.
QString Shown(const std::string& text) {
    return text.empty() ? ImportPreview::tr("（空）") : QString::fromStdString(ShownText(text));
}

QString ProblemLine(const Problem& problem) {
    std::ostringstream line;
    line << problem;
    return QString::fromStdString(line.str());
}

// The problems `plan` gives the question whose fields begin on `lines` of the CSV, then whether its texts fit.
Problems ProblemsOf(const ImportPlan& plan, const QuestionRecord& record, const FieldLines& lines,
                    const std::string& shownName) {
    const auto [first, last] = std::minmax_element(lines.begin(), lines.end());
    Problems problems;
    // Errors are copied before warnings, and AddQuestion keeps this order in the tree.
    for (const Problems* from : {&plan.recordErrors, &plan.warnings}) {
        std::copy_if(from->begin(), from->end(), std::back_inserter(problems),
                     [&](const Problem& problem) { return problem.line >= *first && problem.line <= *last; });
    }
    CheckLabelFit(record, lines, shownName, problems);
    return problems;
}

// The order must match the header labels set in the constructor, and the loop that sizes the
// columns runs from the first to the last of these.
enum PreviewColumn { FieldColumn, NowColumn, AfterColumn };

}  // namespace

ImportPreview::ImportPreview(const QString& file, const QuestionSet& set, const ImportPlan& plan, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("importBox"));
    setWindowTitle(tr("読み込み"));
    QStringList numbers;
    for (const auto& entry : plan.changing) {
        numbers << QString::number(entry.first);
    }
    // The two-argument arg() fills both places in one pass, so a "%2" inside the file name is not
    // taken for a place to fill. The count passed to tr() fills %n.
    auto* summary = new QLabel(
        tr("「%1」を読み込むと、次の %n 問が変わります:\n%2", nullptr, static_cast<int>(plan.changing.size()))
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
    for (const auto& [number, after] : plan.changing) {
        const auto lines = plan.lines.find(number);
        const FieldLines at = lines != plan.lines.end() ? lines->second : FieldLines{};
        // Question numbers start at 1 and the set's indexes at 0: question 1 is set[0].
        AddQuestion(number, set[number - 1].record, after, ProblemsOf(plan, after, at, name));
    }
    // Expanded before the columns are measured, because the rows of a collapsed branch do not
    // count towards a column's width.
    m_changes->expandAll();
    for (int column = FieldColumn; column <= AfterColumn; ++column) {
        m_changes->resizeColumnToContents(column);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(m_changes, 1);
    // These errors do not block the import: the Ok button stays enabled, and the text only says
    // that saving has to wait.
    if (!plan.recordErrors.empty()) {
        QStringList lines;
        for (const Problem& error : plan.recordErrors) {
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
    // Reads the header's length, so it must follow the sizing of the columns. With letters 14
    // pixels wide the minimum is 672; columns totalling 900 give 900 + 56 = 956.
    resize(std::max(48 * letter, m_changes->header()->length() + 4 * letter), 30 * fontMetrics().height());
}

// Adds one top-level row with a child for each differing field, then one for each problem. Without
// `now` there is nothing to compare with, so every field is listed and its present text left
// blank.
void ImportPreview::AddQuestion(int number, const std::optional<QuestionRecord>& now, const QuestionRecord& after,
                                const Problems& problems) {
    auto* question = new QTreeWidgetItem(m_changes, {tr("%1 番").arg(number)});
    if (!now) {
        question->setText(NowColumn, tr("（読めないファイル）"));
    }
    for (int field = PromptField; field <= ShownAnswerField; ++field) {
        const std::string& text = TextOf(after, field);
        const std::string before = now ? TextOf(*now, field) : std::string();
        if (now && before == text) {
            continue;
        }
        auto* change =
            new QTreeWidgetItem(question, {QuestionTableModel::ColumnTitle(QuestionTableModel::ColumnOfField(field)),
                                           now ? Shown(before) : QString(), Shown(text)});
        // The tooltips carry the texts as they are stored, while the cells show them as Shown()
        // renders them.
        change->setToolTip(NowColumn, QString::fromStdString(before));
        change->setToolTip(AfterColumn, QString::fromStdString(text));
    }
    const QIcon errorIcon = ThemeIcon("dialog-error", QStyle::SP_MessageBoxCritical);
    const QIcon warningIcon = ThemeIcon("dialog-warning", QStyle::SP_MessageBoxWarning);
    for (const Problem& problem : problems) {
        auto* line = new QTreeWidgetItem(question, {QuestionTableModel::ProblemTextWithColumn(problem)});
        line->setIcon(FieldColumn, problem.severity == Severity::Error ? errorIcon : warningIcon);
        // Spanning takes effect only on an item that is already in a tree, which it is here
        // because its parent was created in m_changes.
        line->setFirstColumnSpanned(true);
        line->setToolTip(FieldColumn, ProblemLine(problem));
    }
}

// exec() blocks until the dialog closes. Cancelling or closing it in another way gives a result
// other than Accepted, and so false.
bool ImportPreview::Ask(QWidget* parent, const QString& file, const QuestionSet& set, const ImportPlan& plan) {
    ImportPreview preview(file, set, plan, parent);
    return preview.exec() == QDialog::Accepted;
}

}  // namespace tamvesio
