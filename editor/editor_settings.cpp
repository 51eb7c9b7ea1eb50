/*
 * Keeps the window's layout and the recently used folders in a QSettings store. Each method that
 * changes the store ends with sync, so the values are written out at once. LastFolder and
 * AddFolder build on RecentFolders, which cleans the stored list each time it is read.
 */
#include "editor/editor_settings.h"

#include <QDir>
#include <QHeaderView>
#include <QMainWindow>
#include <QSplitter>

namespace tamvesio {

namespace {

const QString GeometryKey = QStringLiteral("window/geometry");
const QString SplitterKey = QStringLiteral("window/splitter");
const QString ColumnsKey = QStringLiteral("window/columns");
const QString RecentKey = QStringLiteral("folders/recent");

// Two spellings of one folder count as one.
QString Normal(const QString& folder) { return QDir::cleanPath(QDir::fromNativeSeparators(folder)); }

}  // namespace

EditorSettings::EditorSettings() : m_settings(QStringLiteral("Tamvesio"), QStringLiteral("tamvesio-editor")) {}

// Keeps the settings in an INI file at `path` instead of the platform's usual place.
EditorSettings::EditorSettings(const QString& path) : m_settings(path, QSettings::IniFormat) {}

void EditorSettings::SaveWindow(const QMainWindow& window, const QSplitter& splitter, const QHeaderView& columns) {
    m_settings.setValue(GeometryKey, window.saveGeometry());
    m_settings.setValue(SplitterKey, splitter.saveState());
    QVariantList widths;
    for (int column = 0; column < columns.count(); ++column) {
        widths << columns.sectionSize(column);
    }
    m_settings.setValue(ColumnsKey, widths);
    m_settings.sync();
}

// False means the column widths were not applied, as on a first start, when the stored list is
// empty; the geometry and splitter have been handled by then. Every width is checked before one is
// set, so the columns are never half restored.
bool EditorSettings::RestoreWindow(QMainWindow& window, QSplitter& splitter, QHeaderView& columns) const {
    window.restoreGeometry(m_settings.value(GeometryKey).toByteArray());
    splitter.restoreState(m_settings.value(SplitterKey).toByteArray());
    // Widths of another number of columns (an older editor's) belong to other columns.
    const QVariantList widths = m_settings.value(ColumnsKey).toList();
    if (widths.size() != columns.count()) {
        return false;
    }
    for (const QVariant& width : widths) {
        // toInt gives 0 for a value that is no number, so this catches those too.
        if (width.toInt() <= 0) {
            return false;
        }
    }
    // The last column takes what is left of the width, whatever it was given.
    for (int column = 0; column + 1 < columns.count(); ++column) {
        columns.resizeSection(column, widths[column].toInt());
    }
    return true;
}

QString EditorSettings::LastFolder() const {
    const QStringList recent = RecentFolders();
    return recent.isEmpty() ? QString() : recent.front();
}

QStringList EditorSettings::RecentFolders() const {
    QStringList folders;
    for (const QString& folder : m_settings.value(RecentKey).toStringList()) {
        // The first of two equal folders wins, which keeps the most recent position.
        if (!folder.isEmpty() && !folders.contains(Normal(folder)) && folders.size() < RecentCount) {
            folders << Normal(folder);
        }
    }
    return folders;
}

void EditorSettings::AddFolder(const QString& folder) {
    QStringList folders = RecentFolders();
    // Removing before prepending moves a known folder to the front: A, B, C with C added becomes
    // C, A, B.
    folders.removeAll(Normal(folder));
    folders.prepend(Normal(folder));
    // A new folder can make the list one too long; the oldest drops off the end.
    m_settings.setValue(RecentKey, folders.mid(0, RecentCount));
    m_settings.sync();
}

void EditorSettings::ForgetRecentFolders() {
    m_settings.remove(RecentKey);
    m_settings.sync();
}

}  // namespace tamvesio
