#pragma once

namespace tamvesio {

// Gives the program's own controls their place in the accessibility tree, so that a screen reader can read
// them: a Label is static text named by its text, a Picture a graphic named by its accessible name. Without
// this Qt shows both as unnamed fillers. Safe to call any number of times; the first call installs.
void InstallAccessibleInterfaces();

}  // namespace tamvesio
