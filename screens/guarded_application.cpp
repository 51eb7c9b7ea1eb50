/*
 * Starts Qt on a static one-entry argument list and passes any std::exception leaving event
 * delivery to Escaped().
 */
#include "screens/guarded_application.h"

namespace tamvesio {

namespace {

// What Qt sees as the command line.
int fixedArgumentCount = 1;
// Static because QApplication refers to it after construction; the last null ends the list.
char* fixedArguments[] = {nullptr, nullptr};

char** ArgumentsNaming(char* programName) {
    fixedArguments[0] = programName;
    return fixedArguments;
}

}  // namespace

GuardedApplication::GuardedApplication(char* programName)
    : QApplication(fixedArgumentCount, ArgumentsNaming(programName)) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        Escaped(error);
    }
    // Once Escaped() returns, the event counts as handled.
    return true;
}

}  // namespace tamvesio
