/*
 * On Wayland, flushes all C output streams before _Exit, which runs no destructors or exit
 * handlers.
 */
#include "screens/teardown.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

namespace tamvesio {

void EndNowWhereTeardownCanHang(int status) {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
}

}  // namespace tamvesio
