// SPDX-License-Identifier: GPL-3.0-or-later
#include "tracks/TrackList.h"

#include "tracks/Adding.h"
#include "tracks/RowOrders.h"

#include <QMimeData>

#include <algorithm>

namespace tvx {

// The paths decide the length: three paths and two names give three tracks, the last with the
// marker, and surplus names are not looked at.
TrackVector PairUp(const QStringList& paths, const QStringList& names)
{
    TrackVector tracks;
    tracks.reserve(paths.size());
    for (qsizetype i = 0; i < paths.size(); ++i) {
        tracks.append(Track{paths[i], i < names.size() ? names[i] : kUnnamedMarker});
    }
    return tracks;
}

namespace {
const QString kRowMimeType = QStringLiteral("application/x-tvx-track-row");
}

int TrackList::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a track, and tracks have no rows below them. The cast cannot overflow, as
    // the edits that add tracks keep the list within kMaxTracks.
    return parent.isValid() ? 0 : static_cast<int>(tracks_.size());
}

int TrackList::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TrackList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= tracks_.size()) {
        return {};
    }
    const Track& track = tracks_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // A track holds just a path and a name, so columns from LengthColumn on get no text here.
        if (index.column() >= LengthColumn) {
            return {};
        }
        // The name column shows what would be saved, so an unnamed track appears with the name
        // derived from its path. NameRole below returns the stored text instead, marker included.
        return index.column() == PathColumn ? track.path : SavedName(track);
    case PathRole: return track.path;
    case NameRole: return track.name;
    case UnnamedRole: return track.name == kUnnamedMarker;
    default: return {};
    }
}

QVariant TrackList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
    case PathColumn: return tr("Track");
    case NameColumn: return tr("Name in the game");
    case ArtistColumn: return tr("Artist");
    case TitleColumn: return tr("Title");
    case AlbumColumn: return tr("Album");
    default: return tr("Length");
    }
}

Qt::ItemFlags TrackList::flags(const QModelIndex& index) const
{
    if (!index.isValid()) {
        // The invalid index stands for the list itself. As it alone accepts drops, a view offers
        // places between rows but not a drop onto a track.
        return Qt::ItemIsDropEnabled;
    }
    // A flat list: saying so spares a tree view the question of children for
    // every row it lays out.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
    if (index.column() == NameColumn) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

QStringList TrackList::mimeTypes() const
{
    return {kRowMimeType};
}

QMimeData* TrackList::mimeData(const QModelIndexList& indexes) const
{
    QList<int> rows;
    for (const QModelIndex& index : indexes) {
        rows.append(index.row());
    }
    // A selected row comes with one index per selected column, so its number can occur several
    // times, and in selection order. Cleaning gives the ascending set that DraggedRows insists on.
    rows = CleanRows(rows, tracks_.size());
    if (rows.isEmpty()) {
        return nullptr;
    }
    // The list's own address ties the rows to this list and this process.
    QByteArray text = QByteArray::number(reinterpret_cast<quintptr>(this));
    // The text is the address and then the rows, parted by spaces: "1000 2 5" for rows 2 and 5 of
    // a list at address 1000.
    for (const int row : rows) {
        text += ' ' + QByteArray::number(row);
    }
    auto* data = new QMimeData;
    data->setData(kRowMimeType, text);
    return data;
}

// Reads back what mimeData wrote. One field that does not fit discards the whole drag, so a caller
// gets all the dragged rows or none.
QList<int> TrackList::DraggedRows(const QMimeData* data) const
{
    if (data == nullptr || !data->hasFormat(kRowMimeType)) {
        return {};
    }
    const QList<QByteArray> fields = data->data(kRowMimeType).split(' ');
    // An address without rows, or another list's address, is no drag of this list.
    if (fields.size() < 2 || fields[0] != QByteArray::number(reinterpret_cast<quintptr>(this))) {
        return {};
    }
    QList<int> rows;
    for (qsizetype i = 1; i < fields.size(); ++i) {
        bool ok = false;
        const int row = fields[i].toInt(&ok);
        // The list may have become shorter since the drag began, so the range is checked against
        // its present size. Demanding ascending rows also rules out duplicates.
        if (!ok || row < 0 || row >= tracks_.size() || (!rows.isEmpty() && row <= rows.last())) {
            return {};
        }
        rows.append(row);
    }
    return rows;
}

int TrackList::DraggedRow(const QMimeData* data) const
{
    const QList<int> rows = DraggedRows(data);
    return rows.isEmpty() ? -1 : rows.first();
}

void TrackList::append(const Track& track)
{
    // Goes through the list overload, so that the limit, the marks and the signals are handled in
    // one place.
    append(TrackVector{track});
}

void TrackList::append(const TrackVector& tracks)
{
    if (tracks.isEmpty()) {
        return;
    }
    // Checked before beginInsertRows: a throw then leaves the list as it was and no insertion
    // announced but unfinished.
    if (tracks_.size() + tracks.size() > kMaxTracks) {
        throw TrackLimitError();
    }
    const auto first = static_cast<int>(tracks_.size());
    // Both ends are included: three tracks added to ten are rows 10 to 12.
    beginInsertRows({}, first, first + static_cast<int>(tracks.size()) - 1);
    // Raised ahead of the closing signal, here as in the other edits, so whoever the signal
    // reaches already finds the new count.
    ++changes_;
    tracks_.append(tracks);
    // marks_ is either empty, when no mark has been set, or holds one entry per track. Each edit
    // of tracks_ has to keep the two in step; the entries added here are 0.
    if (!marks_.isEmpty()) {
        marks_.resize(tracks_.size());
    }
    endInsertRows();
}

void TrackList::append(TrackVector&& tracks)
{
    // Only an empty list can take over the storage as it is; otherwise the tracks are copied
    // behind the present ones.
    if (!tracks_.isEmpty()) {
        append(std::as_const(tracks));
        return;
    }
    if (tracks.isEmpty()) {
        return;
    }
    if (tracks.size() > kMaxTracks) {
        throw TrackLimitError();
    }
    // Into an empty list the tracks move whole, with no copy of each.
    beginInsertRows({}, 0, static_cast<int>(tracks.size()) - 1);
    ++changes_;
    tracks_ = std::move(tracks);
    marks_ = {};
    endInsertRows();
}

void TrackList::replaceAll(TrackVector tracks)
{
    if (tracks.size() > kMaxTracks) {
        throw TrackLimitError();
    }
    // A reset makes views drop their selection and persistent indexes, which would mean nothing
    // among the new tracks. The marks go with the old tracks.
    beginResetModel();
    ++changes_;
    tracks_ = std::move(tracks);
    marks_ = {};
    endResetModel();
}

void TrackList::setName(int row, const QString& name)
{
    if (row < 0 || row >= tracks_.size()) {
        return;
    }
    ++changes_;
    // An empty name is stored as the marker, so the row goes back to showing the name derived from
    // its path.
    tracks_[row].name = name.isEmpty() ? kUnnamedMarker : name;
    setMark(row, 0);
    emit dataChanged(index(row, NameColumn), index(row, NameColumn));
}

void TrackList::setTrack(int row, const Track& track)
{
    if (row < 0 || row >= tracks_.size()) {
        return;
    }
    ++changes_;
    tracks_[row] = track;
    setMark(row, 0);
    // The whole row is announced, since a new path can change what any of its columns shows.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

namespace {

// Runs of neighbouring rows, as (first, last) pairs, in the order given.
QList<std::pair<int, int>> Runs(const QList<int>& rows)
{
    QList<std::pair<int, int>> runs;
    for (const int row : rows) {
        // Rows {2, 3, 4, 7} give (2, 4) and (7, 7). Only a row directly after the last one extends
        // a run, so the input has to be ascending to give the fewest runs.
        if (!runs.isEmpty() && runs.last().second + 1 == row) {
            runs.last().second = row;
        } else {
            runs.append({row, row});
        }
    }
    return runs;
}

// Past this many runs one reset tells views faster than a signal per run.
constexpr qsizetype kMostRunsSignalled = 64;

}  // namespace

// The rows are the places the tracks have in the finished list, in ascending order: B and D at
// rows {1, 3} of A, C give A, B, C, D. Called with the rows and tracks of a removeAt, it puts them
// back, though with marks of 0.
void TrackList::insertAt(const QList<int>& rows, const TrackVector& tracks)
{
    if (rows.size() != tracks.size() || rows.isEmpty()) {
        return;
    }
    if (tracks_.size() + tracks.size() > kMaxTracks) {
        throw TrackLimitError();
    }
    const QList<std::pair<int, int>> runs = Runs(rows);
    if (runs.size() > kMostRunsSignalled) {
        // One pass puts every track in its place: an insert per run would move
        // the tracks below it each time.
        beginResetModel();
        ++changes_;
        TrackVector merged;
        merged.reserve(tracks_.size() + tracks.size());
        QList<quint8> marks;
        marks.reserve(marks_.isEmpty() ? 0 : merged.capacity());
        const auto keep = [&](qsizetype from) {
            merged.append(tracks_.at(from));
            if (!marks_.isEmpty()) {
                marks.append(marks_.at(from));
            }
        };
        qsizetype taken = 0;
        qsizetype kept = 0;
        for (const int row : rows) {
            // Old tracks fill the gap up to the next wanted row. When they run out early, the new
            // track simply follows the last one, as std::min arranges in the branch below.
            while (merged.size() < row && kept < tracks_.size()) {
                keep(kept++);
            }
            merged.append(tracks.at(taken++));
            if (!marks_.isEmpty()) {
                marks.append(0);
            }
        }
        // What stood below the last inserted row follows unchanged.
        while (kept < tracks_.size()) {
            keep(kept++);
        }
        tracks_ = std::move(merged);
        marks_ = std::move(marks);
        endResetModel();
        return;
    }
    qsizetype taken = 0;
    // Runs go in from the top down. Each finds the earlier ones already in place, so its first row
    // is its final row and needs no shifting.
    for (const auto& [first, last] : runs) {
        const int at = std::min(first, static_cast<int>(tracks_.size()));
        const int length = last - first + 1;
        beginInsertRows({}, at, at + length - 1);
        ++changes_;
        // Opens the gap with blank tracks in one go, so the rows below move once per run. They are
        // overwritten before endInsertRows, when views may start to read them.
        tracks_.insert(at, length, Track{});
        if (!marks_.isEmpty()) {
            marks_.insert(at, length, 0);
        }
        std::copy(tracks.cbegin() + taken, tracks.cbegin() + taken + length, tracks_.begin() + at);
        taken += length;
        endInsertRows();
    }
}

// Returns the removed tracks in ascending row order, whatever order the rows came in; rows outside
// the list are ignored. Marks of removed tracks are not returned.
TrackVector TrackList::removeAt(const QList<int>& rows)
{
    const QList<int> clean = CleanRows(rows, tracks_.size());
    TrackVector removed;
    removed.reserve(clean.size());
    // Copied before the first removal, while the row numbers still fit the list.
    for (const int row : clean) {
        removed.append(tracks_.at(row));
    }
    const QList<std::pair<int, int>> runs = Runs(clean);
    if (runs.size() > kMostRunsSignalled) {
        // One pass keeps what stays.
        beginResetModel();
        ++changes_;
        TrackVector kept;
        kept.reserve(tracks_.size() - clean.size());
        QList<quint8> marks;
        marks.reserve(marks_.isEmpty() ? 0 : kept.capacity());
        qsizetype next = 0;
        for (qsizetype row = 0; row < tracks_.size(); ++row) {
            // Both sequences ascend, so one cursor into clean is enough and no row needs a search.
            if (next < clean.size() && clean[next] == row) {
                ++next;
            } else {
                kept.append(tracks_.at(row));
                if (!marks_.isEmpty()) {
                    marks.append(marks_.at(row));
                }
            }
        }
        tracks_ = std::move(kept);
        marks_ = std::move(marks);
        endResetModel();
    } else {
        // From the bottom up, so the rows above stay where they are.
        for (qsizetype i = runs.size() - 1; i >= 0; --i) {
            // With runs (1, 2) and (5, 5), taking out 1 to 2 first would leave the track of row 5
            // at row 3.
            const auto [first, last] = runs[i];
            beginRemoveRows({}, first, last);
            ++changes_;
            tracks_.remove(first, last - first + 1);
            if (!marks_.isEmpty()) {
                marks_.remove(first, last - first + 1);
            }
            endRemoveRows();
        }
    }
    return removed;
}

void TrackList::reorder(const QList<int>& order)
{
    // This also turns away the empty order that stands for "nothing moves" when the list has
    // tracks. The entries themselves are not checked and must name each row once.
    if (order.size() != tracks_.size()) {
        return;
    }
    // Has to go out before any track moves, so that views can note their selection and current row
    // as persistent indexes.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The order tells where each row's track comes from, while the persistent indexes need to know
    // where it goes.
    const QList<int> inverse = InverseOrder(order);
    ++changes_;
    TrackVector reordered;
    reordered.reserve(tracks_.size());
    QList<quint8> marks;
    marks.reserve(marks_.size());
    for (const int from : order) {
        reordered.append(tracks_.at(from));
        if (!marks_.isEmpty()) {
            marks.append(marks_.at(from));
        }
    }
    tracks_ = std::move(reordered);
    marks_ = std::move(marks);
    // These indexes still carry the old row numbers. Mapping them through the inverse keeps
    // selections on the same tracks, not on the same positions.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before) {
        after.append(index.isValid() ? createIndex(inverse[index.row()], index.column()) : QModelIndex());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Does StepRowsOrder's work in place, without building a second list. The rows must be clean and
// away from the edge they move towards, as the swaps use row - 1 or row + 1 unchecked.
void TrackList::stepRows(const QList<int>& rows, bool up)
{
    if (rows.isEmpty()) {
        return;
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    ++changes_;
    // The same swaps as StepRowsOrder: upwards from the top, downwards from the bottom.
    const auto swap = [this](qsizetype a, qsizetype b) {
        tracks_.swapItemsAt(a, b);
        if (!marks_.isEmpty()) {
            marks_.swapItemsAt(a, b);
        }
    };
    if (up) {
        for (const int row : rows) {
            swap(row - 1, row);
        }
    } else {
        for (qsizetype i = rows.size() - 1; i >= 0; --i) {
            swap(rows[i], rows[i] + 1);
        }
    }
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before) {
        // RowAfterStep gives the new place directly, also for the unselected rows the block has
        // passed, so no inverse order is needed.
        after.append(index.isValid() ? createIndex(RowAfterStep(rows, index.row(), up), index.column())
                                     : QModelIndex());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TrackList::setMark(qsizetype row, quint8 mark)
{
    // Clearing a mark when there are none creates nothing, so setName and setTrack can call this
    // for every edit without allocating marks. Neither changes_ nor a signal is touched here.
    if (row < 0 || row >= tracks_.size() || (mark == 0 && marks_.isEmpty())) {
        return;
    }
    // The first mark other than 0 creates an entry for every track, all 0 to begin with.
    if (marks_.isEmpty()) {
        marks_.reserve(tracks_.size());  // a byte a track, not the next power of two
        marks_.resize(tracks_.size());
    }
    marks_[row] = mark;
}

}  // namespace tvx
