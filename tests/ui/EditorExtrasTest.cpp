// SPDX-License-Identifier: GPL-3.0-or-later
// What the editor adds to the classic window: names in view, tags, drag and
// drop, undo, unsaved changes, keyboard and the marks on unplayable tracks.

#include "tests/ui/WindowFixture.h"
#include "ui/TrackListPresentation.h"
#include "ui/TrackListView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QUrl>

#include <chrono>
#include <thread>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace tvx {
namespace {

using test::WriteMp3;

// Drives the real window the way a user does and reads the result back from the document, the undo
// stack and the recording dialogs. The tests act through clicks, key events, drops or direct calls
// on form, then compare form->tracks(), the undo index and the status message. Answers for dialogs
// are queued in dialogs before the action that asks, since the action runs to its end inside the
// call. The later tests put a TrackListPresentation of their own over the window's document, so
// that they decide when lengths, tags and check results arrive.
class EditorExtras : public test::WindowFixture {
protected:
    // The view is looked up after Open() has succeeded; a fatal failure here keeps the test body
    // from running, so the tests can use view without checking it. A test that opens the window
    // again has to look the view up again too.
    void SetUp() override
    {
        WindowFixture::SetUp();
        ASSERT_TRUE(Open());
        view = Find<QAbstractItemView>("trackList");
    }

    // Goes through the button and so through the undo history: the list gains a.mp3 and then
    // d.MP3, both unnamed, as one step.
    void AddRock()
    {
        form->setDirPath(rock);
        Click("AddDirBtn");
    }

    // The focus is set first because a key press means different things to different widgets:
    // Delete and Ctrl+Up go to the track list, Return to the file list, Ctrl+Z to the window.
    void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        widget->setFocus();
        QTest::keyClick(widget, key, modifiers);
    }

    // Hands the data straight to the view, without a real drag. The point is in the coordinates
    // visualRect() uses, and the data stays the caller's to delete. A refused drop fails the test.
    void Drop(QMimeData* data, QPoint at) { EXPECT_TRUE(Find<TrackListView>("trackList")->Drop(data, at)); }

    // Ends an in-place edit and gets rid of its editor. processEvents() does not carry out
    // deferred deletions, so they are sent explicitly; otherwise the next findChild<QLineEdit*>()
    // could find the old editor instead of the new one.
    void Commit(QLineEdit* editor)
    {
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();  // the delegate commits through the event loop
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Not owned: it belongs to the window and is only good for as long as that window is.
    QAbstractItemView* view = nullptr;
};

// Column 1 shows a name derived from the path, in italics, while the track itself still holds
// kUnnamedMarker. A name the user gives is stored and shown upright.
TEST_F(EditorExtras, NamesShowAndRenameInPlace)
{
    AddRock();
    const QModelIndex name = view->model()->index(0, 1);
    EXPECT_EQ(name.data().toString(), QStringLiteral("a")) << "the name NameFromPath gives";
    EXPECT_TRUE(name.data(Qt::FontRole).value<QFont>().italic());

    // The current cell is in column 0, yet F2 has to open the editor for the name: the text typed
    // ends up in the track's name and leaves the path alone.
    view->setCurrentIndex(view->model()->index(0, 0));
    Key(view, Qt::Key_F2);
    auto* editor = view->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("My Song"));
    Commit(editor);
    EXPECT_EQ(form->tracks().at(0).name, QStringLiteral("My Song"));
    EXPECT_FALSE(view->model()->index(0, 1).data(Qt::FontRole).value<QFont>().italic());

    // Opened on the name cell itself this time, the other way into the same editor.
    view->edit(view->model()->index(0, 1));
    editor = view->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->clear();
    Commit(editor);
    EXPECT_EQ(form->tracks().at(0).name, kUnnamedMarker) << "an emptied name is unnamed again";
    // Takes back only the emptying, which shows that each of the two edits is a step of its own.
    form->undoStack().undo();
    EXPECT_EQ(form->tracks().at(0).name, QStringLiteral("My Song"));
}

TEST_F(EditorExtras, NamesFromTags)
{
    WriteMp3(music + QStringLiteral("/Tagged.mp3"), "The Band", "Song Title");
    WriteMp3(music + QStringLiteral("/TitleOnly.mp3"), "", "Just Title");
    WriteMp3(music + QStringLiteral("/Plain.mp3"), nullptr, nullptr);
    // One row for each outcome: artist and title, title alone, no tags, no such file, and a track
    // that already has a name.
    form->tracks().append(
        {Track{QStringLiteral("Tagged.mp3"), kUnnamedMarker}, Track{QStringLiteral("TitleOnly.mp3"), kUnnamedMarker},
         Track{QStringLiteral("Plain.mp3"), kUnnamedMarker}, Track{QStringLiteral("/nowhere/gone.mp3"), kUnnamedMarker},
         Track{QStringLiteral("Tagged.mp3"), QStringLiteral("Named")}});
    form->NameUnnamedFromTags();
    EXPECT_EQ(form->tracks().at(0).name, QStringLiteral("The Band - Song Title"));
    EXPECT_EQ(form->tracks().at(1).name, QStringLiteral("Just Title"));
    EXPECT_EQ(form->tracks().at(2).name, kUnnamedMarker);
    EXPECT_EQ(form->tracks().at(3).name, kUnnamedMarker);
    EXPECT_EQ(form->tracks().at(4).name, QStringLiteral("Named")) << "named tracks are left alone";
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "a success asks nothing: the status bar says it";
    // The 4 counts the unnamed tracks looked at, not the five in the list; the 2 are the rows
    // whose file gave at least a title.
    EXPECT_TRUE(form->statusMessage().startsWith(QStringLiteral("Named 2 of 4 tracks")))
        << form->statusMessage().toStdString();

    form->undoStack().undo();  // one step for all of them
    EXPECT_EQ(form->tracks().at(0).name, kUnnamedMarker);
    EXPECT_EQ(form->tracks().at(1).name, kUnnamedMarker);

    // Naming the selection is an explicit request, so unlike the command for unnamed tracks it
    // replaces the name "Named".
    form->selectRows({4});
    form->NameSelectedFromTags();
    EXPECT_EQ(form->tracks().at(4).name, QStringLiteral("The Band - Song Title"));
}

TEST_F(EditorExtras, NamingFromTagsOpensOnlyFilesAndCancels)
{
    WriteMp3(music + QStringLiteral("/Tagged.mp3"), "The Band", "Song Title");
#ifndef Q_OS_WIN
    // A FIFO with no writer blocks whoever opens it for reading.
    ASSERT_EQ(::mkfifo(QFile::encodeName(music + QStringLiteral("/Pipe.mp3")).constData(), 0600), 0);
    // Put before the real file, so that a blocked open would also keep the track after it from
    // being named.
    form->tracks().append({Track{QStringLiteral("Pipe.mp3"), kUnnamedMarker}});
#endif
    form->tracks().append({Track{QStringLiteral("Tagged.mp3"), kUnnamedMarker}});
    form->NameUnnamedFromTags();
    // Taken from the end because the row differs: 1 where the FIFO was added, 0 on Windows.
    EXPECT_EQ(form->tracks().tracks().last().name, QStringLiteral("The Band - Song Title"));
    // One line for both platforms. With the FIFO there are two tracks and row 0 must be unnamed;
    // without it there is one, row 0 is Tagged.mp3 and must have its name.
    EXPECT_EQ(form->tracks().at(0).name == kUnnamedMarker, form->tracks().count() == 2) << "the FIFO is left unnamed";
    form->undoStack().undo();

    // Cancelled: whatever was named before the cancel stays, as one step. The
    // window's batches run inline here, so the cancel is taken at the chosen
    // track and the count named does not depend on which thread runs first.
    const int count = 2000;
    // Without the delay the progress is shown from the start, which the check for exactly one
    // progress text below relies on.
    form->batches().setShowDelay(std::chrono::milliseconds(0));
    // 0 cancels before anything is named, 5 after rows 0 to 4 have their names.
    for (const int cancelAt : {0, 5}) {
        SCOPED_TRACE(cancelAt);
        form->tracks().replaceAll(TrackVector(count, Track{QStringLiteral("Tagged.mp3"), kUnnamedMarker}));
        // Taken after replaceAll(), so that the comparison below counts only what the naming adds.
        const int steps = form->undoStack().index();
        dialogs.cancelAt = cancelAt;
        dialogs.messages.clear();
        dialogs.progressTexts.clear();
        form->NameUnnamedFromTags();
        ASSERT_EQ(dialogs.progressTexts.size(), 1);
        EXPECT_TRUE(dialogs.messages.isEmpty());
        const QString said = form->statusMessage();
        EXPECT_TRUE(said.startsWith(QStringLiteral("Named %1 of %2").arg(cancelAt).arg(count))) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("cancelled"))) << said.toStdString();
        // The two sides must agree on every row: with a cancel at 5, rows 0 to 4 are named and
        // rows 5 to 1999 are not. The assertion is fatal so that a wrong order gives one message
        // rather than up to 2000.
        for (int row = 0; row < count; ++row) {
            ASSERT_EQ(form->tracks().at(row).name == kUnnamedMarker, row >= cancelAt) << "named in order: " << row;
        }
        // A cancel at 0 changed nothing and so must leave no empty step in the history; a cancel
        // at 5 leaves one.
        EXPECT_EQ(form->undoStack().index(), steps + (cancelAt > 0 ? 1 : 0));
        // With nothing named there is no step of this run to take back, and an undo would reach
        // into what came before it.
        if (cancelAt > 0) {
            form->undoStack().undo();
            for (int row = 0; row < cancelAt; ++row) {
                EXPECT_EQ(form->tracks().at(row).name, kUnnamedMarker) << row;
            }
        }
    }
}

TEST_F(EditorExtras, DropFilesAndDragTracks)
{
    auto* files = new QMimeData;
    // A folder, a playlist and a single file in one drop. The folder yields its two MP3 files, the
    // playlist the track it lists, and the file in the music folder a path relative to that
    // folder.
    files->setUrls({QUrl::fromLocalFile(rock), QUrl::fromLocalFile(rock + QStringLiteral("/b.m3u")),
                    QUrl::fromLocalFile(music + QStringLiteral("/Song.MP3"))});
    Drop(files, {10, 10});
    EXPECT_EQ(Paths(),
              (QStringList{QStringLiteral("/MP3/Rock/a.mp3"), QStringLiteral("/MP3/Rock/d.MP3"),
                           QStringLiteral("E:/B/b.mp3"), QStringLiteral("Song.MP3")}));
    delete files;
    EXPECT_EQ(form->undoStack().count(), 1) << "one drop, one step";

    // Drag the first track below the last one.
    QMimeData* row = form->tracks().mimeData({form->tracks().index(0, 0)});
    // Row 3 is the last of the four tracks now in the list.
    const QRect last = view->visualRect(view->model()->index(3, 0));
    // Aims at the lower half of the row, so that the drop goes below it and not above. In a row 20
    // pixels high the centre is near 10 and the point near 15.
    Drop(row, last.center() + QPoint(0, last.height() / 4));
    delete row;
    EXPECT_EQ(Paths(),
              (QStringList{QStringLiteral("/MP3/Rock/d.MP3"), QStringLiteral("E:/B/b.mp3"), QStringLiteral("Song.MP3"),
                           QStringLiteral("/MP3/Rock/a.mp3")}));
    // The selection follows the dragged track from row 0 to row 3.
    EXPECT_EQ(form->selectedRows(), QList<int>{3});
    // Only the move is undone; the four dropped tracks stay.
    form->undoStack().undo();
    EXPECT_EQ(Paths().first(), QStringLiteral("/MP3/Rock/a.mp3"));
}

TEST_F(EditorExtras, EveryChangeIsOneUndoStep)
{
    AddRock();
    // From a, d with d selected: Up gives d, a with d still selected, Remove leaves a, and Clear
    // leaves nothing. With Add Dir that makes four steps, which the undos below walk back one at a
    // time.
    view->setCurrentIndex(view->model()->index(1, 0));
    Click("MoveTrackUpBtn");
    Click("RemFileBtn");
    Click("ClearListBtn");
    EXPECT_TRUE(form->tracks().isEmpty());
    Key(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Paths(), QStringList{QStringLiteral("/MP3/Rock/a.mp3")});
    Key(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Paths(), (QStringList{QStringLiteral("/MP3/Rock/d.MP3"), QStringLiteral("/MP3/Rock/a.mp3")}));
    // The undo brings back the selection along with the track: d is selected again at row 0, as it
    // was before the removal.
    EXPECT_EQ(form->selectedRows(), QList<int>{0});
    // The last two steps back, the move and then Add Dir.
    form->undoStack().undo();
    form->undoStack().undo();
    EXPECT_TRUE(form->tracks().isEmpty());
    // Redoes the oldest step only, Add Dir, hence two tracks.
    Key(form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form->tracks().count(), 2);
}

TEST_F(EditorExtras, TheWindowsStepsLeaveTheHistoryOldestFirst)
{
    // The limit counts the tracks the steps hold, not the steps. After the three changes below
    // that is 2 + 1 + 2 = 5, over the limit of 4; dropping the oldest step brings it to 3.
    form->undoStack().setHeldLimit(4);
    AddRock();                                                                // holds 2 tracks
    view->model()->setData(view->model()->index(0, 1), QStringLiteral("X"));  // 1
    Click("ClearListBtn");                                                    // 2: the list it replaced
    EXPECT_EQ(form->undoStack().count(), 2) << "Add Dir went first";
    // Undoes the clear and then the rename. Both must still work although the step before them is
    // gone, and the list ends as Add Dir left it, with no way further back.
    form->undoStack().undo();
    form->undoStack().undo();
    EXPECT_EQ(Paths(), (QStringList{QStringLiteral("/MP3/Rock/a.mp3"), QStringLiteral("/MP3/Rock/d.MP3")}));
    EXPECT_EQ(form->tracks().at(0).name, kUnnamedMarker);
    EXPECT_FALSE(form->undoStack().canUndo());
}

TEST_F(EditorExtras, UnsavedChangesAreAskedAbout)
{
    EXPECT_TRUE(form->close()) << "nothing to lose, nothing asked";
    // The first close was real, so the rest needs a newly opened window and its view.
    ASSERT_TRUE(Open());
    view = Find<QAbstractItemView>("trackList");
    AddRock();
    EXPECT_TRUE(form->isWindowModified());

    // Cancel must stop the close and leave the changes as they are.
    dialogs.saveChoices = {SaveChoice::Cancel};
    EXPECT_FALSE(form->close());
    EXPECT_EQ(dialogs.questions.size(), 1);

    // Save: the dialog, then the window closes.
    const QString saved = base + QStringLiteral("/tvxMP3/kept.tvl");
    dialogs.saveChoices = {SaveChoice::Save};
    dialogs.Choose(saved);
    // The window object outlives its close: it is read and clicked further down.
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(QFileInfo::exists(saved));
    EXPECT_FALSE(form->isWindowModified());

    // Load asks too; Discard goes on to the dialog.
    form->selectRows({});
    Click("RemFileBtn");
    view->setCurrentIndex(view->model()->index(0, 0));
    Click("RemFileBtn");
    EXPECT_TRUE(form->isWindowModified());
    dialogs.saveChoices = {SaveChoice::Discard};
    dialogs.Choose(saved);
    Click("LoadPlayLstBtn");
    // Two tracks again means the saved file was loaded over the shortened list.
    EXPECT_EQ(form->tracks().count(), 2);
    EXPECT_FALSE(form->isWindowModified()) << "as loaded";
    // One question each for Cancel, Save and Discard; the close of the untouched window added
    // none.
    EXPECT_EQ(dialogs.questions.size(), 3);
}

TEST_F(EditorExtras, SaveThatDoesNotHappenKeepsTheChanges)
{
    // Save was answered, but the save dialog was cancelled or the save failed:
    // neither the close nor the Load may go on and drop the list.
    struct Case {
        // Names the case in the trace of a failure.
        const char* name;
        // True closes the window, false clicks Load; both ask about the changes first.
        bool close;
        // True picks a file in a folder that does not exist, so that the write fails; false
        // cancels the save dialog.
        bool saveFails;
    };
    const Case cases[] = {
        {"close, save cancelled", true, false},
        {"close, save failed", true, true},
        {"load, save cancelled", false, false},
        {"load, save failed", false, true},
    };
    AddRock();
    const TrackVector tracks = form->tracks().tracks();
    const QString unwritable = base + QStringLiteral("/no-such-folder/list.tvl");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counts checked below are per case, so the records of the case before have to go.
        dialogs.asked.clear();
        dialogs.messages.clear();
        dialogs.saveChoices = {SaveChoice::Save};
        if (c.saveFails) {
            dialogs.Choose(unwritable);
        } else {
            dialogs.Cancel();
        }
        if (c.close) {
            EXPECT_FALSE(form->close());
            EXPECT_TRUE(form->isVisible());
        } else {
            Click("LoadPlayLstBtn");  // a load dialog after this one fails the test
        }
        EXPECT_EQ(dialogs.asked.size(), 1) << "only the save dialog";
        // The queued answer was used up, so the save dialog was really reached.
        EXPECT_TRUE(dialogs.answers.isEmpty());
        // A failed save is reported once. A cancelled one was the user's own choice and gets no
        // message.
        EXPECT_EQ(dialogs.messages.size(), c.saveFails ? 1 : 0);
        // The same list, still marked as modified, is also what the next case starts from.
        EXPECT_EQ(form->tracks().tracks(), tracks);
        EXPECT_TRUE(form->isWindowModified());
        EXPECT_FALSE(QFileInfo::exists(unwritable));
    }
}

TEST_F(EditorExtras, Keyboard)
{
    form->setDirPath(rock);
    SelectFile("a.mp3");
    // Return and the keypad's Enter must both add the selected file. For the playlist that means
    // the track it lists, not the .m3u itself.
    Key(Find<QWidget>("fileList"), Qt::Key_Return);
    SelectFile("b.m3u");
    Key(Find<QWidget>("fileList"), Qt::Key_Enter);
    EXPECT_EQ(Paths(), (QStringList{QStringLiteral("/MP3/Rock/a.mp3"), QStringLiteral("E:/B/b.mp3")}));

    // Ctrl+Up and Ctrl+Down take b.mp3 to row 0 and back to row 1. The selection goes with it, so
    // that Delete then removes b.mp3 and leaves a.mp3.
    view->setCurrentIndex(view->model()->index(1, 0));
    Key(view, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(Paths().first(), QStringLiteral("E:/B/b.mp3"));
    Key(view, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(Paths().first(), QStringLiteral("/MP3/Rock/a.mp3"));
    Key(view, Qt::Key_Delete);
    EXPECT_EQ(Paths(), QStringList{QStringLiteral("/MP3/Rock/a.mp3")});

    dialogs.Cancel();
    Key(form.get(), Qt::Key_S, Qt::ControlModifier);
    // The list is still unsaved after the cancelled save, so Ctrl+O first asks about the changes;
    // Discard lets it go on to the load dialog, which is then cancelled.
    dialogs.saveChoices = {SaveChoice::Discard};
    dialogs.Cancel();
    Key(form.get(), Qt::Key_O, Qt::ControlModifier);
    // One save dialog and one load dialog, in that order. Fatal, because the next line reads the
    // first entry.
    ASSERT_EQ(dialogs.asked.size(), 2);
    EXPECT_TRUE(dialogs.askedSave[0]);
}

TEST_F(EditorExtras, TracksTheGameCannotPlayAreMarked)
{
    // In order: playable, a name the game's code page cannot hold, a path found on the game's
    // drive, and a path where there is no file.
    form->tracks().append({Track{QStringLiteral("Song.MP3"), QStringLiteral("Tribes2 SndTrk - Song")},
                           Track{QStringLiteral("Song.MP3"), QStringLiteral("\u4e2d\u6587")},
                           Track{QStringLiteral("/MP3/Rock/a.mp3"), kUnnamedMarker},
                           Track{QStringLiteral("/MP3/Rock/gone.mp3"), kUnnamedMarker}});
    const TrackListPresentation& shown = form->presentation();
    EXPECT_TRUE(shown.PlayProblem(0).isEmpty());
    EXPECT_TRUE(shown.PlayProblem(1).contains(QStringLiteral("code page")));
    EXPECT_TRUE(shown.PlayProblem(2).isEmpty()) << "found on the game's own drive";
    EXPECT_TRUE(shown.PlayProblem(3).contains(QStringLiteral("cannot be found")));
    EXPECT_FALSE(view->model()->index(3, 0).data(Qt::DecorationRole).isNull());
    EXPECT_TRUE(view->model()->index(0, 0).data(Qt::DecorationRole).isNull());
    // The tooltip keeps the path as its first line and puts the reason below it.
    EXPECT_EQ(view->model()->index(3, 0).data(Qt::ToolTipRole).toString(),
              QStringLiteral("/MP3/Rock/gone.mp3\n") + shown.PlayProblem(3));

    // Values the game would read otherwise, or not at all.
    const struct {
        // Appended to the window's list in its turn, so that the problem is asked for by row like
        // that of any other track.
        Track track;
        // Text the reported problem must contain; empty means the track must have no problem.
        const char* problem;
    } game[] = {
        {{QStringLiteral("Song.MP3"), QString(4095, QLatin1Char('n'))},
         "The name is too long for the game (4095 characters"},
        {{QStringLiteral("Song.MP3"), QString(1400, QChar(1))}, "(5600 characters written, at most 4094)"},
        {{QStringLiteral("/") + QString(4090, QLatin1Char('p')) + QStringLiteral(".mp3"), QStringLiteral("x")},
         "The path is too long for the game (4095"},
        {{QStringLiteral("Song.MP3"), QStringLiteral("a") + QChar(0) + QStringLiteral("b")}, "NUL"},
        {{QStringLiteral("Song.MP3"), QString(4094, QLatin1Char('n'))}, ""},
        {{QStringLiteral("Song.MP3"), QStringLiteral("Hay\u00ff \\\"")}, ""},
    };
    // The limit is 4094 characters as written: a name of 4094 passes, one of 4095 does not.
    // Escapes count at their written length, so 1400 control characters of 4 each make 5600. The
    // path comes to 1 + 4090 + 4 = 4095.
    for (const auto& c : game) {
        form->tracks().append({c.track});
        const QString problem = shown.PlayProblem(static_cast<int>(form->tracks().count() - 1));
        // This line decides the cases without a problem: every string contains the empty one, so
        // the check after it would pass whatever was reported.
        EXPECT_EQ(problem.isEmpty(), *c.problem == '\0') << problem.toStdString();
        EXPECT_TRUE(problem.contains(QString::fromUtf8(c.problem))) << problem.toStdString();
    }
}

// Lengths and tags tell the views of a change only where they bring one: a
// list of files without them would have the views look at every row for none.
TEST_F(EditorExtras, LengthsAndTagsTellTheViewsOnlyOfWhatChanges)
{
    PlaylistDocument& document = form->document();
    document.Append(
        {Track{QStringLiteral("/m/a.mp3"), kUnnamedMarker}, Track{QStringLiteral("/m/b.mp3"), kUnnamedMarker}},
        QStringLiteral("Add"));
    // Separate from the window's own presentation, so that only the calls below feed it and the
    // spy sees nothing else.
    TrackListPresentation shown(document);
    QSignalSpy changed(&shown, &QAbstractItemModel::dataChanged);
    // Counts the signals whose columns include the given one and whose rows are exactly 0 to 1,
    // the whole list. A signal for columns 2 to 4 counts for column 3, one for row 0 alone does
    // not count. The record is cleared on the way out, so each call covers only what came since
    // the last.
    const auto toldOf = [&changed](int column) {
        qsizetype count = 0;
        for (const QList<QVariant>& signal : changed) {
            const auto from = signal.at(0).value<QModelIndex>();
            const auto to = signal.at(1).value<QModelIndex>();
            count += from.column() <= column && column <= to.column() && from.row() == 0 && to.row() == 1 ? 1 : 0;
        }
        changed.clear();
        return count;
    };
    const QString a = QStringLiteral("/m/a.mp3");
    const QString b = QStringLiteral("/m/b.mp3");

    const struct Step {
        const char* name;
        // Seconds by path: 125 is 2 * 60 + 5, shown as 2:05.
        QHash<QString, int> lengths;
        // Paths that were read and gave no length. They are passed along with the lengths, so that
        // a file without one differs from a file not yet read.
        QStringList withoutLength;
        QHash<QString, TrackListPresentation::Tags> tags;
        // Whether the views must be told about the length column, and likewise below for the
        // artist column.
        bool lengthsTold;
        bool tagsTold;
        QString lengthShown;  // of the first track
        QString artistShown;
    } steps[] = {
        {"read without a time or tags", {}, {a, b}, {}, false, false, {}, {}},
        {"a time and tags",
         {{a, 125}},
         {},
         {{a, {QStringLiteral("Artist"), {}, {}}}},
         true,
         true,
         QStringLiteral("2:05"),
         QStringLiteral("Artist")},
        {"no time once a row has one", {}, {b}, {}, true, false, QStringLiteral("2:05"), QStringLiteral("Artist")},
    };
    // The steps build on one another in the same presentation: the third passes nothing for a.mp3
    // and still expects its 2:05 and artist. It also expects a signal for b.mp3 having no length,
    // which in the first step, with no time in any row, brings none.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        shown.setLengths(step.lengths, step.withoutLength);
        EXPECT_EQ(toldOf(TrackList::LengthColumn) > 0, step.lengthsTold);
        shown.setTags(step.tags);
        EXPECT_EQ(toldOf(TrackList::ArtistColumn) > 0, step.tagsTold);
        EXPECT_EQ(shown.index(0, TrackList::LengthColumn).data().toString(), step.lengthShown);
        EXPECT_EQ(shown.index(0, TrackList::ArtistColumn).data().toString(), step.artistShown);
        // Only a.mp3 has a length, so the total is either nothing or its 125 seconds.
        EXPECT_EQ(shown.TotalSeconds(), step.lengthShown.isEmpty() ? 0 : 125);
    }
    // Another game folder forgets what was shown, and says so.
    shown.setGameBase(form->gameBase());
    EXPECT_GT(toldOf(TrackList::LengthColumn), 0);
    EXPECT_TRUE(shown.index(0, TrackList::LengthColumn).data().toString().isEmpty());
    EXPECT_TRUE(shown.index(0, TrackList::ArtistColumn).data().toString().isEmpty());
    EXPECT_EQ(shown.TotalSeconds(), 0);
    // The lengths and tags are already gone, so setting the folder again has nothing to tell the
    // views.
    shown.setGameBase(form->gameBase());
    EXPECT_EQ(toldOf(TrackList::LengthColumn), 0) << "nothing shown to forget";
}

TEST_F(EditorExtras, ProblemMarksFollowTheirTracksThroughEditsAndUndo)
{
    // The game cannot show the second name and reads the fourth only to the NUL.
    const QString song = QStringLiteral("Song.MP3");
    const QString unshown = QStringLiteral("\u4e2d\u6587");
    const QString cut = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    PlaylistDocument& document = form->document();
    document.Append({Track{song, QStringLiteral("Tribes2 SndTrk - b")}, Track{song, unshown},
                     Track{song, QStringLiteral("Tribes2 SndTrk - a")}, Track{song, cut},
                     Track{QStringLiteral("/MP3/Rock/a.mp3"), kUnnamedMarker}},
                    QStringLiteral("Add"));
    // The test's own idea of which tracks are bad, by name and not by row, so that it holds after
    // any reordering.
    const auto bad = [&](const Track& track) { return track.name == unshown || track.name == cut; };
    // A presentation of its own, so that the test says when a check's result is taken.
    TrackListPresentation shown(document);
    shown.setGameBase(form->gameBase());
    // Compares the marks with the list as it stands after a step. The expected count is worked out
    // anew from the document, so the helper suits every edit and undo.
    const auto expectMarks = [&](const char* step) {
        SCOPED_TRACE(step);
        // Takes in the results of the checks; until that is done the count is unknown, not zero.
        shown.FinishProblemChecks();
        qsizetype expected = 0;
        for (const Track& track : document.tracks().tracks()) {
            expected += bad(track) ? 1 : 0;
        }
        EXPECT_EQ(shown.UnplayableCount(), std::optional<qsizetype>(expected));
        for (int row = 0; row < document.tracks().count(); ++row) {
            EXPECT_EQ(shown.ShownUnplayable(row), bad(document.tracks().at(row))) << row;
        }
    };
    // The rows move while they are looked at: what is found goes by track.
    EXPECT_EQ(shown.UnplayableCount(), std::nullopt);
    // Both moves come before any result is taken, so a result kept by row number would land on the
    // wrong track.
    document.Move({1}, false);
    document.MoveTo({4}, 0);
    expectMarks("moved while looked at");
    document.Sort(SortKey::Name, true);
    expectMarks("sorted");
    // The sort has moved the track, so its row is looked up by value.
    const int unshownRow = static_cast<int>(document.tracks().tracks().indexOf(Track{song, unshown}));
    // Leaves one bad track of the two; the undo after it must bring the second mark back.
    document.Rename(unshownRow, QStringLiteral("fine"));
    expectMarks("renamed");
    document.history().undo();
    expectMarks("rename undone");
    // Two rows in one step, which one undo has to put back with their marks.
    document.Remove({0, unshownRow});
    expectMarks("removed");
    document.history().undo();
    expectMarks("removal undone");
    // The sort goes first and then the MoveTo(); the first Move() stays in force.
    document.history().undo();
    document.history().undo();
    expectMarks("sort and a move undone");
}

TEST_F(EditorExtras, EachPathIsReadForItsLengthOnce)
{
    const auto pathsOf = [](std::initializer_list<const char*> names) {
        QStringList paths;
        for (const char* name : names) {
            paths.append(QStringLiteral("/MP3/%1.mp3").arg(QLatin1String(name)));
        }
        return paths;
    };
    // All unnamed, since only the path matters for reading lengths.
    const auto tracksOf = [](const QStringList& paths) {
        TrackVector tracks;
        for (const QString& path : paths) {
            tracks.append(Track{path, kUnnamedMarker});
        }
        return tracks;
    };
    PlaylistDocument& document = form->document();
    TrackListPresentation shown(document);
    shown.setGameBase(form->gameBase());
    // Six tracks with four different paths: a stands in rows 0 and 2, b in rows 1 and 5.
    const TrackVector tracks = tracksOf(pathsOf({"a", "b", "a", "c", "d", "b"}));
    // Each path once, where it first stands.
    EXPECT_EQ(shown.UnreadPaths(tracks), pathsOf({"a", "b", "c", "d"}));
    // A file read counts as read whether it gave a length or not.
    shown.setLengths({{pathsOf({"a"}).first(), 5}}, pathsOf({"c"}));
    // a gave 5 seconds and c gave none; both are done, which leaves b and d.
    EXPECT_EQ(shown.UnreadPaths(tracks), pathsOf({"b", "d"}));
    shown.setLengths({}, pathsOf({"d", "b"}));
    EXPECT_TRUE(shown.UnreadPaths(tracks).isEmpty());
    // c and a were read before, and e is listed once although it stands in two rows.
    EXPECT_EQ(shown.UnreadPaths(tracksOf(pathsOf({"c", "e", "a", "e"}))), pathsOf({"e"}));

    // Appended only after the reading: lengths are kept by path, so the new rows have theirs at
    // once.
    document.Append(tracks, QStringLiteral("Add"));
    EXPECT_EQ(shown.Length(0), std::optional<int>(5));
    EXPECT_EQ(shown.Length(3), std::nullopt);  // read, no length
    EXPECT_EQ(shown.index(0, TrackList::LengthColumn).data().toString(), QStringLiteral("0:05"));
    EXPECT_TRUE(shown.index(3, TrackList::LengthColumn).data().toString().isEmpty());

    // Another game folder: the same paths may name other files.
    shown.setGameBase(GamePath());
    // A change of folder drops both the lengths and the record of what was read, so all four paths
    // are due again.
    EXPECT_EQ(shown.UnreadPaths(tracks), pathsOf({"a", "b", "c", "d"}));
    EXPECT_EQ(shown.Length(0), std::nullopt);

    // Read before in the same order (a list read or added again): known in passing.
    shown.setLengths({}, {tracks.at(0).path, tracks.at(3).path});
    // Rows 0 and 3 are a and c, so b and d remain; the next call hands in rows 1 and 4, which are
    // just those two.
    EXPECT_EQ(shown.UnreadPaths(tracks), pathsOf({"b", "d"}));
    shown.setLengths({}, {tracks.at(1).path, tracks.at(4).path});
    EXPECT_TRUE(shown.UnreadPaths(tracks).isEmpty());
    // Starts the large case below with nothing read.
    shown.setGameBase(GamePath());

    // Many paths, each twice, every third read: the others once each, in order.
    QStringList many;
    QStringList read;
    QStringList unread;
    for (int i = 0; i < 5000; ++i) {
        many.append(QStringLiteral("/MP3/Many/%1.mp3").arg(i));
        (i % 3 == 0 ? read : unread).append(many.last());
    }
    // 10000 tracks over 5000 paths. Every third path from 0 to 4998 is read, 1667 in all, which
    // leaves 3333 to be listed once each, in the order of their first rows.
    TrackVector twice = tracksOf(many);
    twice.append(tracksOf(many));
    shown.setLengths({}, read);
    EXPECT_EQ(shown.UnreadPaths(twice), unread);
}

}  // namespace
}  // namespace tvx
