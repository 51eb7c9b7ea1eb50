#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace tamvesio::testing {

// Watches for message boxes while the event loop runs, notes what each said and clicks it away with its first
// button.
class BoxWatcher {
public:
    BoxWatcher() {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == m_lastBox) {
                return;
            }
            m_lastBox = box;
            titles << box->windowTitle();
            texts << box->text();
            informativeTexts << box->informativeText();
            icons << box->icon();
            visibleBesides = 0;
            for (QWidget* window : QApplication::topLevelWidgets()) {
                visibleBesides += window != box && window->isVisible() ? 1 : 0;
            }
            box->buttons().constFirst()->click();
        });
        m_timer.start();
    }

    QStringList titles;
    QStringList texts;
    QStringList informativeTexts;
    QList<QMessageBox::Icon> icons;
    int visibleBesides = -1;  // windows of the program still visible while the box was up

private:
    QTimer m_timer;
    QPointer<QMessageBox> m_lastBox;
};

}  // namespace tamvesio::testing
