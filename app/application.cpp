/*
 * Passes an escaped exception's message, read as UTF-8, to the report that ends the program.
 */
#include "app/application.h"

#include "app/error_report.h"

namespace tamvesio {

namespace {

char programName[] = "tamvesio";

}  // namespace

Application::Application() : GuardedApplication(programName) {}

void Application::Escaped(const std::exception& error) { ReportErrorAndEnd(QString::fromUtf8(error.what())); }

}  // namespace tamvesio
