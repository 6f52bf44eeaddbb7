#pragma once

#include "platform/Dialogs.h"
#include "platform/FileSystem.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QListWidget;
class QPushButton;

namespace tvx {

// True for every spelling of the game's own playlist, which is never deleted.
bool IsProtectedPlayListName(const QString& name);

// Deletes saved playlists of the player-script and TMMS folders, each with the
// compiled script the game leaves beside it: to the desktop's trash, or for good
// when the user agrees where there is no trash.
class DeletePlayListForm : public QDialog {
    Q_OBJECT

public:
    DeletePlayListForm(QString homeDir, DialogBackend& dialogs, QWidget* parent = nullptr);

    QString path() const { return path_; }

private:
    void ShowFolder(const GamePath& folder);
    void Refresh();
    void FilterChosen();
    void DeleteClicked();

    QString homeDir_;
    DialogBackend& dialogs_;
    FileSystem fileSystem_;
    QString path_;         // the folder shown, as the game names it
    HostPath hostFolder_;  // the same folder on this machine

    QGroupBox* Frame1_ = nullptr;
    QListWidget* PlayList_ = nullptr;
    QComboBox* filterCombo_ = nullptr;
    QPushButton* DeletePlayListButton_ = nullptr;
    QPushButton* Done_ = nullptr;
};

}  // namespace tvx
