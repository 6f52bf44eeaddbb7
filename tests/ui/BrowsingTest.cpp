// SPDX-License-Identifier: GPL-3.0-or-later
// Getting about the folders: the path field, the places, the keyboard, dragging
// files across, and what the editor remembers for the next run.

#include "platform/FileSystem.h"
#include "playlists/FileKinds.h"
#include "tests/ui/WindowFixture.h"
#include "ui/FolderCompletion.h"
#include "ui/FolderList.h"
#include "ui/TrackListView.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QMimeData>
#include <QStandardPaths>
#include <QUrl>

#include <memory>

namespace tvx {
namespace {

// Every test here starts with the main window already open. folders and field are looked up once
// in SetUp, and a later Open() does not refresh them, so the test that closes and reopens the
// window goes through form and Find instead.
class Browsing : public test::WindowFixture {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up before Open() can build a window on it. If Open()
        // fails, the assertion leaves SetUp with both pointers still null, and the test body is
        // not run.
        WindowFixture::SetUp();
        ASSERT_TRUE(Open());
        folders = Find<FolderList>("dirList");
        field = Find<QLineEdit>("pathField");
    }

    // Enters a path as a user would. Selecting everything first makes the new text replace the old
    // path instead of joining it, and Return is what commits it. The focus is set on each call
    // because a successful Return hands it to the folder list.
    void Type(const QString& text) const
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // Both sides of a comparison are made canonical, so symbolic links, ".." and trailing slashes
    // do not matter. Qt gives an empty string for a path that does not exist, so an expected
    // folder has to exist for the comparison to mean anything.
    QString Shown() const { return QFileInfo(form->dirPath()).canonicalFilePath(); }
    static QString Canonical(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

    FolderList* folders = nullptr;
    QLineEdit* field = nullptr;
};

TEST_F(Browsing, PathFieldTakesHostGameAndHomePaths)
{
    EXPECT_EQ(field->text(), QDir::toNativeSeparators(form->dirPath()));
    Type(rock);
    EXPECT_EQ(Shown(), Canonical(rock));
    EXPECT_EQ(QApplication::focusWidget(), folders);
    // A path in the game's own Windows form is accepted too, and leads to the matching folder on
    // the host.
    Type(QStringLiteral("C:\\Dynamix\\Tribes2\\GameData\\base\\music"));
    EXPECT_EQ(Shown(), Canonical(music));
    EXPECT_EQ(Find<QListWidget>("fileList")->count(), 1);
    // ".." is taken from the folder shown, not from the working directory of the process: music
    // was shown, so its parent base comes next.
    Type(QStringLiteral(".."));
    EXPECT_EQ(Shown(), Canonical(base));
    Type(QStringLiteral("~"));
    EXPECT_EQ(Shown(), Canonical(QDir::homePath()));

    Type(QStringLiteral("C:\\Nowhere"));
    EXPECT_EQ(Shown(), Canonical(QDir::homePath())) << "the browser stays";
    EXPECT_EQ(form->statusMessage(), QStringLiteral("No folder C:\\Nowhere"));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "a typing slip is no error box";
    EXPECT_EQ(field->text(), QDir::toNativeSeparators(form->dirPath())) << "the field names the folder shown again";
    // Add Dir adds the folder the field names, not the mistyped one.
    form->setDirPath(rock);
    // Typing this path fails, so the field goes back to rock before the button is pressed. Add Dir
    // then finds the two MP3 files of rock.
    Type(rock + QStringLiteral("/Quen"));
    Click("AddDirBtn");
    EXPECT_EQ(Paths(), (QStringList{QStringLiteral("/MP3/Rock/a.mp3"), QStringLiteral("/MP3/Rock/d.MP3")}));
    EXPECT_EQ(field->text(), QDir::toNativeSeparators(rock));
}

TEST_F(Browsing, FolderNamesCompleteAsTheyAreTyped)
{
    const QString mp3 = prefix.driveC() + QStringLiteral("/MP3");
    // Each name tests one rule against "qu": Queen and quiet differ in case, Pop does not match,
    // and .quick matches only behind its dot and is hidden. The Quartet.mp3 written below matches
    // but is a file.
    for (const char* name : {"Queen", "quiet", "Pop", ".quick"}) {
        QDir().mkpath(mp3 + QLatin1Char('/') + QLatin1String(name));
    }
    test::WriteBytes(mp3 + QStringLiteral("/Quartet.mp3"), "x");
    auto* completion = form->findChild<FolderCompletion*>();
    ASSERT_NE(completion, nullptr);
    QCompleter* completer = field->completer();
    ASSERT_NE(completer, nullptr);
    // Types a text and returns everything the completer then offers, in order. The listing runs on
    // its own thread, so finishListing() has to come between the typing and the reading, or the
    // rows read might be those of an earlier state.
    const auto offered = [&](const QString& typed) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, typed);
        completion->finishListing();  // the listing's thread, waited for
        QStringList paths;
        // setCurrentRow() returns false for a row that is not there. That ends the walk after the
        // last match, and at once when nothing matches, which leaves the list empty.
        for (bool more = completer->setCurrentRow(0); more;
             more = completer->setCurrentRow(completer->currentRow() + 1)) {
            paths.append(completer->currentCompletion());
        }
        return paths;
    };
    // The closing separator matters: with it, the text that follows is the start of a name inside
    // MP3 rather than part of the name MP3 itself.
    const QString typed = QDir::toNativeSeparators(mp3) + QDir::separator();
    // Folders only, hidden ones left out, case ignored; each offered whole.
    EXPECT_EQ(offered(typed + QStringLiteral("qu")),
              (QStringList{typed + QStringLiteral("Queen"), typed + QStringLiteral("quiet")}));
    EXPECT_EQ(offered(typed + QStringLiteral("Rock")), QStringList{typed + QStringLiteral("Rock")});
    EXPECT_TRUE(completer->popup()->isVisible()) << "offered once the folder is listed";
    // The text before the last slash names a folder that does not exist, so there is nothing to
    // list. The "x" below has a real folder but no name that starts with it.
    EXPECT_TRUE(offered(typed + QStringLiteral("Nowhere/")).isEmpty());
    EXPECT_TRUE(offered(typed + QStringLiteral("x")).isEmpty());
}

TEST_F(Browsing, PlacesAndKeys)
{
    const auto trigger = [this](const char* name) { form->findChild<QAction*>(QLatin1String(name))->trigger(); };
    trigger("actionGoGameMusic");
    EXPECT_EQ(Shown(), Canonical(music));
    trigger("actionGoUp");
    EXPECT_EQ(Shown(), Canonical(base));
    trigger("actionGoHome");
    EXPECT_EQ(Shown(), Canonical(QDir::homePath()));
    // Going to base first gives the step after it a known folder to stay in when the desktop has
    // no music folder.
    trigger("actionGoGameBase");
    EXPECT_EQ(Shown(), Canonical(base));
    const QString desktopMusic = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    trigger("actionGoMusic");
    if (QFileInfo(desktopMusic).isDir()) {
        EXPECT_EQ(Shown(), Canonical(desktopMusic));
    } else {
        EXPECT_EQ(Shown(), Canonical(base)) << "no music folder here: the browser stays";
    }

    // Levels are indentation, not spaces: typing a name finds it.
    form->setDirPath(base);
    // The list's keyboard search compares from the start of an item's text, so a leading space
    // would keep "mu" from finding music.
    for (int row = 0; row < folders->count(); ++row) {
        EXPECT_FALSE(folders->item(row)->text().startsWith(QLatin1Char(' '))) << row;
    }
    const QListWidgetItem* shown = folders->currentItem();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), QStringLiteral("base"));
    folders->setFocus();
    QTest::keyClicks(folders, QStringLiteral("mu"));
    ASSERT_NE(folders->currentItem(), nullptr);
    EXPECT_EQ(folders->currentItem()->text(), QStringLiteral("music"));
    // music lies directly below base, hence one level deeper. The two are compared before Return
    // opens music, while shown still belongs to the listing it was taken from.
    EXPECT_EQ(FolderList::Depth(folders->currentItem()), FolderList::Depth(shown) + 1);
    QTest::keyClick(folders, Qt::Key_Return);
    EXPECT_EQ(Shown(), Canonical(music));
    QTest::keyClick(folders, Qt::Key_Up);  // arrows move without opening
    EXPECT_EQ(Shown(), Canonical(music));
    EXPECT_EQ(folders->currentItem()->text(), QStringLiteral("base"));
    // At this point base is selected but music is still the folder shown. Backspace goes up from
    // the folder shown, so it ends at base; going up from the selected row would end one level
    // higher.
    QTest::keyClick(folders, Qt::Key_Backspace);
    EXPECT_EQ(Shown(), Canonical(base));
}

TEST_F(Browsing, FoldersComeWholeWithTheirSubfolders)
{
    // An artist's folder: albums below, no song of its own.
    const QString artist = prefix.driveC() + QString::fromUtf8("/MP3/Motörhead");
    // The files are written out of order, so the sorted result below cannot come from the order of
    // writing.
    for (const char* file : {"Overkill/01 Overkill.mp3", "Ace of Spades/02 Love Me.mp3", "Ace of Spades/01 Ace.mp3",
                             "Ace of Spades/Live/01 Live.mp3"}) {
        test::WriteBytes(artist + QLatin1Char('/') + QLatin1String(file), "x");
    }
    const QString at = QString::fromUtf8("/MP3/Motörhead/");
    // The expected order is by folder name, with a folder's own files ahead of its subfolders: the
    // two songs of Ace of Spades, then Live, then Overkill. That is 4 tracks from 3 folders, as
    // the artist's folder holds no song and is not counted.
    const QStringList whole{
        at + QStringLiteral("Ace of Spades/01 Ace.mp3"), at + QStringLiteral("Ace of Spades/02 Love Me.mp3"),
        at + QStringLiteral("Ace of Spades/Live/01 Live.mp3"), at + QStringLiteral("Overkill/01 Overkill.mp3")};
    form->setDirPath(artist);

    // Add Dir keeps to the folder's own files, and offers the subfolders' instead.
    dialogs.confirmAnswers = {false, true};
    Click("AddDirBtn");
    ASSERT_EQ(dialogs.confirmations.size(), 1);
    EXPECT_TRUE(dialogs.confirmations.first().contains(QStringLiteral("subfolders hold 4")))
        << dialogs.confirmations.first().toStdString();
    EXPECT_TRUE(Paths().isEmpty()) << "declined";
    Click("AddDirBtn");
    EXPECT_EQ(Paths(), whole);
    EXPECT_EQ(form->statusMessage(), QStringLiteral("4 tracks added from 3 folders"));

    // Add Dir with Subfolders, one undo step.
    form->tracks().replaceAll({});
    // Counted after the list is emptied, so that the difference of one belongs to the action
    // alone.
    const int steps = form->undoStack().count();
    form->findChild<QAction*>(QStringLiteral("actionAddDirWithSubfolders"))->trigger();
    EXPECT_EQ(Paths(), whole);
    EXPECT_EQ(form->undoStack().count(), steps + 1);

    // A folder dropped from a file manager.
    form->tracks().replaceAll({});
    QMimeData drop;
    // Only one album is dropped, so the first three entries of whole are expected: its two songs
    // and the one in Live. Overkill stays out.
    drop.setUrls({QUrl::fromLocalFile(artist + QStringLiteral("/Ace of Spades"))});
    EXPECT_TRUE(Find<TrackListView>("trackList")->Drop(&drop, {5, 5}));
    EXPECT_EQ(Paths(), whole.mid(0, 3));
    // The two questions are those of the Add Dir presses above; neither the menu action nor the
    // drop asked one.
    EXPECT_EQ(dialogs.confirmations.size(), 2) << "no more questions";
}

// A file written into the shown folder takes the place a fresh listing gives
// it, and only where the listing would show it at all.
TEST_F(Browsing, AFileWrittenIntoTheShownFolderTakesItsListedPlace)
{
    const QString shown = prefix.driveC() + QStringLiteral("/MP3/Written");
    for (const char* file : {"a.mp3", "C.mp3", "m.m3u", "\u00e9t\u00e9.mp3"}) {
        test::WriteBytes(shown + QLatin1Char('/') + QString::fromUtf8(file), "x");
    }
    // A list on its own, apart from the window, so that nothing but AddFile() changes its rows
    // after setPath().
    FolderList list;
    list.setFilePatterns(MusicFilePatterns());
    list.setPath(shown);
    struct Case {
        const char* name;
        bool shown;
    };
    // Files of earlier cases stay in the folder, so each new name has to find its place among more
    // neighbours. Upper and lower case and accented letters are mixed to test the sort order.
    // a.mp3 is expected to give no row because it is listed already, the last two because the
    // listing leaves them out.
    for (const Case& c : {Case{"b.xspf", true}, Case{"B.m3u8", true}, Case{"c.PLS", true}, Case{"A.m3u", true},
                          Case{"\u00c9t\u00e9.m3u", true}, Case{"zz.M3U", true}, Case{"0.pls", true},
                          Case{"a.mp3", false}, Case{".hidden.m3u", false}, Case{"notes.txt", false}}) {
        const QString name = QString::fromUtf8(c.name);
        test::WriteBytes(shown + QLatin1Char('/') + name, "x");
        // The file is on disk before AddFile() is called, and the fresh listing is taken
        // afterwards. That listing is the measure, so no row numbers are written into the test:
        // the whole list must match it, and the returned row must point at the new name.
        const std::optional<qsizetype> row = list.AddFile(name);
        const QStringList listed = FileSystem().ListFiles(HostPath(shown), MusicFilePatterns());
        EXPECT_EQ(list.files(), listed) << c.name;
        EXPECT_EQ(row.has_value(), c.shown) << c.name;
        if (row) {
            EXPECT_EQ(listed.value(*row), name) << c.name;
        }
    }
}

TEST_F(Browsing, FilesDragOntoTheTrackListAndManyAddAtOnce)
{
    form->setDirPath(rock);
    auto* files = Find<QListWidget>("fileList");
    const auto items = files->findItems(QStringLiteral("*"), Qt::MatchWildcard);
    for (QListWidgetItem* item : items) {
        // Leaves out d.MP3 alone, which makes the drag carry three files.
        item->setSelected(item->text() != QLatin1String("d.MP3"));
    }
    // What a drag from the file list carries, dropped on the track list.
    const std::unique_ptr<QMimeData> drag(files->model()->mimeData(files->selectionModel()->selectedIndexes()));
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->urls().size(), 3);
    EXPECT_TRUE(Find<TrackListView>("trackList")->Drop(drag.get(), {5, 5}));
    // The E: paths do not lie in this folder. They come from the dropped files that are not MP3s
    // themselves, which are read for the tracks they name.
    EXPECT_EQ(
        Paths(),
        (QStringList{QStringLiteral("/MP3/Rock/a.mp3"), QStringLiteral("E:/B/b.mp3"), QStringLiteral("E:/C/c.mp3")}));

    // Add File takes every selected MP3 file, as one step.
    form->tracks().replaceAll({});
    for (QListWidgetItem* item : items) {
        // The ending is compared without regard to case so that d.MP3, left out of the drag, is
        // selected this time.
        item->setSelected(item->text().endsWith(QLatin1String("mp3"), Qt::CaseInsensitive));
    }
    const int steps = form->undoStack().count();
    Click("AddFileBtn");
    EXPECT_EQ(Paths(), (QStringList{QStringLiteral("/MP3/Rock/a.mp3"), QStringLiteral("/MP3/Rock/d.MP3")}));
    EXPECT_EQ(form->undoStack().count(), steps + 1);
}

TEST_F(Browsing, RemembersFolderWindowAndColumnsForTheNextRun)
{
    form->setDirPath(rock);
    // The size and the column share are moved away from their starting values; otherwise a window
    // that remembered nothing could pass as well.
    form->resize(form->width() + 120, form->height() + 80);
    auto* view = Find<TrackListView>("trackList");
    view->setPathShare(0.3);
    const QSize size = form->size();
    ASSERT_TRUE(form->close());

    ASSERT_TRUE(Open());
    EXPECT_EQ(Shown(), Canonical(rock));
    EXPECT_EQ(form->size(), size);
    // This comparison allows only a few units in the last place, so the share has to be stored at
    // practically full precision: 0.30001 would fail.
    EXPECT_DOUBLE_EQ(Find<TrackListView>("trackList")->pathShare(), 0.3);

    // A remembered folder that has gone: the game's base folder, as without one.
    ASSERT_TRUE(form->close());
    // The folder is removed while no window is open, so it is the next start that meets the
    // missing path.
    QDir(rock).removeRecursively();
    ASSERT_TRUE(Open());
    EXPECT_EQ(Shown(), Canonical(base));
}

}  // namespace
}  // namespace tvx
