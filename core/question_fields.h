#pragma once

#include <array>
#include <string>

#include "core/question_files.h"

namespace tamvesio {

// One of the six fields of a question file, with the one name every view gives it: the CSV's heading, the
// editor's column heading and the noun of every message are the same word, so that a teacher who reads 「前の英文」
// in a message finds a column of that name in the table and in the spreadsheet.
struct QuestionField {
    int index;                // 0..5, the field's place in the file (and the editor's column)
    const char* name;         // the CSV heading, the column heading and the noun messages use
    const char* englishName;  // the CSV heading of a spreadsheet made for the English editor
};

// The texts are QuestionRecord's members; field 0, the number, is the one field that is not a text.
using QuestionText = std::string QuestionRecord::*;  // spelt so that clang-format 14 and 19 agree

inline constexpr std::array<QuestionField, 6> QuestionFields{{
    {0, "番号", "No."},
    {1, "問題文", "Prompt"},
    {2, "前の英文", "Before the box"},
    {3, "後の英文", "After the box"},
    {4, "答え", "Answer"},
    {5, "表示する正解", "Shown answer"},
}};

// The five texts in file order; TextMembers[i] is field i + 1.
inline constexpr std::array<QuestionText, 5> TextMembers{&QuestionRecord::Prompt, &QuestionRecord::LeadIn,
                                                         &QuestionRecord::FollowOn, &QuestionRecord::Answer,
                                                         &QuestionRecord::ShownAnswer};

inline constexpr int NumberField = 0;
inline constexpr int PromptField = 1;
inline constexpr int LeadInField = 2;
inline constexpr int FollowOnField = 3;
inline constexpr int AnswerField = 4;
inline constexpr int ShownAnswerField = 5;

// The text of field `field` (1..5) of `record`.
inline std::string& TextOf(QuestionRecord& record, int field) { return record.*TextMembers[field - 1]; }
inline const std::string& TextOf(const QuestionRecord& record, int field) { return record.*TextMembers[field - 1]; }

// The field's name as messages use it: 「前の英文」.
inline std::string FieldName(int field) { return QuestionFields[field].name; }

}  // namespace tamvesio
