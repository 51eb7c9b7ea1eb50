// tamvesio-editor: makes and changes the question sets of Tamvesio, in a window or, for scripts, without one.
#include <QApplication>
#include <QIcon>

#include "core/set_store.h"
#include "editor/command_line.h"
#include "editor/editor_application.h"
#include "editor/editor_settings.h"
#include "editor/editor_window.h"
#include "editor/translations.h"
#include "platform/console.h"
#include "screens/font_substitutions.h"
#include "screens/resources.h"
#include "screens/teardown.h"

namespace {

int RunWindow(const std::optional<std::filesystem::path>& given) {
    tamvesio::EditorApplication application;
    QApplication::setApplicationName(QStringLiteral("tamvesio-editor"));
    QApplication::setApplicationVersion(QStringLiteral(TAMVESIO_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tamvesio.Tamvesio.Editor"));
    tamvesio::InstallTranslations(application);
    tamvesio::InstallFontSubstitutions();
    QApplication::setWindowIcon(tamvesio::WindowIcon());
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Outside a desktop that names its icon theme (a bare X server) the toolbar still gets drawn icons.
    QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
#endif

    std::error_code noWorkingFolder;
    const std::filesystem::path working = std::filesystem::current_path(noWorkingFolder);
    const std::optional<std::filesystem::path> folder =
        given ? tamvesio::QuestionFolderOf(*given)
              : (noWorkingFolder ? std::nullopt : tamvesio::DefaultQuestionFolder(working));
    tamvesio::EditorSettings settings;
    tamvesio::EditorWindow window(folder);
    window.RememberIn(settings);
    window.show();
    // A window manager gives a new window the focus; a bare X server never does.
    window.raise();
    window.activateWindow();
    const int status = QApplication::exec();
    // The window has asked about unsaved changes before it closed: nothing is left to save.
    tamvesio::EndNowWhereTeardownCanHang(status);
    return status;
}

}  // namespace

int main(int argc, char* argv[]) {
    const tamvesio::EditorCommand command = tamvesio::ParseCommandLine(tamvesio::ProgramArguments(argc, argv));
    if (const std::optional<int> status = tamvesio::RunWithoutWindow(command)) {
        return *status;
    }
    return RunWindow(command.folder);
}
