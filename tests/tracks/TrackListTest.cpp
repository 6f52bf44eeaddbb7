// SPDX-License-Identifier: GPL-3.0-or-later
#include "tracks/TrackList.h"

#include "tests/TestSupport.h"
#include "tracks/RowOrders.h"

#include <QMimeData>
#include <QPersistentModelIndex>
#include <QSignalSpy>

#include <functional>
#include <memory>

namespace tvx {
namespace {

// Tracks "p0".."pN-1" named "n0".. with the unnamed marker on p1.
TrackVector Sample(int count)
{
    TrackVector tracks;
    for (int i = 0; i < count; ++i) {
        // The path carries the track's first row number, so a test can tell from "p7" where a
        // track began; the mark test parses that number back out.
        tracks.append(Track{QStringLiteral("p%1").arg(i), i == 1 ? kUnnamedMarker : QStringLiteral("n%1").arg(i)});
    }
    return tracks;
}

// Drops the names, so a test can compare the order of the tracks alone.
QStringList Paths(const TrackList& list)
{
    QStringList paths;
    for (const Track& track : list.tracks()) {
        paths.append(track.path);
    }
    return paths;
}

const QString p0 = QStringLiteral("p0");
const QString p1 = QStringLiteral("p1");

TEST(TrackList, TellsViewsWhatChanged)
{
    TrackList list;
    // The spies are connected before the first edit, so each of the four edits below has to show
    // up as exactly one signal of its own kind. A reorder counts as a layout change, and replacing
    // the whole list as a reset, even when the new list is empty.
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
    QSignalSpy moved(&list, &QAbstractItemModel::layoutChanged);
    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
    list.append(Sample(3));
    list.reorder({1, 0, 2});
    list.removeAt({1});
    list.replaceAll({});
    EXPECT_EQ(inserted.size(), 1);
    EXPECT_EQ(moved.size(), 1);
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(reset.size(), 1);
    // The list is empty by now, so row 0 no longer exists and data() has to answer with an invalid
    // QVariant.
    EXPECT_EQ(list.data(list.index(0, 0), Qt::DisplayRole), QVariant());
}

TEST(TrackList, AppendPastTheLimitAppendsNothing)
{
    TrackList list;
    // Fills the list to one below the limit. Two more tracks would make kMaxTracks + 1, so that
    // append throws and must not leave the first of the two behind; a single track then lands
    // exactly on the limit, which is still allowed.
    list.append(TrackVector(kMaxTracks - 1, Track{QStringLiteral("a"), kUnnamedMarker}));
    EXPECT_THROW(list.append(Sample(2)), TrackLimitError);
    EXPECT_EQ(list.count(), kMaxTracks - 1);
    list.append(Sample(1));
    EXPECT_EQ(list.count(), kMaxTracks);
    EXPECT_THROW(list.append(Sample(1)), TrackLimitError);
    // The list knows no file: its message is the limit alone.
    try {
        list.append(Sample(1));
        ADD_FAILURE() << "no error past the limit";
    } catch (const FileError& error) {
        EXPECT_EQ(error.message(), TrackLimitMessage());
    }
}

// The first list, the paths, decides the length. With paths a, b and the single name A, b gets the
// unnamed marker; with path a and names A, B, the spare B is dropped.
TEST(TrackList, PairUpKeepsListsEqual)
{
    EXPECT_EQ(PairUp({QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("A")}),
              (TrackVector{{QStringLiteral("a"), QStringLiteral("A")}, {QStringLiteral("b"), kUnnamedMarker}}));
    EXPECT_EQ(PairUp({QStringLiteral("a")}, {QStringLiteral("A"), QStringLiteral("B")}),
              (TrackVector{{QStringLiteral("a"), QStringLiteral("A")}}));
}

// Orders for edits of many rows at once; "order" lists, for each row afterwards,
// the row its track came from.
struct OrderCase {
    // Also the last part of the test's name, through the lambda that ends the instantiation, so it
    // has to be unique among the cases and hold only letters, digits or underscores, as GoogleTest
    // demands.
    const char* name;
    // The actual result, worked out while the list of cases is built; the test body only compares
    // it. An empty list stands for "nothing moves", and a function that returns a single row has
    // it wrapped in a list of one.
    QList<int> order;
    QList<int> expected;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
    // otherwise dump the bytes of the struct.
    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

// Only the TEST_P below uses this fixture. The plain TEST(RowOrders, ...) cases share the name but
// not the class, and don't clash because the parameterized suite registers as Edits/RowOrders.
class RowOrders : public ::testing::TestWithParam<OrderCase> { };

TEST_P(RowOrders, GiveTheExpectedOrder)
{
    EXPECT_EQ(GetParam().order, GetParam().expected);
}

// A drop target is a gap counted in the old rows: moving {0, 2, 5} of 6 to gap 4 puts 1 and 3
// first, then the dragged rows in their own order, then 4. A step is all or nothing: with {0, 2}
// going up, row 0 has no room, so row 2 stays as well. RowsAfter looks rows up in the order: in
// {1, 2, 3, 0} row 0 is found at 3 and row 3 at 2, returned ascending as {2, 3}. InverseOrder({2,
// 0, 1}) is {1, 2, 0} because old row 0 now sits at 1, old row 1 at 2 and old row 2 at 0.
INSTANTIATE_TEST_SUITE_P(
    Edits, RowOrders,
    ::testing::Values(OrderCase{"dragOneToTheEnd", MoveRowsOrder(4, {0}, 4), {1, 2, 3, 0}},
                      OrderCase{"dragOneUp", MoveRowsOrder(4, {3}, 1), {0, 3, 1, 2}},
                      OrderCase{"dragScatteredRowsTogether", MoveRowsOrder(6, {0, 2, 5}, 4), {1, 3, 0, 2, 5, 4}},
                      OrderCase{"dragOntoItselfChangesNothing", MoveRowsOrder(5, {1, 2}, 2), {}},
                      OrderCase{"dragBelowItselfChangesNothing", MoveRowsOrder(5, {1, 2}, 3), {}},
                      OrderCase{"dragRowsOutsideTheListIgnored", MoveRowsOrder(3, {7, -1}, 0), {}},
                      OrderCase{"upOne", StepRowsOrder(3, {1}, true), {1, 0, 2}},
                      OrderCase{"upBlock", StepRowsOrder(5, {2, 3}, true), {0, 2, 3, 1, 4}},
                      OrderCase{"upScattered", StepRowsOrder(5, {1, 3}, true), {1, 0, 3, 2, 4}},
                      OrderCase{"upWithTheFirstRowDoesNothing", StepRowsOrder(4, {0, 2}, true), {}},
                      OrderCase{"downBlock", StepRowsOrder(5, {1, 2}, false), {0, 3, 1, 2, 4}},
                      OrderCase{"downWithTheLastRowDoesNothing", StepRowsOrder(3, {0, 2}, false), {}},
                      OrderCase{"upNothing", StepRowsOrder(3, {}, true), {}},
                      OrderCase{"rowsFollowTheirTracks", RowsAfter({1, 2, 3, 0}, {0, 3}), {2, 3}},
                      OrderCase{"inverse", InverseOrder({2, 0, 1}), {1, 2, 0}},
                      OrderCase{"removeFirstSelectsTheNewFirst", {RowAfterRemove(5, {0, 1})}, {0}},
                      OrderCase{"removeSelectsTheRowBefore", {RowAfterRemove(5, {2, 4})}, {1}},
                      OrderCase{"removeAllSelectsNothing", {RowAfterRemove(2, {0, 1})}, {-1}}),
    [](const ::testing::TestParamInfo<OrderCase>& tested) { return tested.param.name; });

TEST(RowOrders, DuplicatesIgnoreCaseAsTheGameDoes)
{
    // Only the path decides. Row 2 differs from row 0 in case and in name and still counts as a
    // copy, row 3 is an exact copy, and row 4 is a different path because of its trailing space.
    const TrackVector tracks{{QStringLiteral("/MP3/a.mp3"), QStringLiteral("A")},
                             {QStringLiteral("b.mp3"), kUnnamedMarker},
                             {QStringLiteral("/mp3/A.MP3"), QStringLiteral("other name")},
                             {QStringLiteral("/MP3/a.mp3"), QStringLiteral("A")},
                             {QStringLiteral("/MP3/a.mp3 "), QStringLiteral("A")}};
    EXPECT_EQ(DuplicateRows(tracks), (QList<int>{2, 3})) << "the first copy stays";
}

TEST(RowOrders, SortsNaturallyAndStably)
{
    // Digits compare as numbers, so "track 2" comes before "Track 10", and case is ignored, which
    // makes rows 1 and 2 equal by path.
    const TrackVector tracks{{QStringLiteral("/x/Track 10.mp3"), QStringLiteral("b")},
                             {QStringLiteral("/x/track 2.mp3"), QStringLiteral("a")},
                             {QStringLiteral("/x/Track 2.mp3"), kUnnamedMarker},
                             {QStringLiteral("/x/Alpha.mp3"), QStringLiteral("c")}};
    EXPECT_EQ(SortOrder(tracks, SortKey::Path, true), (QList<int>{3, 1, 2, 0})) << "equal keys keep their order";
    // Not the ascending result reversed, which would be {0, 2, 1, 3}: the equal rows 1 and 2 keep
    // their order when sorting downwards too.
    EXPECT_EQ(SortOrder(tracks, SortKey::Path, false), (QList<int>{0, 1, 2, 3}));
    // By the name the game shows: an unnamed track by its derived name.
    EXPECT_EQ(SortOrder(tracks, SortKey::Name, true), (QList<int>{1, 0, 3, 2}));
}

TEST(RowOrders, ShuffleGivesAnotherListWhenThereIsOne)
{
    std::mt19937 random(7);
    const TrackVector two{{QStringLiteral("a"), kUnnamedMarker}, {QStringLiteral("b"), kUnnamedMarker}};
    // Two different tracks have just one other order. A plain shuffle would return the unchanged
    // order about half the time, so twenty swaps in a row show that the unchanged list is ruled
    // out.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(ShuffleOrder(two, random), (QList<int>{1, 0}));
    }
    // No order of three equal tracks gives another list, so the shuffle has to settle for the
    // identity and not go on looking for a different one.
    const TrackVector same(3, Track{QStringLiteral("a"), kUnnamedMarker});
    EXPECT_TRUE(IsIdentityOrder(ShuffleOrder(same, random)));
    // Sorting the order must give back 0 to 49, which fails if a row is missing or occurs twice.
    QList<int> order = ShuffleOrder(Sample(50), random);
    std::sort(order.begin(), order.end());
    EXPECT_TRUE(IsIdentityOrder(order)) << "every track once";
}

// Explicit rows in and out, by signals per run or, past many runs, one reset.
class TrackListRows : public ::testing::TestWithParam<int> { };

TEST_P(TrackListRows, RemoveThenInsertRestoresTheList)
{
    const int step = GetParam();
    TrackList list;
    list.append(Sample(600));
    QList<int> rows;
    // Row 0 always stays. Step 1 takes 599 rows in one run, step 50 takes 12 single rows (1, 51,
    // ... 551), and step 2 takes 300 single rows.
    for (int row = 1; row < 600; row += step) {
        rows.append(row);
    }
    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
    const TrackVector taken = list.removeAt(rows);
    ASSERT_EQ(taken.size(), rows.size());
    EXPECT_EQ(taken.first(), Sample(600).at(1));
    EXPECT_EQ(list.count(), 600 - rows.size());
    // Views hear of each run of rows, or of one reset when the runs are many.
    const qsizetype runs = step == 1 ? 1 : rows.size();
    // Up to 64 runs are announced one by one and more than that by a single reset, never by both:
    // 1 and 12 runs give that many signals, 300 runs give none and one reset.
    EXPECT_EQ(removed.size(), runs <= 64 ? runs : 0);
    EXPECT_EQ(reset.size(), runs <= 64 ? 0 : 1);
    // The rows are positions in the finished list, ascending, with one track for each. That is why
    // the very rows and tracks of the removal put the list back as it was.
    list.insertAt(rows, taken);
    EXPECT_EQ(list.tracks(), Sample(600));
}

INSTANTIATE_TEST_SUITE_P(Runs, TrackListRows, ::testing::Values(1, 50, 2));

TEST(TrackList, ReorderKeepsViewsOnTheirTracks)
{
    TrackList list;
    list.append(Sample(4));
    // A persistent index follows its track and not its row. p0 goes from row 0 to row 3, so the
    // index has to report row 3 afterwards, with its column unchanged.
    const QPersistentModelIndex held(list.index(0, 1));
    list.reorder({3, 2, 1, 0});
    EXPECT_EQ(Paths(list), (QStringList{QStringLiteral("p3"), QStringLiteral("p2"), p1, p0}));
    EXPECT_EQ(held.row(), 3);
    EXPECT_EQ(held.column(), 1);
    list.reorder({0, 1});  // not an order of this list
    EXPECT_EQ(list.count(), 4);
}

// A step touches only the rows it moves, so it must agree with the whole
// order of StepRowsOrder: on the tracks, on every row a view holds, and when
// stepped back.
TEST(TrackList, StepMovesTracksAndViewsAsItsOrderDoes)
{
    // No case selects the edge row it steps towards, since such a step would move nothing and the
    // step back would then start from the wrong rows.
    struct Case {
        const char* name;
        int count;
        QList<int> rows;
        bool up;
    };
    for (const Case& c :
         {Case{"upOne", 4, {2}, true}, Case{"upBlock", 7, {2, 3, 4}, true}, Case{"upScattered", 8, {1, 3, 4, 7}, true},
          Case{"upBlocksOneApart", 6, {1, 3, 5}, true}, Case{"downOne", 4, {1}, false},
          Case{"downBlock", 7, {2, 3, 4}, false}, Case{"downScattered", 8, {0, 2, 3, 6}, false},
          Case{"downBlocksOneApart", 6, {0, 2, 4}, false}}) {
        SCOPED_TRACE(c.name);
        TrackList expected;
        expected.append(Sample(c.count));
        // The whole-list reorder serves as the reference that the step is compared with.
        expected.reorder(StepRowsOrder(c.count, c.rows, c.up));
        TrackList list;
        list.append(Sample(c.count));
        std::vector<QPersistentModelIndex> held;
        held.reserve(static_cast<std::size_t>(c.count));
        for (int row = 0; row < c.count; ++row) {
            // One index per row, alternating between columns 0 and 1, so a step that loses the
            // column shows up as well.
            held.emplace_back(list.index(row, row % 2));
        }
        list.stepRows(c.rows, c.up);
        EXPECT_EQ(list.tracks(), expected.tracks());
        for (int row = 0; row < c.count; ++row) {
            // The index made at row r was on track p<r>, so wherever it points now, the track
            // there must still be p<r>.
            EXPECT_EQ(list.at(held[row].row()).path, QStringLiteral("p%1").arg(row)) << "the view held row " << row;
            EXPECT_EQ(held[row].column(), row % 2);
        }
        QList<int> after;
        for (const int row : c.rows) {
            // Where the selected rows are after the step. For "upBlocksOneApart", {1, 3, 5} become
            // {0, 2, 4}, and stepping those down has to undo everything, held indexes included.
            after.append(c.up ? row - 1 : row + 1);
        }
        list.stepRows(after, !c.up);
        EXPECT_EQ(list.tracks(), Sample(c.count)) << "stepped back";
        for (int row = 0; row < c.count; ++row) {
            EXPECT_EQ(held[row].row(), row);
        }
    }
}

TEST(TrackList, MarksStayWithTheirTracksAndGoWithTracksThatChange)
{
    // Enough rows that the edits of scattered rows take their one-pass ways.
    constexpr int kRows = 200;
    const TrackVector sample = Sample(kRows);
    // Marks run from 1 to 200 here: never 0, which means "no mark", and within a quint8.
    const auto markOf = [](int i) { return static_cast<quint8>(i % 250 + 1); };
    const TrackVector added{Track{QStringLiteral("new0"), kUnnamedMarker},
                            Track{QStringLiteral("new1"), kUnnamedMarker}};
    // 100 single rows with no two adjacent, and below one new track for each, since an insert
    // pairs rows and tracks.
    QList<int> everyOther;
    TrackVector manyAdded;
    for (int row = 0; row < kRows; row += 2) {
        everyOther.append(row);
        manyAdded.append(Track{QStringLiteral("new%1").arg(row), kUnnamedMarker});
    }
    QList<int> reversed;
    for (int row = kRows - 1; row >= 0; --row) {
        reversed.append(row);
    }
    struct Case {
        const char* what;
        std::function<void(TrackList&)> edit;
        // Set for an edit after which no mark may survive, even on a track equal to the one
        // before.
        bool forgetsAll = false;
    };
    const Case cases[] = {
        {"append one", [&](TrackList& list) { list.append(added[0]); }},
        {"append several", [&](TrackList& list) { list.append(added); }},
        {"insert at a few rows",
         [&](TrackList& list) {
             list.insertAt({0, 5}, added);
         }},
        {"insert at many rows", [&](TrackList& list) { list.insertAt(everyOther, manyAdded); }},
        {"remove a few rows",
         [](TrackList& list) {
             list.removeAt({3, 4, 10});
         }},
        {"remove many rows", [&](TrackList& list) { list.removeAt(everyOther); }},
        {"reorder", [&](TrackList& list) { list.reorder(reversed); }},
        {"step up",
         [](TrackList& list) {
             list.stepRows({1, 5, 6}, true);
         }},
        {"step down",
         [](TrackList& list) {
             list.stepRows({0, 7}, false);
         }},
        {"rename", [](TrackList& list) { list.setName(3, QStringLiteral("other")); }},
        {"change a track",
         [](TrackList& list) {
             list.setTrack(4, Track{QStringLiteral("q"), kUnnamedMarker});
         }},
        {"replace the list with the same tracks", [&](TrackList& list) { list.replaceAll(sample); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TrackList list;
        list.append(sample);
        for (int row = 0; row < kRows; ++row) {
            list.setMark(row, markOf(row));
        }
        // Read after the marks are set, so the comparison below sees only what the edit itself
        // adds.
        const quint64 before = list.changes();
        c.edit(list);
        EXPECT_GT(list.changes(), before);
        // A track of the sample as it was keeps its mark, anything else has none.
        for (int row = 0; row < list.count(); ++row) {
            const Track& track = list.at(row);
            bool ok = false;
            const int i = track.path.mid(1).toInt(&ok);
            // The number in the path leads back to the original track, and the whole track must
            // match it. After the rename, row 3 still has path p3 but another name, so its mark is
            // gone; "new0" and "q" fail on the first letter.
            const bool kept =
                !c.forgetsAll && track.path.startsWith(QLatin1Char('p')) && ok && sample.value(i) == track;
            EXPECT_EQ(list.mark(row), kept ? markOf(i) : 0) << "row " << row << " " << track.path.toStdString();
        }
    }
}

TEST(TrackList, UnmarkedRowsHaveNoMarkAndMarksChangeNoRows)
{
    TrackList list;
    list.append(Sample(3));
    EXPECT_EQ(list.mark(1), 0);
    // The change counter covers tracks only. Setting a mark leaves it alone, and so does a mark
    // for a row that doesn't exist, which is ignored and reads back as 0.
    const quint64 before = list.changes();
    list.setMark(1, 7);
    list.setMark(5, 7);  // no such row
    EXPECT_EQ(list.changes(), before);
    EXPECT_EQ(list.mark(0), 0);
    EXPECT_EQ(list.mark(1), 7);
    EXPECT_EQ(list.mark(5), 0);
    list.clearMarks();
    EXPECT_EQ(list.mark(1), 0);
}

TEST(TrackList, DragCarriesEveryRowOfThisListOnly)
{
    TrackList list;
    list.append(Sample(5));
    // Views pass one index per cell, here two rows with two columns each and the lower row first.
    // The drag data has to boil that down to each row once, ascending: {1, 3}. The caller owns the
    // returned object.
    const std::unique_ptr<QMimeData> data(
        list.mimeData({list.index(3, 0), list.index(1, 0), list.index(1, 1), list.index(3, 1)}));
    EXPECT_EQ(list.DraggedRows(data.get()), (QList<int>{1, 3}));
    EXPECT_EQ(list.DraggedRow(data.get()), 1);
    // Same tracks and same row count, but another object: the data names its source list by
    // address, so rows from one list are not taken for rows of another.
    TrackList other;
    other.append(Sample(5));
    EXPECT_TRUE(other.DraggedRows(data.get()).isEmpty());
    data->setData(QStringLiteral("application/x-tvx-track-row"),
                  QByteArray::number(reinterpret_cast<quintptr>(&list)) + " 3 1");
    EXPECT_TRUE(list.DraggedRows(data.get()).isEmpty()) << "rows out of order are not ours";
    // Leaves rows 0 to 2. Row 1 of the next drag still exists but row 3 doesn't, and one bad row
    // is enough to turn down the whole drag.
    list.removeAt({3, 4});
    data->setData(QStringLiteral("application/x-tvx-track-row"),
                  QByteArray::number(reinterpret_cast<quintptr>(&list)) + " 1 3");
    EXPECT_TRUE(list.DraggedRows(data.get()).isEmpty()) << "a row the list no longer has";
}

TEST(TrackList, ViewsCannotEditBehindTheCommands)
{
    TrackList list;
    list.append(Sample(1));
    // setData() has to refuse even the name column in the edit role and leave the track as it was,
    // so an item view can't change a name on its own.
    EXPECT_FALSE(list.setData(list.index(0, TrackList::NameColumn), QStringLiteral("new"), Qt::EditRole));
    EXPECT_EQ(list.at(0).name, QStringLiteral("n0"));
}

}  // namespace
}  // namespace tvx
