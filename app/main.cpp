// Tamvesio: a drill of everyday English expressions for Japanese-speaking learners.
#include "app/application.h"
#include "app/browser_page.h"
#include "app/platform_choice.h"
#include "app/shell.h"
#include "screens/design_font.h"
#include "screens/font_substitutions.h"
#include "screens/resources.h"
#include "screens/teardown.h"

// The arguments are never looked at: the program has no command line.
int main(int, char**) {
    tamvesio::ChoosePlatform();
    tamvesio::Application application;
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tamvesio.Tamvesio"));
    tamvesio::AddThePagesFonts();
    tamvesio::InstallFontSubstitutions();
    // The program's own Gothic as the default font: message boxes show Japanese in it, and the controls are
    // first laid out in a face that exists instead of in a generic one that sends Qt searching.
    QApplication::setFont(tamvesio::DesignFont(tamvesio::GothicFace, 12, tamvesio::Weight::Regular));
    QApplication::setWindowIcon(tamvesio::WindowIcon());

    tamvesio::WatchForTheEnd();
    tamvesio::Shell shell;
    shell.OpenTitle();
    const int status = QApplication::exec();
    tamvesio::EndNowWhereTeardownCanHang(status);
    return status;
}
