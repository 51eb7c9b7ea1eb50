#include "app/error_report.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "app/browser_page.h"
#include "screens/browser.h"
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
    auto end = [] {
        TellThePageTheQuizEnded();
        QCoreApplication::exit(1);
        // Should an event loop run again (only a test does that), this fires there first: the next error is
        // reported anew.
        QTimer::singleShot(0, qApp, [] { ending = false; });
    };
    const QString title = QString::fromLatin1(ProductTitle);
    if constexpr (HandlersWaitInPlace) {
        QMessageBox::critical(nullptr, title, message);
        end();
    } else {
        // The box's own loop cannot wait in the browser: the box is opened, and the page's loop waits for its OK.
        auto* box = new QMessageBox(QMessageBox::Critical, title, message, QMessageBox::Ok);
        box->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(box, &QDialog::finished, qApp, end);
        box->open();
        QTimer::singleShot(0, box, [box] { PlaceInTheAccessibilityTree(*box); });  // once the box is laid out
    }
}

}  // namespace tamvesio
