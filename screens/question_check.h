#pragma once

#include <string>

#include "core/problem.h"
#include "core/question_files.h"

namespace tamvesio {

// CheckRecord, and whether each text fits the control that shows it in the quiz window, measured with that
// window's own controls and fonts (warnings): the prompt across the top, the lead-in and follow-on beside the
// box, the answer inside the box, the shown answer on the bottom line after a miss.
// REQUIRES: a QApplication exists and the font substitutions are installed.
Problems CheckQuestion(const QuestionRecord& record, int number, const std::string& shownName, const FieldLines& lines);

}  // namespace tamvesio
