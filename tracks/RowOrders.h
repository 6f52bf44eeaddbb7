// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tracks/Track.h"

#include <QList>
#include <QVariant>

#include <random>

namespace tvx {

// Edits of many tracks at once, worked out as row sets and new orders before the
// list is touched, so an undo step can keep exactly which rows it changed.
//
// An order has one entry per row of the list: row i gets the track that stood at
// row order[i]. Row sets are ascending and hold no row twice.

// Sorts and de-duplicates rows, dropping those outside a list of count tracks.
QList<int> CleanRows(QList<int> rows, qsizetype count);

// The order that takes the rows out, keeping their order, and puts them back in
// front of row before (a row of the list as it stands, count for the end).
// Empty when nothing would move.
QList<int> MoveRowsOrder(qsizetype count, const QList<int>& rows, int before);

// Move up and Move down of every row in the set: each row changes place with the
// unselected row next to it. Empty when the first row (up) or the last row (down)
// of the list is in the set, as a single track at the edge does not move.
QList<int> StepRowsOrder(qsizetype count, const QList<int>& rows, bool up);

// Where a row stands after StepRowsOrder's step of the clean rows stepped.
int RowAfterStep(const QList<int>& stepped, int row, bool up);

// Where the rows stand after the order is applied.
QList<int> RowsAfter(const QList<int>& order, const QList<int>& rows);

// True when the order leaves every track where it is.
bool IsIdentityOrder(const QList<int>& order);

// The order that undoes the order.
QList<int> InverseOrder(const QList<int>& order);

// The row selected after Remove File took the rows out: the one before the first
// removed row, the new first row when that was row 0, -1 when the list is empty.
int RowAfterRemove(qsizetype count, const QList<int>& rows);

// The later copies of each path; paths compare as the game's file system does.
QList<int> DuplicateRows(const TrackVector& tracks);

enum class SortKey { Path, Name };
// A stable order by path or by the name the game will show, in natural order
// (digits as numbers, case ignored).
QList<int> SortOrder(const TrackVector& tracks, SortKey key, bool ascending);

// A stable order by a value of each row (a number, or a text in natural order);
// rows without a value go last either way, in the order they had.
QList<int> ValueSortOrder(const QList<QVariant>& values, bool ascending);

// A random order; never the present one when the list has two different tracks.
QList<int> ShuffleOrder(const TrackVector& tracks, std::mt19937& random);

}  // namespace tvx
