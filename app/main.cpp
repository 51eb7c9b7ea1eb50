// Tamvesio: a drill of everyday English expressions for Japanese-speaking learners.
#include "app/application.h"
#include "app/browser_page.h"
#include "app/platform_choice.h"
#include "app/shell.h"
#include "screens/design_font.h"
#include "screens/font_substitutions.h"
#include "screens/resources.h"
#include "screens/teardown.h"

namespace {

// What the application needs before its first window.
void SetUpTheApplication() {
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tamvesio.Tamvesio"));
    tamvesio::AddThePagesFonts();
    tamvesio::InstallFontSubstitutions();
    // The program's own Gothic as the default font: message boxes show Japanese in it, and the controls are
    // first laid out in a face that exists instead of in a generic one that sends Qt searching.
    QApplication::setFont(tamvesio::DesignFont(tamvesio::GothicFace, 12, tamvesio::Weight::Regular));
    QApplication::setWindowIcon(tamvesio::WindowIcon());
    tamvesio::WatchForTheEnd();
}

}  // namespace

// The arguments are never looked at: the program has no command line.
int main(int, char**) {
#ifdef __EMSCRIPTEN__
    // In the browser the page runs the event loop: main opens the title and returns, and the application and
    // the shell live on, on the heap, for as long as the page. exec() would hand the browser control for good
    // and leave its stack frame, and main's, to be reused under the objects in them.
    new tamvesio::Application;
    SetUpTheApplication();
    (new tamvesio::Shell)->OpenTitle();
    return 0;
#else
    tamvesio::ChoosePlatform();
    tamvesio::Application application;
    SetUpTheApplication();
    tamvesio::Shell shell;
    shell.OpenTitle();
    const int status = QApplication::exec();
    tamvesio::EndNowWhereTeardownCanHang(status);
    return status;
#endif
}
