#include "app/browser_page.h"

#include <QDir>
#include <QFontDatabase>
#include <filesystem>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace tamvesio {

#ifdef __EMSCRIPTEN__

void AddThePagesFonts() {
    const QDir folder(QStringLiteral("/fonts"));
    for (const QString& name : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
        QFontDatabase::addApplicationFont(folder.filePath(name));
    }
}

QString ErrorReportText(const std::exception& error, const std::string& questionPath) {
    std::error_code missing;
    if (questionPath.empty() || std::filesystem::exists(std::filesystem::path(questionPath).parent_path(), missing)) {
        return QString::fromUtf8(error.what());
    }
    return QStringLiteral(
               "ファイル「%1」を読もうとしましたが、このサイトの「question」フォルダーに問題ファイルが"
               "ひとつもありません。問題ファイル 1.txt から 70.txt を、index.html と同じ場所にある"
               "「question」フォルダーに置いてから、ページを開き直してください。")
        .arg(QString::fromStdString(questionPath));
}

void TellThePageTheQuizEnded() {
    EM_ASM({
        if (typeof window.tamvesioEnded == = "function") {
            window.tamvesioEnded();
        }
    });
}

#else

void AddThePagesFonts() {}

QString ErrorReportText(const std::exception& error, const std::string& /*questionPath*/) {
    return QString::fromUtf8(error.what());
}

void TellThePageTheQuizEnded() {}

#endif

}  // namespace tamvesio
