#pragma once

#include <QObject>

class QTableView;

namespace tamvesio {

class QuestionTableModel;

// Shows only the rows of the table whose question has a problem, while it is on. A row fixed while the filter
// is on stays in sight until the filter is turned on again or another set is opened, so that the cell being
// worked on never vanishes under the cursor; a row that gains a problem comes into sight at once.
class ProblemRowFilter final : public QObject {
    Q_OBJECT

public:
    // REQUIRES: `table` shows `model`, and both outlive the filter.
    ProblemRowFilter(QTableView& table, const QuestionTableModel& model, QObject* parent = nullptr);

    bool IsOn() const { return m_on; }
    // Turned on, hides every row without a problem, and keeps the current cell in a shown row; turned off,
    // shows every row.
    void SetOn(bool on);

private:
    void Apply();
    void ShowRowsThatGainedProblems(int first, int last);

    QTableView& m_table;
    const QuestionTableModel& m_model;
    bool m_on = false;
};

}  // namespace tamvesio
