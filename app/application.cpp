#include "app/application.h"

#include <exception>

#include "app/error_report.h"

namespace tamvesio {

namespace {

// What Qt sees as the command line; QApplication keeps both for the whole run.
int fixedArgumentCount = 1;
char programName[] = "tamvesio";
char* fixedArguments[] = {programName, nullptr};

}  // namespace

Application::Application() : QApplication(fixedArgumentCount, fixedArguments) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ReportErrorAndEnd(QString::fromUtf8(error.what()));
    }
    return true;
}

}  // namespace tamvesio
