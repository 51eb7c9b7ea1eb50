#pragma once

#include <QApplication>

namespace tamvesio {

// The program's QApplication. The windows end the program themselves on a run-time error from one of their
// handlers (ScreenFlow::EndWithError); should an exception still escape from any event handler, it is caught
// here, where the event was delivered, instead of travelling on through the event loop, and ends the program
// the same way: one message box titled "Tamvesio" with the error's message, exit status 1.
class Application final : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace tamvesio
