#pragma once

#include <QByteArray>

namespace tamvesio {

// The window-system plugins to try, in order, given what the user chose in QT_QPA_PLATFORM (empty: nothing) and
// whether an X display is named (DISPLAY). The user's choice stands. Without one, X11 comes first, Wayland only
// where no X server answers: on a Wayland desktop the program then runs through XWayland, whose window manager
// draws the designed frames (close control only, no maximise on the fixed windows) and centres the windows,
// which a Wayland client can do neither of. With no X display named, Wayland is tried first, so that a desktop
// without X starts without a failed attempt at it.
// Returns an empty choice, leaving Qt's own, where there is nothing to prefer (Windows, macOS, the browser).
QByteArray PlatformChoice(const QByteArray& userChoice, bool x11DisplayNamed);

// Applies PlatformChoice to this process's QT_QPA_PLATFORM.
// REQUIRES: called before the QApplication is made.
void ChoosePlatform();

}  // namespace tamvesio
