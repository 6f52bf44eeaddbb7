#pragma once

#include "tracks/Track.h"

#include <QAbstractListModel>


namespace tvx {

// The editor's document: the ordered tracks with the selected one. Views watch it
// as a Qt item model; every change is announced as rows inserted, removed, moved
// or a reset, never by copying the list.
class TrackList : public QAbstractListModel {
    Q_OBJECT

public:
    enum Roles { PathRole = Qt::UserRole + 1, NameRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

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

    void RemoveFile();
    void MoveUp();
    void MoveDown();
    void ClearList();

signals:
    void selectedIndexChanged(int index);

private:
    void swapWithNext(int index);
    void select(int index);

    TrackVector tracks_;
    int selected_ = -1;
};

}  // namespace tvx
