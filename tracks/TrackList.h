// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tracks/Track.h"

#include <QAbstractTableModel>

namespace tvx {

// The editor's document: the ordered tracks with the selected one. Views watch it
// as a Qt item model of two columns, the path and the name the track is saved
// with; every change is announced as rows inserted, removed, moved or a reset,
// never by copying the list. Views cannot write to it through the item model:
// the editor changes it only by its undo commands.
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

    // -1 when no track is selected.
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);

    // Appends at the end; the selection does not change. An append that would
    // pass the track limit appends nothing and throws TrackLimitError.
    void append(const Track& track);
    void append(const TrackVector& tracks);
    // Replaces the whole list, as a playlist load does; nothing is selected.
    void replaceAll(TrackVector tracks);

    // The editor's commands, with their selection rules.
    void RemoveFile();
    void MoveUp();
    void MoveDown();
    void ClearList();

    // Building blocks for undoing the commands above and for renames and drags.
    void insert(int row, const Track& track);
    void removeLast(int count);
    // Moves one track so that it stands at row to; it stays selected.
    void moveTrack(int from, int to);
    // An empty name gives the track back the unnamed marker.
    void setName(int row, const QString& name);
    // Path and name at once.
    void setTrack(int row, const Track& track);

    // Explicit rows for edits of many tracks, each announced to views as it
    // happens. Row lists are ascending. insertAt puts the tracks so that they
    // stand at the rows afterwards; removeAt gives back what it took out.
    // Neither touches the selection.
    void insertAt(const QList<int>& rows, const TrackVector& tracks);
    TrackVector removeAt(const QList<int>& rows);
    // Row i gets the track that stood at row order[i] (see RowOrders.h); views
    // keep their selection on the tracks as they move.
    void reorder(const QList<int>& order);

signals:
    void selectedIndexChanged(int index);

private:
    void swapWithNext(int index);
    void select(int index);

    TrackVector tracks_;
    int selected_ = -1;
};

}  // namespace tvx
