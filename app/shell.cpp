#include "app/shell.h"

#include <QApplication>
#include <algorithm>

#include "app/browser_page.h"
#include "app/error_report.h"
#include "screens/form1.h"
#include "screens/form2.h"
#include "screens/form3.h"

namespace tamvesio {

Shell::Shell() : m_clock(m_systemClock), m_random(m_standardRandom) {}

Shell::Shell(const Clock& clock, RandomSource& random) : m_clock(clock), m_random(random) {}

Shell::~Shell() {
    // A window closed by EndProgram, or one still open when a test ends, never got back to the event loop
    // that would have deleted it.
    for (const QPointer<QWidget>& window : m_opened) {
        delete window.data();
    }
}

template <typename Form>
void Shell::Open(Form* form) {
    std::erase_if(m_opened, [](const QPointer<QWidget>& window) { return window.isNull(); });
    m_opened.emplace_back(form);
    m_current = form;
    form->Open();
}

void Shell::OpenTitle() { Open(new Form1(m_state, *this)); }

void Shell::OpenQuiz() { Open(new Form2(m_state, *this, m_clock, m_random)); }

void Shell::OpenResults() { Open(new Form3(m_state, *this)); }

void Shell::EndProgram() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            window->close();
        }
    }
    QCoreApplication::exit(0);
}

void Shell::EndWithError(const std::exception& error) {
    ReportErrorAndEnd(ErrorReportText(error, m_state.QuestionPath));
}

}  // namespace tamvesio
