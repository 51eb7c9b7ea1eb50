#pragma once

#include <string>

#include "core/problem.h"
#include "core/question_files.h"

namespace tamvesio {

// Checks that each text of a question fits the control that shows it in the quiz window, with the window's
// own fonts and sizes: the prompt across the top, the lead-in and follow-on beside the box, the answer inside
// the box, and the expected answer on the bottom line after a miss. Each misfit is a Warning at its field's line.
// REQUIRES: a QApplication exists and the font substitutions are installed.
void CheckLabelFit(const QuestionRecord& record, const FieldLines& lines, const std::string& shownName,
                   Problems& problems);

}  // namespace tamvesio
