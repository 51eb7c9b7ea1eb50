/*
 * Holds the question set behind the table and answers the view's requests from it, with each row's
 * problems kept ready beside its record. An edit has one path: setData, SetCells or
 * ReplaceQuestions builds the records wanted, PushRows drops the rows that would stay the same and
 * pushes an undo command, and the command puts records in through ApplyRows, which checks each row
 * again and signals the views. A second copy, m_onDisk, tells which questions differ from their
 * files, apart from the undo stack's clean state. A save reads UnsavedQuestions and then calls
 * MarkSaved before any further edit, since MarkSaved takes the current records as the written
 * ones. Rows count from 0 and question numbers from 1.
 */
#include "editor/question_table_model.h"

#include <QStringList>
#include <algorithm>
#include <string_view>

#include "core/question_checks.h"
#include "core/question_fields.h"
#include "core/question_recovery.h"
#include "core/set_store.h"
#include "editor/icons.h"
#include "editor/problem_wording.h"
#include "screens/question_check.h"

namespace tamvesio {

namespace {

// The fields' names marked for the translation tools, which cannot read them out of QuestionFields; the
// assertion keeps them the same words.
constexpr std::array<const char*, 6> TranslatedFieldNames{
    QT_TRANSLATE_NOOP("tamvesio::QuestionTableModel", "番号"),
    QT_TRANSLATE_NOOP("tamvesio::QuestionTableModel", "問題文"),
    QT_TRANSLATE_NOOP("tamvesio::QuestionTableModel", "前の英文"),
    QT_TRANSLATE_NOOP("tamvesio::QuestionTableModel", "後の英文"),
    QT_TRANSLATE_NOOP("tamvesio::QuestionTableModel", "答え"),
    QT_TRANSLATE_NOOP("tamvesio::QuestionTableModel", "表示する正解"),
};

// The columns stand in the order of the fields in the file: column N shows field N.
static_assert(QuestionTableModel::PromptColumn == PromptField &&
              QuestionTableModel::ShownAnswerColumn == ShownAnswerField);

// Guards TextOf wherever a column comes from a caller: columns 1 to 5 hold texts, while 0 (the
// number) and 6 (the problems) have no text to set.
bool IsTextColumn(int column) {
    return column >= QuestionTableModel::PromptColumn && column <= QuestionTableModel::ShownAnswerColumn;
}

QuestionRecord EmptyQuestion(int number) {
    QuestionRecord record;
    record.Number = static_cast<std::int16_t>(number);
    return record;
}

// No record equals only no record: a row whose file could not be read differs from an empty
// question, so giving it an empty record counts as a change. When both are missing, `!a` ends the
// test before either is dereferenced.
bool SameRecord(const std::optional<QuestionRecord>& a, const std::optional<QuestionRecord>& b) {
    return a.has_value() == b.has_value() && (!a || SameQuestion(*a, *b));
}

std::optional<Severity> Worst(const Problems& problems) {
    if (problems.empty()) {
        return std::nullopt;
    }
    const bool error = std::any_of(problems.begin(), problems.end(),
                                   [](const Problem& problem) { return problem.severity == Severity::Error; });
    return error ? Severity::Error : Severity::Warning;
}

}  // namespace

QuestionTableModel::QuestionTableModel(QObject* parent)
    : QAbstractTableModel(parent),
      m_errorIcon(ThemeIcon("dialog-error", QStyle::SP_MessageBoxCritical)),
      m_warningIcon(ThemeIcon("dialog-warning", QStyle::SP_MessageBoxWarning)) {}

QuestionSet QuestionTableModel::EmptySet() {
    QuestionSet set;
    for (int number = 1; number <= QuestionFileCount; ++number) {
        set[number - 1].record = EmptyQuestion(number);
        set[number - 1].lines.fill(1);
    }
    return set;
}

// The set and the folder go in before the loop because CheckRow reads both. Views read the model
// again at endResetModel, when the records, problems and undo state all belong to the new set.
void QuestionTableModel::Reset(QuestionSet set, std::filesystem::path folder) {
    beginResetModel();
    m_set = std::move(set);
    m_folder = std::move(folder);
    bool recovered = false;
    for (int row = 0; row < QuestionFileCount; ++row) {
        // A recovered file holds other bytes than its record's: it is written afresh at Save.
        const QuestionSlot& slot = m_set[row];
        // Nothing is noted as on disk for a missing or a recovered file, so UnsavedQuestions lists
        // such a question as long as it has a record, even when nobody has edited it.
        m_onDisk[row] = slot.stamp.exists && !slot.recovered ? slot.record : std::nullopt;
        recovered = recovered || slot.recovered;
        CheckRow(row);
    }
    // Old commands hold rows of the former set and would put them into this one. clear() also
    // makes the stack clean, so resetClean() has to come after it.
    m_undoStack.clear();
    if (recovered) {
        m_undoStack.resetClean();  // unsaved from the start, and whatever is undone, until Save
    }
    endResetModel();
}

// Makes the row's problems anew from its slot. A record takes precedence over a load error: typing
// into an unreadable row replaces the reader's refusal with the check's findings, and undoing that
// before a save brings the refusal back, as ApplyRows leaves loadError alone. With neither a
// record nor a load error the list is empty.
void QuestionTableModel::CheckRow(int row) {
    const QuestionSlot& slot = m_set[row];
    const int number = row + 1;
    const std::string name =
        m_folder.empty() ? std::to_string(number) + ".txt" : QuestionPathIn(m_folder, number).generic_string();
    Problems problems;
    if (slot.record) {
        problems = CheckQuestion(*slot.record, number, name, slot.lines);
        if (slot.recovered) {
            // Recovery findings come on top of the ordinary ones for as long as `recovered` is
            // set. They are asked for again at each check, with the record as it now stands.
            for (Problems found : {RecoveryWarnings(*slot.recovered, name, slot.lines[0]),
                                   MissingFieldErrors(*slot.recovered, *slot.record, name, slot.lines)}) {
                problems.insert(problems.end(), found.begin(), found.end());
            }
        }
    } else if (!slot.loadError.empty()) {
        problems.push_back(LoadProblem(slot, name));
    }
    // Errors first: they are what keeps the set from being saved.
    std::stable_partition(problems.begin(), problems.end(),
                          [](const Problem& problem) { return problem.severity == Severity::Error; });
    // The partition is stable, so errors and warnings each keep the order they were found in:
    // warning A, error B, warning C, error D becomes B, D, A, C. ProblemsCellData relies on this
    // when it shows the front problem as the row's headline.
    m_problems[row] = std::move(problems);
}

// Works on a copy, so neither the set nor the undo stack is touched. A row without a record starts
// from an empty question, and a column that holds no text gives the record back unchanged.
QuestionRecord QuestionTableModel::DraftRecord(int row, int column, const QString& text) const {
    QuestionRecord record = m_set[row].record.value_or(EmptyQuestion(row + 1));
    if (IsTextColumn(column)) {
        TextOf(record, column) = text.toStdString();
    }
    return record;
}

// Gathers the cells into whole records, one for each row, so that cells of the same row build on
// each other. With (4, 1, "a") and (4, 2, "b"), the first copies row 4's record into `after` and
// the second finds that copy, leaving one entry with both texts. If a cell is given twice, the
// later text wins.
bool QuestionTableModel::SetCells(const std::vector<CellText>& cells, const QString& what) {
    Rows after;
    for (const CellText& cell : cells) {
        if (cell.row < 0 || cell.row >= QuestionFileCount || !IsTextColumn(cell.column)) {
            continue;
        }
        const std::string text = cell.text.toStdString();
        auto row = after.find(cell.row);
        if (row == after.end()) {
            // A row whose file could not be read stays so until a text is typed into it: emptying its cells
            // (Delete, Cut, pasting blanks) would only make an empty question that replaces the file.
            if (!m_set[cell.row].record && text.empty()) {
                // The row stays out of `after`, but a later cell of the same call can still start
                // it: "" and then "x" for an unreadable row gives a record with only "x" filled
                // in.
                continue;
            }
            row = after.emplace(cell.row, m_set[cell.row].record).first;
        }
        // Reached without a record only by a text that is not empty, as the test above has skipped
        // the empty ones.
        if (!row->second) {
            row->second = EmptyQuestion(cell.row + 1);
        }
        TextOf(*row->second, cell.column) = text;
    }
    return PushRows(after, what);
}

// Numbers outside the set are dropped, and the others become rows: question 12 goes to row 11.
// Each record replaces the whole row, its own Number included.
bool QuestionTableModel::ReplaceQuestions(const std::map<int, QuestionRecord>& questions, const QString& what) {
    Rows after;
    for (const auto& [number, record] : questions) {
        if (number >= 1 && number <= QuestionFileCount) {
            after.emplace(number - 1, record);
        }
    }
    return PushRows(after, what);
}

// Keeps only the rows that really change. An edit that changes nothing must not reach the stack,
// because a push discards the undone steps that could still be redone.
bool QuestionTableModel::PushRows(const Rows& after, const QString& what) {
    Rows changed;
    Rows before;
    for (const auto& [row, record] : after) {
        if (!SameRecord(record, m_set[row].record)) {
            changed.emplace(row, record);
            // The old record has to be taken now: push() below runs the command at once, and m_set
            // then holds the new one.
            before.emplace(row, m_set[row].record);
        }
    }
    if (changed.empty()) {
        return false;
    }
    // The stack owns the command and calls its redo() inside push(), so the change is already in
    // the model when this returns.
    m_undoStack.push(new EditQuestionsCommand(*this, std::move(before), std::move(changed), what));
    return true;
}

// Does not touch the undo stack, since it runs as part of an undo or redo step. Only the record
// changes; the slot's stamp and load error stay.
void QuestionTableModel::ApplyRows(const Rows& rows) {
    for (const auto& [row, record] : rows) {
        m_set[row].record = record;
        CheckRow(row);
        // Sent for the whole row and after the check: a change in one text can alter the icons of
        // other cells and the problems column, and views read the new values on this signal.
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    }
}

// Compares contents rather than counting edits, so a text typed back to what the file holds drops
// out again. Rows without a record are left out, which keeps an unreadable file from being
// overwritten.
std::map<int, QuestionRecord> QuestionTableModel::UnsavedQuestions() const {
    std::map<int, QuestionRecord> unsaved;
    for (int row = 0; row < QuestionFileCount; ++row) {
        const std::optional<QuestionRecord>& record = m_set[row].record;
        if (record && !SameRecord(record, m_onDisk[row])) {
            unsaved.emplace(row + 1, *record);
        }
    }
    return unsaved;
}

std::vector<QuestionProblem> QuestionTableModel::Errors() const {
    std::vector<QuestionProblem> errors;
    for (int row = 0; row < QuestionFileCount; ++row) {
        if (!m_set[row].record) {
            continue;  // a file that could not be read is not written either
        }
        for (const Problem& problem : m_problems[row]) {
            if (problem.severity == Severity::Error) {
                errors.push_back({row + 1, problem});
            }
        }
    }
    return errors;
}

// Only the questions in `written` are marked; the others keep what m_onDisk had. Each number must
// be within the set, as it indexes the slots unchecked.
void QuestionTableModel::MarkSaved(const std::filesystem::path& folder, const std::map<int, FileStamp>& written) {
    m_folder = folder;
    for (const auto& [number, stamp] : written) {
        QuestionSlot& slot = m_set[number - 1];
        slot.stamp = stamp;
        slot.onDisk = true;
        // The refusal was about the file's former contents, which have just been replaced.
        slot.loadError.clear();
        slot.loadErrorLine = 0;
        slot.loadKind = ProblemKind::Worded;
        slot.loadArguments.clear();
        slot.loadSystemError.clear();
        m_onDisk[number - 1] = slot.record;
        if (slot.recovered) {
            // Has to be reset before CheckRow, which would otherwise add the recovery problems
            // again.
            slot.recovered.reset();  // the file is code page 932 now, with its six fields
            CheckRow(number - 1);
            emit dataChanged(index(number - 1, 0), index(number - 1, ColumnCount - 1));
        }
    }
    m_undoStack.setClean();
}

QString QuestionTableModel::ColumnTitle(int column) {
    if (column >= NumberColumn && column <= ShownAnswerColumn) {
        // The fields' own names, as the CSV's headings and the messages have them; their English stands in the
        // translation under this class's context.
        return tr(TranslatedFieldNames[column]);
    }
    return column == ProblemsColumn ? tr("エラーと警告") : QString();
}

// A problem that belongs to no single field, such as one of the whole file, goes to the problems
// column.
int QuestionTableModel::ColumnOfField(int field) {
    return field >= 0 && field <= ShownAnswerColumn ? field : static_cast<int>(ProblemsColumn);
}

QString QuestionTableModel::CellName(int number, int field) {
    if (field < 0 || field > ShownAnswerColumn) {
        return tr("%1 番").arg(number);
    }
    return tr("%1 番の%2").arg(number).arg(ColumnTitle(field));
}

QString QuestionTableModel::ProblemText(const Problem& problem) {
    const QString message = ProblemSentence(problem);
    return problem.severity == Severity::Error ? tr("エラー: %1").arg(message) : tr("警告: %1").arg(message);
}

QString QuestionTableModel::ProblemTextWithColumn(const Problem& problem) {
    if (problem.field < 0 || problem.field > ShownAnswerColumn) {
        return ProblemText(problem);
    }
    const QString message = ProblemSentence(problem);
    const QString column = ColumnTitle(problem.field);
    // Both texts go in with a single arg call, so a "%1" or "%2" inside the message is not taken
    // for a place to fill.
    return problem.severity == Severity::Error ? tr("エラー（%1）: %2").arg(column, message)
                                               : tr("警告（%1）: %2").arg(column, message);
}

QIcon QuestionTableModel::ProblemIcon(Severity severity) const {
    return severity == Severity::Error ? m_errorIcon : m_warningIcon;
}

// A valid parent is a cell, and cells have no children: the model is a flat table.
int QuestionTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : QuestionFileCount; }

int QuestionTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

// The view goes by the editable flag as well: CopyCells takes EditRole from editable cells and
// DisplayRole from the others, which return nothing for EditRole.
Qt::ItemFlags QuestionTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (IsTextColumn(index.column())) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

Problems QuestionTableModel::CellProblems(int row, int column) const {
    Problems found;
    for (const Problem& problem : m_problems[row]) {
        if (ColumnOfField(problem.field) == column) {
            found.push_back(problem);
        }
    }
    return found;
}

namespace {

QString ProblemLines(const Problems& problems) {
    QStringList lines;
    for (const Problem& problem : problems) {
        lines << QuestionTableModel::ProblemText(problem);
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

QVariant QuestionTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= QuestionFileCount || index.column() >= ColumnCount) {
        return {};
    }
    const int row = index.row();
    const int column = index.column();
    // Branches off before CellProblems, because this column shows all the row's problems and not
    // just those that belong to no field.
    if (column == ProblemsColumn) {
        return ProblemsCellData(row, role);
    }
    const Problems problems = CellProblems(row, column);
    switch (role) {
        case Qt::DecorationRole:
            if (const auto worst = Worst(problems)) {
                return ProblemIcon(*worst);
            }
            return {};
        case Qt::ToolTipRole:
            return problems.empty() ? QVariant() : QVariant(ProblemLines(problems));
        case Qt::AccessibleDescriptionRole: {
            // Qt's cells tell a screen reader neither an invalid entry nor a read-only cell by their state:
            // the description says both.
            QStringList parts;
            if (!problems.empty()) {
                parts << ProblemLines(problems);
            }
            if (!IsTextColumn(column)) {
                parts << tr("読み取り専用");
            }
            return parts.isEmpty() ? QVariant() : QVariant(parts.join(QLatin1Char('\n')));
        }
        case Qt::TextAlignmentRole:
            return column == NumberColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
        default:
            return TextCellData(row, column, role);
    }
}

QVariant QuestionTableModel::TextCellData(int row, int column, int role) const {
    // The number comes from the row and not from the record, so it shows even when the file could
    // not be read.
    if (column == NumberColumn) {
        const QString number = QString::number(row + 1);
        if (role == Qt::DisplayRole) {
            return number;
        }
        return role == Qt::AccessibleTextRole ? QVariant(ColumnTitle(column) + tr(": ") + number) : QVariant();
    }
    const std::optional<QuestionRecord>& record = m_set[row].record;
    // A row without a record looks like one with empty texts here; its problems column can tell
    // them apart.
    const std::string text = record ? TextOf(*record, column) : std::string();
    switch (role) {
        case Qt::DisplayRole:
            // A line break would make the row as high as two; the mark shows where it is.
            return QString::fromStdString(ShownText(text));
        case Qt::EditRole:
            // The text as it is, without the marks for line breaks: what an editor gets here comes
            // back through setData, and a mark would end up in the record.
            return QString::fromStdString(text);
        case Qt::AccessibleTextRole:
            // Read with its column, as a screen reader reads a form's field with its label.
            return ColumnTitle(column) + tr(": ") +
                   (text.empty() ? tr("（空）") : QString::fromStdString(ShownText(text)));
        default:
            return {};
    }
}

QVariant QuestionTableModel::ProblemsCellData(int row, int role) const {
    const Problems& problems = m_problems[row];
    switch (role) {
        case Qt::DisplayRole: {
            if (problems.empty()) {
                return QString();
            }
            const QString first = ProblemText(problems.front());
            // With three problems this gives the first one followed by "（ほか 2 件）".
            return problems.size() == 1 ? first : tr("%1（ほか %2 件）").arg(first).arg(problems.size() - 1);
        }
        case Qt::DecorationRole:
            if (const auto worst = Worst(problems)) {
                return ProblemIcon(*worst);
            }
            return {};
        case Qt::ToolTipRole:
            return problems.empty() ? QVariant() : QVariant(ProblemLines(problems));
        case Qt::AccessibleDescriptionRole:
            return tr("読み取り専用");
        case Qt::AccessibleTextRole:
            // The problems are joined into one run of text here, where the tooltip has one on each
            // line.
            return ColumnTitle(ProblemsColumn) + tr(": ") +
                   (problems.empty() ? tr("なし") : ProblemLines(problems).replace(QLatin1Char('\n'), tr("、")));
        default:
            return {};
    }
}

QVariant QuestionTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    return orientation == Qt::Horizontal ? QVariant(ColumnTitle(section)) : QVariant(section + 1);
}

// Returns false when the text is the same as before, and then no undo step is made. The column can
// serve as CellName's field because both count alike.
bool QuestionTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid()) {
        return false;
    }
    return SetCells({{index.row(), index.column(), value.toString()}},
                    tr("%1の変更").arg(CellName(index.row() + 1, index.column())));
}

}  // namespace tamvesio
