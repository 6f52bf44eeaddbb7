// SPDX-License-Identifier: GPL-3.0-or-later
#include "tracks/RowOrders.h"

#include "tracks/Adding.h"

#include <QSet>

#include <algorithm>
#include <numeric>

namespace tvx {

namespace {

// The starting order 0, 1, ... count - 1. Stepping, sorting and shuffling permute this list in
// place, so their results hold each row exactly once.
QList<int> Identity(qsizetype count)
{
    QList<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// Natural order: runs of digits compare as numbers, the rest without case.
// (QCollator's numeric mode depends on the platform's collation library.)
int NaturalCompare(QStringView a, QStringView b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        // Both texts stand at a number, so the whole runs are compared: in "Track 9" and "Track
        // 10" the runs have lengths 1 and 2, and 9 sorts first. Nothing is converted to an
        // integer, so a run of any length cannot overflow.
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype endA = i;
            qsizetype endB = j;
            while (endA < a.size() && a[endA].isDigit()) {
                ++endA;
            }
            while (endB < b.size() && b[endB].isDigit()) {
                ++endB;
            }
            // Without leading zeros the longer run is the larger number.
            QStringView digitsA = a.sliced(i, endA - i);
            QStringView digitsB = b.sliced(j, endB - j);
            // The last digit stays even when it is a zero, so "000" becomes "0" and not an empty
            // run. "007" and "7" end up equal, and the comparison goes on behind them.
            while (digitsA.size() > 1 && digitsA.front() == QLatin1Char('0')) {
                digitsA = digitsA.sliced(1);
            }
            while (digitsB.size() > 1 && digitsB.front() == QLatin1Char('0')) {
                digitsB = digitsB.sliced(1);
            }
            if (digitsA.size() != digitsB.size()) {
                return digitsA.size() < digitsB.size() ? -1 : 1;
            }
            if (const int compared = digitsA.compare(digitsB); compared != 0) {
                return compared;
            }
            i = endA;
            j = endB;
            continue;
        }
        // The same letter needs no folding: most neighbours in a list share a
        // long start.
        if (a[i] == b[j]) {
            ++i;
            ++j;
            continue;
        }
        // Reached with two different characters, at most one of them a digit. Those that differ in
        // case alone compare as 0 and are passed over.
        const int compared = a.sliced(i, 1).compare(b.sliced(j, 1), Qt::CaseInsensitive);
        if (compared != 0) {
            return compared;
        }
        ++i;
        ++j;
    }
    // One text has run out, and the one with something left sorts later: "Song" against "Song 2"
    // gives 0 - 1 = -1. Two texts used up together are equal.
    return (a.size() - i > 0 ? 1 : 0) - (b.size() - j > 0 ? 1 : 0);
}

}  // namespace

// An empty order passes too, as there is no entry to contradict it.
bool IsIdentityOrder(const QList<int>& order)
{
    for (qsizetype i = 0; i < order.size(); ++i) {
        if (order[i] != i) {
            return false;
        }
    }
    return true;
}

QList<int> CleanRows(QList<int> rows, qsizetype count)
{
    // Sorting has to come first, because std::unique drops only equal neighbours. With count 4,
    // {5, 2, 2, -1} becomes {-1, 2, 5} and then {2}.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.removeIf([count](int row) { return row < 0 || row >= count; });
    return rows;
}

// With count 5, rows {1, 3} and before 4, the first loop gives 0, 2, the moved rows follow as 1,
// 3, and the last loop adds 4: {0, 2, 1, 3, 4}. As before counts rows of the untouched list, the
// caller makes no correction for moved rows above it.
QList<int> MoveRowsOrder(qsizetype count, const QList<int>& rows, int before)
{
    const QList<int> moved = CleanRows(rows, count);
    if (moved.isEmpty()) {
        return {};
    }
    // Within 0 to count the two loops below visit each row once between them, so the result stays
    // a full permutation.
    before = std::clamp(before, 0, static_cast<int>(count));
    QList<bool> isMoved(count, false);
    for (const int row : moved) {
        isMoved[row] = true;
    }
    QList<int> order;
    order.reserve(count);
    for (int row = 0; row < before; ++row) {
        if (!isMoved[row]) {
            order.append(row);
        }
    }
    order.append(moved);
    for (int row = before; row < count; ++row) {
        if (!isMoved[row]) {
            order.append(row);
        }
    }
    // Putting a block back where it stands changes nothing: rows {1, 2} of 4 with before 1, 2 or 3
    // give 0, 1, 2, 3, and the caller gets an empty order.
    return IsIdentityOrder(order) ? QList<int>() : order;
}

QList<int> StepRowsOrder(qsizetype count, const QList<int>& rows, bool up)
{
    const QList<int> stepped = CleanRows(rows, count);
    // One row at the edge stops the step for the whole set. This also keeps row - 1 and row + 1
    // inside the list in the swaps below; checking the first and last entry is enough because the
    // set is sorted.
    if (stepped.isEmpty() || (up && stepped.first() == 0) || (!up && stepped.last() == count - 1)) {
        return {};
    }
    QList<int> order = Identity(count);
    // Upwards from the top, downwards from the bottom: a block of rows then moves
    // as one, each row taking the place its neighbour has just left.
    if (up) {
        // With count 5 and rows {1, 2}, the swaps give 1 0 2 3 4 and then 1 2 0 3 4: the block
        // rises by one and row 0 lands below it.
        for (const int row : stepped) {
            order.swapItemsAt(row - 1, row);
        }
    } else {
        // From the top, rows {0, 1} would carry track 0 along twice, down to row 2, and leave
        // track 1 at row 0.
        for (qsizetype i = stepped.size() - 1; i >= 0; --i) {
            order.swapItemsAt(stepped[i], stepped[i] + 1);
        }
    }
    return order;
}

// Finds one row's new place without building the order. The set must be sorted for the binary
// search, and the step must be one StepRowsOrder allows, as the result is not range-checked.
int RowAfterStep(const QList<int>& stepped, int row, bool up)
{
    // A stepped row moves by one; the unselected row it passes goes to the far
    // end of the block of stepped rows next to it.
    const auto has = [&stepped](int r) { return std::binary_search(stepped.cbegin(), stepped.cend(), r); };
    const int step = up ? -1 : 1;
    if (has(row)) {
        return row + step;
    }
    // The neighbour that would pass this row is row + 1 going up and row - 1 going down; unless it
    // is stepped, the row stays.
    if (!has(row - step)) {
        return row;
    }
    const auto at = std::lower_bound(stepped.cbegin(), stepped.cend(), row - step);
    if (up) {
        // The block starts at row + 1: its length is how far its run goes on.
        auto end = at;
        while (end + 1 != stepped.cend() && *(end + 1) == *end + 1) {
            ++end;
        }
        // Up with {1, 2}: row 0 finds the run 1 to 2 and lands on 2.
        return *end;
    }
    auto begin = at;
    while (begin != stepped.cbegin() && *(begin - 1) == *begin - 1) {
        --begin;
    }
    // Down with {1, 2}: row 3 lands on 1, the top of the run.
    return *begin;
}

QList<int> InverseOrder(const QList<int>& order)
{
    QList<int> inverse(order.size());
    for (qsizetype i = 0; i < order.size(); ++i) {
        // The order {2, 0, 1} gives {1, 2, 0}. Entries serve as indexes, so the order must hold
        // each row from 0 to size - 1 once.
        inverse[order[i]] = static_cast<int>(i);
    }
    return inverse;
}

QList<int> RowsAfter(const QList<int>& order, const QList<int>& rows)
{
    const QList<int> inverse = InverseOrder(order);
    QList<int> after;
    after.reserve(rows.size());
    for (const int row : rows) {
        if (row >= 0 && row < inverse.size()) {
            after.append(inverse[row]);
        }
    }
    // The new places come in the sequence of the old rows: order {2, 0, 1} takes rows {0, 2} to 1
    // and 0, which sort to {0, 1}.
    std::sort(after.begin(), after.end());
    return after;
}

// Also -1 when no given row lies in the list. The row before the first removed one keeps its
// number, since nothing above it goes: rows {2, 4} of 5 give 1.
int RowAfterRemove(qsizetype count, const QList<int>& rows)
{
    const QList<int> removed = CleanRows(rows, count);
    if (removed.isEmpty() || removed.size() == count) {
        return -1;
    }
    return removed.first() > 0 ? removed.first() - 1 : 0;
}

QList<int> DuplicateRows(const TrackVector& tracks)
{
    // The game opens its files through Windows (or Wine), which ignore case.
    QSet<QString> seen;
    seen.reserve(tracks.size());
    QList<int> rows;
    for (qsizetype row = 0; row < tracks.size(); ++row) {
        // Only the key is folded. The first row with a path is kept and later ones are listed, so
        // "A.mp3", "b.mp3", "a.mp3" give {2}.
        const QString key = tracks[row].path.toCaseFolded();
        if (seen.contains(key)) {
            rows.append(static_cast<int>(row));
        } else {
            seen.insert(key);
        }
    }
    return rows;
}

QList<int> SortOrder(const TrackVector& tracks, SortKey key, bool ascending)
{
    // The keys are worked out once per track, not in each of the sort's many comparisons.
    QStringList keys;
    keys.reserve(tracks.size());
    for (const Track& track : tracks) {
        keys.append(key == SortKey::Path ? track.path : SavedName(track));
    }
    QList<int> order = Identity(tracks.size());
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int compared = NaturalCompare(keys[a], keys[b]);
        // Descending turns the comparison round instead of reversing the result, so equal keys
        // keep their present order both ways.
        return ascending ? compared < 0 : compared > 0;
    });
    return order;
}

QList<int> ValueSortOrder(const QList<QVariant>& values, bool ascending)
{
    const auto missing = [](const QVariant& value) {
        return !value.isValid() || value.isNull() ||
            (value.typeId() == QMetaType::QString && value.toString().isEmpty());
    };
    const auto compare = [](const QVariant& a, const QVariant& b) {
        // One text is enough to compare both values as text; otherwise both are read as 64-bit
        // whole numbers.
        if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString) {
            return NaturalCompare(a.toString(), b.toString());
        }
        const qint64 x = a.toLongLong();
        const qint64 y = b.toLongLong();
        return x < y ? -1 : (x > y ? 1 : 0);
    };
    QList<int> order = Identity(values.size());
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const bool noA = missing(values[a]);
        const bool noB = missing(values[b]);
        if (noA || noB) {
            // Independent of ascending, which keeps rows without a value last both ways. Two such
            // rows count as equal, as a strict ordering requires.
            return !noA && noB;
        }
        const int compared = compare(values[a], values[b]);
        return ascending ? compared < 0 : compared > 0;
    });
    return order;
}

QList<int> ShuffleOrder(const TrackVector& tracks, std::mt19937& random)
{
    QList<int> order = Identity(tracks.size());
    // Without this check the loop below would never end for equal tracks. An empty list gives
    // false before tracks.first() is reached.
    const bool canChange =
        std::any_of(tracks.cbegin(), tracks.cend(), [&](const Track& track) { return !(track == tracks.first()); });
    if (!canChange) {
        return order;
    }
    // Shuffling a list of equal tracks would change nothing; with two different
    // ones, shuffle until the list the user sees is another.
    const auto sameList = [&] {
        for (qsizetype i = 0; i < order.size(); ++i) {
            // Tracks are compared, not row numbers: for X, X, Y the order {1, 0, 2} still shows
            // the same list and is shuffled again.
            if (!(tracks[order[i]] == tracks[i])) {
                return false;
            }
        }
        return true;
    };
    do {
        std::shuffle(order.begin(), order.end(), random);
    } while (sameList());
    return order;
}

}  // namespace tvx
