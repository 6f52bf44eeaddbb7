// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Exports.h"
#include "app/FolderTrees.h"
#include "document/TrackCommands.h"
#include "document/UndoHistory.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "playlists/FileKinds.h"
#include "playlists/GameValues.h"
#include "tracks/RowOrders.h"
#include "tracks/TrackList.h"

#include <QObject>

#include <exception>
#include <functional>
#include <memory>
#include <random>

namespace tvx {

// What a command of the document tells the user: a line for the status bar, or a
// message that needs a box (a failure names the file and the reason). done is
// false when the command changed nothing it was asked to.
struct DocumentResult {
    bool done = false;
    QString status;
    QString message;
};

// "1 track", "12 tracks".
QString TrackCountText(qsizetype count);

// The playlist being edited: its tracks, its undo history, the game playlist it
// belongs to (none while untitled) in its format, and whether it is saved. The
// window asks the user (names, questions); the document decides and does.
//
// The file is part of the undoable state: only opening a game playlist or saving
// sets it, and undoing an Open or a New brings back the document, and so the
// file, that was there before.
class PlaylistDocument : public QObject {
    Q_OBJECT

public:
    explicit PlaylistDocument(QObject* parent = nullptr);

    TrackList& tracks() { return tracks_; }
    const TrackList& tracks() const { return tracks_; }
    UndoHistory& history() { return history_; }

    // The game playlist the document belongs to, an absolute host path; empty
    // while untitled.
    const QString& file() const;
    PlaylistFormat format() const;
    bool untitled() const { return file().isEmpty(); }
    // True when closing or replacing the document would lose tracks not saved.
    bool hasUnsavedChanges() const;

    // The game's base folder (game form) imports and the tools judge by.
    void setGameBase(const GamePath& gameBase) { gameBase_ = gameBase; }
    // Told which rows to select after each step.
    void setShowRows(ShowRows show) { show_ = std::move(show); }

    // A new untitled, empty document (one undo step).
    DocumentResult New();
    // A game playlist (a file whose first line is a playlist header) becomes the
    // document, and its file the one Save writes. A playlist of another player
    // is imported into a new untitled document. Anything else is refused and
    // the list is left as it was.
    DocumentResult Open(const QString& hostPath);
    // A game playlist as Open reads it before the document changes: plain data,
    // so that a long list can be read on another thread (the read touches
    // nothing of the document). OpenRead then makes it the document, as Open
    // does. A track that stands in the same row of shown with the same path or
    // name takes that text from it, shared: a list read again (after an edit
    // elsewhere, or to start over) then costs no second copy of its texts while
    // the undo history keeps the list it replaced. notes ends after the last
    // track with one: a list the game reads whole keeps none.
    struct PlaylistRead {
        QString hostPath;
        QString absolute;
        PlaylistFormat format = PlaylistFormat::Tmms;
        TrackVector tracks;
        QStringList notes;
        QString verdict;
        std::exception_ptr failure;
    };
    static PlaylistRead ReadForOpen(const QString& hostPath, const TrackVector& shown = {});
    DocumentResult OpenRead(PlaylistRead read);
    // Paths given to the editor to start with: one playlist opens as Open does,
    // anything else is added to the untitled list, which stays unmodified.
    // open, when given, opens the one playlist in Open's place (the window reads
    // a long one with its progress).
    DocumentResult OpenStartupPaths(const QStringList& paths, QStringList& errors,
                                    const std::function<DocumentResult(const QString&)>& open = {});
    // The entries of a playlist of another player appended to the list.
    DocumentResult Import(const QString& hostPath, FileKind kind);
    // The entries of a playlist of another player as it writes them, stopped at
    // the track limit; each becomes a track by PlayableImportEntry. A failure
    // throws its FileError.
    // notTracks, when given, is set to the count of entries that were no tracks.
    TrackVector ReadImportEntries(const QString& hostPath, FileKind kind, qsizetype* notTracks = nullptr) const;
    // An import's tracks as a new untitled document, as Open makes it.
    DocumentResult OpenImported(TrackVector tracks, FileKind kind, const QString& hostPath);
    // Tracks read by the caller appended as one step.
    DocumentResult Append(const TrackVector& tracks, const QString& undoText, const QString& from = {});

    // Writes the list to the document's file in its format; the caller asks for
    // a name (SaveAs) while the document is untitled.
    DocumentResult Save();
    // Writes the list to the file in the format its name gives; the document
    // belongs to that file afterwards. An existing file is replaced only when it
    // is a game playlist (or empty): the caller has asked the user already.
    DocumentResult SaveAs(const QString& hostPath);
    // True when a Save As to this path would be refused without writing; the
    // message says why.
    std::optional<QString> SaveTargetProblem(const QString& hostPath) const;
    // The list for another player, in the kind given; the document is unchanged.
    DocumentResult Export(const QString& hostPath, FileKind kind);
    // A long list's export in steps, the slow ones plain work for another thread
    // (they touch nothing of the document): the target's ExportTargetProblem,
    // ExportTrack for each track with a locator made before, WriteExport, then
    // ExportDone for the user.
    struct ExportWritten {
        ExportResult result;
        std::exception_ptr failure;
    };
    static ExportWritten WriteExport(const QString& hostPath, FileKind kind, const QList<ExportedTrack>& tracks);
    static DocumentResult ExportDone(const QString& hostPath, const ExportWritten& written);
    // Why an export to the path would be refused without writing; nothing when
    // it would go ahead.
    std::optional<QString> ExportTargetProblem(const QString& hostPath, FileKind kind) const;

    DocumentResult Remove(const QList<int>& rows);
    DocumentResult Move(const QList<int>& rows, bool up);
    DocumentResult MoveTo(const QList<int>& rows, int before);
    DocumentResult Rename(int row, const QString& name);
    DocumentResult Clear(const QList<int>& selected = {});
    DocumentResult RemoveDuplicates();
    // The rows whose tracks the game cannot read as written or find.
    QList<int> UnplayableRows() const;
    DocumentResult RemoveUnplayable();
    DocumentResult Sort(SortKey key, bool ascending, const QList<int>& selected = {});
    // Add Dir with Subfolders: the MP3 files of a whole folder tree, in path
    // order, one step; the status says from how many folders and what was skipped.
    DocumentResult AddFolderTree(const FolderTree& tree, const QString& root);
    // What a walk skipped, to end a status line ("; 2 unreadable folders skipped ...").
    static QString SkippedInTree(const FolderTree& tree);

    // Sorts by a value the window shows for each track (its length, a tag), one
    // per row; "by" names the column in the undo text and the status line.
    DocumentResult SortByValues(const QString& by, const QList<QVariant>& values, bool ascending,
                                const QList<int>& selected = {});
    DocumentResult Shuffle(const QList<int>& selected = {});
    // New names for rows (from tags), one step.
    DocumentResult SetNames(QList<RenameCommand::Rename> renames, const QString& undoText);
    // The names the game's code page cannot hold in the closest letters it can
    // (ClosestNameEdits), one step; the paths stay.
    DocumentResult UseClosestNames();
    // Tracks that now name their copies in the game's music folder, one step.
    DocumentResult ChangeTracks(QList<ChangeTracksCommand::Change> changes, const QString& undoText);

    // The file a document belongs to, shared by every state of that document:
    // a Save As names all of them.
    struct Identity {
        QString file;
        PlaylistFormat format = PlaylistFormat::Tmms;
    };

    // What the game does with the tracks of the playlist last opened, as its
    // file stands (the reader's verdict, beside each of noteTracks()), until
    // the list is saved.
    const TrackVector& noteTracks() const { return noteTracks_; }
    const QStringList& fileNotes() const { return fileNotes_; }

signals:
    // The file (or untitled) changed: the title and the recent files follow.
    void fileChanged(const QString& file);
    void fileNotesChanged();

private:
    // Replaces the whole list and the document it belongs to, as one step.
    void Replace(TrackVector tracks, std::shared_ptr<Identity> identity, const QString& undoText);
    void SetIdentity(std::shared_ptr<Identity> identity);
    void SetFileNotes(TrackVector tracks, QStringList notes);

    FileSystem fileSystem_;
    TrackList tracks_;
    UndoHistory history_;
    std::shared_ptr<Identity> identity_;
    GamePath gameBase_;
    ShowRows show_;
    TrackVector noteTracks_;
    QStringList fileNotes_;
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace tvx
