#pragma once

#include <QString>

namespace tamvesio {

// Maps the two faces the windows ask for, in their Japanese and their Latin spelling, to faces this machine
// has: the IPA P faces first, Noto CJK next. Without it fontconfig answers with a Latin face and the Japanese
// letters fall back to a fixed-width Gothic even where Mincho was asked for.
// REQUIRES: a QGuiApplication exists; call it before the first widget.
void InstallFontSubstitutions();

// True when `family` (as QFontInfo names a face, in the system's language) sets text as wide as the design
// faces do: the design faces themselves and the IPA P faces, made to their widths, under any of their names.
// Any other face (Noto CJK sets kana full width) is a stand-in whose lines may come out wider than the labels
// were drawn for.
bool KeepsTheDesignWidths(const QString& family);

}  // namespace tamvesio
