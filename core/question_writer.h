#pragma once

#include <string>

#include "core/question_files.h"

namespace tamvesio {

// The bytes of a question file holding `record`, the mirror of ParseQuestion: field 1 as a bare number, the five
// texts each in double quotes (so commas, blanks at either end and line breaks are kept), a comma between the
// fields, CRLF at the end; code page 932, with the look-alikes EncodeCp932 substitutes written as their code page
// 932 forms. A line break inside a text is written as it stands in the text.
// THROWS RunTimeError(CannotEncode) naming the field when a text holds a double quote (a quoted field ends at
// the next one and has no escape) or a character code page 932 does not have (each named by CharacterName); its
// arguments are the field's place (1..6), its name in Japanese and in English, then the characters' names.
std::string WriteQuestion(const QuestionRecord& record);

}  // namespace tamvesio
