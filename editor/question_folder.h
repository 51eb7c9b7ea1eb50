#pragma once

#include <filesystem>
#include <optional>

namespace tamvesio {

// The question folder that `folder` names: `folder`/question when that is a folder (a folder the quiz is started
// in), else `folder` itself (a question folder, or one still to be made).
std::filesystem::path QuestionFolderOf(const std::filesystem::path& folder);

// The folder the editor opens when it is started without one: "question" in `workingFolder` when there is
// one; nothing (a new set) otherwise.
std::optional<std::filesystem::path> DefaultQuestionFolder(const std::filesystem::path& workingFolder);

}  // namespace tamvesio
