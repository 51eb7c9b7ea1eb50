#pragma once

#include <QStringList>

class QCoreApplication;

namespace tamvesio {

// The compiled English texts of the editor, built into the program; absent from a build without Qt's
// Linguist tools, which then speaks Japanese everywhere.
inline constexpr char EnglishTranslation[] = ":/i18n/tamvesio-editor_en.qm";

// Whether the editor speaks Japanese to a user whose languages, most wanted first, are `uiLanguages`
// (QLocale::uiLanguages): when the first of them is Japanese.
bool SpeaksJapanese(const QStringList& uiLanguages);

// Puts the editor's texts into the system's language: English unless that is Japanese, in which case Qt's own
// Japanese texts (the file dialogs') are added where the system has them.
// REQUIRES: `application` outlives the program's windows.
void InstallTranslations(QCoreApplication& application);

}  // namespace tamvesio
