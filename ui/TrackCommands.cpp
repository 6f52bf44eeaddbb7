/*
 * Undoable changes to a TrackList, each holding what it needs to apply its change and take it
 * back. A QUndoStack calls redo() as soon as a command is pushed, so the constructors only record
 * and leave the tracks alone. After that undo() and redo() alternate, and each relies on the list
 * standing as the other left it, because rows are kept as plain indexes. The list is held by
 * reference and must outlive the commands.
 */
#include "ui/TrackCommands.h"

namespace tvx {

AppendTracksCommand::AppendTracksCommand(TrackList& list, TrackVector tracks, const QString& text)
    : QUndoCommand(text), list_(list), tracks_(std::move(tracks))
{
}

void AppendTracksCommand::redo()
{
    list_.append(tracks_);
}

void AppendTracksCommand::undo()
{
    // Counting from the end is enough, since the appended tracks are last again by the time this
    // is undone.
    list_.removeLast(static_cast<int>(tracks_.size()));
}

EditCommand::EditCommand(TrackList& list, Kind kind)
    : QUndoCommand(kind == Remove ? QStringLiteral("Remove File") : QStringLiteral("Move Track")),
      list_(list),
      kind_(kind),
      index_(list.selectedIndex())
{
    if (kind_ == Remove && index_ >= 0) {
        // Copied now, while the track is still in the list, for undo() to put back.
        removed_ = list_.at(index_);
    }
}

void EditCommand::redo()
{
    // The calls below take no row, so the one recorded at construction is selected first, whatever
    // has been selected since.
    list_.setSelectedIndex(index_);
    switch (kind_) {
    case Remove: list_.RemoveFile(); break;
    case MoveUp: list_.MoveUp(); break;
    case MoveDown: list_.MoveDown(); break;
    }
}

void EditCommand::undo()
{
    switch (kind_) {
    case Remove:
        list_.insert(index_, removed_);
        break;
    case MoveUp:
        // The track now stands one row higher: moved up from row 3 it is at 2, so row 2 is the one
        // to move down.
        list_.setSelectedIndex(index_ - 1);
        list_.MoveDown();
        break;
    case MoveDown:
        list_.setSelectedIndex(index_ + 1);
        list_.MoveUp();
        break;
    }
}

ReplaceListCommand::ReplaceListCommand(TrackList& list, TrackVector tracks, const QString& text)
    : QUndoCommand(text), list_(list), tracks_(std::move(tracks)), selectedBefore_(list.selectedIndex())
{
}

void ReplaceListCommand::redo()
{
    // Taken at each redo and cleared by undo(), so the old tracks are held only while the new ones
    // are in place.
    before_ = list_.tracks();
    list_.replaceAll(tracks_);
}

void ReplaceListCommand::undo()
{
    list_.replaceAll(before_);
    list_.setSelectedIndex(selectedBefore_);
    before_.clear();
}

MoveTrackCommand::MoveTrackCommand(TrackList& list, int from, int to)
    : QUndoCommand(QStringLiteral("Move Track")), list_(list), from_(from), to_(to)
{
}

void MoveTrackCommand::redo()
{
    list_.moveTrack(from_, to_);
}

void MoveTrackCommand::undo()
{
    list_.moveTrack(to_, from_);
}

RenameCommand::RenameCommand(TrackList& list, QList<Rename> renames, const QString& text)
    : QUndoCommand(text), list_(list), renames_(std::move(renames))
{
}

void RenameCommand::redo()
{
    for (const Rename& rename : renames_) {
        list_.setName(rename.row, rename.after);
    }
}

void RenameCommand::undo()
{
    // The order is the same as in redo(), which restores the old names as long as no row is listed
    // twice.
    for (const Rename& rename : renames_) {
        list_.setName(rename.row, rename.before);
    }
}

}  // namespace tvx
