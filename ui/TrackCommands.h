#pragma once

#include "tracks/TrackList.h"

#include <QUndoCommand>

#include <QList>

#include <functional>

namespace tvx {

// Every change of the track list is one of these, so each is one undo step. Each
// keeps the explicit rows it changed, so undo and redo replay exactly that, and
// tells the window which rows to show selected afterwards: the list itself keeps
// no selection for the window.
using ShowRows = std::function<void(const QList<int>& rows)>;

class AppendTracksCommand : public QUndoCommand {
public:
    AppendTracksCommand(TrackList& list, TrackVector tracks, const QString& text, ShowRows show = {});
    void redo() override;
    void undo() override;

private:
    TrackList& list_;
    TrackVector tracks_;
    ShowRows show_;
    int first_ = -1;
};

// Remove File on one selected track or many, and the tools that drop tracks.
class RemoveTracksCommand : public QUndoCommand {
public:
    // Rows of the list as it stands; they must be valid rows.
    RemoveTracksCommand(TrackList& list, const QList<int>& rows, const QString& text, ShowRows show = {});
    void redo() override;
    void undo() override;

private:
    TrackList& list_;
    QList<int> rows_;
    TrackVector removed_;
    int selectAfter_;
    ShowRows show_;
};

// Move up, Move down, dragging, sorting and shuffling: the same tracks in a new
// order (see RowOrders.h), the selected ones followed to their new rows.
class ReorderCommand : public QUndoCommand {
public:
    ReorderCommand(TrackList& list, QList<int> order, const QList<int>& selected, const QString& text,
                   ShowRows show = {});
    void redo() override;
    void undo() override;

private:
    TrackList& list_;
    QList<int> order_;
    QList<int> selectedBefore_;
    QList<int> selectedAfter_;
    ShowRows show_;
};

// Clear List and Load PlayList: the whole list replaced.
class ReplaceListCommand : public QUndoCommand {
public:
    ReplaceListCommand(TrackList& list, TrackVector tracks, const QString& text, const QList<int>& selected = {},
                       ShowRows show = {});
    void redo() override;
    void undo() override;

private:
    TrackList& list_;
    TrackVector tracks_;
    TrackVector before_;
    QList<int> selectedBefore_;
    ShowRows show_;
};

// New names for one track or many, as one step.
class RenameCommand : public QUndoCommand {
public:
    struct Rename {
        int row;
        QString before;
        QString after;
    };
    RenameCommand(TrackList& list, QList<Rename> renames, const QString& text);
    void redo() override;
    void undo() override;

private:
    TrackList& list_;
    QList<Rename> renames_;
};

}  // namespace tvx
