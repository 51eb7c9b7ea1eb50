#pragma once

#include <QFont>

namespace tamvesio {

// The two faces the windows are designed in, spelt as Japanese Windows names them. The program maps both
// spellings to faces that exist on the machine (InstallFontSubstitutions in font_substitutions.h).
inline constexpr char GothicFace[] = "ＭＳ Ｐゴシック";
inline constexpr char MinchoFace[] = "ＭＳ Ｐ明朝";

// The vertical metrics both design faces share, as shares of the em: a line is one em high and its baseline
// stands 220/256 of the em below its top. The windows' labels are laid out by these, whatever face draws.
inline constexpr double DesignAscent = 220.0 / 256.0;
inline constexpr double DesignLineHeight = 1.0;

enum class Weight { Regular, Bold };

// `face` at `points` (fractions allowed: 14.25, 20.25) in the given weight.
QFont DesignFont(const char* face, qreal points, Weight weight);

}  // namespace tamvesio
