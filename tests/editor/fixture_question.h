#pragma once

#include <string>

#include "core/question_files.h"

namespace tamvesio::testing {

// Question `number` of the fixture set: sound, with no error and no warning.
inline QuestionRecord FixtureQuestion(int number) {
    const std::string n = std::to_string(number);
    QuestionRecord record;
    record.Number = static_cast<std::int16_t>(number);
    record.Prompt = "問題 " + n;
    record.LeadIn = "Lead " + n;
    record.FollowOn = "follow " + n + ".";
    record.Answer = "answer" + n;
    record.ShownAnswer = "Lead " + n + " answer" + n + " follow " + n + ".";
    return record;
}

}  // namespace tamvesio::testing
