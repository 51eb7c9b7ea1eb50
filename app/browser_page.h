#pragma once

#include <QString>
#include <QWidget>
#include <exception>
#include <string>

namespace tamvesio {

// The quiz's dealings with the web page around it, when it runs in the browser (Qt for WebAssembly). The page
// (web/index.html) fetches the site's question/ folder and the fonts into the program's in-memory files before
// main starts, so the question reader works as on the desktop. Elsewhere each of these does nothing or what the
// desktop always did.

// Gives Qt the design faces the page fetched (into /fonts): Qt reads no font folder in the browser.
void AddThePagesFonts();

// The error report's text for `error` while reading `questionPath`. In the browser, a site without its question
// set is told where the files belong (the site's question/ folder beside index.html), not how to start the
// program from a folder; any other error keeps its own message.
QString ErrorReportText(const std::exception& error, const std::string& questionPath);

// Tells the page when the quiz has ended: when no window is left open once the events of a close are over
// (終了, the last window closed) and after an error report, so that the page says so and offers to start again
// rather than going blank. In the browser main never calls exec() (the page runs the event loop), so nothing
// after exec() could tell it.
// REQUIRES: called once, before the first window opens.
void WatchForTheEnd();

// Gives the page's accessibility tree the places where `window`'s controls stand now. The tree takes a
// control's place when the control is shown, so a window that lays its controls out afterwards (a message box)
// would have them read at the places they had before, where a finger exploring a phone's screen finds nothing.
void PlaceInTheAccessibilityTree(QWidget& window);

// Tells the page at once that the quiz has ended (see WatchForTheEnd).
void TellThePageTheQuizEnded();

}  // namespace tamvesio
