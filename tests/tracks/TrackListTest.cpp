#include "tracks/TrackList.h"

#include "tests/TestSupport.h"

#include <QSignalSpy>

namespace tvx {
namespace {

// Tracks "p0".."pN-1" named "n0".. with the unnamed marker on p1.
TrackVector Sample(int count)
{
    TrackVector tracks;
    for (int i = 0; i < count; ++i) {
        tracks.append(Track{QStringLiteral("p%1").arg(i), i == 1 ? kUnnamedMarker : QStringLiteral("n%1").arg(i)});
    }
    return tracks;
}

QStringList Paths(const TrackList& list)
{
    QStringList paths;
    for (const Track& track : list.tracks()) {
        paths.append(track.path);
    }
    return paths;
}

struct EditCase {
    const char* name;
    int count;
    int selected;
    void (TrackList::*command)();
    QStringList paths;
    int selectedAfter;

    friend void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }
};

class TrackListEdits : public ::testing::TestWithParam<EditCase> {};

TEST_P(TrackListEdits, SelectionAndNamesFollowTheRules)
{
    const EditCase& c = GetParam();
    TrackList list;
    list.append(Sample(c.count));
    list.setSelectedIndex(c.selected);
    (list.*c.command)();
    EXPECT_EQ(Paths(list), c.paths);
    EXPECT_EQ(list.selectedIndex(), c.selectedAfter);
    // Every path keeps the name it had, the unnamed marker included.
    const TrackVector original = Sample(c.count);
    for (const Track& track : list.tracks()) {
        EXPECT_TRUE(original.contains(track)) << track.path.toStdString();
    }
}

const QString p0 = QStringLiteral("p0");
const QString p1 = QStringLiteral("p1");
const QString p2 = QStringLiteral("p2");

INSTANTIATE_TEST_SUITE_P(
    Commands, TrackListEdits,
    ::testing::Values(EditCase{"removeNothingSelected", 3, -1, &TrackList::RemoveFile, {p0, p1, p2}, -1},
                      EditCase{"removeOnly", 1, 0, &TrackList::RemoveFile, {}, -1},
                      EditCase{"removeFirst", 3, 0, &TrackList::RemoveFile, {p1, p2}, 0},
                      EditCase{"removeMiddle", 3, 1, &TrackList::RemoveFile, {p0, p2}, 0},
                      EditCase{"removeLast", 3, 2, &TrackList::RemoveFile, {p0, p1}, 1},
                      EditCase{"removeEmpty", 0, -1, &TrackList::RemoveFile, {}, -1},
                      EditCase{"upFirst", 3, 0, &TrackList::MoveUp, {p0, p1, p2}, 0},
                      EditCase{"upMiddle", 3, 1, &TrackList::MoveUp, {p1, p0, p2}, 0},
                      EditCase{"upNothingSelected", 3, -1, &TrackList::MoveUp, {p0, p1, p2}, -1},
                      EditCase{"downLast", 3, 2, &TrackList::MoveDown, {p0, p1, p2}, 2},
                      EditCase{"downFirst", 3, 0, &TrackList::MoveDown, {p1, p0, p2}, 1},
                      EditCase{"downNothingSelected", 3, -1, &TrackList::MoveDown, {p0, p1, p2}, -1},
                      EditCase{"clear", 3, 1, &TrackList::ClearList, {}, -1},
                      EditCase{"clearEmpty", 0, -1, &TrackList::ClearList, {}, -1}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return info.param.name; });

TEST(TrackList, UpThenDownRestoresOrderAndSelection)
{
    TrackList list;
    list.append(Sample(4));
    list.setSelectedIndex(2);
    list.MoveUp();
    list.MoveDown();
    EXPECT_EQ(list.tracks(), Sample(4));
    EXPECT_EQ(list.selectedIndex(), 2);
}

TEST(TrackList, RemovesOnlyTheSelectedCopyOfADuplicate)
{
    TrackList list;
    list.append(Track{QStringLiteral("same"), QStringLiteral("first")});
    list.append(Track{QStringLiteral("same"), QStringLiteral("second")});
    list.setSelectedIndex(1);
    list.RemoveFile();
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.at(0).name, QStringLiteral("first"));
}

TEST(TrackList, TellsViewsWhatChanged)
{
    TrackList list;
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
    QSignalSpy moved(&list, &QAbstractItemModel::rowsMoved);
    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
    list.append(Sample(3));
    list.setSelectedIndex(1);
    list.MoveDown();
    list.RemoveFile();
    list.ClearList();
    EXPECT_EQ(inserted.size(), 1);
    EXPECT_EQ(moved.size(), 1);
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(reset.size(), 1);
    EXPECT_EQ(list.data(list.index(0, 0), Qt::DisplayRole), QVariant());
}

TEST(TrackList, AppendPastTheLimitAppendsNothing)
{
    TrackList list;
    list.append(TrackVector(kMaxTracks - 1, Track{QStringLiteral("a"), kUnnamedMarker}));
    EXPECT_THROW(list.append(Sample(2)), TrackLimitError);
    EXPECT_EQ(list.count(), kMaxTracks - 1);
    list.append(Sample(1));
    EXPECT_EQ(list.count(), kMaxTracks);
    EXPECT_THROW(list.append(Sample(1)), TrackLimitError);
}

TEST(TrackList, PairUpKeepsListsEqual)
{
    EXPECT_EQ(PairUp({QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("A")}),
              (TrackVector{{QStringLiteral("a"), QStringLiteral("A")}, {QStringLiteral("b"), kUnnamedMarker}}));
    EXPECT_EQ(PairUp({QStringLiteral("a")}, {QStringLiteral("A"), QStringLiteral("B")}),
              (TrackVector{{QStringLiteral("a"), QStringLiteral("A")}}));
}

}  // namespace
}  // namespace tvx
