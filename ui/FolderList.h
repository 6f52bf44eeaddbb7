// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>
#include <QStringList>

#include <optional>

namespace tvx {

// A folder browser in the manner of a classic directory list box: the folders
// from the root down to the shown one, then the shown folder's subfolders, each
// indented by its level. Items hold the bare folder names, so typing a name
// selects it. The arrow keys move, a double click or Enter opens a folder,
// Backspace opens the one above. Filled synchronously, so the file list always
// follows at once: the pass over the folder that finds its subfolders also gives
// the files a file list shows.
class FolderList : public QListWidget {
    Q_OBJECT

public:
    explicit FolderList(QWidget* parent = nullptr);

    QString path() const { return path_; }
    // Shows the folder and raises pathChanged, also when it is already shown.
    void setPath(const QString& hostPath);
    // The level an item is indented by.
    static int Depth(const QListWidgetItem* item);

    // The patterns of the files the shown folder's listing keeps.
    void setFilePatterns(const QStringList& patterns) { filePatterns_ = patterns; }
    // The shown folder's files that match them, sorted; empty before setPath.
    const QStringList& files() const { return files_; }
    // A file just written into the shown folder, taken into files() without
    // listing the folder again (a folder of tens of thousands of songs takes tens
    // of milliseconds): its place there, or nothing when the listing would not
    // show it or shows it already.
    std::optional<qsizetype> AddFile(const QString& name);
    // Why the shown folder could not be listed (naming it); empty when it could.
    const QString& listError() const { return listError_; }

signals:
    void pathChanged(const QString& hostPath);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Fill();

    QString path_;
    QStringList filePatterns_;
    QStringList files_;
    QString listError_;
};

}  // namespace tvx
