#include "app/error_report.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "app/browser_page.h"
#include "screens/screen.h"

namespace tamvesio {

namespace {

bool ending = false;  // a report is up, or its event loop is ending

}  // namespace

void ReportErrorAndEnd(const QString& message) {
    if (ending) {
        return;
    }
    ending = true;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    QMessageBox::critical(nullptr, QString::fromLatin1(ProductTitle), message);
    TellThePageTheQuizEnded();
    QCoreApplication::exit(1);
    // Should an event loop run again (only a test does that), this fires there first: the next error is
    // reported anew.
    QTimer::singleShot(0, qApp, [] { ending = false; });
}

}  // namespace tamvesio
