#include "editor/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tamvesio {

bool SpeaksJapanese(const QStringList& uiLanguages) {
    return !uiLanguages.isEmpty() && QLocale(uiLanguages.front()).language() == QLocale::Japanese;
}

namespace {

// Qt's own Japanese texts (qtbase_ja.qm): where Qt keeps its translations (Debian's qt6-translations-l10n), or
// in the folder "translations" beside the program, where the Windows folder carries them.
bool LoadQtJapanese(QTranslator& translator) {
    const QStringList folders{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                              QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
    for (const QString& folder : folders) {
        if (translator.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void InstallTranslations(QCoreApplication& application) {
    // The source texts are Japanese.
    const bool japanese = SpeaksJapanese(QLocale::system().uiLanguages());
    auto* translator = new QTranslator(&application);
    const bool loaded =
        japanese ? LoadQtJapanese(*translator) : translator->load(QString::fromLatin1(EnglishTranslation));
    if (loaded) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace tamvesio
