// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>

namespace tvx {

// The files of the shown folder. Dragged files carry their addresses as a file
// manager's do, so the track list takes them as it takes any dropped file.
class FileList : public QListWidget {
    Q_OBJECT

public:
    explicit FileList(QWidget* parent = nullptr);

    // The folder whose file names the list shows.
    void setFolder(const QString& hostPath) { folder_ = hostPath; }

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;

private:
    QString folder_;
};

}  // namespace tvx
