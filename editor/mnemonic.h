#pragma once

#include <QString>

namespace tamvesio {

// A control's text as a screen reader or a tooltip should say it: without its mnemonic, whether written the
// Japanese way 「保存(&S)」 or inside the word "&Save", and without the dots or colon after it:
// 「開く(&O)...」 gives 「開く」, "Fi&nd:" gives "Find".
QString WithoutMnemonic(const QString& text);

}  // namespace tamvesio
