// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Exports.h"
#include "document/PlaylistDocument.h"
#include "platform/FileSystem.h"
#include "platform/Transliteration.h"
#include "platform/WinePrefix.h"
#include "playlists/FileKinds.h"
#include "playlists/PlaylistFiles.h"
#include "playlists/TvlPlaylist.h"
#include "tests/GameOracleCheck.h"
#include "tests/ui/WindowFixture.h"
#include "tracks/Adding.h"
#include "ui/FirstPaint.h"
#include "ui/TrackListPresentation.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <chrono>

namespace tvx {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// Drives the editor's main window through its buttons, menu actions, file list and start-up steps,
// then checks the track list, the files written and the messages shown. A test usually scripts the
// user's answers in `dialogs`, performs a click or triggers an action, and reads back what
// `dialogs` recorded, so an answer has to be queued before the command that asks for it. The
// recordings pile up during a test, which is why later checks count from its start or from the
// last clear. Most tests begin with Open(); those about start-up build the window by hand so that
// they can stop between LoadWindow, show and FinishStartup. This class adds nothing to the fixture
// but the suite's name, and as it hides the window's own name the tests write tvx::MainWindow for
// that type.
class MainWindow : public test::WindowFixture { };

TEST_F(MainWindow, StartsInTheGameBaseFolder)
{
    ASSERT_TRUE(Open());
    // windowTitle() returns the raw text: Qt puts the modified mark in place of "[*]" only when it
    // draws the title, so the placeholder is part of the expected string.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tarvex's MP3 PlayList Editor[*]"));
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_EQ(form->gameBase().text(), QStringLiteral("C:\\Dynamix\\Tribes2\\GameData\\base"));
    EXPECT_EQ(form->saveDir().text(), QStringLiteral("C:\\Dynamix\\Tribes2\\GameData\\base\\tvxMP3"));
    // The labels hold Windows paths while the browser holds a path of this machine. Canonical
    // paths are compared so that links in either spelling do not matter.
    EXPECT_EQ(QFileInfo(form->dirPath()).canonicalFilePath(), QFileInfo(base).canonicalFilePath());
    // The save folder must be there on disk once the window is open, not just named in the label,
    // because the save dialog starts in it.
    EXPECT_TRUE(QFileInfo(base + QStringLiteral("/tvxMP3")).isDir());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(Find("AddDirBtn")->text(), QStringLiteral("Add &Dir"));
    EXPECT_EQ(Find("SavePlayListBtn")->text(), QStringLiteral("&Save Playlist..."));
    EXPECT_EQ(Find("MoveTrackUpBtn")->parentWidget()->objectName(), QStringLiteral("Frame1"));
}

// The final list is the trace of the whole test: Song.MP3 from Add File, a.mp3 and d.MP3 from Add
// Dir, b.mp3 from the M3U, c.mp3 from the PLS, then d.MP3 and b.mp3 once more from the two double
// clicks.
TEST_F(MainWindow, AddsAndImportsFromTheBrowser)
{
    ASSERT_TRUE(Open());
    form->setDirPath(music);
    Click("AddFileBtn");  // nothing selected
    EXPECT_TRUE(form->tracks().isEmpty());
    SelectFile("Song.MP3");
    Click("AddFileBtn");

    form->setDirPath(rock);
    // The four are a.mp3, d.MP3, b.m3u and c.pls.
    EXPECT_EQ(Find<QListWidget>("fileList")->count(), 4) << "notes.txt is not shown";
    Click("AddDirBtn");
    SelectFile("b.m3u");
    // With b.m3u selected, this click and the next must do nothing and stay quiet; an entry added
    // here would shift the list checked at the end, and a message would fail the last check.
    Click("AddFileBtn");    // not an MP3 file
    Click("ImportPLSBtn");  // not a PLS file
    Click("ImportM3UBtn");
    SelectFile("c.pls");
    Click("ImportPLSBtn");

    // A double click runs the command the extension names.
    auto* files = Find<QListWidget>("fileList");
    for (const char* name : {"d.MP3", "b.m3u"}) {
        SelectFile(name);
        const QRect rect = files->visualItemRect(files->currentItem());
        // An item view takes a double click only on the index that was pressed before it, so a
        // single click goes first. Both go to the viewport, whose coordinates visualItemRect uses.
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, rect.center());
    }
    EXPECT_EQ(
        Paths(),
        (QStringList{QStringLiteral("Song.MP3"), QStringLiteral("/MP3/Rock/a.mp3"), QStringLiteral("/MP3/Rock/d.MP3"),
                     QStringLiteral("E:/B/b.mp3"), QStringLiteral("E:/C/c.mp3"), QStringLiteral("/MP3/Rock/d.MP3"),
                     QStringLiteral("E:/B/b.mp3")}));
    // A file from the game's music folder is stored by its bare file name and gets this prefix in
    // its name; the tracks from Rock keep a path from the root.
    EXPECT_EQ(form->tracks().at(0).name, QStringLiteral("Tribes2 SndTrk - Song"));
    // Row 3 is the first entry that came from b.m3u, and it carries a title rather than "b", the
    // name its path would give.
    EXPECT_EQ(form->tracks().at(3).name, QStringLiteral("Title B"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(MainWindow, EditingButtonsFollowTheSelection)
{
    ASSERT_TRUE(Open());
    form->setDirPath(rock);
    Click("AddDirBtn");
    auto* view = Find<QAbstractItemView>("trackList");
    // Add Dir gave a.mp3, d.MP3, so row 1 is d.MP3. Moving it up gives d, a and moving it down
    // gives a, d again.
    view->setCurrentIndex(view->model()->index(1, 0));
    EXPECT_EQ(form->selectedRows(), QList<int>{1});
    Click("MoveTrackUpBtn");
    EXPECT_EQ(Paths(), (QStringList{QStringLiteral("/MP3/Rock/d.MP3"), QStringLiteral("/MP3/Rock/a.mp3")}));
    // The current row goes along with the moved track, so pressing the button again moves the same
    // track further.
    EXPECT_EQ(view->currentIndex().row(), 0);
    Click("MoveTrackDownBtn");
    EXPECT_EQ(view->currentIndex().row(), 1);
    Click("RemFileBtn");
    EXPECT_EQ(Paths(), (QStringList{QStringLiteral("/MP3/Rock/a.mp3")}));
    // The removed track was the last one, so the current row falls back to the new last row, and
    // Remove can be pressed again without selecting anew.
    EXPECT_EQ(view->currentIndex().row(), 0);
    Click("ClearListBtn");
    EXPECT_TRUE(form->tracks().isEmpty());
}

// Two choices in one dialog act on different things: the extension of the name decides the format
// written, and the chosen filter decides the folder the next save starts in. The first two saves
// set them against each other to keep them apart.
TEST_F(MainWindow, SaveFollowsTheNameAndSaveDirTheFilter)
{
    ASSERT_TRUE(Open());
    // With an empty list the command ends before the file dialog: one message, nothing asked. That
    // message stays in the record and is the one still counted at the end.
    Click("SavePlayListBtn");
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("You must create a playlist before you can save it.")});
    EXPECT_TRUE(dialogs.asked.isEmpty());

    form->setDirPath(rock);
    Click("AddDirBtn");
    const QString tvl = base + QStringLiteral("/tvxMP3/list.tvl");
    dialogs.Choose(tvl, 1);  // the TMMS filter, a player-script name
    Click("SavePlayListBtn");
    ASSERT_EQ(dialogs.asked.size(), 1);
    EXPECT_TRUE(dialogs.askedSave.first());
    EXPECT_EQ(dialogs.asked[0].title, QStringLiteral("Save Playlist"));
    EXPECT_EQ(dialogs.asked[0].filters, QStringLiteral("Tarvex's PlayList (*.tvl);;TMMS PlayList (*.t3u)"));
    EXPECT_EQ(QDir::fromNativeSeparators(dialogs.asked[0].folder), base + QStringLiteral("/tvxMP3"));
    // Choosing the TMMS filter took the dialog to the folder TMMS reads.
    EXPECT_EQ(dialogs.asked[0].selectedFilter, QStringLiteral("Tarvex's PlayList (*.tvl)"));
    EXPECT_EQ(QDir::fromNativeSeparators(dialogs.filterFolders[0]), base + QStringLiteral("/mp3"));
    EXPECT_TRUE(ReadBytes(tvl).startsWith("// #name = Tarvex's MP3Player PlayList\r\n"));
    // The file went to tvxMP3, yet the save folder is now mp3: it follows the filter, not the
    // place of the file.
    EXPECT_EQ(form->saveDir().text(), QStringLiteral("C:\\Dynamix\\Tribes2\\GameData\\base\\mp3"));

    // The opposite case: a player-script name in the TMMS folder, saved with the first filter. The
    // format again goes by the name, and the save folder returns to tvxMP3.
    const QString upper = base + QStringLiteral("/mp3/LIST.TVL");
    dialogs.Choose(upper, 0);
    Click("SavePlayListBtn");
    EXPECT_EQ(QDir::fromNativeSeparators(dialogs.asked[1].folder), base + QStringLiteral("/mp3"));
    EXPECT_EQ(dialogs.asked[1].selectedFilter, QStringLiteral("TMMS PlayList (*.t3u)"))
        << "opened in the TMMS folder, with its filter";
    EXPECT_EQ(QDir::fromNativeSeparators(dialogs.filterFolders[1]), base + QStringLiteral("/tvxMP3"));
    EXPECT_TRUE(ReadBytes(upper).startsWith("// #name")) << "\"tvl\" in any case: player script";
    EXPECT_EQ(form->saveDir().text(), QStringLiteral("C:\\Dynamix\\Tribes2\\GameData\\base\\tvxMP3"));

    // A name without an extension gets the filter's; a typed one stays.
    const struct {
        const char* typed;
        int filter;
        const char* written;
        // The first bytes tell the formats apart: "// #name" opens a player script and "//---" a
        // TMMS list.
        const char* header;
    } names[] = {{"/tvxMP3/Rock Mix", 0, "/tvxMP3/Rock Mix.tvl", "// #name"},
                 {"/mp3/Rock Mix", 1, "/mp3/Rock Mix.t3u", "//---"},
                 {"/mp3/Rock.Mix", 0, "/mp3/Rock.Mix", "//---"}};
    // "Rock Mix" with filter 0 becomes Rock Mix.tvl and with filter 1 Rock Mix.t3u. In "Rock.Mix"
    // the part after the dot counts as an extension, so nothing is added; and since it is not
    // "tvl", the file is a TMMS list although filter 0 was chosen.
    for (const auto& name : names) {
        dialogs.Choose(base + QString::fromUtf8(name.typed), name.filter);
        Click("SavePlayListBtn");
        EXPECT_TRUE(ReadBytes(base + QString::fromUtf8(name.written)).startsWith(name.header)) << name.typed;
        // Where an extension was added, no second file may appear under the bare name. The row
        // whose typed and written names are equal has no such second name to check.
        if (qstrcmp(name.typed, name.written) != 0) {
            EXPECT_FALSE(QFileInfo::exists(base + QString::fromUtf8(name.typed))) << name.typed;
        }
    }

    // The dialog only asked about "Rock Mix": replacing the file the added
    // extension names is asked here, and a No keeps it.
    const QString kept = base + QStringLiteral("/tvxMP3/Rock Mix.tvl");
    const QByteArray before = ReadBytes(kept);
    // The list has to differ from the file on disk; otherwise the bytes would be the same after
    // Yes and after No, and the comparison below would prove nothing.
    form->tracks().append({Track{QStringLiteral("new.mp3"), QStringLiteral("N")}});
    for (const bool replace : {false, true}) {
        dialogs.Choose(base + QStringLiteral("/tvxMP3/Rock Mix"), 0);
        dialogs.confirmAnswers.append(replace);
        Click("SavePlayListBtn");
        // One confirmation per pass, and none from the saves before the loop: after the first pass
        // the count is 1, after the second 2.
        ASSERT_EQ(dialogs.confirmations.size(), replace ? 2 : 1);
        EXPECT_EQ(dialogs.confirmations.last(),
                  QStringLiteral("Rock Mix.tvl already exists.\nDo you want to replace it?"));
        EXPECT_EQ(ReadBytes(kept) == before, !replace) << (replace ? "replaced when allowed" : "kept on No");
    }

    // The last save used filter 0, so the save folder was tvxMP3 already; a cancel must leave it
    // there and add no message.
    dialogs.Cancel();
    Click("SavePlayListBtn");
    EXPECT_EQ(form->saveDir().text(), QStringLiteral("C:\\Dynamix\\Tribes2\\GameData\\base\\tvxMP3"));
    EXPECT_EQ(dialogs.messages.size(), 1) << "a cancel is quiet";
}

// Save names what the game will not get, and the user picks: the closest
// letters (one undo step, the game shows them), the names with "?", or nothing.
TEST_F(MainWindow, SaveAsksAboutWhatTheGameWillNotGet)
{
    ASSERT_TRUE(Open());
    // Five characters follow the dash, none of them in the game's code page. Saved as it is, the
    // name therefore ends in exactly five question marks.
    const QString japanese = QStringLiteral("YOASOBI - \u591c\u306b\u99c6\u3051\u308b");
    // The rows cover different cases: a plain name, an accent the code page holds, a name outside
    // it, two unnamed tracks where the file itself is the trouble, and one letter that loses only
    // its accent. Rows count from 0 here but from 1 in the question, so row 2 is "3.".
    const TrackVector library{
        {QStringLiteral("/MP3/Rock/a.mp3"), QStringLiteral("Alpha")},
        {QStringLiteral("/MP3/Rock/Ace.mp3"), QStringLiteral("Mot\u00f6rhead - Ace")},
        {QStringLiteral("/MP3/Rock/y.mp3"), japanese},
        {QStringLiteral("/MP3/Rock/What?.mp3"), kUnnamedMarker},
        {QStringLiteral("/MP3/Rock/song.ogg"), kUnnamedMarker},
        {QStringLiteral("/MP3/Rock/o.mp3"), QStringLiteral("\u014ckami")},
    };
    form->tracks().append(library);
    const QString tvl = base + QStringLiteral("/tvxMP3/mix.tvl");

    dialogs.Choose(tvl);
    // The answer is the index of the button: 0 takes the closest letters, 1 saves with "?", and -1
    // is Cancel. The end of the question text checked below shows the two buttons in that order.
    dialogs.choices = {-1};
    Click("SavePlayListBtn");
    EXPECT_FALSE(QFileInfo::exists(tvl)) << "cancelled";
    ASSERT_EQ(dialogs.questions.size(), 1);
    const QString question = dialogs.questions.last();
    EXPECT_TRUE(question.contains(QStringLiteral("3. ") + japanese)) << question.toStdString();
    EXPECT_TRUE(question.contains(QLatin1String("4. What?"))) << question.toStdString();
    EXPECT_TRUE(question.contains(QLatin1String("5. song"))) << question.toStdString();
    EXPECT_FALSE(question.contains(QLatin1String("2. Mot"))) << "a name the code page holds is no loss";
    EXPECT_TRUE(question.endsWith(QStringLiteral("Use the closest letters the game can show/Save with \"?\"")));
    // Cancel leaves the list as untouched as the disk.
    EXPECT_EQ(form->tracks().tracks(), library);

    dialogs.Choose(tvl);
    dialogs.choices = {1};
    Click("SavePlayListBtn");
    EXPECT_EQ(form->tracks().tracks(), library) << "saved as it is";
    // The question marks exist only in the file; the list in the window still has the real name,
    // as the line above checks.
    EXPECT_TRUE(ReadBytes(tvl).contains("\"YOASOBI - ?????\""));

    // Counting the steps before the save shows that replacing several names at once adds a single
    // step.
    const int steps = form->undoStack().count();
    dialogs.Choose(tvl);
    dialogs.choices = {0};
    Click("SavePlayListBtn");
    EXPECT_EQ(form->undoStack().count(), steps + 1);
    EXPECT_EQ(form->tracks().at(5).name, QStringLiteral("Okami"));
    // `question` was recorded at the first, cancelled save. Comparing it with the names set now
    // shows that the user was offered the same text that the save then wrote.
    EXPECT_TRUE(question.contains(QLatin1String("\"Okami\""))) << "the question showed the name it writes";
    EXPECT_EQ(form->tracks().at(1), library[1]);
    // Without ICU (the Windows build) only accents come off.
    if (HasFullTransliteration()) {
        const QString closest = form->tracks().at(2).name;
        EXPECT_FALSE(closest.contains(QLatin1Char('?')));
        EXPECT_TRUE(closest.startsWith(QLatin1String("YOASOBI - ")));
        EXPECT_TRUE(question.contains(closest)) << "the question showed the name it writes";
        QStringList shown;
        for (const Track& track : form->tracks().tracks()) {
            // An unnamed track is shown under a name made from its shortened path, so that is what
            // is expected for it; other tracks are expected under their own names. The written
            // file is then compared with this list.
            shown.append(track.name == kUnnamedMarker ? NameFromPath(ShortenedPath(track.path)) : track.name);
        }
        EXPECT_EQ(test::GameShowsOtherNames(ReadBytes(tvl), shown), QString());
    }
    // The renaming is part of what was saved, so the clean state lies after its undo step. Undoing
    // that step then brings back the original names, and with them the need to ask again.
    EXPECT_FALSE(form->isWindowModified());
    form->undoStack().undo();
    EXPECT_EQ(form->tracks().tracks(), library);

    // Save to the playlist's own file asks the same; Cancel keeps the file.
    const QByteArray saved = ReadBytes(tvl);
    dialogs.choices = {-1};
    // Save knows its file from the save before, so no file dialog is scripted, only the answer to
    // the question. It reports a cancel as false.
    EXPECT_FALSE(form->Save());
    // Three saves through the button and this one. The last save of the test must leave the count
    // at 4.
    EXPECT_EQ(dialogs.questions.size(), 4);
    EXPECT_EQ(ReadBytes(tvl), saved);

    // A list the game gets whole asks nothing.
    form->tracks().replaceAll({library[0], library[1]});
    dialogs.Choose(tvl);
    Click("SavePlayListBtn");
    EXPECT_EQ(dialogs.questions.size(), 4);
}

TEST_F(MainWindow, FailedSaveSaysWhy)
{
    ASSERT_TRUE(Open());
    form->setDirPath(rock);
    Click("AddDirBtn");
    // The folder does not exist. The save does not make it; it fails with a message that begins
    // with the full path.
    const QString missing = base + QStringLiteral("/gone/list.t3u");
    dialogs.Choose(missing, 1);
    Click("SavePlayListBtn");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(missing + QStringLiteral(": "))) << dialogs.messages[0].toStdString();
    // A successful save with filter 1 would have moved the save folder to mp3. After a failed one
    // it stays where it was.
    EXPECT_EQ(form->saveDir().text(), QStringLiteral("C:\\Dynamix\\Tribes2\\GameData\\base\\tvxMP3"));

    // A file in the way of the folder: writing fails, nothing is created.
    WriteBytes(base + QStringLiteral("/file"), "x");
    dialogs.Choose(base + QStringLiteral("/file/list.t3u"), 1);
    Click("SavePlayListBtn");
    EXPECT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(ReadBytes(base + QStringLiteral("/file")), QByteArray("x"));

    // A value the game cannot hold: refused, naming the first such track, and
    // the track stays as it was.
    const Track tooLong{QStringLiteral("/MP3/Rock/long.mp3"), QString(4095, QLatin1Char('n'))};
    // The same track goes in twice, so the message has to choose, and it must name the first of
    // the two.
    form->tracks().append({tooLong, tooLong});
    const QString list = base + QStringLiteral("/mp3/long.t3u");
    dialogs.Choose(list, 1);
    Click("SavePlayListBtn");
    ASSERT_EQ(dialogs.messages.size(), 3);
    // Messages number tracks from 1. Two tracks from Rock plus these two make 4; the first long
    // one has index 2, so it is track 3, which is the count less one.
    const qsizetype first = form->tracks().count() - 1;
    EXPECT_TRUE(dialogs.messages[2].startsWith(
        list + QStringLiteral(": track %1 (/MP3/Rock/long.mp3): the name is too long for the game (4095").arg(first)))
        << dialogs.messages[2].toStdString();
    EXPECT_FALSE(QFileInfo::exists(list));
    // The long name is refused, not cut to fit.
    EXPECT_EQ(form->tracks().tracks().last(), tooLong);
}

// The extension has to be recognised in any case, both for reading and for writing. Taken as
// unknown on a save, ".TVL" would give the file the TMMS format, as with "Rock.Mix" above.
TEST_F(MainWindow, UpperCaseNamesLoadAndSaveAsThePlayerScript)
{
    // The game ships its own playlist under this name.
    const QString shipped = base + QStringLiteral("/tvxMP3/TRIBES2 - MUSIC.TVL");
    // The playlist is written before the window opens, so its folder has to be made here.
    QDir().mkpath(base + QStringLiteral("/tvxMP3"));
    const TrackVector tracks{Track{QStringLiteral("x.mp3"), QStringLiteral("X")},
                             Track{QStringLiteral("/MP3/Rock/a.mp3"), QStringLiteral("A")}};
    WriteTvlPlaylist(FileSystem(), shipped, tracks);
    ASSERT_TRUE(Open());
    dialogs.Choose(shipped);
    Click("LoadPlayLstBtn");
    EXPECT_EQ(form->tracks().tracks(), tracks);
    form->tracks().append({Track{QStringLiteral("y.mp3"), QStringLiteral("Y")}});
    // Save after a load writes to the loaded file without a dialog, so nothing is queued. The two
    // tracks read plus the one appended make the three read back.
    ASSERT_TRUE(form->Save());
    EXPECT_TRUE(ReadBytes(shipped).startsWith("// #name = Tarvex's MP3Player PlayList\r\n"));
    EXPECT_EQ(ReadPlaylist(FileSystem(), shipped).size(), 3);

    const QString upperRock = base + QStringLiteral("/tvxMP3/Rock.TVL");
    // The same rule for a name that was typed rather than loaded. The file is then loaded again,
    // so the upper-case name goes through both directions.
    dialogs.Choose(upperRock, 0);
    ASSERT_TRUE(form->SaveAs());
    EXPECT_TRUE(ReadBytes(upperRock).startsWith("// #name = Tarvex's MP3Player PlayList\r\n"));
    dialogs.Choose(upperRock);
    Click("LoadPlayLstBtn");
    EXPECT_EQ(form->tracks().count(), 3);
}

TEST_F(MainWindow, LoadReplacesTheListOnlyAfterAWholeRead)
{
    const QString saved = base + QStringLiteral("/tvxMP3/saved.tvl");
    QDir().mkpath(base + QStringLiteral("/tvxMP3"));
    WritePlaylist(FileSystem(), saved, {Track{QStringLiteral("x.mp3"), QStringLiteral("X")}});
    ASSERT_TRUE(Open());
    form->setDirPath(rock);
    Click("AddDirBtn");
    form->undoStack().setClean();  // as if just saved: loading asks nothing

    dialogs.Cancel();
    Click("LoadPlayLstBtn");
    // The two tracks from Rock are the list that must survive the cancel here and the failed loads
    // below.
    EXPECT_EQ(form->tracks().count(), 2);
    EXPECT_EQ(dialogs.asked[0].title, QStringLiteral("Load PlayList"));
    EXPECT_EQ(QDir::fromNativeSeparators(dialogs.asked[0].folder), base + QStringLiteral("/tvxMP3"));
    EXPECT_FALSE(dialogs.askedSave[0]);

    // One path that does not exist and one that is a folder: two ways for the read to fail. Each
    // gives one message, and as the cancelled load gave none, the total is two.
    for (const QString& bad : {base + QStringLiteral("/tvxMP3/gone.tvl"), base}) {
        dialogs.Choose(bad);
        Click("LoadPlayLstBtn");
        EXPECT_EQ(form->tracks().count(), 2) << "the list stays as it was";
    }
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_TRUE(dialogs.messages[0].startsWith(base + QStringLiteral("/tvxMP3/gone.tvl: ")));

    dialogs.Choose(saved);
    Click("LoadPlayLstBtn");
    EXPECT_EQ(form->tracks().tracks(), (TrackVector{Track{QStringLiteral("x.mp3"), QStringLiteral("X")}}));

    // Even after a save in the TMMS folder the load dialog opens in tvxMP3.
    dialogs.Choose(base + QStringLiteral("/mp3/a.t3u"), 1);
    Click("SavePlayListBtn");
    dialogs.Choose(saved);
    Click("LoadPlayLstBtn");
    EXPECT_EQ(QDir::fromNativeSeparators(dialogs.asked.last().folder), base + QStringLiteral("/tvxMP3"));
}

// M3U8 and XSPF are shown and taken like M3U and PLS; the original buttons keep
// to their two formats.
TEST_F(MainWindow, ImportsTheListsOfOtherPlayers)
{
    const QString lists = prefix.driveC() + QStringLiteral("/Lists");
    // The title is a single character written as its three UTF-8 bytes, so reading the file in
    // another encoding would give a different name at the end. The upper-case extension must be
    // recognised too.
    WriteBytes(lists + QStringLiteral("/e.M3U8"), "#EXTINF:1,\xE6\x97\xA5\nE:\\E\\e.mp3\n");
    // The location is a path from the root of this machine. It ends up as Z:/F/f.mp3, Z: being the
    // drive that stands for the root under Wine.
    WriteBytes(lists + QStringLiteral("/f.xspf"),
               "<playlist version=\"1\" xmlns=\"http://xspf.org/ns/0/\"><trackList><track>"
               "<location>file:///F/f.mp3</location><title>F</title></track></trackList></playlist>");
    WriteBytes(lists + QStringLiteral("/g.xspf"), "<playlist>\n<trackList>\n<track><location>file:///g.mp3</location>");
    ASSERT_TRUE(Open());
    form->setDirPath(lists);
    auto* files = Find<QListWidget>("fileList");
    EXPECT_EQ(files->count(), 3);

    // An M3U8 list is selected, and neither the M3U button nor the XSPF action takes it.
    SelectFile("e.M3U8");
    Click("ImportM3UBtn");
    Find<QAction>("actionImportXSPF")->trigger();
    EXPECT_TRUE(form->tracks().isEmpty()) << "each command takes its own format only";
    const QRect rect = files->visualItemRect(files->currentItem());
    // From here the list grows by one per working command: the double click adds e.mp3, Return
    // adds f.mp3 and the XSPF action adds f.mp3 again.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, rect.center());
    SelectFile("f.xspf");
    files->setFocus();
    QTest::keyClick(files, Qt::Key_Return);
    Find<QAction>("actionImportXSPF")->trigger();
    // An XSPF list is selected now, so this adds nothing. That the newest undo step is still
    // "Import XSPF" shows it.
    Find<QAction>("actionImportM3U8")->trigger();
    EXPECT_EQ(form->undoStack().text(form->undoStack().count() - 1), QStringLiteral("Import XSPF"));
    EXPECT_TRUE(dialogs.messages.isEmpty());

    SelectFile("g.xspf");
    Find<QAction>("actionImportXSPF")->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(lists + QStringLiteral("/g.xspf: line 3: ")))
        << dialogs.messages[0].toStdString();

    // These two add to the three tracks already there, in the order given: e, f, f, then f and e.
    // The broken g.xspf has left no track.
    form->OpenPaths({lists + QStringLiteral("/f.xspf"), lists + QStringLiteral("/e.M3U8")});
    EXPECT_EQ(Paths(),
              (QStringList{QStringLiteral("E:/E/e.mp3"), QStringLiteral("Z:/F/f.mp3"), QStringLiteral("Z:/F/f.mp3"),
                           QStringLiteral("Z:/F/f.mp3"), QStringLiteral("E:/E/e.mp3")}));
    EXPECT_EQ(form->tracks().at(0).name, QStringLiteral("\u65e5"));
    EXPECT_EQ(form->tracks().at(1).name, QStringLiteral("F"));
}

TEST_F(MainWindow, ExportsForOtherPlayers)
{
    ASSERT_TRUE(Open());
    auto* exportList = Find<QAction>("actionExportPlayList");
    exportList->trigger();
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("You must create a playlist before you can save it.")});
    EXPECT_TRUE(dialogs.asked.isEmpty());

    form->setDirPath(rock);
    Click("AddDirBtn");
    dialogs.Choose(rock + QStringLiteral("/all.m3u8"));
    exportList->trigger();
    EXPECT_EQ(form->statusMessage(), QStringLiteral("Exported 2 tracks to %1/all.m3u8.").arg(rock));
    // The single message is the one about the empty list. When every file is found, the result
    // goes to the status line alone.
    EXPECT_EQ(dialogs.messages.size(), 1) << "an export that found every file says so in passing";

    // No such file is in the music folder, so this third track makes the later exports report one
    // missing file.
    form->tracks().append({Track{QStringLiteral("gone.mp3"), QStringLiteral("G")}});
    dialogs.Cancel();
    exportList->trigger();
    // The attempt with the empty list opened no dialog, so index 0 is the first export and index 1
    // the cancelled one.
    ASSERT_EQ(dialogs.asked.size(), 2);
    EXPECT_TRUE(dialogs.askedSave[1]);
    EXPECT_EQ(dialogs.asked[1].title, QStringLiteral("Export Playlist"));
    EXPECT_EQ(dialogs.asked[1].filters,
              QStringLiteral("M3U Playlist (*.m3u);;M3U8 Playlist (*.m3u8);;"
                             "PLS Playlist (*.pls);;XSPF Playlist (*.xspf)"));

    // A name without an export extension gets the filter's; one with it keeps its own.
    dialogs.Choose(rock + QStringLiteral("/out"), 3);
    // Two answers are queued and the two triggers below use them in order. "/out" with filter 3
    // becomes out.xspf; "/out.PLS" keeps its name and format although filter 0 stands for M3U.
    dialogs.Choose(rock + QStringLiteral("/out.PLS"), 0);
    exportList->trigger();
    exportList->trigger();
    EXPECT_TRUE(ReadBytes(rock + QStringLiteral("/out.xspf")).startsWith("<?xml"));
    EXPECT_TRUE(ReadBytes(rock + QStringLiteral("/out.PLS")).startsWith("[playlist]\r\n"));
    EXPECT_FALSE(QFileInfo::exists(rock + QStringLiteral("/out")));
    // The export went into the folder on show. The browser's rows must equal a fresh listing of
    // it, order included, so the new files may not just be added at the end.
    EXPECT_EQ(ListedFiles(), FileSystem().ListFiles(HostPath(rock), MusicFilePatterns()))
        << "the browser shows the new lists in their places";
    // The message about the empty list and one for each of the two exports, which are no longer
    // quiet as a file is missing.
    ASSERT_EQ(dialogs.messages.size(), 3);
    EXPECT_EQ(dialogs.messages[1],
              QStringLiteral("Exported 3 tracks to %1/out.xspf. 1 of them have no file where the game looks for them; "
                             "they are written with the path the game would try.")
                  .arg(rock));
    EXPECT_TRUE(form->isWindowModified()) << "an export is no save of the game's playlist";

    // The missing folder is not created; the export fails with a message that begins with the
    // path.
    dialogs.Choose(rock + QStringLiteral("/no/such/folder/x.m3u"));
    exportList->trigger();
    ASSERT_EQ(dialogs.messages.size(), 4);
    EXPECT_TRUE(dialogs.messages[3].startsWith(rock + QStringLiteral("/no/such/folder/x.m3u: ")));
}

// A long list is read and written through the batch runner, with its
// progress, and comes out as a short one does.
TEST_F(MainWindow, LongListsLoadAndExportThroughTheBatchRunner)
{
    ASSERT_TRUE(Open());
    // With no delay the progress shows from the start, however fast the machine is. Otherwise a
    // quick run could end before there was anything to record.
    form->batches().setShowDelay(std::chrono::milliseconds(0));
    form->setDirPath(rock);
    Click("AddDirBtn");
    TrackVector tracks = form->tracks().tracks();
    // The two real tracks stay at the front and 2598 made-up ones follow. For i = 45 the path has
    // "Disc 2/45" and the track is called "Name 45"; even values of i give unnamed tracks, so both
    // kinds go through.
    for (int i = 0; tracks.size() < 2600; ++i) {
        tracks.append(Track{QStringLiteral("/MP3/A folder with a long name, for a list of many bytes/Disc %1/%2 - "
                                           "Somewhere Else Entirely.mp3")
                                .arg(i / 20)
                                .arg(i),
                            i % 2 == 0 ? kUnnamedMarker : QStringLiteral("Name %1").arg(i)});
    }
    form->tracks().replaceAll(tracks);

    for (const FileKind kind : {FileKind::XSPF, FileKind::M3U}) {
        const QString extension = QString(KindInfo(kind).extension).toLower();
        const QString batched = rock + QStringLiteral("/long.") + extension;
        const QString direct = rock + QStringLiteral("/direct.") + extension;
        dialogs.Choose(batched);
        // Cleared in each pass so that the count of one below belongs to this export alone.
        dialogs.progressTexts.clear();
        Find<QAction>("actionExportPlayList")->trigger();
        EXPECT_EQ(dialogs.progressTexts.size(), 1) << extension.toStdString();
        // The same export without the window gives the reference: the batched file must match it
        // byte for byte, and the message must report the same result.
        const ExportResult result = ExportPlaylist(FileSystem(), direct, kind, tracks, form->gameBase());
        EXPECT_EQ(ReadBytes(batched), ReadBytes(direct)) << extension.toStdString();
        EXPECT_EQ(dialogs.messages.last(), ExportMessage(batched, result));
        EXPECT_TRUE(ListedFiles().contains(QFileInfo(batched).fileName())) << extension.toStdString();
    }

    const QString tvl = rock + QStringLiteral("/long.tvl");
    WriteTvlPlaylist(FileSystem(), tvl, tracks);
    // The load below is meant to be that of a big file, so the size is made sure of first. Over
    // 262144 bytes for 2600 tracks is about 101 bytes a track, which is what the long folder name
    // is for.
    ASSERT_GT(QFileInfo(tvl).size(), 256 * 1024);
    // A document without a window opens the same file for comparison. It needs the same game base,
    // or its tracks and status might differ for that reason alone.
    PlaylistDocument alone;
    alone.setGameBase(form->gameBase());
    const DocumentResult opened = alone.Open(tvl);
    ASSERT_TRUE(opened.done);

    form->tracks().replaceAll({});
    // Marked as clean so that the load asks nothing about unsaved changes. Emptying the list first
    // shows that the tracks come from the file.
    form->undoStack().setClean();
    dialogs.progressTexts.clear();
    dialogs.Choose(tvl);
    Click("LoadPlayLstBtn");
    EXPECT_TRUE(dialogs.progressTexts.contains(QStringLiteral("Reading long.tvl...")))
        << dialogs.progressTexts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(form->tracks().tracks(), alone.tracks().tracks());
    EXPECT_EQ(form->statusMessage(), opened.status);
    EXPECT_EQ(form->currentFile(), alone.file());

    // Cancelled, the list stays as it was.
    form->tracks().replaceAll({tracks.first()});
    form->undoStack().setClean();
    // With the delay at 0 the progress shows at once, and this cancels it there.
    dialogs.cancelAt = 0;
    dialogs.Choose(tvl);
    Click("LoadPlayLstBtn");
    EXPECT_EQ(form->tracks().tracks(), TrackVector{tracks.first()});
    EXPECT_EQ(form->statusMessage(), QStringLiteral("Load cancelled: the list is as it was"));
}

#ifndef Q_OS_WIN
// A long export's or import's worker maps the tracks through the Wine prefix in
// use when the batch started, whatever prefix is chosen while it runs (with a
// delay of 0 the progress dialog shows before the first item).
TEST_F(MainWindow, BatchesMapThroughThePrefixTheyStartedIn)
{
    ASSERT_TRUE(Open());
    form->batches().setShowDelay(std::chrono::milliseconds(0));
    const QTemporaryDir other;  // a prefix without drives
    // Puts the first prefix back however the test ends, a failed ASSERT included, so that later
    // tests do not run in the wrong one. Being declared after `other`, it is destroyed first: the
    // prefix is switched before the temporary folder goes.
    struct Restore {
        std::string prefix;
        ~Restore() { UseWinePrefix(prefix); }
    } const restore{ChosenWinePrefix()};
    ASSERT_FALSE(restore.prefix.empty());
    // Runs when the progress dialog appears, that is, after the batch has started, and switches to
    // the prefix without drives. A worker that looked up the prefix while running would map the
    // tracks through that one.
    dialogs.onShow = [&] { UseWinePrefix(other.path().toStdString()); };

    TrackVector tracks;
    for (int i = 0; i < 2600; ++i) {
        // Both files exist, so every track can be mapped. Even one missing file would turn the
        // quiet status line into a message, and the check for no messages would fail.
        tracks.append(Track{i % 2 == 0 ? QStringLiteral("/MP3/Rock/a.mp3") : QStringLiteral("/MP3/Rock/d.MP3"),
                            QStringLiteral("Name %1").arg(i)});
    }
    form->tracks().replaceAll(tracks);
    const QString batched = rock + QStringLiteral("/long.m3u8");
    dialogs.Choose(batched);
    Find<QAction>("actionExportPlayList")->trigger();
    // Shows that the dialog did appear and so that the prefix was switched. Without this the test
    // could pass and have tested nothing.
    ASSERT_EQ(dialogs.progressTexts, QStringList{QStringLiteral("Exporting long.m3u8...")});
    // The reference export maps through the prefix in use at the time of the call, so the first
    // one has to be back before it.
    UseWinePrefix(restore.prefix);
    const QString direct = rock + QStringLiteral("/direct.m3u8");
    const ExportResult result = ExportPlaylist(FileSystem(), direct, FileKind::M3U8, tracks, form->gameBase());
    ASSERT_EQ(result.notFound, 0);
    EXPECT_EQ(dialogs.messages, QStringList());
    EXPECT_EQ(form->statusMessage(), ExportMessage(batched, result));
    EXPECT_EQ(ReadBytes(batched), ReadBytes(direct));

    // The exported list holds this machine's paths: imported back, they are the
    // tracks again.
    dialogs.progressTexts.clear();
    // The hook is still set, so the prefix changes during the import as well. The list ends with
    // 2600 tracks and not 5200: opening this file takes the place of the list.
    form->OpenFile(batched);
    ASSERT_FALSE(dialogs.progressTexts.isEmpty());
    EXPECT_EQ(dialogs.progressTexts.first(), QStringLiteral("Importing long.m3u8..."));  // then the lengths'
    EXPECT_EQ(form->tracks().tracks(), tracks);
}
#endif

TEST_F(MainWindow, FailuresOfTheBrowserAreReported)
{
    ASSERT_TRUE(Open());
    form->setDirPath(rock);
    SelectFile("b.m3u");
    // The file goes after it was selected, so the browser still lists it and the import finds out
    // only on reading it.
    QFile::remove(rock + QStringLiteral("/b.m3u"));
    Click("ImportM3UBtn");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("b.m3u")));

    // A folder that cannot be listed gives one message of its own and an empty list, not the rows
    // of the folder before.
    form->setDirPath(rock + QStringLiteral("/vanished"));
    EXPECT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(Find<QListWidget>("fileList")->count(), 0);
}

TEST_F(MainWindow, TrackLimitIsReportedOncePerCommand)
{
    ASSERT_TRUE(Open());
    // Leaves room for one track while Rock has two. The command is refused as a whole: neither is
    // added, and there is one message rather than one per file.
    form->tracks().append(TrackVector(kMaxTracks - 1, Track{QStringLiteral("a.mp3"), kUnnamedMarker}));
    form->setDirPath(rock);
    Click("AddDirBtn");
    EXPECT_EQ(dialogs.messages, QStringList{TrackLimitMessage()});
    EXPECT_EQ(form->tracks().count(), kMaxTracks - 1);
}

TEST_F(MainWindow, IncompleteRegistryEntryEndsTheProgram)
{
    // The entry is there but its path has nothing in it. That ends the program, whereas a registry
    // without the entry does not.
    prefix.WriteGameKey(R"("path"="")");
    EXPECT_FALSE(Open());
    const QStringList told{QStringLiteral("The Tribes 2 registry entry is incomplete. This shouldn't be happening.")};
    EXPECT_EQ(dialogs.messages, told);
    // Found only once the window is up, the window goes and the user is told once.
    dialogs.messages.clear();
    form = std::make_unique<tvx::MainWindow>(dialogs);
    form->LoadWindow();
    form->show();
    // Called twice on purpose: the second call must fail again without repeating the message.
    EXPECT_FALSE(form->FinishStartup());
    EXPECT_FALSE(form->FinishStartup());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(dialogs.messages, told);
}

// A timing or an install check that quits at the first paint stops there: the
// rest of start-up, and what else waits for that paint, does not run.
TEST_F(MainWindow, QuittingAtTheFirstPaintLeavesTheRestOfStartup)
{
    form = std::make_unique<tvx::MainWindow>(dialogs);
    // Registered before the second callback, so the quit is the first to act on the paint. That is
    // what must keep `later` false.
    QuitAfterFirstPaint(*form);
    form->LoadWindow();
    bool later = false;
    AfterFirstPaint(*form, [&later] { later = true; });
    form->show();
    // Only reached when the quit did not come: a failure rather than a hang.
    QTimer fallback;
    fallback.setSingleShot(true);
    // The exit code tells the two ends apart: the expected quit gives 0 and the fallback 1, which
    // fails the check on exec().
    QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    fallback.start(std::chrono::seconds(60));
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(form->startupFinished());
    EXPECT_FALSE(later);
    // The game base is looked up in the part of start-up that was left out, so it must still be
    // empty.
    EXPECT_TRUE(form->gameBase().isEmpty());
}

// The window paints before it looks for the game, the folders and the sound
// system; whatever needs them first finds them there: the user's first click or
// key, the files of the command line, closing the window.
TEST_F(MainWindow, StartupLeftUntilAfterTheFirstPaintIsThereWhenNeeded)
{
    // The remembered folder is Rock, not the game's base, so the checks can tell that start-up
    // really restored it.
    EditorSettings().setValue(QStringLiteral("browser/folder"), rock);
    const QString saved = base + QStringLiteral("/saved.t3u");
    WritePlaylist(FileSystem(), saved, {Track{QStringLiteral("x.mp3"), QStringLiteral("X")}});
    // Brings up a new window, stopped before its first paint: game, folder and preview are all
    // still missing. Each call replaces the window of the case before.
    const auto started = [this] {
        form = std::make_unique<tvx::MainWindow>(dialogs);
        form->batches().setInline(true);
        form->LoadWindow();
        EXPECT_FALSE(form->startupFinished());
        EXPECT_TRUE(form->gameBase().isEmpty());
        EXPECT_TRUE(form->dirPath().isEmpty());
        EXPECT_FALSE(form->actions().preview->isEnabled());
        // Shown, not yet painted: the event loop has not run.
        form->show();
        EXPECT_FALSE(form->startupFinished());
    };
    const auto finished = [this](const QString& folder) {
        EXPECT_TRUE(form->startupFinished());
        EXPECT_EQ(form->gameBase().text(), QStringLiteral("C:\\Dynamix\\Tribes2\\GameData\\base"));
        EXPECT_EQ(QFileInfo(form->dirPath()).canonicalFilePath(), QFileInfo(folder).canonicalFilePath());
        const QAction* preview = form->actions().preview;
        // Works with or without a sound system: either preview is enabled, or it is disabled and
        // its tooltip says what it needs. Both together, or neither, is a failure.
        EXPECT_NE(preview->isEnabled(), preview->toolTip().contains(QStringLiteral("Preview needs")))
            << preview->toolTip().toStdString();
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
    };

    started();
    // Start-up must be complete before the button acts. It first restores Rock; then the click
    // goes to the base folder, which would still be empty if the order were the other way round.
    QTest::mouseClick(Find<QToolButton>("GoGameBaseButton"), Qt::LeftButton);
    finished(base);

    started();
    QTest::keyClick(form.get(), Qt::Key_L, Qt::ControlModifier);
    finished(rock);

    started();
    form->OpenPaths({saved});
    finished(rock);
    EXPECT_EQ(form->currentFile(), saved);

    started();
    // Closing finishes start-up as well. If it did not, the folder would still be empty when the
    // window goes, and storing that would lose the remembered one.
    form->close();
    finished(rock);
    EXPECT_EQ(EditorSettings().value(QStringLiteral("browser/folder")).toString(), rock);
}

TEST_F(MainWindow, WithoutTheGameEverythingStartsAtHome)
{
    // A registry with just its header, so there is no entry for the game. Unlike an incomplete
    // entry this is no error: the window opens and uses the home folder.
    prefix.WriteSystemReg("WINE REGISTRY Version 2\n#arch=win64\n");
    ASSERT_TRUE(Open());
    EXPECT_TRUE(form->gameBase().isEmpty());
    EXPECT_EQ(form->dirPath(), QDir::homePath());
    dialogs.Cancel();
    Click("LoadPlayLstBtn");
    EXPECT_EQ(dialogs.asked[0].folder, QDir::homePath());
}

// Without a game a line of the window, not a message box, says so and where the
// editor looked; Game folder... points the editor at a folder, for this run and
// the next, until it is forgotten.
TEST_F(MainWindow, GameFolderCommandWhenTheGameIsNotFound)
{
    prefix.WriteSystemReg("WINE REGISTRY Version 2\n#arch=win64\n");
    ASSERT_TRUE(Open());
    // Looks the label up on each call, since the window is destroyed and built again halfway
    // through the test and a kept pointer would dangle.
    const auto lineText = [this] { return Find<QLabel>("gameText")->text(); };
    EXPECT_TRUE(lineText().contains(QStringLiteral("not found"))) << lineText().toStdString();
#ifndef Q_OS_WIN
    EXPECT_TRUE(lineText().contains(prefix.path())) << lineText().toStdString();
#endif
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(Find<QWidget>("ForgetGameFolderBtn")->isHidden());

    // The folder above base, so that the choice need not be the base folder itself: the editor
    // finds base in it.
    const QString gameData = QFileInfo(base).absolutePath();
    // Rock is no game folder. The choice is refused with a message that begins with its path, and
    // nothing is taken over.
    dialogs.Choose(rock);
    Click("GameFolderBtn");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(rock)) << dialogs.messages[0].toStdString();
    EXPECT_TRUE(form->gameBase().isEmpty());

    dialogs.Choose(gameData);
    Click("GameFolderBtn");
    EXPECT_EQ(dialogs.asked.last().folder, QDir::homePath());
    EXPECT_EQ(form->gameBase().text(), QStringLiteral("C:\\Dynamix\\Tribes2\\GameData\\base"));
    EXPECT_EQ(form->saveDir().text(), form->gameBase().text() + QStringLiteral("\\tvxMP3"));
    EXPECT_EQ(QFileInfo(form->dirPath()).canonicalFilePath(), QFileInfo(base).canonicalFilePath());
    EXPECT_TRUE(lineText().contains(QStringLiteral("you chose")));
    EXPECT_FALSE(Find<QWidget>("ForgetGameFolderBtn")->isHidden());
    // Tracks from the game's music folder now get its rules.
    form->OpenPaths({music + QStringLiteral("/Song.MP3")});
    EXPECT_EQ(Paths(), QStringList{QStringLiteral("Song.MP3")});

    // The first window is gone before the second is built, so what the second knows of the folder
    // can only come from what was stored.
    form.reset();
    ASSERT_TRUE(Open());
    EXPECT_EQ(form->gameBase().text(), QStringLiteral("C:\\Dynamix\\Tribes2\\GameData\\base")) << "remembered";
    // Forgetting takes effect at once: base, browser folder, text and button are back to what they
    // were with no game found.
    Click("ForgetGameFolderBtn");
    EXPECT_TRUE(form->gameBase().isEmpty());
    EXPECT_EQ(form->dirPath(), QDir::homePath());
    EXPECT_TRUE(lineText().contains(QStringLiteral("not found")));
    EXPECT_TRUE(Find<QWidget>("ForgetGameFolderBtn")->isHidden());
}

#ifndef Q_OS_WIN

// Tracks whose files the game cannot find are put into its music folder: the
// tracks then name them there by file name, keeping the names the game showed.
TEST_F(MainWindow, PutIntoTheMusicFolderMakesTracksPlayable)
{
    ASSERT_TRUE(Open());
    const QTemporaryDir outside;  // on no drive the game looks on for a path from the root
    // Named like a file already in the music folder, so that the copy cannot keep its name. The
    // different contents show later which file is which.
    const QString mine = outside.filePath(QStringLiteral("Song.MP3"));
    const QString named = outside.filePath(QStringLiteral("b.mp3"));
    test::WriteBytes(mine, "mine");
    test::WriteBytes(named, "b");
    form->tracks().append({Track{mine, kUnnamedMarker}, Track{QStringLiteral("/MP3/Rock/a.mp3"), kUnnamedMarker},
                           Track{named, QStringLiteral("Named")}});
    // The test rests on this track not being playable at first.
    ASSERT_FALSE(form->presentation().PlayProblem(0).isEmpty());
    const TrackVector before = form->tracks().tracks();

    // The answers here are -1 to cancel, 0 to link and 1 to copy.
    dialogs.choices = {-1};
    form->CopyUnplayableIntoMusicFolder();
    EXPECT_EQ(form->tracks().tracks(), before) << "cancelled at the question";

    dialogs.choices = {1};  // copies
    form->CopyUnplayableIntoMusicFolder();
    // The music folder's Song.MP3 is another file: the copy takes a free name.
    EXPECT_EQ(form->tracks().tracks(),
              (TrackVector{Track{QStringLiteral("Song (2).MP3"), QStringLiteral("Song")}, before[1],
                           Track{QStringLiteral("b.mp3"), QStringLiteral("Named")}}));
    EXPECT_EQ(test::ReadBytes(music + QStringLiteral("/Song (2).MP3")), QByteArray("mine"));
    EXPECT_EQ(test::ReadBytes(music + QStringLiteral("/Song.MP3")), QByteArray("x"));
    for (int row = 0; row < 3; ++row) {
        EXPECT_TRUE(form->presentation().PlayProblem(row).isEmpty()) << row;
    }
    ASSERT_FALSE(dialogs.messages.isEmpty());
    // Two, not three: the playable track is not counted.
    EXPECT_TRUE(dialogs.messages.last().startsWith(QStringLiteral("2 of 2 files")))
        << dialogs.messages.last().toStdString();
    EXPECT_TRUE(dialogs.messages.last().contains(QStringLiteral("files stay")));

    // One undo step takes the tracks back; the files stay.
    form->undoStack().undo();
    EXPECT_EQ(form->tracks().tracks(), before);
    EXPECT_TRUE(QFileInfo::exists(music + QStringLiteral("/Song (2).MP3")));

    // The selected track alone, as a link.
    const QString linked = outside.filePath(QStringLiteral("linked.mp3"));
    test::WriteBytes(linked, "l");
    form->tracks().append(Track{linked, kUnnamedMarker});
    // Row 3 is the new track, after the three that the undo brought back. Row 0 is again without a
    // playable file, but it is not selected and must stay as it is.
    form->selectRows({3});
    dialogs.choices = {0};
    form->CopyIntoMusicFolder(form->selectedRows());
    EXPECT_EQ(form->tracks().at(0), before[0]);
    EXPECT_EQ(form->tracks().at(3), (Track{QStringLiteral("linked.mp3"), QStringLiteral("linked")}));
    // The music folder gets a link to the original, not a second copy of its bytes.
    EXPECT_EQ(QFileInfo(music + QStringLiteral("/linked.mp3")).symLinkTarget(), linked);

    // Cancelled at once: the tracks done before the cancel are one step, the rest
    // stay as they were.
    TrackVector many;
    for (int i = 0; i < 40; ++i) {
        const QString file = outside.filePath(QStringLiteral("many/%1.mp3").arg(i));
        test::WriteBytes(file, QByteArray::number(i));
        many.append(Track{file, kUnnamedMarker});
    }
    form->tracks().replaceAll(many);
    form->batches().setShowDelay(std::chrono::milliseconds(0));
    dialogs.cancelAt = 0;
    dialogs.choices = {1};
    form->CopyUnplayableIntoMusicFolder();
    ASSERT_EQ(dialogs.progressTexts.size(), 1);
    EXPECT_TRUE(dialogs.messages.last().contains(QStringLiteral("Cancelled"))) << dialogs.messages.last().toStdString();
    int done = 0;
    // How many files are done before the cancel takes hold is not fixed, so it is counted: the
    // changed tracks must be an unbroken run from the top. With 3 done, rows 0 to 2 differ, rows 3
    // to 39 are the same, and the message begins "3 of 40 files".
    while (done < many.size() && form->tracks().at(done) != many[done]) {
        ++done;
    }
    for (int row = done; row < many.size(); ++row) {
        ASSERT_EQ(form->tracks().at(row), many[row]) << row;
    }
    EXPECT_TRUE(dialogs.messages.last().startsWith(QStringLiteral("%1 of 40 files").arg(done)));
}

// Files the game finds where it looks but cannot open by their names go into
// the music folder under names it can; the message says what was done for each.
TEST_F(MainWindow, PutIntoTheMusicFolderGivesSafeNames)
{
    ASSERT_TRUE(Open());
    // A question mark is allowed in a file name here but not on Windows, where this file could not
    // even be created.
    WriteBytes(rock + QStringLiteral("/What?.mp3"), "w");
    WriteBytes(rock + QStringLiteral("/\u591c.mp3"), "j");
    const TrackVector before{{QStringLiteral("/MP3/Rock/What?.mp3"), kUnnamedMarker},
                             {QStringLiteral("/MP3/Rock/\u591c.mp3"), QStringLiteral("Night")}};
    form->tracks().append(before);
    for (int row = 0; row < 2; ++row) {
        EXPECT_TRUE(form->presentation().PlayProblem(row).contains(QLatin1String("music folder"))) << row;
    }
    dialogs.choices = {1};
    form->CopyUnplayableIntoMusicFolder();
    ASSERT_EQ(form->tracks().count(), 2);
    // The "?" becomes "_" in the file name only. The shown name keeps it, as a name of the track's
    // own instead of the marker.
    EXPECT_EQ(form->tracks().at(0), (Track{QStringLiteral("What_.mp3"), QStringLiteral("What?")}));
    // The new file name is not spelled out; what counts is that it keeps the extension, has lost
    // the character and leads to the copied bytes.
    const QString copied = form->tracks().at(1).path;
    EXPECT_EQ(form->tracks().at(1).name, QStringLiteral("Night"));
    EXPECT_TRUE(copied.endsWith(QLatin1String(".mp3")));
    EXPECT_FALSE(copied.contains(QChar(0x591c)));
    EXPECT_EQ(ReadBytes(music + QStringLiteral("/What_.mp3")), QByteArray("w"));
    EXPECT_EQ(ReadBytes(music + QLatin1Char('/') + copied), QByteArray("j"));
    for (int row = 0; row < 2; ++row) {
        EXPECT_TRUE(form->presentation().PlayProblem(row).isEmpty()) << row;
    }
    // Each file is counted under its own reason: the Japanese name under the code page and "What?"
    // under Windows.
    const QString message = dialogs.messages.last();
    EXPECT_TRUE(message.contains(QLatin1String("1 with a path the game's code page cannot hold")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QLatin1String("1 with a name Windows cannot open"))) << message.toStdString();
}

#endif

TEST_F(MainWindow, OpensWhatTheCommandLineNames)
{
    const QString saved = base + QStringLiteral("/saved.t3u");
    WritePlaylist(FileSystem(), saved, {Track{QStringLiteral("x.mp3"), QStringLiteral("X")}});
    ASSERT_TRUE(Open());
    // One argument of each kind, taken in order: the saved list gives x.mp3, the M3U adds b.mp3,
    // the file adds Song.MP3 and the folder adds its two MP3 files. The missing list gives one
    // message and undoes nothing of the rest.
    form->OpenPaths({saved, rock + QStringLiteral("/b.m3u"), music + QStringLiteral("/Song.MP3"), rock,
                     rock + QStringLiteral("/missing.pls")});
    EXPECT_EQ(Paths(),
              (QStringList{QStringLiteral("x.mp3"), QStringLiteral("E:/B/b.mp3"), QStringLiteral("Song.MP3"),
                           QStringLiteral("/MP3/Rock/a.mp3"), QStringLiteral("/MP3/Rock/d.MP3")}));
    EXPECT_EQ(form->tracks().at(2).name, QStringLiteral("Tribes2 SndTrk - Song"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("missing.pls")));
}

TEST_F(MainWindow, MissingBaseFolderIsReported)
{
    // The entry is complete but leads to a folder that does not exist. The window opens all the
    // same, with one message naming the base folder next to the program file. The doubled
    // backslashes are the registry file's own escaping, kept by the raw string.
    prefix.WriteGameKey(R"("path"="C:\\Elsewhere\\GameData\\Tribes2.exe")");
    ASSERT_TRUE(Open());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("C:\\Elsewhere\\GameData\\base")));
}

}  // namespace
}  // namespace tvx
