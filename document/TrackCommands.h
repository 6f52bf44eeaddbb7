// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/UndoHistory.h"
#include "tracks/TrackList.h"

#include <QList>
#include <QUndoCommand>

#include <functional>

namespace tvx {

// Every change of the track list is one of these, so each is one undo step. Each
// keeps the explicit rows it changed, so undo and redo replay exactly that, and
// tells the window which rows to show selected afterwards: the list itself keeps
// no selection for the window.
using ShowRows = std::function<void(const QList<int>& rows)>;

class AppendTracksCommand : public QUndoCommand, public HeldTracks {
public:
    AppendTracksCommand(TrackList& list, TrackVector tracks, const QString& text, ShowRows show = {});
    void redo() override;
    void undo() override;
    qsizetype heldTracks() const override { return tracks_.size(); }

private:
    TrackList& list_;
    TrackVector tracks_;
    ShowRows show_;
    int first_ = -1;
};

// Remove File on one selected track or many, and the tools that drop tracks.
class RemoveTracksCommand : public QUndoCommand, public HeldTracks {
public:
    // Rows of the list as it stands; they must be valid rows.
    RemoveTracksCommand(TrackList& list, const QList<int>& rows, const QString& text, ShowRows show = {});
    void redo() override;
    void undo() override;
    qsizetype heldTracks() const override { return removed_.size(); }

private:
    TrackList& list_;
    QList<int> rows_;
    TrackVector removed_;
    int selectAfter_;
    ShowRows show_;
};

// Move up, Move down, dragging, sorting and shuffling: the same tracks in a new
// order (see RowOrders.h), the selected ones followed to their new rows.
class ReorderCommand : public QUndoCommand, public HeldTracks {
public:
    ReorderCommand(TrackList& list, QList<int> order, const QList<int>& selected, const QString& text,
                   ShowRows show = {});
    void redo() override;
    void undo() override;
    // Row numbers are small beside tracks: about 64 of them take a track's memory.
    qsizetype heldTracks() const override
    {
        return (order_.size() + selectedBefore_.size() + selectedAfter_.size()) / 64;
    }

private:
    TrackList& list_;
    QList<int> order_;
    QList<int> selectedBefore_;
    QList<int> selectedAfter_;
    ShowRows show_;
};

// Move up and Move down: each selected row changes place with its unselected
// neighbour, which touches those rows only, however long the list.
class StepRowsCommand : public QUndoCommand, public HeldTracks {
public:
    // Rows of the list as it stands, and a step that is possible (see StepRowsOrder).
    StepRowsCommand(TrackList& list, const QList<int>& rows, bool up, const QString& text, ShowRows show = {});
    void redo() override;
    void undo() override;
    qsizetype heldTracks() const override { return (rowsBefore_.size() + rowsAfter_.size()) / 64; }

private:
    TrackList& list_;
    QList<int> rowsBefore_;
    QList<int> rowsAfter_;
    bool up_;
    ShowRows show_;
};

// Clear List and Load PlayList: the whole list replaced.
class ReplaceListCommand : public QUndoCommand, public HeldTracks {
public:
    ReplaceListCommand(TrackList& list, TrackVector tracks, const QString& text, const QList<int>& selected = {},
                       ShowRows show = {});
    void redo() override;
    void undo() override;
    qsizetype heldTracks() const override { return tracks_.size() + before_.size(); }

private:
    TrackList& list_;
    TrackVector tracks_;
    TrackVector before_;
    QList<int> selectedBefore_;
    ShowRows show_;
};

// New names for one track or many, as one step.
class RenameCommand : public QUndoCommand, public HeldTracks {
public:
    struct Rename {
        int row;
        QString before;
        QString after;
    };
    RenameCommand(TrackList& list, QList<Rename> renames, const QString& text);
    void redo() override;
    void undo() override;
    qsizetype heldTracks() const override { return renames_.size(); }

private:
    TrackList& list_;
    QList<Rename> renames_;
};

// Tracks given new paths and names, as one step: copies into the music folder.
class ChangeTracksCommand : public QUndoCommand {
public:
    struct Change {
        int row;
        Track before;
        Track after;
    };
    ChangeTracksCommand(TrackList& list, QList<Change> changes, const QString& text, ShowRows show = {});
    void redo() override;
    void undo() override;

private:
    void Apply(bool after);

    TrackList& list_;
    QList<Change> changes_;
    ShowRows show_;
};

}  // namespace tvx
