// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/TrackCommands.h"

#include "tracks/RowOrders.h"

#include <numeric>

namespace tvx {

namespace {

// Carries out and reverts the edits of a track list, each as an undo step. A constructor only
// records rows and tracks; the list first changes in redo(), which QUndoStack calls on push.
// Recorded rows count from the list as it stood before the step, so they hold only because the
// stack replays steps strictly in order. Most steps end by passing the rows to select to the
// callback, which may be empty and is then skipped.
void Show(const ShowRows& show, const QList<int>& rows)
{
    if (show) {
        show(rows);
    }
}

}  // namespace

AppendTracksCommand::AppendTracksCommand(TrackList& list, TrackVector tracks, const QString& text, ShowRows show)
    : QUndoCommand(text), list_(list), tracks_(std::move(tracks)), show_(std::move(show))
{ }

void AppendTracksCommand::redo()
{
    // Measured on each redo, for undo to use: 3 tracks appended to a list of 5 get rows 5, 6 and
    // 7, and undo removes those.
    first_ = static_cast<int>(list_.count());
    list_.append(tracks_);
    QList<int> added(tracks_.size());
    std::iota(added.begin(), added.end(), first_);
    Show(show_, added);
}

void AppendTracksCommand::undo()
{
    QList<int> added(tracks_.size());
    std::iota(added.begin(), added.end(), first_);
    list_.removeAt(added);
}

// rows_ is declared before selectAfter_, so the cleaned rows are ready when the row to select is
// worked out, from the count before the removal.
RemoveTracksCommand::RemoveTracksCommand(TrackList& list, const QList<int>& rows, const QString& text, ShowRows show)
    : QUndoCommand(text), list_(list), rows_(CleanRows(rows, list.count())),
      selectAfter_(RowAfterRemove(list.count(), rows_)), show_(std::move(show))
{ }

void RemoveTracksCommand::redo()
{
    removed_ = list_.removeAt(rows_);
    Show(show_, selectAfter_ >= 0 ? QList<int>{selectAfter_} : QList<int>());
}

void RemoveTracksCommand::undo()
{
    list_.insertAt(rows_, removed_);
    // The list has these tracks again, so an undone step counts none in heldTracks() until redo
    // fills this anew.
    removed_.clear();
    Show(show_, rows_);
}

// RowsAfter reads the member order_, as the parameter has been moved from by then; the members'
// declaration order makes this work.
ReorderCommand::ReorderCommand(TrackList& list, QList<int> order, const QList<int>& selected, const QString& text,
                               ShowRows show)
    : QUndoCommand(text), list_(list), order_(std::move(order)), selectedBefore_(CleanRows(selected, list.count())),
      selectedAfter_(RowsAfter(order_, selectedBefore_)), show_(std::move(show))
{ }

void ReorderCommand::redo()
{
    list_.reorder(order_);
    Show(show_, selectedAfter_);
}

void ReorderCommand::undo()
{
    // Only the forward order is stored; the inverse of 2, 0, 1, for example, is 1, 2, 0.
    list_.reorder(InverseOrder(order_));
    Show(show_, selectedBefore_);
}

StepRowsCommand::StepRowsCommand(TrackList& list, const QList<int>& rows, bool up, const QString& text, ShowRows show)
    : QUndoCommand(text), list_(list), rowsBefore_(CleanRows(rows, list.count())), up_(up), show_(std::move(show))
{
    rowsAfter_.reserve(rowsBefore_.size());
    for (const int row : rowsBefore_) {
        // Rows 2 and 3 moved up become 1 and 2, the rows undo steps back down.
        rowsAfter_.append(up ? row - 1 : row + 1);
    }
}

void StepRowsCommand::redo()
{
    list_.stepRows(rowsBefore_, up_);
    Show(show_, rowsAfter_);
}

void StepRowsCommand::undo()
{
    // The stepped rows stepped back, in the other direction, undo the swaps in
    // the reverse order.
    list_.stepRows(rowsAfter_, !up_);
    Show(show_, rowsBefore_);
}

ReplaceListCommand::ReplaceListCommand(TrackList& list, TrackVector tracks, const QString& text,
                                       const QList<int>& selected, ShowRows show)
    : QUndoCommand(text), list_(list), tracks_(std::move(tracks)), selectedBefore_(CleanRows(selected, list.count())),
      show_(std::move(show))
{ }

void ReplaceListCommand::redo()
{
    // Taken on each redo, because undo lets it go.
    before_ = list_.tracks();
    list_.replaceAll(tracks_);
    Show(show_, {});
}

void ReplaceListCommand::undo()
{
    list_.replaceAll(before_);
    // Let go of the list, not clear() it: the list shares it, and clearing a
    // shared QList makes an empty array of the same capacity (1.6 MB for a full
    // list), held by the step and freed on the GUI thread by the next push.
    before_ = {};
    Show(show_, selectedBefore_);
}

RenameCommand::RenameCommand(TrackList& list, QList<Rename> renames, const QString& text)
    : QUndoCommand(text), list_(list), renames_(std::move(renames))
{ }

void RenameCommand::redo()
{
    for (const Rename& rename : renames_) {
        list_.setName(rename.row, rename.after);
    }
}

void RenameCommand::undo()
{
    // Runs in the same order as redo, so a row should appear only once: after a to b and b to c on
    // one row, undo would end at b.
    for (const Rename& rename : renames_) {
        list_.setName(rename.row, rename.before);
    }
}

ChangeTracksCommand::ChangeTracksCommand(TrackList& list, QList<Change> changes, const QString& text, ShowRows show)
    : QUndoCommand(text), list_(list), changes_(std::move(changes)), show_(std::move(show))
{ }

// Serves both directions; tracks are replaced in place, so the row numbers stay valid throughout.
void ChangeTracksCommand::Apply(bool after)
{
    QList<int> rows;
    for (const Change& change : changes_) {
        list_.setTrack(change.row, after ? change.after : change.before);
        rows.append(change.row);
    }
    Show(show_, rows);
}

void ChangeTracksCommand::redo()
{
    Apply(true);
}

void ChangeTracksCommand::undo()
{
    Apply(false);
}

}  // namespace tvx
