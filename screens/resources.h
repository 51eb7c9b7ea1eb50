#pragma once

#include <QIcon>
#include <QPixmap>

namespace tamvesio {

// The pictures compiled into the program.
inline constexpr char Icon32Path[] = ":/icon-32.xpm";  // window icon, 32x32
inline constexpr char Icon16Path[] = ":/icon-16.xpm";  // window icon, 16x16
inline constexpr char FlagUsPath[] = ":/flag-us.xpm";  // title window, left of the title
inline constexpr char FlagUkPath[] = ":/flag-uk.xpm";  // title window, right of the title
// The flags drawn at twice their size, for screens of twice the pixel density.
inline constexpr char FlagUsDoublePath[] = ":/flag-us@2x.png";
inline constexpr char FlagUkDoublePath[] = ":/flag-uk@2x.png";
// The window icon drawn at the sizes captions and task bars show on screens of twice the pixel density.
inline constexpr const char* LargeIconPaths[] = {":/icons/48x48/tamvesio.png", ":/icons/64x64/tamvesio.png"};

// The picture compiled in at `path`, read by Qt's own reader for the format its suffix names; a null pixmap
// when there is none. Left to guess, Qt would load and ask every image format plugin on the machine (GIF,
// ICO, JPEG with its library) before reading a picture whose format the program knows.
QPixmap BuiltInPicture(const QString& path);

// The window icon at 16, 32, 48 and 64 px, so that the caption and the task bar each take the one drawn for
// the size they show, at a scale of up to 2. Launchers and window switchers find the larger drawings (128 and
// 256 px, and the SVG) in the installed icon theme, through the desktop entry. Carried in the window as well,
// those two were nine tenths of the icon's pixels, which an X server is sent twice while a window is made:
// nearly a tenth of the time before the title window was on the screen, and 0.4 MiB of peak memory.
QIcon WindowIcon();

}  // namespace tamvesio
