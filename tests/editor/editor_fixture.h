#pragma once

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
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

// What a message box said before it was answered.
struct SeenBox {
    bool shown = false;
    QString text;         // its text and informative text, one after the other
    QStringList buttons;  // the texts of its buttons
};

// Answers the next message box named `name` by clicking the button whose text begins with `button`, as soon as
// it is open, and tells what it said. REQUIRES: `seen` outlives the box.
inline void AnswerNextBox(const char* name, const QString& button, SeenBox* seen) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->objectName() != QLatin1String(name) || !box->isVisible()) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        seen->shown = true;
        seen->text = box->text() + QLatin1Char('\n') + box->informativeText();
        for (QAbstractButton* candidate : box->buttons()) {
            seen->buttons << candidate->text();
        }
        for (QAbstractButton* candidate : box->buttons()) {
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
