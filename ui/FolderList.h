#pragma once

#include <QListWidget>

namespace tvx {

// A folder browser in the manner of a classic directory list box: the folders
// from the root down to the shown one, then the shown folder's subfolders. A
// double click (or Enter) opens a folder. Filled synchronously, so the file list
// always follows at once.
class FolderList : public QListWidget {
    Q_OBJECT

public:
    explicit FolderList(QWidget* parent = nullptr);

    QString path() const { return path_; }
    // Shows the folder and raises pathChanged, also when it is already shown.
    void setPath(const QString& hostPath);

signals:
    void pathChanged(const QString& hostPath);

private:
    void Fill();

    QString path_;
};

}  // namespace tvx
