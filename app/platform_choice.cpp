/*
 * Picks the plugin list in a function that depends only on its arguments; ChoosePlatform feeds it
 * the environment and stores the result.
 */
#include "app/platform_choice.h"

#include <QtGlobal>

namespace tamvesio {

namespace {

constexpr char PlatformVariable[] = "QT_QPA_PLATFORM";

}  // namespace

QByteArray PlatformChoice(const QByteArray& userChoice, bool x11DisplayNamed) {
    // Blanks alone count as no choice; any other value is returned untrimmed.
    if (!userChoice.trimmed().isEmpty()) {
        return userChoice;
    }
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_WASM)
    // Qt tries the plugins of a ';'-separated list in turn until one connects.
    return x11DisplayNamed ? QByteArrayLiteral("xcb;wayland") : QByteArrayLiteral("wayland;xcb");
#else
    Q_UNUSED(x11DisplayNamed);
    return {};
#endif
}

void ChoosePlatform() {
    const QByteArray userChoice = qgetenv(PlatformVariable);
    const QByteArray choice = PlatformChoice(userChoice, !qEnvironmentVariableIsEmpty("DISPLAY"));
    // An unset variable reads as null, which equals an empty choice, so it then stays unset.
    if (choice != userChoice) {
        qputenv(PlatformVariable, choice);
    }
}

}  // namespace tamvesio
