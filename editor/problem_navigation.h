#pragma once

#include <QModelIndex>

#include "core/problem.h"

namespace tamvesio {

class QuestionTableModel;

// The cells that show a problem, in reading order (row by row, then column by column): the text cell a problem
// is about, or the problems column for one about the file as a whole.

// The next cell after `from` (before it, `backwards`) that shows an error, going round past the last cell; where
// no cell shows an error, the next that shows a warning. `from` itself comes last, so that a single problem is
// found again. An invalid `from` counts as just before the first cell (after the last, `backwards`). Returns an
// invalid index when the set has no problem at all.
QModelIndex NextProblemCell(const QuestionTableModel& model, const QModelIndex& from, bool backwards);

// The first cell in reading order that shows a problem of `severity`; invalid when there is none.
QModelIndex FirstProblemCell(const QuestionTableModel& model, Severity severity);

// The first cell that shows an error, else the first that shows a warning; invalid when there is neither.
QModelIndex FirstProblemCell(const QuestionTableModel& model);

// Whether the question in `row` has any problem.
bool RowHasProblems(const QuestionTableModel& model, int row);

}  // namespace tamvesio
