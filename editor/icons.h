#pragma once

#include <QIcon>
#include <QStyle>

namespace tamvesio {

// The icon named `name` in the desktop's icon theme, drawn for any size; where the theme has none (Windows, a
// bare X server), the style's own `fallback`.
QIcon ThemeIcon(const char* name, QStyle::StandardPixmap fallback);

}  // namespace tamvesio
