#include "tracks/TrackList.h"

namespace tvx {

TrackVector PairUp(const QStringList& paths, const QStringList& names)
{
    TrackVector tracks;
    tracks.reserve(paths.size());
    for (qsizetype i = 0; i < paths.size(); ++i) {
        tracks.append(Track{paths[i], i < names.size() ? names[i] : kUnnamedMarker});
    }
    return tracks;
}

int TrackList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(tracks_.size());
}

QVariant TrackList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= tracks_.size()) {
        return {};
    }
    const Track& track = tracks_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case PathRole:
        return track.path;
    case NameRole:
        return track.name;
    default:
        return {};
    }
}

void TrackList::setSelectedIndex(int index)
{
    if (index < -1 || index >= tracks_.size()) {
        index = -1;
    }
    if (index != selected_) {
        selected_ = index;
        emit selectedIndexChanged(selected_);
    }
}

void TrackList::select(int index)
{
    // Views may have moved their own selection with the rows: always tell them.
    selected_ = index;
    emit selectedIndexChanged(selected_);
}

void TrackList::append(const Track& track)
{
    append(TrackVector{track});
}

void TrackList::append(const TrackVector& tracks)
{
    if (tracks.isEmpty()) {
        return;
    }
    if (tracks_.size() + tracks.size() > kMaxTracks) {
        throw TrackLimitError();
    }
    const auto first = static_cast<int>(tracks_.size());
    beginInsertRows({}, first, first + static_cast<int>(tracks.size()) - 1);
    tracks_.append(tracks);
    endInsertRows();
}

void TrackList::replaceAll(TrackVector tracks)
{
    if (tracks.size() > kMaxTracks) {
        throw TrackLimitError();
    }
    beginResetModel();
    tracks_ = std::move(tracks);
    endResetModel();
    select(-1);
}

void TrackList::RemoveFile()
{
    const int index = selected_;
    if (index < 0) {
        return;
    }
    const int next = index > 0 ? index - 1 : 0;
    beginRemoveRows({}, index, index);
    tracks_.removeAt(index);
    endRemoveRows();
    select(tracks_.isEmpty() ? -1 : next);
}

void TrackList::swapWithNext(int index)
{
    // Moving row index below row index + 1: Qt names the destination as the row
    // before which it lands.
    beginMoveRows({}, index, index, {}, index + 2);
    tracks_.swapItemsAt(index, index + 1);
    endMoveRows();
}

void TrackList::MoveUp()
{
    const int index = selected_;
    if (index <= 0) {
        return;
    }
    swapWithNext(index - 1);
    select(index - 1);
}

void TrackList::MoveDown()
{
    const int index = selected_;
    if (index < 0 || index >= tracks_.size() - 1) {
        return;
    }
    swapWithNext(index);
    select(index + 1);
}

void TrackList::ClearList()
{
    if (tracks_.isEmpty()) {
        return;
    }
    replaceAll({});
}

}  // namespace tvx
