#pragma once

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <map>
#include <string>

#include "core/question_set.h"
#include "fixture_question.h"

namespace tamvesio::testing {

// A temporary question folder holding the 70 fixture questions, as the editor writes them.
struct FixtureFolder {
    FixtureFolder() {
        std::map<int, QuestionRecord> questions;
        for (int number = 1; number <= QuestionFileCount; ++number) {
            questions[number] = FixtureQuestion(number);
        }
        SaveQuestions(path(), questions);
    }

    std::filesystem::path path() const { return std::filesystem::path(dir.path().toStdString()) / "question"; }
    std::filesystem::path file(int number) const { return QuestionPathIn(path(), number); }

    QByteArray bytes(int number) const {
        QFile file(QString::fromStdString(this->file(number).string()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Every file's bytes, to tell afterwards which ones were written.
    std::map<int, QByteArray> snapshot() const {
        std::map<int, QByteArray> files;
        for (int number = 1; number <= QuestionFileCount; ++number) {
            files[number] = bytes(number);
        }
        return files;
    }

    QTemporaryDir dir;
};

// What a dialog said before it was answered. The watch that AnswerNextBox keeps for it ends with it, so that a
// box a test expects never to open leaves no watch behind to answer a later test's box.
struct SeenBox {
    SeenBox() = default;
    SeenBox(const SeenBox&) = delete;
    SeenBox& operator=(const SeenBox&) = delete;
    ~SeenBox() { delete watch; }

    bool shown = false;
    QString text;         // its text and informative text, one after the other
    QStringList buttons;  // the texts of its buttons
    QPointer<QTimer> watch;
};

// What a dialog says: a message box's text and informative text; another dialog's labels and the lines of its
// trees, one after the other.
inline QString DialogText(const QDialog& dialog) {
    if (const auto* box = qobject_cast<const QMessageBox*>(&dialog)) {
        return box->text() + QLatin1Char('\n') + box->informativeText();
    }
    QStringList lines;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        lines << label->text();
    }
    for (const QTreeWidget* tree : dialog.findChildren<QTreeWidget*>()) {
        for (QTreeWidgetItemIterator item(const_cast<QTreeWidget*>(tree)); *item; ++item) {
            QStringList cells;
            for (int column = 0; column < tree->columnCount(); ++column) {
                cells << (*item)->text(column);
            }
            lines << cells.join(QLatin1Char('\t'));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

// Answers the next dialog named `name` by clicking the button whose text begins with `button`, as soon as
// it is open, and tells what it said. REQUIRES: `seen` outlives the box.
inline void AnswerNextBox(const char* name, const QString& button, SeenBox* seen) {
    auto* timer = new QTimer;
    delete seen->watch;  // a box asked for again replaces the watch for it
    seen->watch = timer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [=] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || box->objectName() != QLatin1String(name) || !box->isVisible()) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        seen->shown = true;
        seen->text = DialogText(*box);
        auto* message = qobject_cast<QMessageBox*>(box);
        const QList<QAbstractButton*> buttons = message ? message->buttons() : box->findChildren<QAbstractButton*>();
        for (QAbstractButton* candidate : buttons) {
            seen->buttons << candidate->text();
        }
        for (QAbstractButton* candidate : buttons) {
            if (candidate->text().startsWith(button)) {
                candidate->click();
                return;
            }
        }
        box->reject();
    });
    timer->start();
}

}  // namespace tamvesio::testing
