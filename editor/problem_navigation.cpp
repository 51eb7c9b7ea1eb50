/*
 * Finds the cells the user can jump to when stepping through errors and warnings. Cells are turned
 * into single numbers in reading order, collected as a sorted list for one severity, searched, and
 * turned back into model indexes. The list is built afresh from the model on each call, so nothing
 * has to be kept in step with edits.
 */
#include "editor/problem_navigation.h"

#include <algorithm>
#include <vector>

#include "editor/question_table_model.h"

namespace tamvesio {

namespace {

// Cells in reading order, numbered row * ColumnCount + column.
int CellNumber(int row, int column) { return row * QuestionTableModel::ColumnCount + column; }

// The numbers of the cells that show a problem of `severity`, ascending, each once.
std::vector<int> CellsWith(const QuestionTableModel& model, Severity severity) {
    std::vector<int> cells;
    for (int row = 0; row < model.rowCount(); ++row) {
        std::vector<int> columns;
        for (const Problem& problem : model.ProblemsOf(row)) {
            if (problem.severity == severity) {
                columns.push_back(QuestionTableModel::ColumnOfField(problem.field));
            }
        }
        // unique drops only neighbouring duplicates, so the sort comes first: columns 3, 1, 3
        // become 1, 3. With rows taken in order, the whole list is then ascending, as the binary
        // searches in NextProblemCell need.
        std::sort(columns.begin(), columns.end());
        columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
        for (const int column : columns) {
            cells.push_back(CellNumber(row, column));
        }
    }
    return cells;
}

// The inverse of CellNumber, valid for columns from 0 to ColumnCount - 1.
QModelIndex IndexOf(const QuestionTableModel& model, int cell) {
    return model.index(cell / QuestionTableModel::ColumnCount, cell % QuestionTableModel::ColumnCount);
}

}  // namespace

QModelIndex NextProblemCell(const QuestionTableModel& model, const QModelIndex& from, bool backwards) {
    std::vector<int> cells = CellsWith(model, Severity::Error);
    if (cells.empty()) {
        cells = CellsWith(model, Severity::Warning);
    }
    if (cells.empty()) {
        return {};
    }
    if (!from.isValid()) {
        return IndexOf(model, backwards ? cells.back() : cells.front());
    }
    const int start = CellNumber(from.row(), from.column());
    if (backwards) {
        // lower_bound finds the first cell not before `start`, so the one ahead of it lies
        // strictly before. With cells 4, 9, 15, going back from 9 gives 4, and from 4 wraps to 15.
        const auto before = std::lower_bound(cells.begin(), cells.end(), start);
        return IndexOf(model, before == cells.begin() ? cells.back() : *std::prev(before));
    }
    // upper_bound skips `start` itself: with cells 4, 9, 15, going on from 9 gives 15, and from 15
    // wraps to 4.
    const auto after = std::upper_bound(cells.begin(), cells.end(), start);
    return IndexOf(model, after == cells.end() ? cells.front() : *after);
}

QModelIndex FirstProblemCell(const QuestionTableModel& model, Severity severity) {
    const std::vector<int> cells = CellsWith(model, severity);
    return cells.empty() ? QModelIndex() : IndexOf(model, cells.front());
}

QModelIndex FirstProblemCell(const QuestionTableModel& model) {
    // An error far down the set wins over a warning in the first row.
    const QModelIndex error = FirstProblemCell(model, Severity::Error);
    return error.isValid() ? error : FirstProblemCell(model, Severity::Warning);
}

bool RowHasProblems(const QuestionTableModel& model, int row) { return !model.ProblemsOf(row).empty(); }

}  // namespace tamvesio
