// SPDX-License-Identifier: GPL-3.0-or-later
// Editing as a music player's playlist does it: many tracks at once, the
// playlist tools, Save beside Save As, and what the status bar tells.

#include "platform/FileSystem.h"
#include "playlists/PlaylistFiles.h"
#include "tests/ui/WindowFixture.h"
#include "ui/TrackListPresentation.h"
#include "ui/TrackListView.h"
#include "ui/TrackPreview.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace tvx {
namespace {

using test::ReadBytes;

// Exercises editing through the real window: buttons, keys, mouse clicks and menu actions change
// the track list, and the tests read back the order of paths, the selected rows, the undo stack
// and the status bar. Most lists are made of short numbered paths, so an order can be written as a
// few numbers; tests about lengths, tags or playing write small MP3 files instead. Commands that
// change the list are expected to be one undo step each, and those that change nothing to leave no
// step, which lets tests walk back by counting.
class Editing : public test::WindowFixture {
protected:
    // The base class prepares its part first and the window opens after it. If opening fails, the
    // fatal failure here makes the test framework skip the test body, so tests may use the window
    // and the view unchecked.
    void SetUp() override
    {
        WindowFixture::SetUp();
        ASSERT_TRUE(Open());
        view = Find<QAbstractItemView>("trackList");
    }

    // Tracks "t0".."tN-1", each named after its path.
    void Fill(int count)
    {
        // The number stands in both path and name, so a test can tell if a track lost its name on
        // a move. No files exist behind these paths.
        TrackVector tracks;
        for (int i = 0; i < count; ++i) {
            tracks.append(Track{QStringLiteral("t%1").arg(i), QStringLiteral("n%1").arg(i)});
        }
        form->tracks().replaceAll(tracks);
    }

    // Turns track numbers into the paths that Fill made, so Order({0, 2}) is "t0", "t2".
    QStringList Order(std::initializer_list<int> numbers) const
    {
        QStringList paths;
        for (const int n : numbers) {
            paths.append(QStringLiteral("t%1").arg(n));
        }
        return paths;
    }

    // A missing action fails the test with its name instead of crashing on a null pointer. The
    // assertion leaves only this helper, and the test itself goes on.
    void Trigger(const char* action) const
    {
        auto* found = form->findChild<QAction*>(QLatin1String(action));
        ASSERT_NE(found, nullptr) << action;
        found->trigger();
    }

    // Keys sent to the window try its shortcuts, keys sent to the list or a field try what that
    // widget does with them. The focus moves along, which matters to a later check of the focus
    // widget.
    void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const
    {
        widget->setFocus();
        QTest::keyClick(widget, key, modifiers);
    }

    // Owned by the window, so it must not be used once a test has reset the form.
    QAbstractItemView* view = nullptr;
};

// With one track selected each editing command keeps its classic rules; the
// table drives them through the buttons, then undoes and redoes each.
struct SingleCase {
    const char* name;
    int count;
    // The row selected before the click, or -1 for none.
    int selected;
    const char* button;
    // The numbers of the tracks left, in their new order, as Fill gave them out.
    QList<int> after;
    // Rows in the changed list, not track numbers: after "downFirst" row 1 is selected, and it
    // holds track 0.
    QList<int> selectedAfter;

    // The test framework finds this by the argument's type and prints the case's name; without it
    // a failure would show the struct as raw bytes.
    friend void PrintTo(const SingleCase& c, std::ostream* os) { *os << c.name; }
};

class SingleSelection : public Editing, public ::testing::WithParamInterface<SingleCase> { };

TEST_P(SingleSelection, KeepsTheClassicRules)
{
    const SingleCase& c = GetParam();
    Fill(c.count);
    form->selectRows(c.selected >= 0 ? QList<int>{c.selected} : QList<int>());
    // Taken after the list and the selection are set up, so that only a step made by the button
    // counts.
    const int steps = form->undoStack().count();
    Click(c.button);
    QStringList expected;
    for (const int n : c.after) {
        expected.append(QStringLiteral("t%1").arg(n));
    }
    EXPECT_EQ(Paths(), expected);
    EXPECT_EQ(form->selectedRows(), c.selectedAfter);
    for (const Track& track : form->tracks().tracks()) {
        // Past the first letter, "t2" and "n2" have to agree.
        EXPECT_EQ(track.name.mid(1), track.path.mid(1)) << "a track keeps its name";
    }
    // Commands with nothing to do, such as moving the first track up, leave no step; an undo then
    // would reach back past the click.
    if (form->undoStack().count() > steps) {
        form->undoStack().undo();
        // The starting order, cut to the size of the list: with one track only "t0" is left.
        EXPECT_EQ(Paths(), Order({0, 1, 2}).mid(0, c.count));
        EXPECT_EQ(form->selectedRows(), QList<int>{c.selected});
        form->undoStack().redo();
        EXPECT_EQ(Paths(), expected);
        EXPECT_EQ(form->selectedRows(), c.selectedAfter);
    }
}

// After a removal the track before the removed one is selected: taking row 1 out of three selects
// row 0. With the first row gone there is none before it, so row 0 stays selected and now holds
// track 1. The function at the end names each test after its case, which is why the names are
// unique and made of letters only.
INSTANTIATE_TEST_SUITE_P(Commands, SingleSelection,
                         ::testing::Values(SingleCase{"removeNothingSelected", 3, -1, "RemFileBtn", {0, 1, 2}, {}},
                                           SingleCase{"removeOnly", 1, 0, "RemFileBtn", {}, {}},
                                           SingleCase{"removeFirst", 3, 0, "RemFileBtn", {1, 2}, {0}},
                                           SingleCase{"removeMiddle", 3, 1, "RemFileBtn", {0, 2}, {0}},
                                           SingleCase{"removeLast", 3, 2, "RemFileBtn", {0, 1}, {1}},
                                           SingleCase{"upFirst", 3, 0, "MoveTrackUpBtn", {0, 1, 2}, {0}},
                                           SingleCase{"upMiddle", 3, 1, "MoveTrackUpBtn", {1, 0, 2}, {0}},
                                           SingleCase{"upNothingSelected", 3, -1, "MoveTrackUpBtn", {0, 1, 2}, {}},
                                           SingleCase{"downLast", 3, 2, "MoveTrackDownBtn", {0, 1, 2}, {2}},
                                           SingleCase{"downFirst", 3, 0, "MoveTrackDownBtn", {1, 0, 2}, {1}}),
                         [](const ::testing::TestParamInfo<SingleCase>& tested) { return tested.param.name; });

TEST_F(Editing, ManySelectedTracksMoveAndGoAsOneStep)
{
    Fill(6);
    view->setFocus();
    // Ctrl+click picks tracks 1, 2 and 4, as a user does.
    for (const int row : {1, 2, 4}) {
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        // The plain click on row 1 starts a new selection and the Ctrl clicks on 2 and 4 add to
        // it.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, row == 1 ? Qt::NoModifier : Qt::ControlModifier,
                          rect.center());
    }
    ASSERT_EQ(form->selectedRows(), (QList<int>{1, 2, 4}));

    Click("MoveTrackUpBtn");
    // Each selected block passes the one track above it: 1 and 2 go over 0, and 4 goes over 3. The
    // selection follows the tracks to rows 0, 1 and 3.
    EXPECT_EQ(Paths(), Order({1, 2, 0, 4, 3, 5}));
    EXPECT_EQ(form->selectedRows(), (QList<int>{0, 1, 3}));
    Click("MoveTrackUpBtn");  // the first track is selected: nothing moves
    EXPECT_EQ(Paths(), Order({1, 2, 0, 4, 3, 5}));
    Click("MoveTrackDownBtn");
    // Moving down is the exact reverse, with 0 going back above 1 and 2, and 3 back above 4.
    EXPECT_EQ(Paths(), Order({0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(form->selectedRows(), (QList<int>{1, 2, 4}));

    const int steps = form->undoStack().count();
    Key(view, Qt::Key_Delete);
    EXPECT_EQ(Paths(), Order({0, 3, 5}));
    EXPECT_EQ(form->selectedRows(), QList<int>{0}) << "the track before the first removed one";
    // Three tracks in separate places are still a single step, so one Ctrl+Z below brings all of
    // them back.
    EXPECT_EQ(form->undoStack().count(), steps + 1);
    EXPECT_EQ(form->statusMessage(), QStringLiteral("3 tracks removed"));

    Key(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Paths(), Order({0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(form->selectedRows(), (QList<int>{1, 2, 4}));
    EXPECT_EQ(form->statusMessage(), QStringLiteral("Undone: Remove File"));
    // Redo has two keys. The undo at the end of each round puts the list back, so the second key
    // starts from the same state as the first.
    for (const QKeySequence& redo :
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
        QTest::keySequence(form.get(), redo);
        EXPECT_EQ(Paths(), Order({0, 3, 5})) << redo.toString().toStdString();
        form->undoStack().undo();
    }

    // Dragging the selection below the last track moves all three together.
    const std::unique_ptr<QMimeData> drag(view->model()->mimeData(view->selectionModel()->selectedIndexes()));
    // A quarter of the row's height below its middle is the lower half of the last row, which
    // means a drop after it and not before it.
    const QRect last = view->visualRect(view->model()->index(5, 0));
    EXPECT_TRUE(Find<TrackListView>("trackList")->Drop(drag.get(), last.center() + QPoint(0, last.height() / 4)));
    EXPECT_EQ(Paths(), Order({0, 3, 5, 1, 2, 4}));
    EXPECT_EQ(form->selectedRows(), (QList<int>{3, 4, 5}));
    form->undoStack().undo();
    EXPECT_EQ(Paths(), Order({0, 1, 2, 3, 4, 5}));
}

// Qt runs neither action when two enabled ones share a key in the same window, so a doubled
// shortcut would silently stop both commands. The search takes in actions at any depth below the
// window and remembers who had each key first, for the message.
TEST_F(Editing, EveryKeyIsBoundOnce)
{
    QMap<QString, QString> owners;
    for (const QAction* action : form->findChildren<QAction*>()) {
        for (const QKeySequence& keys : action->shortcuts()) {
            const QString key = keys.toString();
            EXPECT_FALSE(owners.contains(key))
                << key.toStdString() << " is bound to " << owners.value(key).toStdString() << " and "
                << action->objectName().toStdString();
            owners.insert(key, action->objectName());
        }
    }
    // A key that nobody has gives an empty name here, so these lines also catch a shortcut that
    // was lost.
    EXPECT_EQ(owners.value(QStringLiteral("Ctrl+Y")), QStringLiteral("actionRedo"));
    EXPECT_EQ(owners.value(QStringLiteral("Ctrl+Shift+Z")), QStringLiteral("actionRedo"));
    EXPECT_EQ(owners.value(QStringLiteral("Ctrl+S")), QStringLiteral("actionSave"));
    EXPECT_EQ(owners.value(QStringLiteral("Ctrl+Shift+S")), QStringLiteral("actionSaveAs"));
}

TEST_F(Editing, SaveGoesBackToThePlaylistSaveAsAsks)
{
    form->setDirPath(rock);
    Click("AddDirBtn");
    const QString first = base + QStringLiteral("/tvxMP3/Rock.tvl");
    dialogs.Choose(first);
    Key(form.get(), Qt::Key_S, Qt::ControlModifier);  // no playlist yet: it asks
    ASSERT_EQ(dialogs.asked.size(), 1);
    EXPECT_EQ(form->currentFile(), first);
    // The [*] is Qt's placeholder for the mark of unsaved changes. The title property returns it
    // as set, whether or not the mark is showing.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Rock.tvl[*] - Tarvex's MP3 PlayList Editor"));
    EXPECT_EQ(form->windowFilePath(), first);
    EXPECT_EQ(form->statusMessage(), QStringLiteral("Saved 2 tracks to Rock.tvl"));

    form->selectRows({0});
    Click("RemFileBtn");
    EXPECT_TRUE(form->isWindowModified());
    Key(form.get(), Qt::Key_S, Qt::ControlModifier);  // asks nothing now
    // Still the one dialog from the first save, so this Save wrote straight to Rock.tvl.
    EXPECT_EQ(dialogs.asked.size(), 1);
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_EQ(form->statusMessage(), QStringLiteral("Saved 1 track to Rock.tvl"));
    EXPECT_EQ(ReadPlaylist(FileSystem(), first).size(), 1);

    // Save As and the button always ask; a cancel keeps the playlist.
    dialogs.Cancel();
    Key(form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    const QString second = base + QStringLiteral("/mp3/Other.t3u");
    dialogs.Choose(second, 1);
    Click("SavePlayListBtn");
    // One dialog for the first save, one for the cancelled Save As and one for the button.
    ASSERT_EQ(dialogs.asked.size(), 3);
    EXPECT_EQ(form->currentFile(), second);
    EXPECT_TRUE(ReadBytes(second).startsWith("//---"));

    // A save that fails says why and keeps the list unsaved.
    Click("AddDirBtn");
    QFile::remove(second);
    // A folder can be removed this way only when it is empty, so the file goes first. Save is then
    // left with a path whose folder does not exist.
    QDir().rmdir(base + QStringLiteral("/mp3"));
    Key(form.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(second + QStringLiteral(": "))) << dialogs.messages[0].toStdString();
    EXPECT_TRUE(form->isWindowModified());

    // Loading makes the loaded playlist the one Save writes to.
    dialogs.saveChoices = {SaveChoice::Discard};
    dialogs.Choose(first);
    Click("LoadPlayLstBtn");
    EXPECT_EQ(form->currentFile(), first);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Rock.tvl[*] - Tarvex's MP3 PlayList Editor"));
    // One track, as last saved there: neither the save to Other.t3u nor the failed one touched
    // Rock.tvl.
    EXPECT_EQ(form->statusMessage(), QStringLiteral("Loaded 1 track from Rock.tvl"));
}

TEST_F(Editing, ToolsAreOneStepEach)
{
    // The entries cover the awkward cases: two paths that differ only in case, names that are only
    // the unnamed marker, a bare file name, and two missing files whose numbers sort differently
    // as text and as numbers.
    form->tracks().replaceAll({Track{QStringLiteral("/MP3/Rock/a.mp3"), QStringLiteral("Alpha")},
                               Track{QStringLiteral("Song.MP3"), kUnnamedMarker},
                               Track{QStringLiteral("/mp3/rock/A.MP3"), QStringLiteral("Zed")},
                               Track{QStringLiteral("/MP3/Rock/gone 10.mp3"), kUnnamedMarker},
                               Track{QStringLiteral("/MP3/Rock/gone 9.mp3"), kUnnamedMarker}});
    EXPECT_EQ(form->summary(), QStringLiteral("5 tracks, 2 the game cannot play"));

    struct Step {
        const char* action;
        QStringList paths;
        QString message;
    };
    const QString a = QStringLiteral("/MP3/Rock/a.mp3");
    const QString song = QStringLiteral("Song.MP3");
    const QString ten = QStringLiteral("/MP3/Rock/gone 10.mp3");
    const QString nine = QStringLiteral("/MP3/Rock/gone 9.mp3");
    // Each step works on the result of the one before. Sorting by name places an unnamed track by
    // its file name, and numbers by value: Alpha, gone 9, gone 10, Song, Zed. Sorting by track
    // ignores case, which brings the two spellings of a.mp3 together, and the first of them is the
    // one that stays when duplicates go.
    const QList<Step> steps{
        {"actionSortByName", {a, nine, ten, song, QStringLiteral("/mp3/rock/A.MP3")}, QStringLiteral("Sorted by name")},
        {"actionSortByTrack",
         {a, QStringLiteral("/mp3/rock/A.MP3"), nine, ten, song},
         QStringLiteral("Sorted by track")},
        // The copy differs in case only, as the game's file system ignores it.
        {"actionRemoveDuplicates", {a, nine, ten, song}, QStringLiteral("1 duplicate removed")},
        {"actionRemoveDuplicates", {a, nine, ten, song}, QStringLiteral("No track stands in the list twice")},
        {"actionRemoveUnplayable", {a, song}, QStringLiteral("2 tracks the game cannot play removed")},
        {"actionShuffle", {song, a}, QStringLiteral("Shuffled 2 tracks")},
    };
    QList<QStringList> history{Paths()};
    for (const Step& step : steps) {
        Trigger(step.action);
        // The shuffle can be checked exactly, because two tracks have just one other order and the
        // command is expected not to hand back the old one.
        EXPECT_EQ(Paths(), step.paths) << step.action;
        EXPECT_EQ(form->statusMessage(), step.message) << step.action;
        // The second search for duplicates changes nothing and must add no undo step. It is left
        // out here too, so that the history and the undo stack stay equally long.
        if (Paths() != history.last()) {
            history.append(Paths());
        }
    }
    EXPECT_EQ(form->summary(), QStringLiteral("2 tracks"));
    // Back through every step, one undo each.
    for (auto it = history.crbegin() + 1; it != history.crend(); ++it) {
        form->undoStack().undo();
        EXPECT_EQ(Paths(), *it);
    }

    // A click on a column header sorts by it; a second click turns the order round.
    QHeaderView* header = Find<TrackListView>("trackList")->header();
    // Clicks a little inside the left end of the section, as a press right on a border can take
    // hold of it for resizing instead of sorting.
    const auto clickHeader = [header](int section) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
    };
    clickHeader(0);
    EXPECT_EQ(Paths().first(), a);
    clickHeader(0);
    // The list is back to its five tracks after the undos, and "Song.MP3" sorts after the paths
    // that begin with a slash, so it leads when the order is turned round.
    EXPECT_EQ(Paths().first(), song);
    EXPECT_EQ(form->statusMessage(), QStringLiteral("Sorted by track, last first"));
}

TEST_F(Editing, AddingTellsSelectsAndHandsTheFocusOn)
{
    form->setDirPath(rock);
    auto* addDir = Find<QPushButton>("AddDirBtn");
    addDir->setFocus();
    // Pressed from the keyboard on purpose: the button has the focus at that moment, and the
    // command has to pass it on to the list.
    QTest::keyClick(addDir, Qt::Key_Space);
    EXPECT_EQ(form->statusMessage(), QStringLiteral("2 tracks added"));
    EXPECT_EQ(form->selectedRows(), (QList<int>{0, 1}));
    EXPECT_EQ(QApplication::focusWidget(), view) << "Enter must not add the folder again";

    SelectFile("b.m3u");
    Click("ImportM3UBtn");
    EXPECT_EQ(form->statusMessage(), QStringLiteral("1 track added from b.m3u"));
    // Only the new track is selected; the two from the folder are let go.
    EXPECT_EQ(form->selectedRows(), QList<int>{2});

    form->setDirPath(base + QStringLiteral("/mp3"));
    Click("AddDirBtn");
    EXPECT_TRUE(form->statusMessage().startsWith(QStringLiteral("No MP3 files to add in ")));
    // The imported track's file is missing, so it counts as unplayable, and the folder without MP3
    // files added nothing.
    EXPECT_EQ(form->summary(), QStringLiteral("3 tracks, 1 the game cannot play"));
}

TEST_F(Editing, LengthsShowInTheListAndTheStatusBar)
{
    const QString folder = prefix.driveC() + QStringLiteral("/MP3/Long");
    QDir().mkpath(folder);
    // The last argument sets how long the file plays, and 2310 is thirty times 77.
    test::WriteMp3(folder + QStringLiteral("/one.mp3"), "A", "One", 77);          // 2 s
    test::WriteMp3(folder + QStringLiteral("/two.mp3"), nullptr, nullptr, 2310);  // 60 s
    form->setDirPath(folder);
    Click("AddDirBtn");
    const QAbstractItemModel* shown = view->model();
    EXPECT_EQ(shown->headerData(TrackList::LengthColumn, Qt::Horizontal).toString(), QStringLiteral("Length"));
    EXPECT_EQ(shown->index(0, TrackList::LengthColumn).data().toString(), QStringLiteral("0:02"));
    EXPECT_EQ(shown->index(1, TrackList::LengthColumn).data().toString(), QStringLiteral("1:00"));
    // 2 and 60 seconds make 62, shown as 1:02.
    EXPECT_EQ(form->summary(), QStringLiteral("2 tracks, 1:02"));

    // A track whose file is not there has no length and counts as unplayable.
    form->setDirPath(rock);
    SelectFile("b.m3u");
    Click("ImportM3UBtn");
    EXPECT_TRUE(shown->index(2, TrackList::LengthColumn).data().toString().isEmpty());
    // The missing track adds nothing to the total, which stays at 1:02.
    EXPECT_EQ(form->summary(), QStringLiteral("3 tracks, 1:02, 1 the game cannot play"));
    // From an hour on the minutes get two digits as well: 11225 seconds are 3 hours, 7 minutes and
    // 5 seconds.
    EXPECT_EQ(FormatLength(3 * 3600 + 7 * 60 + 5), QStringLiteral("3:07:05"));
}

TEST_F(Editing, EachHeaderSortsByItsOwnValuesWithItsArrow)
{
    // Names, paths and lengths each in another order.
    const QString folder = prefix.driveC() + QStringLiteral("/MP3/Mixed");
    QDir().mkpath(folder);
    test::WriteMp3(folder + QStringLiteral("/a.mp3"), "X", "Zulu", 2310);  // 60 s
    test::WriteMp3(folder + QStringLiteral("/b.mp3"), "X", "Alpha", 77);   // 2 s
    test::WriteMp3(folder + QStringLiteral("/c.mp3"), "X", "Mike", 400);   // 10 s
    form->setDirPath(folder);
    Click("AddDirBtn");
    // There is no file behind this track, so it has no length to sort by. Its plain name also sets
    // it apart from the names taken from tags.
    form->tracks().append(Track{QStringLiteral("/MP3/Mixed/gone.mp3"), QStringLiteral("Bravo")});  // no length
    const QString a = QStringLiteral("/MP3/Mixed/a.mp3");
    const QString b = QStringLiteral("/MP3/Mixed/b.mp3");
    const QString c = QStringLiteral("/MP3/Mixed/c.mp3");
    const QString gone = QStringLiteral("/MP3/Mixed/gone.mp3");
    // The last row is left out so that it keeps the name "Bravo"; the others become "X - Zulu", "X
    // - Alpha" and "X - Mike".
    form->selectRows({0, 1, 2});
    Trigger("actionNameFromTags");
    ASSERT_EQ(Paths(), (QStringList{a, b, c, gone}));

    QHeaderView* header = Find<TrackListView>("trackList")->header();
    const auto clickHeader = [header](int section) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
    };
    // From here to the end of the test this type hides the fixture's Click method, so buttons have
    // to be clicked above this point.
    struct Click {
        int column;
        QStringList paths;
        Qt::SortOrder arrow;
        QString message;
    };
    // A second click on the same column turns the order round, and another column starts ascending
    // again. By length the order is 2, 10 and 60 seconds, then the reverse, with the track without
    // a length last both times. By path that track takes part like the others and comes first in
    // the descending order.
    const QList<Click> clicks{
        {TrackList::LengthColumn, {b, c, a, gone}, Qt::AscendingOrder, QStringLiteral("Sorted by length")},
        {TrackList::LengthColumn, {a, c, b, gone}, Qt::DescendingOrder, QStringLiteral("Sorted by length, last first")},
        // "Bravo" before "X - Alpha": the names the tags gave hold the artist.
        {TrackList::NameColumn, {gone, b, c, a}, Qt::AscendingOrder, QStringLiteral("Sorted by name")},
        {TrackList::PathColumn, {a, b, c, gone}, Qt::AscendingOrder, QStringLiteral("Sorted by track")},
        {TrackList::PathColumn, {gone, c, b, a}, Qt::DescendingOrder, QStringLiteral("Sorted by track, last first")},
    };
    const int before = form->undoStack().index();
    for (const Click& click : clicks) {
        clickHeader(click.column);
        EXPECT_EQ(Paths(), click.paths) << click.column;
        EXPECT_EQ(form->statusMessage(), click.message);
        EXPECT_EQ(header->sortIndicatorSection(), click.column);
        EXPECT_EQ(header->sortIndicatorOrder(), click.arrow);
    }
    // The position in the stack is compared, so five clicks have to move it by exactly five.
    EXPECT_EQ(form->undoStack().index(), before + clicks.size()) << "one step each";
    // Undone, the list no longer stands in that order: the arrow goes.
    form->undoStack().undo();
    // Qt uses -1 for a header with no arrow on any section.
    EXPECT_EQ(header->sortIndicatorSection(), -1);
    // The order from before the fifth click, which is the result of the fourth.
    EXPECT_EQ(Paths(), clicks[3].paths);
}

TEST_F(Editing, TagColumnsShownFromTheHeaderMenuRememberedAndSortable)
{
    const QString folder = prefix.driveC() + QStringLiteral("/MP3/Tagged");
    QDir().mkpath(folder);
    test::WriteMp3(folder + QStringLiteral("/1.mp3"), "Queen", "We Will Rock You", 77);
    test::WriteMp3(folder + QStringLiteral("/2.mp3"), "Air", "Sexy Boy", 77);
    test::WriteMp3(folder + QStringLiteral("/3.mp3"), nullptr, nullptr, 77);  // no tags
    form->setDirPath(folder);
    Click("AddDirBtn");
    auto* list = Find<TrackListView>("trackList");
    EXPECT_TRUE(list->shownTagColumns().isEmpty()) << "hidden until asked for";
    const QAbstractItemModel* shown = list->model();
    EXPECT_EQ(shown->headerData(TrackList::ArtistColumn, Qt::Horizontal).toString(), QStringLiteral("Artist"));
    EXPECT_EQ(shown->index(0, TrackList::ArtistColumn).data().toString(), QStringLiteral("Queen"));
    EXPECT_EQ(shown->index(1, TrackList::TitleColumn).data().toString(), QStringLiteral("Sexy Boy"));
    // A track without the tag gives no value at all rather than an empty text.
    EXPECT_TRUE(shown->index(2, TrackList::ArtistColumn).data().isNull());

    // The header's menu: one entry a tag, checked while its column is shown.
    QStringList entries;
    // The menu runs its own event loop and holds up the caller until it closes, so the code that
    // works it has to be queued beforehand. The timer fires inside that loop, reads the entries,
    // triggers the first one and closes the menu, which lets ShowHeaderMenu return.
    QTimer::singleShot(0, form.get(), [&entries] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (const QAction* entry : menu->actions()) {
            entries.append(entry->text());
        }
        menu->actions().first()->trigger();
        menu->close();
    });
    list->ShowHeaderMenu({5, 5});
    EXPECT_EQ(entries, (QStringList{QStringLiteral("Artist"), QStringLiteral("Title"), QStringLiteral("Album")}));
    EXPECT_EQ(list->shownTagColumns(), QList<int>{TrackList::ArtistColumn});

    // Sorted by artist: the track without one last.
    QHeaderView* header = list->header();
    // The column has to be on show by now, since a hidden section has no place in the header to
    // click.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(TrackList::ArtistColumn) + 5, header->height() / 2));
    // Air comes before Queen, and the track without an artist goes last.
    EXPECT_EQ(Paths(),
              (QStringList{QStringLiteral("/MP3/Tagged/2.mp3"), QStringLiteral("/MP3/Tagged/1.mp3"),
                           QStringLiteral("/MP3/Tagged/3.mp3")}));
    EXPECT_EQ(form->statusMessage(), QStringLiteral("Sorted by artist"));
    // The filter finds a track by its tags too.
    form->SetFilter(QStringLiteral("sexy"));
    // The word stands only in the title of 2.mp3, whose column is still hidden: a match does not
    // depend on which columns are shown.
    EXPECT_EQ(list->model()->rowCount(), 1);
    form->SetFilter({});

    // The next window shows the same columns.
    form->undoStack().setClean();
    // The undo stack was marked clean just before, so closing has no unsaved changes to ask about.
    // The new window below can then only know the columns from what the old one stored.
    form->close();
    form.reset();
    ASSERT_TRUE(Open());
    EXPECT_EQ(Find<TrackListView>("trackList")->shownTagColumns(), QList<int>{TrackList::ArtistColumn});
}

TEST_F(Editing, TheFilterNarrowsTheViewAndCommandsActOnWhatIsShown)
{
    form->tracks().replaceAll({Track{QStringLiteral("/MP3/Queen/Bohemian Rhapsody.mp3"), kUnnamedMarker},
                               Track{QStringLiteral("/MP3/Air/La femme.mp3"), QStringLiteral("Air - La femme")},
                               Track{QStringLiteral("/MP3/Queen/Innuendo.mp3"), kUnnamedMarker},
                               Track{QStringLiteral("/MP3/Misc/x.mp3"), QStringLiteral("Queen - Live")},
                               Track{QStringLiteral("/MP3/Air/Sexy Boy.mp3"), kUnnamedMarker}});
    // The full order, used below to name tracks by their place in it.
    const QStringList all = Paths();
    auto* field = Find<QLineEdit>("filterField");
    Trigger("actionFilter");
    EXPECT_EQ(QApplication::focusWidget(), field) << "Ctrl+F";
    QTest::keyClicks(field, QStringLiteral("queen"));
    // Path or name, case ignored; the playlist keeps every track.
    ASSERT_EQ(view->model()->rowCount(), 3);
    // This one matches by its name, "Queen - Live", as its path does not hold the word.
    EXPECT_EQ(view->model()->index(2, 0).data().toString(), QStringLiteral("/MP3/Misc/x.mp3"));
    EXPECT_EQ(Paths(), all);
    EXPECT_TRUE(form->summary().startsWith(QStringLiteral("3 shown of 5 tracks"))) << form->summary().toStdString();

    // Select all selects what is shown; Remove File takes those, one step.
    view->setFocus();
    view->selectAll();
    // Selected rows are counted in the playlist and not in the view: the shown rows 0, 1 and 2 are
    // the tracks 0, 2 and 3.
    EXPECT_EQ(form->selectedRows(), (QList<int>{0, 2, 3}));
    const int steps = form->undoStack().count();
    Trigger("actionRemoveFile");
    EXPECT_EQ(Paths(), (QStringList{all[1], all[4]}));
    EXPECT_EQ(form->undoStack().count(), steps + 1);
    // The two tracks left are both by Air, so the filter shows none of them.
    EXPECT_EQ(view->model()->rowCount(), 0);
    form->undoStack().undo();
    EXPECT_EQ(Paths(), all);
    EXPECT_EQ(view->model()->rowCount(), 3) << "the filter still holds";

    // A step goes past the next shown track, over the hidden ones between.
    form->selectRows({2});
    Trigger("actionMoveUp");
    // The next shown track above number 2 is number 0, with the hidden number 1 between them.
    // Number 2 therefore lands before 0; one step in the playlist alone would have looked like no
    // move at all.
    EXPECT_EQ(Paths(), (QStringList{all[2], all[0], all[1], all[3], all[4]}));
    form->undoStack().undo();
    form->selectRows({0});
    Trigger("actionMoveDown");
    // Number 0 goes down past the hidden 1 and lands right after 2, the next one shown.
    EXPECT_EQ(Paths(), (QStringList{all[1], all[2], all[0], all[3], all[4]}));
    form->undoStack().undo();
    // A track the filter hides is never selected.
    form->selectRows({1, 3});
    // Row 1 is an Air track that the filter hides, so of the two rows asked for only 3 is taken.
    EXPECT_EQ(form->selectedRows(), QList<int>{3});

    // Escape in the box shows every track again.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(view->model()->rowCount(), 5);
    EXPECT_EQ(form->selectedRows(), QList<int>{3}) << "the selection stays";
    // Escape also hands the keyboard back to the list, so the next keys act on tracks.
    EXPECT_EQ(QApplication::focusWidget(), view);
}

TEST_F(Editing, PreviewPlaysTheCurrentTrackOrSaysWhyNot)
{
    auto* preview = form->findChild<QAction*>(QStringLiteral("actionPreview"));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->shortcut(), QKeySequence(Qt::Key_Space));
    // Button and menu entry share one action, so they cannot differ in text, tooltip or whether
    // they are enabled.
    EXPECT_EQ(Find<QToolButton>("previewButton")->defaultAction(), preview);
    Fill(3);
    form->selectRows({1});
    // A release that ships Qt Multimedia (TVX_EXPECT_PREVIEW=1) must play here.
    ASSERT_TRUE(preview->isEnabled() || !qEnvironmentVariableIsSet("TVX_EXPECT_PREVIEW"))
        << preview->toolTip().toStdString();
    if (!preview->isEnabled()) {
        // No audio output here: the command says why and Space changes nothing.
        EXPECT_TRUE(preview->toolTip().contains(QStringLiteral("audio output")) ||
                    preview->toolTip().contains(QStringLiteral("Qt Multimedia")))
            << preview->toolTip().toStdString();
        Key(view, Qt::Key_Space);
        // Space in a list normally acts on its selection, so this checks that the key does not
        // fall through to the view while the command is disabled.
        EXPECT_EQ(form->selectedRows(), QList<int>{1});
        EXPECT_TRUE(form->statusMessage().isEmpty());
        // What follows needs an enabled command, so this branch ends the test.
        return;
    }
    // With an output, a track whose file is not there plays nothing and says so.
    Key(view, Qt::Key_Space);
    EXPECT_EQ(form->statusMessage(), QStringLiteral("No file to play for t1"));
    // A missing file is told in the status bar only, without a dialog to click away.
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// Where there is an output, an MP3 plays until its end stops it, or the player
// says why it cannot, naming the file, and the window is ready for the next
// one: neither silence nor a player stuck in "playing". (Wine's Media
// Foundation cannot play through Qt's player, so under Wine it is the second.)
TEST_F(Editing, PreviewPlaysAnMp3UntilItsEndOrSaysWhy)
{
    auto* preview = form->findChild<QAction*>(QStringLiteral("actionPreview"));
    ASSERT_NE(preview, nullptr);
    if (!preview->isEnabled()) {
        // Marks the test as skipped, so a machine without sound does not count as proof that
        // playing works.
        GTEST_SKIP() << preview->toolTip().toStdString();
    }
    const QString folder = prefix.driveC() + QStringLiteral("/MP3/Short");
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/one.mp3");
    test::WriteMp3(file, "A", "One", 77);  // 2 s
    form->setDirPath(folder);
    Click("AddDirBtn");
    ASSERT_EQ(form->tracks().count(), 1);
    form->selectRows({0});
    auto* player = form->findChild<TrackPreview*>();
    ASSERT_NE(player, nullptr);
    // Both spies are in place before the key is pressed, so a start or failure reported right away
    // is not missed.
    QSignalSpy playing(player, &TrackPreview::playingChanged);
    QSignalSpy failed(player, &TrackPreview::failed);

    Key(view, Qt::Key_Space);
    EXPECT_TRUE(form->statusMessage().startsWith(QStringLiteral("Playing "))) << form->statusMessage().toStdString();
    // The outcome, not a time, ends the wait: the generous limit only turns a
    // player that never reports into a failure instead of a hang.
    const auto stopped = [&playing] { return !playing.isEmpty() && !playing.last().first().toBool(); };
    // Ends on the first failure, or once the latest change of state says the player is not
    // playing. A lone "playing" report does not end it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !failed.isEmpty() || stopped(); }, 120'000));
    if (failed.isEmpty()) {
        ASSERT_FALSE(playing.isEmpty());
        // The first change has to be to playing; a player that only ever reported a stop would end
        // the wait as well.
        EXPECT_TRUE(playing.first().first().toBool()) << "it played before it stopped";
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
    } else {
        const QString message = failed.first().first().toString();
        EXPECT_TRUE(message.startsWith(QDir::toNativeSeparators(file) + QStringLiteral(": "))) << message.toStdString();
        // The same text reaches the user in a dialog, and just once.
        EXPECT_EQ(dialogs.messages, QStringList{message});
        // The failure can be reported before the player has come to a stop, so the stop gets a
        // wait of its own.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !player->playing(); }, 120'000));
    }
    EXPECT_FALSE(player->playing());
    // The command offers to play again after either outcome.
    EXPECT_EQ(preview->text(), QStringLiteral("&Play Preview"));
    // Neither an end nor a failure leaves the status bar saying it plays.
    EXPECT_FALSE(form->statusMessage().startsWith(QStringLiteral("Playing "))) << form->statusMessage().toStdString();
}

}  // namespace
}  // namespace tvx
