#pragma once

namespace tamvesio {

// Maps the two faces the windows ask for, in their Japanese and their Latin spelling, to faces this machine
// has: the IPA P faces first, Noto CJK next. Without it fontconfig answers with a Latin face and the Japanese
// letters fall back to a fixed-width Gothic even where Mincho was asked for.
// REQUIRES: a QGuiApplication exists; call it before the first widget.
void InstallFontSubstitutions();

}  // namespace tamvesio
