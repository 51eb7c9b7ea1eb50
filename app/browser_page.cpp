#include "app/browser_page.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFontDatabase>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace tamvesio {

#ifdef __EMSCRIPTEN__

void AddThePagesFonts() {
    const QDir folder(QStringLiteral("/fonts"));
    for (const QString& name : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
        QFontDatabase::addApplicationFont(folder.filePath(name));
    }
}

QString ErrorReportText(const std::exception& error, const std::string& questionPath) {
    std::error_code missing;
    if (questionPath.empty() || std::filesystem::exists(std::filesystem::path(questionPath).parent_path(), missing)) {
        return QString::fromUtf8(error.what());
    }
    return QStringLiteral(
               "ファイル「%1」を読もうとしましたが、このサイトの「question」フォルダーに問題ファイルが"
               "ひとつもありません。問題ファイル 1.txt から 70.txt を、index.html と同じ場所にある"
               "「question」フォルダーに置いてから、ページを開き直してください。")
        .arg(QString::fromStdString(questionPath));
}

void TellThePageTheQuizEnded() { emscripten_run_script("window.tamvesioEnded && window.tamvesioEnded()"); }

// Watches every window's hiding (closed, or hidden for an error report) and, once its events are over, tells
// the page when no window is left showing. Qt's lastWindowClosed comes only while exec() runs, which the
// browser build never calls.
class EndWatcher final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Hide && widget != nullptr && widget->isWindow()) {
            // Queued: a window that closes to open the next one (the title opening the quiz) opens it first.
            QTimer::singleShot(0, this, [] {
                const QWidgetList windows = QApplication::topLevelWidgets();
                if (std::none_of(windows.begin(), windows.end(), [](QWidget* window) { return window->isVisible(); })) {
                    TellThePageTheQuizEnded();
                }
            });
        }
        return false;
    }
};

void WatchForTheEnd() { qApp->installEventFilter(new EndWatcher); }

void PlaceInTheAccessibilityTree(QWidget& window) {
    QList<QWidget*> controls = window.findChildren<QWidget*>();
    controls.prepend(&window);
    for (QWidget* control : controls) {
        if (control->isVisible()) {
            QAccessibleEvent shown(control, QAccessible::ObjectShow);  // the tree's cue to read a place again
            QAccessible::updateAccessibility(&shown);
        }
    }
}

#else

void AddThePagesFonts() {}

QString ErrorReportText(const std::exception& error, const std::string& /*questionPath*/) {
    return QString::fromUtf8(error.what());
}

void WatchForTheEnd() {}

void TellThePageTheQuizEnded() {}

void PlaceInTheAccessibilityTree(QWidget& /*window*/) {}

#endif

}  // namespace tamvesio
