#include "app/application.h"

#include <exception>

#include "app/error_report.h"

namespace tamvesio {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ReportErrorAndEnd(QString::fromUtf8(error.what()));
    }
    return true;
}

}  // namespace tamvesio
