/*
 * Hides and shows table rows according to whether the model reports problems for them. Turning the
 * filter on or off and a model reset go through Apply, which decides afresh for every row; a data
 * change goes through a narrower path that can only bring rows back.
 */
#include "editor/problem_row_filter.h"

#include <QTableView>

#include "editor/problem_navigation.h"
#include "editor/question_table_model.h"

namespace tamvesio {

ProblemRowFilter::ProblemRowFilter(QTableView& table, const QuestionTableModel& model, QObject* parent)
    : QObject(parent), m_table(table), m_model(model) {
    connect(&m_model, &QAbstractItemModel::modelReset, this, &ProblemRowFilter::Apply);
    connect(&m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                ShowRowsThatGainedProblems(topLeft.row(), bottomRight.row());
            });
}

void ProblemRowFilter::SetOn(bool on) {
    m_on = on;
    Apply();
}

void ProblemRowFilter::Apply() {
    for (int row = 0; row < m_model.rowCount(); ++row) {
        m_table.setRowHidden(row, m_on && !RowHasProblems(m_model, row));
    }
    const QModelIndex current = m_table.currentIndex();
    // Moves the current cell only if it is missing or its row was just hidden. When no row has a
    // problem, all are hidden and there is no cell to move to.
    if (m_on && (!current.isValid() || m_table.isRowHidden(current.row()))) {
        const QModelIndex first = FirstProblemCell(m_model);
        if (first.isValid()) {
            m_table.setCurrentIndex(first);
        }
    }
}

void ProblemRowFilter::ShowRowsThatGainedProblems(int first, int last) {
    if (!m_on) {
        return;
    }
    for (int row = first; row <= last; ++row) {
        if (RowHasProblems(m_model, row)) {
            m_table.setRowHidden(row, false);
        }
    }
}

}  // namespace tamvesio
