#pragma once

#include <QObject>
#include <QString>

class QMimeData;
class QWidget;

namespace tamvesio {

// Takes a file or a folder dropped on a window: a CSV file (.csv, .tsv, .txt) is to be read in, a folder to be
// opened. Anything else (several files, a web address, text) is refused while it is dragged, so the pointer
// says so before the drop.
class DropTarget final : public QObject {
    Q_OBJECT

public:
    enum class Kind { None, Csv, Folder };
    struct Dropped {
        Kind kind = Kind::None;
        QString path;  // the local file or folder
    };

    // What a drop of `data` brings.
    static Dropped WhatIsDropped(const QMimeData& data);

    // Accepts drops on `window` from now on. REQUIRES: `window` outlives the target.
    explicit DropTarget(QWidget& window);

signals:
    // Sent once the drop is over, so that whatever asks or tells in a dialog does so outside the drag.
    void CsvDropped(const QString& path);
    void FolderDropped(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tamvesio
