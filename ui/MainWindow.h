// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "playlists/FileKinds.h"
#include "tracks/RowOrders.h"
#include "tracks/TrackList.h"
#include "ui/BatchRunner.h"
#include "ui/ProportionalLayout.h"
#include "ui/TrackCommands.h"
#include "ui/UndoHistory.h"

#include <QWidget>

#include <random>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QStatusBar;
class QTimer;
class QToolButton;

namespace tvx {

class FileList;
class TrackPreview;
class FolderList;
class GameFolderLine;
struct StartupResult;
class TrackListPresentation;
class TrackListView;

// The editor's main window: the folder and file browser on top, the add and
// import buttons in the middle, the track list with its commands below. A menu
// bar above and a status bar below frame the designed area; the designed
// controls stretch with that area alone.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(DialogBackend& dialogs, QWidget* parent = nullptr);

    // Start-up: finds the game, fixes the folders, points the browser at the base
    // folder and remembers the layout. False when the program must end.
    bool Load();
    // Adds what the paths stand for, as given on the command line: playlists
    // loaded, those of other players imported, MP3 files and folders added.
    void OpenPaths(const QStringList& paths);

    const QString& gameBase() const { return gameBase_; }
    const QString& saveDir() const { return saveDir_; }
    TrackList& tracks() { return trackListModel_; }
    UndoHistory& undoStack() { return undoStack_; }
    const TrackListPresentation& presentation() const { return *presentation_; }
    // Runs the window's long batches (names from tags, copies) off the GUI thread.
    BatchRunner& batches() { return batches_; }

    // Asks whether to save a list that differs from the last saved or loaded one;
    // false when the user cancels (or the save fails).
    bool MaybeSave();

    // Save: to the playlist last loaded or saved, asking for a name only when
    // there is none. Save As (and the Save Playlist button) always asks.
    bool Save();
    bool SaveAs();
    // The playlist last loaded or saved, as the dialog gave it; empty when none.
    const QString& currentFile() const { return currentFile_; }

    // The selected tracks, ascending; the view's selection is the only one.
    QList<int> selectedRows() const;
    // Selects the rows, the first one current, and scrolls to them.
    void selectRows(const QList<int>& rows);

    // The playlist tools, each one undo step.
    void RemoveDuplicates();
    void RemoveUnplayable();
    // Puts the files the game cannot find of these tracks into its music folder, as
    // copies or (off Windows, if the user likes) links, and the tracks then name
    // them there; one undo step.
    void CopyIntoMusicFolder(const QList<int>& rows);
    void CopyUnplayableIntoMusicFolder();
    void Sort(SortKey key, bool ascending = true);
    void Shuffle();
    // Plays the current track from its start, or stops the one playing.
    void PreviewClicked();

    // What the status bar says: the last command's result, the list's summary.
    QString statusMessage() const;
    QString summary();

    // Names tracks from their MP3 tags: the selected track, or every unnamed one.
    void NameSelectedFromTags();  // every selected track
    void NameUnnamedFromTags();

    // The folder the browser shows, as a host path.
    QString dirPath() const;
    void setDirPath(const QString& hostPath);
    // The path field's Enter: a host path, a game path ("C:\Dynamix") or one
    // starting at "~"; false, with a word in the status bar, when it is no folder.
    bool GoTo(const QString& typed);

    // The placements' growth with the desktop font (1 at 8 points).
    double designScale() const { return scale_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void ShowFolder(const QString& hostPath);
    QStringList ShownFiles() const;
    QString SelectedFileName() const;
    QString GameFolder() const;
    // Appends as one step; what says where they came from ends the status message.
    void AppendTracks(const TrackVector& tracks, const QString& undoText, const QString& from = {});
    void BuildActions();
    void BuildMenus();
    void BuildNavigation();
    void PlaceChrome();
    QRect Place(int left, int top, int width, int height) const;
    // The smallest window at which every caption of the designed area fits.
    QSize CaptionsFitSize() const;
    QSizeF CaptionRatios() const;
    void GrowForCaptions();
    void ScaleFonts();
    void SaveSettings() const;
    void RestoreSettings();
    void Tell(const QString& message);
    void UpdateSummary();
    // Reads, off the window's thread, the lengths of the tracks not read yet.
    void ReadLengths();
    void SetCurrentFile(const QString& file);
    bool WriteTo(const QString& file);
    // The dialog asked before replacing only the name it was given: a file the
    // added extension names is asked about here. True when it may be written.
    bool MayWriteAddedName(const QString& file);
    void SortByColumn(int column);
    void NameFromTags(const QList<int>& rows);
    void FilesDropped(const QStringList& paths);
    // The tracks the paths stand for; a path that fails is reported and skipped.
    TrackVector ReadInputs(const QStringList& paths);
    // The folder dialogs start in: a game folder, or the user's home without a game.
    QString DialogFolder(const QString& gameFolder) const;

    // Takes over the game folders start-up found, and points the browser at them.
    void UseStartup(const StartupResult& startup);
    void GameFolderClicked();
    int GameLineHeight() const;
    void ForgetGameFolderClicked();
    void AddFileClicked();
    void AddDirClicked();
    void ImportClicked(FileKind kind);
    void FileListDoubleClicked();
    void ExportClicked();
    void LoadPlaylistClicked();
    void SavePlaylistClicked() { SaveAs(); }
    void RemoveFileClicked();
    void MoveClicked(bool up);
    void ClearListClicked();
    void DeletePlaylistClicked();
    void AboutClicked();

    DialogBackend& dialogs_;
    FileSystem fileSystem_;
    TrackList trackListModel_;
    UndoHistory undoStack_;
    BatchRunner batches_;
    TrackListPresentation* presentation_ = nullptr;
    QString gameBase_;
    QString saveDir_;
    QString shownFolder_;
    QString currentFile_;
    ProportionalLayout layout_;
    QList<QWidget*> controls_;
    ShowRows showRows_;
    std::mt19937 random_{std::random_device{}()};

    double scale_ = 1;
    QSize loadArea_;
    QHash<QWidget*, QFont> loadFonts_;
    double fontGrowth_ = 1;
    QMenuBar* menuBar_ = nullptr;
    QWidget* navigation_ = nullptr;
    QLineEdit* pathField_ = nullptr;
    QWidget* designArea_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QLabel* summary_ = nullptr;
    TrackPreview* preview_ = nullptr;
    QTimer* summaryTimer_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QList<QAction*> trackMenu_;
    QList<QAction*> fileMenu_;

    QLabel* folderCaption_ = nullptr;
    FolderList* dirList_ = nullptr;
    QLabel* fileCaption_ = nullptr;
    FileList* fileList_ = nullptr;
    QPushButton* addDirButton_ = nullptr;
    QPushButton* addFileButton_ = nullptr;
    QToolButton* showAboutButton_ = nullptr;
    QPushButton* importM3uButton_ = nullptr;
    QPushButton* importPlsButton_ = nullptr;
    QGroupBox* trackFrame_ = nullptr;
    QToolButton* moveUpButton_ = nullptr;
    TrackListView* trackList_ = nullptr;
    QToolButton* moveDownButton_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QPushButton* clearListButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* loadButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    GameFolderLine* gameLine_ = nullptr;
    QAction* forgetGameFolder_ = nullptr;
};

}  // namespace tvx
