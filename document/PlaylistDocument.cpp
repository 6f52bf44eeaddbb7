// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/PlaylistDocument.h"

#include "app/Exports.h"
#include "app/Inputs.h"
#include "app/OutputTargets.h"
#include "app/TrackFiles.h"
#include "platform/FileError.h"
#include "platform/GamePaths.h"
#include "platform/Plural.h"
#include "playlists/Import.h"
#include "playlists/PlaylistFiles.h"
#include "playlists/TrackLosses.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace tvx {

namespace {

// Open and New: the whole list replaced, and with it the document the list
// belongs to. Undo gives back the list and the file that were there before.
class OpenDocumentCommand : public ReplaceListCommand {
public:
    using Setter = std::function<void(std::shared_ptr<PlaylistDocument::Identity>)>;

    // The base class gets an empty selection, so no rows are named for the new list. Both
    // identities are held as shared pointers, not copies: a later SaveAs() writes into the same
    // object that this command hands back.
    OpenDocumentCommand(TrackList& list, TrackVector tracks, const QString& text,
                        std::shared_ptr<PlaylistDocument::Identity> before,
                        std::shared_ptr<PlaylistDocument::Identity> after, Setter set, ShowRows show)
        : ReplaceListCommand(list, std::move(tracks), text, {}, std::move(show)), before_(std::move(before)),
          after_(std::move(after)), set_(std::move(set))
    { }

    // QUndoStack calls redo() from push(), so this is also the first run. The list goes in before
    // the identity, so a receiver of fileChanged finds the new tracks already there.
    void redo() override
    {
        ReplaceListCommand::redo();
        set_(after_);
    }
    // Keeps the order of redo(), list first and identity second, for the same reason.
    void undo() override
    {
        ReplaceListCommand::undo();
        set_(before_);
    }

private:
    std::shared_ptr<PlaylistDocument::Identity> before_;
    std::shared_ptr<PlaylistDocument::Identity> after_;
    // Calls back into the document's SetIdentity(), so the command must not outlive the document
    // it was made for.
    Setter set_;
};

QString FileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

// A failure puts its text in message and leaves status empty. OpenStartupPaths() relies on this
// when it gathers non-empty messages as errors.
DocumentResult Failed(const FileError& error)
{
    return {false, {}, error.message()};
}

// An import's count of entries that were no tracks, after what it says.
DocumentResult WithNotTracks(DocumentResult result, qsizetype notTracks)
{
    // A failed result is extended too. Its status is empty, so the count then stands there without
    // the leading "; ".
    if (notTracks > 0) {
        result.status += (result.status.isEmpty() ? QString() : QStringLiteral("; ")) + NotTracksText(notTracks);
    }
    return result;
}

// The plain success: done is true, and the empty message means that nothing needs the user's
// attention.
DocumentResult Status(const QString& status)
{
    return {true, status, {}};
}

bool IsGamePlaylistKind(FileKind kind)
{
    return kind == FileKind::TvlPlaylist || kind == FileKind::TmmsPlaylist;
}

}  // namespace

QString TrackCountText(qsizetype count)
{
    // tr() takes its count as an int, hence the cast; EnglishPlural() gets the same count uncast.
    return EnglishPlural(PlaylistDocument::tr("%n track(s)", nullptr, static_cast<int>(count)), count);
}

// The document starts with an Identity of its own, so file() and format() can dereference the
// pointer without a check. An identity set later must not be null either.
PlaylistDocument::PlaylistDocument(QObject* parent) : QObject(parent), identity_(std::make_shared<Identity>())
{ }

const QString& PlaylistDocument::file() const
{
    return identity_->file;
}

PlaylistFormat PlaylistDocument::format() const
{
    return identity_->format;
}

// An empty list counts as nothing to lose, even when the file still holds tracks: after Clear() on
// a saved list of five tracks this returns false.
bool PlaylistDocument::hasUnsavedChanges() const
{
    return !history_.isClean() && !tracks_.isEmpty();
}

void PlaylistDocument::SetIdentity(std::shared_ptr<Identity> identity)
{
    // Compares the pointers, not the file names, and must do so before the move empties the
    // parameter. A change made inside the same Identity goes unnoticed here, which is why SaveAs()
    // sends its own signal.
    const bool changed = identity_ != identity;
    identity_ = std::move(identity);
    if (changed) {
        emit fileChanged(identity_->file);
    }
}

// Pushing runs the command at once, so tracks_ and identity_ are already the new ones when this
// returns. The current identity_ is copied into the command as the one that undo restores.
void PlaylistDocument::Replace(TrackVector tracks, std::shared_ptr<Identity> identity, const QString& undoText)
{
    history_.push(new OpenDocumentCommand(
        tracks_, std::move(tracks), undoText, identity_, std::move(identity),
        [this](std::shared_ptr<Identity> to) { SetIdentity(std::move(to)); }, show_));
}

DocumentResult PlaylistDocument::New()
{
    // An untitled, empty document is already what New would give, so no undo step is made for it.
    if (untitled() && tracks_.isEmpty()) {
        return Status(tr("A new playlist"));
    }
    // The saved state stays where it was: an empty list has nothing to lose, and
    // undoing New comes back to a list that may be as saved.
    Replace({}, std::make_shared<Identity>(), tr("New Playlist"));
    return Status(tr("A new playlist"));
}

DocumentResult PlaylistDocument::Open(const QString& hostPath)
{
    // The path is made absolute before its kind is judged, so a relative path depends on the
    // working directory just once.
    const QString absolute = QFileInfo(hostPath).absoluteFilePath();
    const QFileInfo info(absolute);
    const FileKind kind = PathKind(info);
    try {
        // Kinds marked as imported become an untitled document. Any other kind is read as the
        // game's own playlist, and a wrong file is left for that reading to refuse.
        if (KindInfo(kind).imported) {
            ImportedEntries entries = ImportPlaylistEntries(fileSystem_, HostPath(absolute), kind, gameBase_);
            return WithNotTracks(OpenImported(std::move(entries.tracks), kind, hostPath), entries.notTracks);
        }
    } catch (const FileError& error) {
        return Failed(error);
    }
    // Opening has two halves: ReadForOpen() reads without touching the document, and OpenRead()
    // applies the outcome. The tracks now shown are passed along so that equal texts can be shared
    // with them.
    return OpenRead(ReadForOpen(hostPath, tracks_.tracks()));
}

namespace {

// Lets the new list use the text buffers of the old one, which the undo step keeps anyway. No
// value changes, since a text is assigned only where it is equal; Qt strings then share one buffer
// and the freshly read copy is released.
void ShareTexts(TrackVector& tracks, const TrackVector& shown)
{
    // Rows are matched by position, and the lists may differ in length: with five tracks read and
    // three shown, rows 0 to 2 are compared. A track inserted at the top shifts the rest, and
    // little is shared then.
    const qsizetype rows = std::min(tracks.size(), shown.size());
    for (qsizetype row = 0; row < rows; ++row) {
        Track& track = tracks[row];
        const Track& before = shown.at(row);
        if (track.path == before.path) {
            track.path = before.path;
        }
        if (track.name == before.name) {
            track.name = before.name;
        }
    }
}

}  // namespace

// Uses no member of the document: what it needs comes in as parameters, and what it finds, a
// failure included, goes out in the returned struct for OpenRead().
PlaylistDocument::PlaylistRead PlaylistDocument::ReadForOpen(const QString& hostPath, const TrackVector& shown)
{
    PlaylistRead read;
    read.hostPath = hostPath;
    read.absolute = QFileInfo(hostPath).absoluteFilePath();
    try {
        // A folder is refused before the loader sees it, and the error names the path as the
        // caller gave it.
        if (QFileInfo(read.absolute).isDir()) {
            throw FileError(hostPath, tr("not a playlist"));
        }
        // Read into a list of its own: the document changes only after a whole
        // read, made an entry at a time: no list of the entries beside the tracks.
        LoadedPlaylist loaded = LoadPlaylistAsTheGame(FileSystem(), read.absolute);
        read.format = loaded.format;
        read.tracks = std::move(loaded.tracks);
        ShareTexts(read.tracks, shown);
        // The notes end with the last track that has one: an empty note for
        // every track would weigh as much as the track list.
        read.notes = std::move(loaded.notes);
        // Gives back the spare capacity, because OpenRead() keeps these notes in the document for
        // as long as they apply.
        read.notes.squeeze();
        read.verdict = std::move(loaded.summary);
    } catch (...) {
        // Catches everything, not just FileError, so no exception leaves this method. OpenRead()
        // rethrows it and decides there what becomes a result.
        read.failure = std::current_exception();
    }
    return read;
}

DocumentResult PlaylistDocument::OpenRead(PlaylistRead read)
{
    try {
        // Rethrown before anything is changed, so a failed read leaves the list, the identity, the
        // notes and the history as they were. An exception other than FileError goes on to the
        // caller.
        if (read.failure) {
            std::rethrow_exception(read.failure);
        }
        // Counted now, because the tracks are moved away before the status text is built.
        const qsizetype count = read.tracks.size();
        // Must come before Replace(): the tracks are copied here and moved from there. Replace()
        // also runs its command at once, and a receiver of its signals finds the new notes already
        // in place.
        SetFileNotes(read.tracks, std::move(read.notes));
        Replace(std::move(read.tracks), std::make_shared<Identity>(Identity{read.absolute, read.format}),
                tr("Open Playlist"));
        // Set after the push, so that the clean mark falls on the list just read and not on the
        // one it replaced.
        history_.setClean();
        return Status(tr("Loaded %1 from %2").arg(TrackCountText(count), FileName(read.absolute)) +
                      (read.verdict.isEmpty() ? QString() : QStringLiteral("; ") + read.verdict));
    } catch (const FileError& error) {
        return Failed(error);
    }
}

// Tracks and notes are replaced as a pair, since the notes belong to the tracks as they were read.
// The notes may be the shorter list, so an index into them needs a check. Two empty lists drop the
// notes, as after a save.
void PlaylistDocument::SetFileNotes(TrackVector tracks, QStringList notes)
{
    noteTracks_ = std::move(tracks);
    fileNotes_ = std::move(notes);
    emit fileNotesChanged();
}

DocumentResult PlaylistDocument::OpenImported(TrackVector tracks, FileKind kind, const QString& hostPath)
{
    // An import without tracks is a failure, reported before Replace() so that the current
    // document stays.
    if (tracks.isEmpty()) {
        return {false, {}, FileError(hostPath, tr("holds no tracks")).message()};
    }
    const qsizetype count = tracks.size();
    // The new Identity has no file, so Save() asks for a name first. There is no setClean() here:
    // imported tracks count as unsaved until they are written.
    Replace(std::move(tracks), std::make_shared<Identity>(), tr("Import %1").arg(QString(KindInfo(kind).extension)));
    return Status(tr("Imported %1 from %2 into a new playlist").arg(TrackCountText(count), FileName(hostPath)));
}

// Only reads: the document stays as it is, and a FileError goes through to the caller, as nothing
// is caught here.
TrackVector PlaylistDocument::ReadImportEntries(const QString& hostPath, FileKind kind, qsizetype* notTracks) const
{
    ImportedEntries entries = ImportEntries(fileSystem_, kind, hostPath);
    // A caller that has no use for the count may pass null.
    if (notTracks != nullptr) {
        *notTracks = entries.notTracks;
    }
    // The move has to be spelled out: a member of a local object is not moved by itself on return
    // and would be copied.
    return std::move(entries.tracks);
}

// A single existing playlist file is opened as the document. Anything else, such as several paths,
// a folder or a track, is collected and appended as one list. Problems go into errors, and one bad
// path does not stop the others.
DocumentResult PlaylistDocument::OpenStartupPaths(const QStringList& paths, QStringList& errors,
                                                  const std::function<DocumentResult(const QString&)>& open)
{
    DocumentResult result;
    if (paths.size() == 1) {
        const QFileInfo info(HostPathOfTyped(AbsoluteInput(paths.first())).text());
        const FileKind kind = PathKind(info);
        if (info.isFile() && (IsGamePlaylistKind(kind) || KindInfo(kind).imported)) {
            // A caller may supply its own way of opening; without one, Open() is used. Both get
            // the resolved path, not the typed one.
            result = open ? open(info.filePath()) : Open(info.filePath());
            if (!result.message.isEmpty()) {
                errors.append(result.message);
            }
            // What the editor was started with is where its changes begin.
            history_.clear();
            return result;
        }
    }
    TrackVector tracks;
    qsizetype notTracks = 0;
    for (const QString& path : paths) {
        try {
            const QFileInfo info(HostPathOfTyped(AbsoluteInput(path)).text());
            // A file that has a playlist's name but no recognised header is refused here, before
            // ReadInput() takes tracks from it.
            if (info.isFile() && IsGamePlaylistKind(PathKind(info)) &&
                !FileHeaderFormat(fileSystem_, info.filePath())) {
                throw FileError(path, tr("not a playlist"));
            }
            tracks.append(ReadInput(fileSystem_, path, gameBase_, &notTracks));
        } catch (const FileError& error) {
            errors.append(error.message());
        }
    }
    // Appended in one go after the loop, so the track limit is judged on the sum: if all paths
    // together exceed it, none of their tracks are added and the limit message joins the errors.
    result = WithNotTracks(Append(tracks, tr("Open Files")), notTracks);
    if (!result.message.isEmpty()) {
        errors.append(result.message);
    }
    // Clearing also puts the undo stack into its clean state, so the tracks from the command line
    // do not count as unsaved changes and cannot be undone.
    history_.clear();
    return result;
}

// Adds to the end of the current list and keeps the document's file, whereas Open() replaces the
// list with the imported one.
DocumentResult PlaylistDocument::Import(const QString& hostPath, FileKind kind)
{
    ImportedEntries entries;
    try {
        entries = ImportPlaylistEntries(fileSystem_, HostPath(hostPath), kind, gameBase_);
    } catch (const FileError& error) {
        return Failed(error);
    }
    // A file that was read but held no tracks gives a status, not an error message. The count of
    // entries that were no tracks is added in both cases.
    DocumentResult result = entries.tracks.isEmpty()
        ? DocumentResult{false, tr("No tracks in %1").arg(FileName(hostPath)), {}}
        : Append(entries.tracks, tr("Import %1").arg(QString(KindInfo(kind).extension)), FileName(hostPath));
    return WithNotTracks(std::move(result), entries.notTracks);
}

DocumentResult PlaylistDocument::Append(const TrackVector& tracks, const QString& undoText, const QString& from)
{
    // Nothing to add makes no undo step and gives a result without any text.
    if (tracks.isEmpty()) {
        return {};
    }
    // All or nothing: a list is never cut to fit. If the limit were 100, a list of 60 would take
    // 40 more, but 41 would be refused as a whole.
    if (tracks_.count() + tracks.size() > kMaxTracks) {
        return {false, {}, TrackLimitMessage()};
    }
    history_.push(new AppendTracksCommand(tracks_, tracks, undoText, show_));
    const int count = static_cast<int>(tracks.size());
    // The file name is filled in last, so a name that happens to contain "%n" is not taken for the
    // count.
    return Status(from.isEmpty() ? EnglishPlural(tr("%n track(s) added", nullptr, count), count)
                                 : EnglishPlural(tr("%n track(s) added from %1", nullptr, count), count).arg(from));
}

// Each part starts with "; " so that callers can put the text straight after their own sentence;
// it is empty when nothing was skipped.
QString PlaylistDocument::SkippedInTree(const FolderTree& tree)
{
    QString skipped;
    if (tree.loops > 0) {
        skipped += EnglishPlural(
            tr("; %n link(s) to a folder already added skipped", nullptr, static_cast<int>(tree.loops)), tree.loops);
    }
    // Counts all unreadable folders but names just the first: with three of them the text gives
    // the number 3 and one path.
    if (!tree.unreadable.isEmpty()) {
        skipped += EnglishPlural(
                       tr("; %n unreadable folder(s) skipped (%1)", nullptr, static_cast<int>(tree.unreadable.size())),
                       tree.unreadable.size())
                       .arg(tree.unreadable.first());
    }
    return skipped;
}

DocumentResult PlaylistDocument::AddFolderTree(const FolderTree& tree, const QString& root)
{
    const QString skipped = SkippedInTree(tree);
    const TrackVector tracks = TreeTracks(tree, gameBase_);
    // The skipped folders are told here too, as they may be the reason why no tracks were found.
    if (tracks.isEmpty()) {
        return {
            false, tr("No MP3 files to add in %1 or its subfolders").arg(QDir::toNativeSeparators(root)) + skipped, {}};
    }
    // The tracks do not go through Append(), which would word the status differently, so the limit
    // is checked here as well.
    if (tracks_.count() + tracks.size() > kMaxTracks) {
        return {false, {}, TrackLimitMessage()};
    }
    history_.push(new AppendTracksCommand(tracks_, tracks, tr("Add Dir with Subfolders"), show_));
    // One tr() text can hold a single %n, so the two counts are built apart: 12 tracks from 3
    // folders is first made as "%1 from 3 folders", and then "12 tracks added" takes the place of
    // %1.
    return Status(
        EnglishPlural(tr("%1 from %n folder(s)", "the tracks added, then the folders' count",
                         static_cast<int>(tree.folders.size())),
                      tree.folders.size())
            .arg(EnglishPlural(tr("%n track(s) added", nullptr, static_cast<int>(tracks.size())), tracks.size())) +
        skipped);
}

// No value means that the target may be written; otherwise the text says why not. Nothing is
// written here.
std::optional<QString> PlaylistDocument::SaveTargetProblem(const QString& hostPath) const
{
    if (tracks_.isEmpty()) {
        return EmptyListMessage();
    }
    const QString absolute = QFileInfo(hostPath).absoluteFilePath();
    // Saving to the document's own file is no replacement of something foreign, so the checks
    // below are skipped. The paths are compared as texts.
    if (absolute == file()) {
        return std::nullopt;
    }
    const FileKind kind = OutputKind(absolute);
    if (KindInfo(kind).exported) {
        // Such a name means a playlist for other players everywhere else.
        return FileError(hostPath, tr("the name is one of another player's playlist; use Export Playlist for it"))
            .message();
    }
    return ReplaceProblem(fileSystem_, absolute, kind);
}

DocumentResult PlaylistDocument::Save()
{
    if (untitled()) {
        return {false, {}, tr("The playlist has no file yet: save it with a name.")};
    }
    if (tracks_.isEmpty()) {
        return {false, {}, EmptyListMessage()};
    }
    // A failed write returns before the clean mark and the notes are touched, so the changes still
    // count as unsaved.
    try {
        WritePlaylist(fileSystem_, file(), format(), tracks_.tracks());
    } catch (const FileError& error) {
        return Failed(error);
    }
    history_.setClean();
    // The notes told of the file as it was read, and that content has just been overwritten.
    SetFileNotes({}, {});
    return Status(tr("Saved %1 to %2").arg(TrackCountText(tracks_.count()), FileName(file())));
}

DocumentResult PlaylistDocument::SaveAs(const QString& hostPath)
{
    if (const std::optional<QString> problem = SaveTargetProblem(hostPath)) {
        return {false, {}, *problem};
    }
    const QString absolute = QFileInfo(hostPath).absoluteFilePath();
    // The format follows the new name, not the format the document had before.
    const PlaylistFormat format = FormatOfName(absolute);
    try {
        WritePlaylist(fileSystem_, absolute, format, tracks_.tracks());
    } catch (const FileError& error) {
        return Failed(error);
    }
    // Every state of this document belongs to the file now.
    identity_->file = absolute;
    identity_->format = format;
    // Sent by hand, because the pointer is unchanged and SetIdentity() does not run.
    emit fileChanged(absolute);
    history_.setClean();
    SetFileNotes({}, {});
    return Status(tr("Saved %1 to %2").arg(TrackCountText(tracks_.count()), FileName(absolute)));
}

// Unlike SaveTargetProblem(), this makes no exception for the document's own file.
std::optional<QString> PlaylistDocument::ExportTargetProblem(const QString& hostPath, FileKind kind) const
{
    if (tracks_.isEmpty()) {
        return EmptyListMessage();
    }
    return ReplaceProblem(fileSystem_, hostPath, kind);
}

// The tracks are worked out in full first, then WriteExport() writes them and ExportDone() words
// the outcome. The document keeps its file and its clean mark: an export is not a save.
DocumentResult PlaylistDocument::Export(const QString& hostPath, FileKind kind)
{
    if (const std::optional<QString> problem = ExportTargetProblem(hostPath, kind)) {
        return {false, {}, *problem};
    }
    QList<ExportedTrack> tracks;
    tracks.reserve(tracks_.count());
    // Tracks share their folders and drives: each is read once for the list.
    const MappingMemory memory;
    const TrackLocator locator(gameBase_);
    for (const Track& track : tracks_.tracks()) {
        tracks.append(ExportTrack(track, kind, locator));
    }
    return ExportDone(hostPath, WriteExport(hostPath, kind, tracks));
}

// Works from its parameters alone and hands a failure back as a value, in the same way as
// ReadForOpen().
PlaylistDocument::ExportWritten PlaylistDocument::WriteExport(const QString& hostPath, FileKind kind,
                                                              const QList<ExportedTrack>& tracks)
{
    ExportWritten written;
    try {
        written.result = WriteExportedTracks(FileSystem(), hostPath, kind, tracks);
    } catch (...) {
        written.failure = std::current_exception();
    }
    return written;
}

// Turns a FileError into a failed result; another kind of exception goes on to the caller.
DocumentResult PlaylistDocument::ExportDone(const QString& hostPath, const ExportWritten& written)
{
    try {
        if (written.failure) {
            std::rethrow_exception(written.failure);
        }
    } catch (const FileError& error) {
        return Failed(error);
    }
    const ExportResult& result = written.result;
    const QString message = ExportMessage(hostPath, result);
    // Tracks another player may not find are worth more than a passing line.
    const bool warn = result.notFound > 0 || result.notEncodable > 0;
    // Here done is true although message may be filled, so a message alone does not mean failure:
    // callers must look at done.
    return {true, message, warn ? message : QString()};
}

DocumentResult PlaylistDocument::Remove(const QList<int>& rows)
{
    const QList<int> clean = CleanRows(rows, tracks_.count());
    if (clean.isEmpty()) {
        return {};
    }
    history_.push(new RemoveTracksCommand(tracks_, clean, tr("Remove File"), show_));
    return Status(EnglishPlural(tr("%n track(s) removed", nullptr, static_cast<int>(clean.size())), clean.size()));
}

DocumentResult PlaylistDocument::Move(const QList<int>& rows, bool up)
{
    const QList<int> stepped = CleanRows(rows, tracks_.count());
    // The test of first() and last() relies on CleanRows() giving ascending rows. One row at the
    // edge stops the whole move: in a list of five, rows 0 and 3 do not go up, nor rows 1 and 4
    // down.
    if (stepped.isEmpty() || (up && stepped.first() == 0) || (!up && stepped.last() == tracks_.count() - 1)) {
        return {};
    }
    history_.push(new StepRowsCommand(tracks_, stepped, up, tr("Move Track"), show_));
    return {true, {}, {}};
}

DocumentResult PlaylistDocument::MoveTo(const QList<int>& rows, int before)
{
    const QList<int> order = MoveRowsOrder(tracks_.count(), rows, before);
    // An empty order means that the rows would not move, so no undo step is made.
    if (order.isEmpty()) {
        return {};
    }
    history_.push(new ReorderCommand(tracks_, order, rows, tr("Move Track"), show_));
    return {true, {}, {}};
}

DocumentResult PlaylistDocument::Rename(int row, const QString& name)
{
    if (row < 0 || row >= tracks_.count()) {
        return {};
    }
    // An empty name is stored as the marker. This is done before the comparison, so emptying a
    // name that already is the marker counts as no change.
    const QString after = name.isEmpty() ? kUnnamedMarker : name;
    const QString before = tracks_.at(row).name;
    if (after == before) {
        return {};
    }
    history_.push(new RenameCommand(tracks_, {{row, before, after}}, tr("Rename Track")));
    return {true, {}, {}};
}

DocumentResult PlaylistDocument::Clear(const QList<int>& selected)
{
    if (tracks_.isEmpty()) {
        return {};
    }
    // The same document, emptied: it still belongs to its file.
    history_.push(new ReplaceListCommand(tracks_, {}, tr("Clear List"), selected, show_));
    return Status(tr("List cleared"));
}

// Finding no duplicates gives a status with done false: nothing changed, but nothing went wrong
// either.
DocumentResult PlaylistDocument::RemoveDuplicates()
{
    const QList<int> rows = DuplicateRows(tracks_.tracks());
    if (rows.isEmpty()) {
        return {false, tr("No track stands in the list twice"), {}};
    }
    history_.push(new RemoveTracksCommand(tracks_, rows, tr("Remove Duplicates"), show_));
    return Status(EnglishPlural(tr("%n duplicate(s) removed", nullptr, static_cast<int>(rows.size())), rows.size()));
}

// Rows come out in ascending order. The file is looked up only when the game could read the entry
// itself, as the first test settles the matter otherwise. One locator serves the whole list.
QList<int> PlaylistDocument::UnplayableRows() const
{
    QList<int> rows;
    const TrackLocator locator(gameBase_);
    for (int row = 0; row < tracks_.count(); ++row) {
        const Track& track = tracks_.at(row);
        if (!GameReadProblem(track).isEmpty() || !TrackFileProblem(track.path, locator).isEmpty()) {
            rows.append(row);
        }
    }
    return rows;
}

DocumentResult PlaylistDocument::RemoveUnplayable()
{
    const QList<int> rows = UnplayableRows();
    if (rows.isEmpty()) {
        return {false, tr("The game can play every track"), {}};
    }
    history_.push(new RemoveTracksCommand(tracks_, rows, tr("Remove Unplayable Tracks"), show_));
    return Status(EnglishPlural(tr("%n track(s) the game cannot play removed", nullptr, static_cast<int>(rows.size())),
                                rows.size()));
}

DocumentResult PlaylistDocument::Sort(SortKey key, bool ascending, const QList<int>& selected)
{
    const bool byPath = key == SortKey::Path;
    const QList<int> order = SortOrder(tracks_.tracks(), key, ascending);
    // An order that leaves each row in place would add an undo step without effect, so it is
    // answered with a status alone.
    if (IsIdentityOrder(order)) {
        return {false, byPath ? tr("Already sorted by track") : tr("Already sorted by name"), {}};
    }
    history_.push(
        new ReorderCommand(tracks_, order, selected, byPath ? tr("Sort by Track") : tr("Sort by Name"), show_));
    if (ascending) {
        return Status(byPath ? tr("Sorted by track") : tr("Sorted by name"));
    }
    return Status(byPath ? tr("Sorted by track, last first") : tr("Sorted by name, last first"));
}

DocumentResult PlaylistDocument::SortByValues(const QString& by, const QList<QVariant>& values, bool ascending,
                                              const QList<int>& selected)
{
    // Values must stand one per row, in the order of the current list. Only their number can be
    // checked here; a mismatch is refused without a text.
    if (values.size() != tracks_.count()) {
        return {false, {}, {}};
    }
    const QList<int> order = ValueSortOrder(values, ascending);
    if (IsIdentityOrder(order)) {
        return {false, tr("Already sorted by %1").arg(by), {}};
    }
    history_.push(new ReorderCommand(tracks_, order, selected, tr("Sort by %1").arg(by), show_));
    return Status((ascending ? tr("Sorted by %1") : tr("Sorted by %1, last first")).arg(by));
}

DocumentResult PlaylistDocument::Shuffle(const QList<int>& selected)
{
    const QList<int> order = ShuffleOrder(tracks_.tracks(), random_);
    // The drawn order may be the present one, as it must be for a list of one track; that leaves
    // no undo step and no status.
    if (IsIdentityOrder(order)) {
        return {};
    }
    history_.push(new ReorderCommand(tracks_, order, selected, tr("Shuffle"), show_));
    return Status(EnglishPlural(tr("Shuffled %n track(s)", nullptr, static_cast<int>(order.size())), order.size()));
}

// Rows and old names are taken as given, without the range check that Rename() makes, so the
// caller must build them from the current list.
DocumentResult PlaylistDocument::SetNames(QList<RenameCommand::Rename> renames, const QString& undoText)
{
    if (renames.isEmpty()) {
        return {};
    }
    history_.push(new RenameCommand(tracks_, std::move(renames), undoText));
    return {true, {}, {}};
}

DocumentResult PlaylistDocument::UseClosestNames()
{
    QList<ChangeTracksCommand::Change> changes;
    const TrackVector& tracks = tracks_.tracks();
    for (const ClosestNameEdit& edit : ClosestNameEdits(tracks)) {
        const int row = static_cast<int>(edit.row);
        // Takes the whole track before and after the edit, not just the name, as
        // ChangeTracksCommand works on full tracks.
        changes.append({row, tracks[row], edit.after});
    }
    // Counted before the changes are moved into ChangeTracks(), which returns without done when
    // there were none.
    const qsizetype count = changes.size();
    if (ChangeTracks(std::move(changes), tr("Use the Closest Letters")).done) {
        return Status(EnglishPlural(
            tr("%n track(s) named in the closest letters the game can show", nullptr, static_cast<int>(count)), count));
    }
    return {};
}

// The rows are not checked here: they must fit the list as it stands at the time of the call.
DocumentResult PlaylistDocument::ChangeTracks(QList<ChangeTracksCommand::Change> changes, const QString& undoText)
{
    if (changes.isEmpty()) {
        return {};
    }
    history_.push(new ChangeTracksCommand(tracks_, std::move(changes), undoText, show_));
    return {true, {}, {}};
}

}  // namespace tvx
