/*
 * Both lookups ask the disk whether a subfolder with the fixed name is there, and differ in what
 * they give when it is not: the folder passed in, or nothing.
 */
#include "editor/question_folder.h"

#include <system_error>

namespace tamvesio {

namespace fs = std::filesystem;

namespace {

// The quiz's own folder name.
constexpr char QuestionFolderName[] = "question";

// With an error_code the query reports failure as false instead of throwing, so a missing or
// unreadable path counts as no folder.
bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

}  // namespace

fs::path QuestionFolderOf(const fs::path& folder) {
    const fs::path inside = folder / QuestionFolderName;
    return IsFolder(inside) ? inside : folder;
}

std::optional<fs::path> DefaultQuestionFolder(const fs::path& workingFolder) {
    const fs::path inside = workingFolder / QuestionFolderName;
    if (IsFolder(inside)) {
        return inside;
    }
    return std::nullopt;
}

}  // namespace tamvesio
