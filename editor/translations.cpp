/*
 * Picks the interface language from the first of the system's preferred languages and installs at
 * most one translator for it.
 */
#include "editor/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tamvesio {

bool SpeaksJapanese(const QStringList& uiLanguages) {
    // An empty list counts as not Japanese, and testing it first keeps front() off an empty list.
    return !uiLanguages.isEmpty() && QLocale(uiLanguages.front()).language() == QLocale::Japanese;
}

void InstallTranslations(QCoreApplication& application) {
    // The source texts are Japanese.
    const bool japanese = SpeaksJapanese(QLocale::system().uiLanguages());
    auto* translator = new QTranslator(&application);
    const bool loaded = japanese
                            ? translator->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"),
                                               QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                            : translator->load(QString::fromLatin1(EnglishTranslation));
    if (loaded) {
        QCoreApplication::installTranslator(translator);
    } else {
        // With nothing loaded, no translator is installed and the Japanese source texts show.
        delete translator;
    }
}

}  // namespace tamvesio
