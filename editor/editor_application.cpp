/*
 * Shows an error passed to Escaped in a message box, with m_telling dropping further ones that
 * arrive while it is open.
 */
#include "editor/editor_application.h"

#include "editor/prompts.h"

namespace tamvesio {

namespace {

char programName[] = "tamvesio-editor";

}  // namespace

EditorApplication::EditorApplication() : GuardedApplication(programName) {}

void EditorApplication::Escaped(const std::exception& error) {
    if (m_telling) {
        return;
    }
    m_telling = true;
    Prompts::TellUnexpectedError(activeWindow(), error);
    m_telling = false;
}

}  // namespace tamvesio
