#pragma once

#include "screens/guarded_application.h"

namespace tamvesio {

// The editor's application. An error that escapes from an event handler does not end the editor: its window
// holds a set that may have unsaved changes. The error is shown in a message box over the active window
// ("unexpectedErrorBox"), and the window stays, with the set and its undo steps as they are, so that it can
// still be saved. While that box is up, a further error is not shown in a second one.
class EditorApplication final : public GuardedApplication {
    Q_OBJECT

public:
    EditorApplication();

protected:
    void Escaped(const std::exception& error) override;

private:
    bool m_telling = false;
};

}  // namespace tamvesio
