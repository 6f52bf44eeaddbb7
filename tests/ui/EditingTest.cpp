// Editing as a music player's playlist does it: many tracks at once, the
// playlist tools, Save beside Save As, and what the status bar tells.

#include "platform/FileSystem.h"
#include "playlists/PlaylistFiles.h"
#include "tests/ui/WindowFixture.h"
#include "ui/TrackListPresentation.h"
#include "ui/TrackListView.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>

#include <memory>

namespace tvx {
namespace {

using test::ReadBytes;

class Editing : public test::WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        ASSERT_TRUE(Open());
        view = Find<QAbstractItemView>("trackList");
    }

    // Tracks "t0".."tN-1", each named after its path.
    void Fill(int count)
    {
        TrackVector tracks;
        for (int i = 0; i < count; ++i) {
            tracks.append(Track{QStringLiteral("t%1").arg(i), QStringLiteral("n%1").arg(i)});
        }
        form->tracks().replaceAll(tracks);
    }

    QStringList Order(std::initializer_list<int> numbers) const
    {
        QStringList paths;
        for (const int n : numbers) {
            paths.append(QStringLiteral("t%1").arg(n));
        }
        return paths;
    }

    void Trigger(const char* action) const
    {
        auto* found = form->findChild<QAction*>(QLatin1String(action));
        ASSERT_NE(found, nullptr) << action;
        found->trigger();
    }

    void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const
    {
        widget->setFocus();
        QTest::keyClick(widget, key, modifiers);
    }

    QAbstractItemView* view = nullptr;
};

// With one track selected each editing command keeps its classic rules; the
// table drives them through the buttons, then undoes and redoes each.
struct SingleCase {
    const char* name;
    int count;
    int selected;
    const char* button;
    QList<int> after;
    QList<int> selectedAfter;

    friend void PrintTo(const SingleCase& c, std::ostream* os) { *os << c.name; }
};

class SingleSelection : public Editing, public ::testing::WithParamInterface<SingleCase> { };

TEST_P(SingleSelection, KeepsTheClassicRules)
{
    const SingleCase& c = GetParam();
    Fill(c.count);
    form->selectRows(c.selected >= 0 ? QList<int>{c.selected} : QList<int>());
    const int steps = form->undoStack().count();
    Click(c.button);
    QStringList expected;
    for (const int n : c.after) {
        expected.append(QStringLiteral("t%1").arg(n));
    }
    EXPECT_EQ(Paths(), expected);
    EXPECT_EQ(form->selectedRows(), c.selectedAfter);
    for (const Track& track : form->tracks().tracks()) {
        EXPECT_EQ(track.name.mid(1), track.path.mid(1)) << "a track keeps its name";
    }
    if (form->undoStack().count() > steps) {
        form->undoStack().undo();
        EXPECT_EQ(Paths(), Order({0, 1, 2}).mid(0, c.count));
        EXPECT_EQ(form->selectedRows(), QList<int>{c.selected});
        form->undoStack().redo();
        EXPECT_EQ(Paths(), expected);
        EXPECT_EQ(form->selectedRows(), c.selectedAfter);
    }
}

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
                         [](const ::testing::TestParamInfo<SingleCase>& info) { return info.param.name; });

TEST_F(Editing, ManySelectedTracksMoveAndGoAsOneStep)
{
    Fill(6);
    view->setFocus();
    // Ctrl+click picks tracks 1, 2 and 4, as a user does.
    for (const int row : {1, 2, 4}) {
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, row == 1 ? Qt::NoModifier : Qt::ControlModifier,
                          rect.center());
    }
    ASSERT_EQ(form->selectedRows(), (QList<int>{1, 2, 4}));

    Click("MoveTrackUpBtn");
    EXPECT_EQ(Paths(), Order({1, 2, 0, 4, 3, 5}));
    EXPECT_EQ(form->selectedRows(), (QList<int>{0, 1, 3}));
    Click("MoveTrackUpBtn");  // the first track is selected: nothing moves
    EXPECT_EQ(Paths(), Order({1, 2, 0, 4, 3, 5}));
    Click("MoveTrackDownBtn");
    EXPECT_EQ(Paths(), Order({0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(form->selectedRows(), (QList<int>{1, 2, 4}));

    const int steps = form->undoStack().count();
    Key(view, Qt::Key_Delete);
    EXPECT_EQ(Paths(), Order({0, 3, 5}));
    EXPECT_EQ(form->selectedRows(), QList<int>{0}) << "the track before the first removed one";
    EXPECT_EQ(form->undoStack().count(), steps + 1);
    EXPECT_EQ(form->statusMessage(), QStringLiteral("3 tracks removed"));

    Key(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Paths(), Order({0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(form->selectedRows(), (QList<int>{1, 2, 4}));
    EXPECT_EQ(form->statusMessage(), QStringLiteral("Undone: Remove File"));
    for (const QKeySequence& redo :
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
        QTest::keySequence(form.get(), redo);
        EXPECT_EQ(Paths(), Order({0, 3, 5})) << redo.toString().toStdString();
        form->undoStack().undo();
    }

    // Dragging the selection below the last track moves all three together.
    const std::unique_ptr<QMimeData> drag(view->model()->mimeData(view->selectionModel()->selectedIndexes()));
    const QRect last = view->visualRect(view->model()->index(5, 0));
    EXPECT_TRUE(Find<TrackListView>("trackList")->Drop(drag.get(), last.center() + QPoint(0, last.height() / 4)));
    EXPECT_EQ(Paths(), Order({0, 3, 5, 1, 2, 4}));
    EXPECT_EQ(form->selectedRows(), (QList<int>{3, 4, 5}));
    form->undoStack().undo();
    EXPECT_EQ(Paths(), Order({0, 1, 2, 3, 4, 5}));
}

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
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Rock.tvl[*] - Tarvex's MP3 PlayList Editor"));
    EXPECT_EQ(form->windowFilePath(), first);
    EXPECT_EQ(form->statusMessage(), QStringLiteral("Saved 2 tracks to Rock.tvl"));

    form->selectRows({0});
    Click("RemFileBtn");
    EXPECT_TRUE(form->isWindowModified());
    Key(form.get(), Qt::Key_S, Qt::ControlModifier);  // asks nothing now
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
    ASSERT_EQ(dialogs.asked.size(), 3);
    EXPECT_EQ(form->currentFile(), second);
    EXPECT_TRUE(ReadBytes(second).startsWith("//---"));

    // A save that fails says why and keeps the list unsaved.
    Click("AddDirBtn");
    QFile::remove(second);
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
    EXPECT_EQ(form->statusMessage(), QStringLiteral("Loaded 1 track from Rock.tvl"));
}

TEST_F(Editing, ToolsAreOneStepEach)
{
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
        EXPECT_EQ(Paths(), step.paths) << step.action;
        EXPECT_EQ(form->statusMessage(), step.message) << step.action;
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
    const auto clickHeader = [header](int section) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
    };
    clickHeader(0);
    EXPECT_EQ(Paths().first(), a);
    clickHeader(0);
    EXPECT_EQ(Paths().first(), song);
    EXPECT_EQ(form->statusMessage(), QStringLiteral("Sorted by track, last first"));
}

TEST_F(Editing, AddingTellsSelectsAndHandsTheFocusOn)
{
    form->setDirPath(rock);
    auto* addDir = Find<QPushButton>("AddDirBtn");
    addDir->setFocus();
    QTest::keyClick(addDir, Qt::Key_Space);
    EXPECT_EQ(form->statusMessage(), QStringLiteral("2 tracks added"));
    EXPECT_EQ(form->selectedRows(), (QList<int>{0, 1}));
    EXPECT_EQ(QApplication::focusWidget(), view) << "Enter must not add the folder again";

    SelectFile("b.m3u");
    Click("ImportM3UBtn");
    EXPECT_EQ(form->statusMessage(), QStringLiteral("1 track added from b.m3u"));
    EXPECT_EQ(form->selectedRows(), QList<int>{2});

    form->setDirPath(base);
    Click("AddDirBtn");
    EXPECT_TRUE(form->statusMessage().startsWith(QStringLiteral("No MP3 files to add in ")));
    EXPECT_EQ(form->summary(), QStringLiteral("3 tracks, 1 the game cannot play"));
}

TEST_F(Editing, LengthsShowInTheListAndTheStatusBar)
{
    const QString folder = prefix.driveC() + QStringLiteral("/MP3/Long");
    QDir().mkpath(folder);
    test::WriteMp3(folder + QStringLiteral("/one.mp3"), "A", "One", 77);          // 2 s
    test::WriteMp3(folder + QStringLiteral("/two.mp3"), nullptr, nullptr, 2310);  // 60 s
    form->setDirPath(folder);
    Click("AddDirBtn");
    const QAbstractItemModel* shown = view->model();
    EXPECT_EQ(shown->headerData(TrackList::LengthColumn, Qt::Horizontal).toString(), QStringLiteral("Length"));
    EXPECT_EQ(shown->index(0, TrackList::LengthColumn).data().toString(), QStringLiteral("0:02"));
    EXPECT_EQ(shown->index(1, TrackList::LengthColumn).data().toString(), QStringLiteral("1:00"));
    EXPECT_EQ(form->summary(), QStringLiteral("2 tracks, 1:02"));

    // A track whose file is not there has no length and counts as unplayable.
    form->setDirPath(rock);
    SelectFile("b.m3u");
    Click("ImportM3UBtn");
    EXPECT_TRUE(shown->index(2, TrackList::LengthColumn).data().toString().isEmpty());
    EXPECT_EQ(form->summary(), QStringLiteral("3 tracks, 1:02, 1 the game cannot play"));
    EXPECT_EQ(FormatLength(3 * 3600 + 7 * 60 + 5), QStringLiteral("3:07:05"));
}

TEST_F(Editing, PreviewPlaysTheCurrentTrackOrSaysWhyNot)
{
    auto* preview = form->findChild<QAction*>(QStringLiteral("actionPreview"));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->shortcut(), QKeySequence(Qt::Key_Space));
    EXPECT_EQ(Find<QToolButton>("previewButton")->defaultAction(), preview);
    Fill(3);
    form->selectRows({1});
    if (!preview->isEnabled()) {
        // No audio output here: the command says why and Space changes nothing.
        EXPECT_TRUE(preview->toolTip().contains(QStringLiteral("audio output")) ||
                    preview->toolTip().contains(QStringLiteral("Qt Multimedia")))
            << preview->toolTip().toStdString();
        Key(view, Qt::Key_Space);
        EXPECT_EQ(form->selectedRows(), QList<int>{1});
        EXPECT_TRUE(form->statusMessage().isEmpty());
        return;
    }
    // With an output, a track whose file is not there plays nothing and says so.
    Key(view, Qt::Key_Space);
    EXPECT_EQ(form->statusMessage(), QStringLiteral("No file to play for t1"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

}  // namespace
}  // namespace tvx
