#pragma once

#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "tracks/TrackList.h"
#include "ui/BatchRunner.h"
#include "ui/ProportionalLayout.h"

#include <QUndoStack>
#include <QWidget>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace tvx {

class FolderList;
class TrackListPresentation;
class TrackListView;

// The editor's main window: the folder and file browser on top, the add and
// import buttons in the middle, the track list with its commands below.
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(DialogBackend& dialogs, QWidget* parent = nullptr);

    // Start-up: finds the game, fixes the folders, points the browser at the base
    // folder and remembers the layout. False when the program must end.
    bool Load();
    // Adds what the paths stand for, as given on the command line: playlists
    // loaded, M3U and PLS imported, MP3 files and folders added.
    void OpenPaths(const QStringList& paths);

    const QString& homeDir() const { return homeDir_; }
    const QString& saveDir() const { return saveDir_; }
    TrackList& tracks() { return trackListModel_; }
    QUndoStack& undoStack() { return undoStack_; }
    const TrackListPresentation& presentation() const { return *presentation_; }
    // Runs the window's long batches (names from tags, copies) off the GUI thread.
    BatchRunner& batches() { return batches_; }

    // Asks whether to save a list that differs from the last saved or loaded one;
    // false when the user cancels (or the save fails).
    bool MaybeSave();

    // Names tracks from their MP3 tags: the selected track, or every unnamed one.
    void NameSelectedFromTags();
    void NameUnnamedFromTags();

    // The folder the browser shows, as a host path.
    QString dirPath() const;
    void setDirPath(const QString& hostPath);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void ShowFolder(const QString& hostPath);
    QStringList ShownFiles() const;
    QString SelectedFileName() const;
    QString GameFolder() const;
    void AppendTracks(const TrackVector& tracks, const QString& undoText);
    void BuildActions();
    void NameFromTags(const QList<int>& rows);
    void FilesDropped(const QStringList& paths);
    // The tracks the paths stand for; a path that fails is reported and skipped.
    TrackVector ReadInputs(const QStringList& paths);
    // The folder dialogs start in: a game folder, or the user's home without a game.
    QString DialogFolder(const QString& gameFolder) const;

    void AddFileClicked();
    void AddDirClicked();
    void ImportClicked(bool m3u);
    void FileListDoubleClicked();
    void LoadPlayListClicked();
    void SavePlayListClicked() { SavePlayList(); }
    bool SavePlayList();
    void RemoveFileClicked();
    void MoveClicked(bool up);
    void ClearListClicked();
    void DeletePlayListClicked();
    void AboutClicked();
    void SelectTrackInView(int index);

    DialogBackend& dialogs_;
    FileSystem fileSystem_;
    TrackList trackListModel_;
    QUndoStack undoStack_;
    BatchRunner batches_;
    TrackListPresentation* presentation_ = nullptr;
    QString homeDir_;
    QString saveDir_;
    QString shownFolder_;
    ProportionalLayout layout_;
    QList<QWidget*> controls_;

    QLabel* Label1_ = nullptr;
    FolderList* dirList_ = nullptr;
    QLabel* Label2_ = nullptr;
    QListWidget* fileList_ = nullptr;
    QPushButton* AddDirBtn_ = nullptr;
    QPushButton* AddFileBtn_ = nullptr;
    QToolButton* showAboutButton_ = nullptr;
    QPushButton* ImportM3UBtn_ = nullptr;
    QPushButton* ImportPLSBtn_ = nullptr;
    QGroupBox* Frame1_ = nullptr;
    QToolButton* MoveTrackUpBtn_ = nullptr;
    TrackListView* trackList_ = nullptr;
    QToolButton* MoveTrackDownBtn_ = nullptr;
    QPushButton* RemFileBtn_ = nullptr;
    QPushButton* ClearListBtn_ = nullptr;
    QPushButton* DeletePlayListButton_ = nullptr;
    QPushButton* LoadPlayLstBtn_ = nullptr;
    QPushButton* SavePlayListBtn_ = nullptr;
};

}  // namespace tvx
