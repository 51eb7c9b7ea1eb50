#pragma once

#include <QApplication>
#include <exception>

namespace tamvesio {

// The QApplication of both programs. Qt is given the program's name alone as its command line, whatever the
// program was started with, so that none of Qt's own options (-qwindowtitle, -stylesheet, -reverse,
// -platformpluginpath, -style...) can change a caption, a style or a layout, load code or make the program open
// a file. An exception that escapes from an event handler is caught where the event was delivered, instead of
// travelling on through the event loop, which would end the program at once; Escaped() decides what follows.
// Every error this program throws is a std::exception, and so are the standard library's.
class GuardedApplication : public QApplication {
    Q_OBJECT

public:
    // REQUIRES: `programName` lives as long as the application (QApplication keeps it); one application a
    // process.
    explicit GuardedApplication(char* programName);

    bool notify(QObject* receiver, QEvent* event) final;

protected:
    // Called inside the handler's event delivery, with the event loop still running.
    virtual void Escaped(const std::exception& error) = 0;
};

}  // namespace tamvesio
