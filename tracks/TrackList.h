// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tracks/Track.h"

#include <QAbstractTableModel>

namespace tvx {

// The ordered tracks of a playlist. Views watch it as a Qt item model of the
// path and the name each track is saved with; every change is announced as rows
// inserted, removed, a layout change or a reset, never by copying the list. Views
// cannot write to it through the item model: the playlist document changes it
// only by its undo commands, and the views keep the selection.
class TrackList : public QAbstractTableModel {
    Q_OBJECT

public:
    // The length column is empty here: the window fills it from the files.
    // The columns past the length show what the window reads from the files'
    // tags; the list itself holds only paths and names.
    enum Column {
        PathColumn = 0,
        NameColumn = 1,
        LengthColumn = 2,
        ArtistColumn = 3,
        TitleColumn = 4,
        AlbumColumn = 5,
        ColumnCount
    };
    enum Roles { PathRole = Qt::UserRole + 1, NameRole, UnnamedRole };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

    // The rows a drag from this list carries (ascending), or none for data of
    // anything else; DraggedRow gives the first of them, or -1.
    QList<int> DraggedRows(const QMimeData* data) const;
    int DraggedRow(const QMimeData* data) const;

    qsizetype count() const { return tracks_.size(); }
    bool isEmpty() const { return tracks_.isEmpty(); }
    const Track& at(qsizetype index) const { return tracks_.at(index); }
    const TrackVector& tracks() const { return tracks_; }

    // Appends at the end. An append that would pass the track limit appends
    // nothing and throws TrackLimitError.
    void append(const Track& track);
    void append(const TrackVector& tracks);
    void append(TrackVector&& tracks);
    // Replaces the whole list, as a playlist load does.
    void replaceAll(TrackVector tracks);

    // An empty name gives the track back the unnamed marker.
    void setName(int row, const QString& name);
    // Path and name at once.
    void setTrack(int row, const Track& track);

    // Explicit rows for edits of many tracks, each announced to views as it
    // happens. Row lists are ascending. insertAt puts the tracks so that they
    // stand at the rows afterwards; removeAt gives back what it took out.
    void insertAt(const QList<int>& rows, const TrackVector& tracks);
    TrackVector removeAt(const QList<int>& rows);
    // Row i gets the track that stood at row order[i] (see RowOrders.h); views
    // keep their selection on the tracks as they move.
    void reorder(const QList<int>& order);
    // Move up (or down) of the rows, as the order of StepRowsOrder gives it, but
    // touching only those rows and their neighbours: a step in a long list costs
    // no pass over it. The rows are clean (see CleanRows) and the step possible.
    void stepRows(const QList<int>& rows, bool up);

    // A byte a view keeps beside each track for what it found out about it, 0
    // until it sets one. It moves with the track (moves, sorts, inserts,
    // removals), and is 0 again for a track that changes or comes back (a
    // rename, an undo, a load): a byte a track where a table by path and name
    // would cost a node, and never out of date.
    quint8 mark(qsizetype row) const { return marks_.value(row); }
    void setMark(qsizetype row, quint8 mark);
    void clearMarks() { marks_ = {}; }
    // Counted up by every change of the rows, so that a view can tell whether
    // rows it took note of still stand where they stood.
    quint64 changes() const { return changes_; }

private:
    TrackVector tracks_;
    // Beside tracks_, one for each; empty while no mark is set.
    QList<quint8> marks_;
    quint64 changes_ = 0;
};

}  // namespace tvx
