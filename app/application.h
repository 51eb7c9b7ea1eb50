#pragma once

#include <QApplication>

namespace tamvesio {

// The program's QApplication. The windows end the program themselves on a run-time error from one of their
// handlers (ScreenFlow::EndWithError); should an exception still escape from any event handler, it is caught
// here, where the event was delivered, instead of travelling on through the event loop, and ends the program
// the same way: one message box titled "Tamvesio" with the error's message, exit status 1.
//
// The program has no command line: whatever it was started with, Qt is given the program's name alone, so
// that none of Qt's own options (-qwindowtitle, -stylesheet, -reverse, -platformpluginpath, -style...) can
// change a caption, a style or a layout, load code or make the program open a file.
class Application final : public QApplication {
    Q_OBJECT

public:
    Application();

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace tamvesio
