// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/MusicCopy.h"
#include "document/PlaylistDocument.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "playlists/FileKinds.h"
#include "tracks/RowOrders.h"
#include "tracks/TagNames.h"
#include "tracks/TrackList.h"
#include "ui/BatchRunner.h"
#include "ui/Dialogs.h"
#include "ui/EditorSettings.h"
#include "ui/ProportionalLayout.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;
class QTimer;
class QToolButton;

namespace tvx {

class FileList;
class FolderCompletion;
class TrackPreview;
class FolderList;
class GameFolderLine;
struct StartupResult;
struct FolderTree;
class TrackFilter;
class TrackListPresentation;
class TrackListView;

// Every command of the main window as an action, built from one table in
// MainWindow::BuildActions; menus, buttons and tests reach them here.
struct MainWindowActions {
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    QAction* rename = nullptr;
    QAction* nameFromTags = nullptr;
    QAction* nameUnnamedFromTags = nullptr;
    QAction* removeFile = nullptr;
    QAction* moveUp = nullptr;
    QAction* moveDown = nullptr;
    QAction* clearList = nullptr;
    QAction* removeDuplicates = nullptr;
    QAction* removeUnplayable = nullptr;
    QAction* copySelectedToMusic = nullptr;
    QAction* copyUnplayableToMusic = nullptr;
    QAction* sortByTrack = nullptr;
    QAction* sortByName = nullptr;
    QAction* shuffle = nullptr;
    QAction* newPlaylist = nullptr;
    QAction* loadPlayList = nullptr;
    QAction* save = nullptr;
    QAction* saveAs = nullptr;
    QAction* deletePlayList = nullptr;
    QAction* gameFolder = nullptr;
    QAction* forgetGameFolder = nullptr;
    QAction* exportPlayList = nullptr;
    QAction* addFile = nullptr;
    QAction* addDirWithSubfolders = nullptr;
    QAction* importM3U = nullptr;
    QAction* importM3U8 = nullptr;
    QAction* importPLS = nullptr;
    QAction* importXSPF = nullptr;
    QAction* quit = nullptr;
    QAction* about = nullptr;
    QAction* preview = nullptr;
    QAction* goUp = nullptr;
    QAction* goHome = nullptr;
    QAction* goMusic = nullptr;
    QAction* goGameBase = nullptr;
    QAction* goGameMusic = nullptr;
    QAction* goLocation = nullptr;
    QAction* filter = nullptr;
    QAction* addOrImport = nullptr;
    QAction* addOrImportEnter = nullptr;
};

// The editor's main window: the folder and file browser on top, the add and
// import buttons in the middle, the track list with its commands below. A menu
// bar above and a status bar below frame the designed area; the designed
// controls stretch with that area alone.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    using Actions = MainWindowActions;

    explicit MainWindow(DialogBackend& dialogs, QWidget* parent = nullptr);

    // Start-up: finds the game, fixes the folders, points the browser at the base
    // folder and remembers the layout. False when the program must end.
    bool Load();
    // The same in two parts, so that the window paints first. LoadWindow() places
    // the window and leaves the rest (finding the game, the browser's folders,
    // the sound system, folder completion) to the event loop once the window has
    // painted. FinishStartup() runs what is still left, at once; the window runs
    // it itself before it handles the user's first key, click or drop, before a
    // command that needs the game and before it closes. False when start-up ended
    // the program (the user was told); left to the event loop, it then quits with
    // status 1.
    void LoadWindow();
    bool FinishStartup();
    bool startupFinished() const { return !startupPending_; }
    // What the editor was started with: one playlist opens as Open does (another
    // player's into a new untitled list); anything else, MP3 files and folders,
    // is added to the untitled list.
    void OpenPaths(const QStringList& paths);
    // Open: a game playlist becomes the document; another player's playlist a new
    // untitled list (a large one through the batch runner, so later). A refusal
    // is reported.
    void OpenFile(const QString& file);

    const GamePath& gameBase() const { return gameBase_; }
    const GamePath& saveDir() const { return saveDir_; }
    PlaylistDocument& document() { return document_; }
    TrackList& tracks() { return document_.tracks(); }
    UndoHistory& undoStack() { return document_.history(); }
    const TrackListPresentation& presentation() const { return *presentation_; }
    const Actions& actions() const { return actions_; }
    // Runs the window's long batches (names from tags, copies) off the GUI thread.
    BatchRunner& batches() { return batches_; }

    // Asks whether to save a list that differs from the last saved or loaded one;
    // false when the user cancels (or the save fails).
    bool MaybeSave();

    // Save: to the playlist last loaded or saved, asking for a name only when
    // there is none. Save As (and the Save Playlist button) always asks.
    bool Save();
    bool SaveAs();
    // The playlist the document belongs to; empty while untitled.
    const QString& currentFile() const { return document_.file(); }

    // The selected tracks, ascending; the view's selection is the only one.
    QList<int> selectedRows() const;
    // Selects the rows, the first one current, and scrolls to them; rows the
    // filter hides stay unselected.
    void selectRows(const QList<int>& rows);
    // Narrows the track list to the tracks whose path or name holds the text.
    void SetFilter(const QString& text);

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
    void ClearPlayingMessage(bool playing);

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
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Open of a game playlist, a long one read through the batch runner.
    // Opens a game playlist, a long one through the batch runner; opened gets
    // the result once it is there.
    void OpenGamePlaylist(const QString& file, const std::function<void(const DocumentResult&)>& opened);
    void BuildControls();
    void ShowFolder(const QString& hostPath);
    const QStringList& ShownFiles() const;
    QString SelectedFileName() const;
    QString GameFolder() const;
    // Appends as one step; what says where they came from ends the status message.
    void AppendTracks(const TrackVector& tracks, const QString& undoText, const QString& from = {});
    void BuildActions();
    static void AddItems(QMenu* menu, std::initializer_list<QAction*> items);
    void RenameCurrent();
    void BuildMenus();
    void BuildNavigation();
    void StartPathCompletion();
    void OrderTabs();
    void PlaceChrome();
    QRect Place(int left, int top, int width, int height) const;
    // The smallest window at which every caption of the designed area fits.
    QSize CaptionsFitSize() const;
    QSizeF CaptionRatios() const;
    void GrowForCaptions();
    // Keeps the window, frame and all, on the screen's available area.
    void FitIntoScreen();
    QMargins FrameMargins() const;
    void SaveSettings() const;
    void RestoreSettings();
    void Tell(const QString& message);
    // Shows what a command of the document answered; its done.
    bool Report(const DocumentResult& result);
    void UpdateTitle();
    void UpdateRecentMenu();
    void OpenRecent(const QString& file);
    void UpdateSummary();
    // Reads, off the window's thread, the lengths of the tracks not read yet.
    void ReadLengths();
    void TakeTags(const QStringList& paths, qsizetype done, const std::function<const TagInfo&(qsizetype)>& tagsOf);
    // Before a save in the format: names what the game will not get of the list
    // and lets the user take the closest letters, save as it is, or cancel (false).
    bool AskAboutLosses(PlaylistFormat format);
    // The dialog asked before replacing only the name it was given: a file the
    // added extension names is asked about here. True when it may be written.
    bool MayWriteAddedName(const QString& file);
    void SortByColumn(int column);
    void ShowSortIndicator(int column, bool ascending, const DocumentResult& result);
    void NameFromTags(const QList<int>& rows);
    void NamedFromTags(const QList<int>& rows, const QStringList& paths, const std::vector<TagInfo>& tags,
                       const BatchRunner::Outcome& outcome);
    void CopiedIntoMusicFolder(const QList<int>& copied, const QList<MusicCopyReason>& reasons, qsizetype files,
                               const QString& music, const std::vector<MusicCopyResult>& results,
                               const BatchRunner::Outcome& outcome);
    // Disables what would change the list while a batch runs, and enables it again.
    void SetBusy(bool busy);
    void BatchFinished();
    // A message box, or, while a batch runs, one shown once it is over.
    void ShowMessage(const QString& text);
    void FilesDropped(const QStringList& paths);
    // The tracks the paths stand for; a path that fails is reported and skipped.
    TrackVector ReadInputs(const QStringList& paths, qsizetype* notTracks = nullptr);
    // Adds to the status bar's message how many entries of an import were not tracks.
    void TellNotTracks(qsizetype notTracks);
    // The folder dialogs start in, a host path: a game folder, or the user's home
    // without a game.
    QString DialogFolder(const GamePath& gameFolder) const;

    // Takes over the game folders start-up found, and points the browser at them.
    // The window's size, place and columns, from the settings.
    void PlaceWindow();
    void UseStartup(const StartupResult& startup);
    // The preview's action says whether the sound system can play.
    void UsePreview();
    void GameFolderClicked();
    int GameLineHeight() const;
    void ForgetGameFolderClicked();
    void AddFileClicked();
    void AddDirClicked();
    // Every MP3 file of the folder and of all its subfolders, in path order.
    void AddDirWithSubfolders(const QString& folder);
    void AddFolderTree(const FolderTree& tree, const QString& root);
    // Walks the folder trees one after the other, level by level through the
    // batch runner, and hands what they hold to then (one tree for each root, in
    // their order); a cancel is told and does not call then.
    struct FolderWalk;
    void WalkFolders(const QStringList& roots, const std::function<void(const QList<FolderTree>&)>& then);
    void WalkNextLevel(const std::shared_ptr<FolderWalk>& state);
    void ImportClicked(FileKind kind);
    // Reads another player's playlist and hands its tracks, with how many of its
    // entries were no tracks, to then: at once or, for many, once the batch runner
    // has found their files. A read that failed is reported, a cancelled one told;
    // neither calls then.
    void ImportTracks(const QString& file, FileKind kind,
                      const std::function<void(const TrackVector& tracks, qsizetype notTracks)>& then);
    // What Open does once the document holds the playlist.
    void Opened();
    void FileListDoubleClicked();
    void ExportClicked();
    void LoadPlaylistClicked();
    void SavePlaylistClicked() { SaveAs(); }
    void RemoveFileClicked();
    void MoveClicked(bool up);
    void ClearListClicked();
    void NewClicked();
    void DeletePlaylistClicked();
    void AboutClicked();

    DialogBackend& dialogs_;
    FileSystem fileSystem_;
    PlaylistDocument document_;
    EditorSettings settings_;
    BatchRunner batches_;
    QList<QPointer<QObject>> heldWhileBusy_;
    QStringList heldMessages_;
    // What the status bar says while a preview plays.
    QString playingMessage_;
    bool lengthsWanted_ = false;
    TrackListPresentation* presentation_ = nullptr;
    GamePath gameBase_;
    GamePath saveDir_;
    QString shownFolder_;
    ProportionalLayout layout_;
    QList<QWidget*> controls_;

    double scale_ = 1;
    bool fittedOnShow_ = false;
    // Between LoadWindow() and FinishStartup(); the result of the finished one.
    bool startupPending_ = false;
    bool startupFatal_ = false;
    int sortedAt_ = -1;  // the undo index the header's sort arrow belongs to
    QMenuBar* menuBar_ = nullptr;
    QWidget* navigation_ = nullptr;
    QLineEdit* pathField_ = nullptr;
    FolderCompletion* folderCompletion_ = nullptr;
    QLineEdit* filterField_ = nullptr;
    TrackFilter* filter_ = nullptr;
    QWidget* designArea_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QLabel* summary_ = nullptr;
    TrackPreview* preview_ = nullptr;
    QTimer* summaryTimer_ = nullptr;
    Actions actions_;
    QMenu* recentMenu_ = nullptr;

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
};

}  // namespace tvx
