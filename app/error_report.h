#pragma once

#include <QString>

namespace tamvesio {

// Ends the program on a run-time error: hides every window, so that nothing of the program can be used or run
// again, shows `message` in one message box titled "Tamvesio", then stops the event loop with exit status 1.
// Only the first error of a run is shown; one that comes while the box is up, or while the ending event loop
// winds down, returns at once.
// REQUIRES: a QApplication exists.
void ReportErrorAndEnd(const QString& message);

}  // namespace tamvesio
