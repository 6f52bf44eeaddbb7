#pragma once

#include "tracks/TrackList.h"

#include <QUndoCommand>

#include <QList>

namespace tvx {

// Every change of the track list is one of these, so each is one undo step.

class AppendTracksCommand : public QUndoCommand {
public:
    AppendTracksCommand(TrackList& list, TrackVector tracks, const QString& text);
    void redo() override;
    void undo() override;

private:
    TrackList& list_;
    TrackVector tracks_;
};

// Remove File, Move up, Move down: the list's own commands with their selection
// rules, undone by their opposites.
class EditCommand : public QUndoCommand {
public:
    enum Kind { Remove, MoveUp, MoveDown };
    EditCommand(TrackList& list, Kind kind);
    void redo() override;
    void undo() override;

private:
    TrackList& list_;
    Kind kind_;
    int index_;
    Track removed_;
};

// Clear List and Load PlayList: the whole list replaced.
class ReplaceListCommand : public QUndoCommand {
public:
    ReplaceListCommand(TrackList& list, TrackVector tracks, const QString& text);
    void redo() override;
    void undo() override;

private:
    TrackList& list_;
    TrackVector tracks_;
    TrackVector before_;
    int selectedBefore_;
};

// A track dragged to another place in the list.
class MoveTrackCommand : public QUndoCommand {
public:
    MoveTrackCommand(TrackList& list, int from, int to);
    void redo() override;
    void undo() override;

private:
    TrackList& list_;
    int from_;
    int to_;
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
