// Tamvesio: a drill of everyday English expressions for Japanese-speaking learners.
#include "app/application.h"
#include "app/fonts.h"
#include "app/shell.h"
#include "screens/resources.h"

int main(int argc, char* argv[]) {
    tamvesio::Application application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tamvesio.Tamvesio"));
    tamvesio::InstallFontSubstitutions();
    QApplication::setWindowIcon(tamvesio::WindowIcon());

    tamvesio::Shell shell;
    shell.OpenTitle();
    return QApplication::exec();
}
