#pragma once

#include <QSettings>
#include <QStringList>

class QHeaderView;
class QMainWindow;
class QSplitter;

namespace tamvesio {

// What the editor remembers from one run to the next: the window's place and size, where the splitter stands,
// the table's column widths, the last folder and the folders opened recently.
class EditorSettings {
public:
    // The user's own settings.
    EditorSettings();
    // The settings in the file at `path` (INI format), which need not exist yet: for tests, never the user's.
    explicit EditorSettings(const QString& path);

    void SaveWindow(const QMainWindow& window, const QSplitter& splitter, const QHeaderView& columns);
    // Puts back what SaveWindow kept, part by part; returns whether the column widths were put back. Leaves a
    // part as it is where nothing was kept or what was kept does not fit it.
    bool RestoreWindow(QMainWindow& window, QSplitter& splitter, QHeaderView& columns) const;

    // The folder a set was last opened from or saved to; empty if none.
    QString LastFolder() const;
    // The folders opened or saved to, the latest first, each once, at most RecentCount of them.
    QStringList RecentFolders() const;
    // `folder` becomes the last folder and the first of the recent ones.
    void AddFolder(const QString& folder);
    void ForgetRecentFolders();

    static constexpr int RecentCount = 8;

private:
    QSettings m_settings;
};

}  // namespace tamvesio
