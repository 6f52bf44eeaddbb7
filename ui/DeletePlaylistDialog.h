// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "ui/Dialogs.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tvx {

// True for every spelling of the game's own playlist, which is never deleted.
bool IsProtectedPlaylistName(const QString& name);

// Deletes saved playlists of the player-script and TMMS folders, each with the
// compiled script the game leaves beside it: to the desktop's trash, or for good
// when the user agrees where there is no trash.
class DeletePlaylistDialog : public QDialog {
    Q_OBJECT

public:
    DeletePlaylistDialog(GamePath gameBase, DialogBackend& dialogs, QWidget* parent = nullptr);

    QString path() const { return path_; }
    // The line under the list: the folder it shows, or what the last delete did.
    QString told() const;

private:
    void ShowFolder(const GamePath& folder);
    void Refresh();
    void FilterChosen();
    void DeleteClicked();
    void Say(const QString& text);

    GamePath gameBase_;
    DialogBackend& dialogs_;
    FileSystem fileSystem_;
    QString path_;         // the folder shown, as the game names it
    HostPath hostFolder_;  // the same folder on this machine

    QGroupBox* trackFrame_ = nullptr;
    QListWidget* playlistList_ = nullptr;
    QLabel* folderLine_ = nullptr;
    QComboBox* filterCombo_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* doneButton_ = nullptr;
};

}  // namespace tvx
