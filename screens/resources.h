#pragma once

#include <QIcon>

namespace tamvesio {

// The pictures compiled into the program.
inline constexpr char Icon32Path[] = ":/icon-32.xpm";  // window icon, 32x32
inline constexpr char Icon16Path[] = ":/icon-16.xpm";  // window icon, 16x16
inline constexpr char FlagUsPath[] = ":/flag-us.xpm";  // title window, left of the title
inline constexpr char FlagUkPath[] = ":/flag-uk.xpm";  // title window, right of the title

// The window icon in both of its sizes, so that the caption and the task bar each take the one they need.
QIcon WindowIcon();

}  // namespace tamvesio
