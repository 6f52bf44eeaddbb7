// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands on the playlist document: what Open, Save, New and the
// recent playlists do to the user's files.

#include "playlists/PlaylistFiles.h"
#include "tests/ui/WindowFixture.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTreeView>

namespace tvx {
namespace {

// Drives the window's document commands with scripted dialogs and real files on disk. Each test
// queues the answers first (a path or a cancel for the file dialog, a choice for unsaved changes),
// then triggers the command and looks at the window, the dialogs' record and the files. Where a
// file must survive, its bytes are read before the command and compared afterwards. The order
// matters, as a dialog takes its answer at the moment the command runs.
class DocumentWiring : public test::WindowFixture {
protected:
    // An action that was explicitly disabled ignores the trigger without an error, so only the
    // expectations after the call show whether the command ran.
    void Trigger(const char* name) const { Find<QAction>(name)->trigger(); }

    // Writes a playlist of numbered tracks, "/b/0.mp3" named "B 0" and so on, and hands back its
    // path for use in one expression. The tracks' own files are not made.
    QString Playlist(const QString& file, int count) const
    {
        TrackVector tracks;
        for (int i = 0; i < count; ++i) {
            tracks.append(Track{QStringLiteral("/b/%1.mp3").arg(i), QStringLiteral("B %1").arg(i)});
        }
        // Opening a file for writing does not make its folder, so the folder has to be there
        // first.
        QDir().mkpath(QFileInfo(file).absolutePath());
        WritePlaylist(FileSystem(), file, tracks);
        return file;
    }
};

// A refused load has to leave the window as it was, with both tracks and no current file. If the
// song became the current file, the next Save would write a playlist over the music.
TEST_F(DocumentWiring, OpenOfAnMp3IsRefusedAndSaveThenAsksForAName)
{
    ASSERT_TRUE(Open());
    form->setDirPath(rock);
    Click("AddDirBtn");
    const QString song = rock + QStringLiteral("/a.mp3");
    const QByteArray bytes = test::ReadBytes(song);
    // The two added tracks are unsaved, so the load first asks about them; Discard lets it go on
    // to the chosen file.
    dialogs.saveChoices.append(SaveChoice::Discard);
    dialogs.Choose(song);
    Trigger("actionLoadPlayList");
    EXPECT_EQ(dialogs.messages, QStringList{song + QStringLiteral(": not a playlist")});
    EXPECT_EQ(form->tracks().count(), 2);
    EXPECT_TRUE(form->currentFile().isEmpty());
    // Save has no file: it asks, and the MP3 file stays an MP3 file.
    dialogs.Cancel();
    Trigger("actionSave");
    // The first entry is the dialog of the load and the second that of Save, where true marks a
    // dialog that asks for a name to save under.
    ASSERT_EQ(dialogs.askedSave.size(), 2);
    EXPECT_TRUE(dialogs.askedSave.last());
    EXPECT_EQ(test::ReadBytes(song), bytes);
}

TEST_F(DocumentWiring, UndoingALoadAndSavingOnCloseAsksForANameAndKeepsTheLoadedFile)
{
    const QString b = Playlist(base + QStringLiteral("/tvxMP3/B.tvl"), 5);
    const QByteArray bBytes = test::ReadBytes(b);
    ASSERT_TRUE(Open());
    form->setDirPath(rock);
    Click("AddDirBtn");  // the unsaved list A
    dialogs.saveChoices.append(SaveChoice::Discard);
    dialogs.Choose(b);
    Click("LoadPlayLstBtn");
    ASSERT_EQ(form->currentFile(), b);
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("B.tvl")));
    // The undo brings back list A, which never had a file. Were B.tvl still the current file, the
    // save below would replace its five tracks with A's.
    Trigger("actionUndo");
    EXPECT_TRUE(form->currentFile().isEmpty());
    EXPECT_FALSE(form->windowTitle().contains(QStringLiteral("B.tvl")));
    dialogs.saveChoices.append(SaveChoice::Save);
    dialogs.Cancel();  // the name asked for
    // The user wants to save but gives no name, so nothing is saved and the window has to stay
    // open.
    EXPECT_FALSE(form->close());
    ASSERT_EQ(dialogs.askedSave.size(), 2);
    EXPECT_TRUE(dialogs.askedSave.last());
    EXPECT_EQ(test::ReadBytes(b), bBytes);
    dialogs.saveChoices.append(SaveChoice::Discard);
}

// The file's notes show on the tracks they are about, and go with the next list.
// Loading lists without notes tells the view of no change of every row: for a
// full list it looked at every row each time.
TEST_F(DocumentWiring, TheFileNotesShowUntilAListWithoutThemIsLoaded)
{
    const QString whole = Playlist(base + QStringLiteral("/mp3/whole.t3u"), 3);
    QByteArray cut = test::ReadBytes(whole);
    // The count now says 1 while three tracks are still in the file. All three load, but those
    // past the count carry the note: row 0 has none and row 2 has it.
    cut.replace("TotalNumber = 3;", "TotalNumber = 1;");
    const QString cutFile = base + QStringLiteral("/mp3/cut.t3u");
    test::WriteBytes(cutFile, cut);
    ASSERT_TRUE(Open());
    const auto* view = Find<QTreeView>("trackList");
    const auto tip = [view](int row) { return view->model()->index(row, 0).data(Qt::ToolTipRole).toString(); };
    const QString saved = QStringLiteral("In the file as saved");

    dialogs.Choose(cutFile);
    Click("LoadPlayLstBtn");
    ASSERT_EQ(form->tracks().count(), 3);
    EXPECT_FALSE(tip(0).contains(saved)) << tip(0).toStdString();
    EXPECT_TRUE(tip(2).contains(saved)) << tip(2).toStdString();

    // The first pass takes the notes of the cut list away and may tell the view so. The second
    // goes from no notes to no notes, and there the view must hear of no changed data.
    for (int load = 0; load < 2; ++load) {
        // A new spy for each pass counts the signals of that load alone.
        QSignalSpy changed(view->model(), &QAbstractItemModel::dataChanged);
        dialogs.Choose(whole);
        Click("LoadPlayLstBtn");
        ASSERT_EQ(form->currentFile(), whole);
        EXPECT_FALSE(tip(2).contains(saved)) << tip(2).toStdString();
        if (load == 1) {
            EXPECT_EQ(changed.count(), 0) << "no notes before or after";
        }
    }
}

TEST_F(DocumentWiring, NewStartsAnUntitledListAndClearListKeepsTheFile)
{
    const QString rockMix = Playlist(base + QStringLiteral("/tvxMP3/Rock Mix.tvl"), 25);
    const QByteArray bytes = test::ReadBytes(rockMix);
    ASSERT_TRUE(Open());
    dialogs.Choose(rockMix);
    Click("LoadPlayLstBtn");
    // Clearing only empties the list, so it now differs from its file. That is why New asks about
    // changes next and needs the Discard queued below.
    Click("ClearListBtn");
    EXPECT_EQ(form->currentFile(), rockMix);
    dialogs.saveChoices.append(SaveChoice::Discard);
    Trigger("actionNew");
    EXPECT_TRUE(form->currentFile().isEmpty());
    EXPECT_EQ(Find<QAction>("actionNew")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    form->setDirPath(rock);
    Click("AddDirBtn");
    dialogs.Cancel();
    Trigger("actionSave");
    // Having asked for a name proves that New let go of the old file; the 25 tracks in it are
    // still there byte for byte.
    EXPECT_TRUE(dialogs.askedSave.last());
    EXPECT_EQ(test::ReadBytes(rockMix), bytes);
    dialogs.saveChoices.append(SaveChoice::Discard);
}

TEST_F(DocumentWiring, SaveAsOverAFileThatIsNoPlaylistIsRefused)
{
    ASSERT_TRUE(Open());
    form->setDirPath(rock);
    Click("AddDirBtn");
    // Both files are in the music folder already, one of them an MP3 with its ending in capitals,
    // and neither may be overwritten though the user chose it.
    for (const QString& name : {QStringLiteral("d.MP3"), QStringLiteral("b.m3u")}) {
        const QString file = rock + QLatin1Char('/') + name;
        const QByteArray bytes = test::ReadBytes(file);
        // Emptied for each file, so that the single message expected below belongs to this save.
        dialogs.messages.clear();
        dialogs.Choose(file);
        Click("SavePlayListBtn");
        ASSERT_EQ(dialogs.messages.size(), 1) << name.toStdString();
        EXPECT_TRUE(dialogs.messages[0].startsWith(file + QStringLiteral(": "))) << dialogs.messages[0].toStdString();
        EXPECT_EQ(test::ReadBytes(file), bytes);
        // The refused name must not stick, or a later Save would go to that file without asking.
        EXPECT_TRUE(form->currentFile().isEmpty());
    }
    dialogs.saveChoices.append(SaveChoice::Discard);
}

TEST_F(DocumentWiring, OnePlaylistOnTheCommandLineOpensAsLoadDoes)
{
    const QString saved = Playlist(base + QStringLiteral("/tvxMP3/start.tvl"), 25);
    ASSERT_TRUE(Open());
    form->OpenPaths({saved});
    EXPECT_EQ(form->tracks().count(), 25);
    EXPECT_EQ(form->currentFile(), saved);
    // Opening at the start is no step to undo, so there is no way back to the empty list before
    // it.
    EXPECT_FALSE(Find<QAction>("actionUndo")->isEnabled());
    EXPECT_EQ(form->statusMessage(), QStringLiteral("Loaded 25 tracks from start.tvl"));
}

TEST_F(DocumentWiring, OpenRecentListsWhatWasOpenedAndSavedAndDropsWhatIsGone)
{
    const QString first = Playlist(base + QStringLiteral("/tvxMP3/first.tvl"), 2);
    const QString second = Playlist(base + QStringLiteral("/tvxMP3/second.tvl"), 3);
    ASSERT_TRUE(Open());
    // The menu puts the latest file on top: after this loop second.tvl is entry 1 and first.tvl
    // entry 2. The action names count from 1 as the labels do, while the list of actions counts
    // from 0.
    for (const QString& file : {first, second}) {
        dialogs.Choose(file);
        Click("LoadPlayLstBtn");
    }
    auto* recent = Find<QMenu>("menuRecent");
    ASSERT_EQ(recent->actions().size(), 2);
    EXPECT_EQ(recent->actions()[0]->text(), QStringLiteral("&1 second.tvl"));
    // Opening first.tvl again moves it to the top rather than adding a third entry, which leaves
    // second.tvl as number 2 for the part after the restart.
    Find<QAction>("actionRecent2")->trigger();
    EXPECT_EQ(form->currentFile(), first);

    // Kept between runs.
    form.reset();
    ASSERT_TRUE(Open());
    // The old menu went with the old window, so the pointer has to be fetched anew.
    recent = Find<QMenu>("menuRecent");
    ASSERT_EQ(recent->actions().size(), 2);
    QFile::remove(second);
    Find<QAction>("actionRecent2")->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("second.tvl"))) << dialogs.messages[0].toStdString();
    // An entry whose file is gone is dropped once it has been tried and reported; first.tvl
    // remains.
    EXPECT_EQ(recent->actions().size(), 1);
    EXPECT_TRUE(form->currentFile().isEmpty());
}

TEST_F(DocumentWiring, LargeImportsRunAsABatchAndStopAtTheTrackLimit)
{
    QByteArray many;
    for (int i = 0; i < 2500; ++i) {
        many += "E:\\Music\\" + QByteArray::number(i) + ".mp3\r\n";
    }
    test::WriteBytes(rock + QStringLiteral("/many.m3u"), many);
    QByteArray huge;
    // The loop runs up to and including the limit, so the file holds one track too many.
    for (qsizetype i = 0; i <= kMaxTracks; ++i) {
        huge += "E:\\a.mp3\n";
    }
    // An overlong line follows the surplus track. As the message expected at the end is the one
    // about the track limit, reading has to stop there and not go on to this line.
    huge += QByteArray(kMaxLineLength + 10, 'x');
    test::WriteBytes(rock + QStringLiteral("/huge.m3u"), huge);
    ASSERT_TRUE(Open());
    form->setDirPath(rock);
    Click("AddDirBtn");

    // Without a delay the progress shows at once; otherwise a quick import could be over before
    // there was anything to cancel.
    form->batches().setShowDelay(std::chrono::milliseconds(0));
    // Cancels at the first progress report; the -1 further down turns cancelling off again.
    dialogs.cancelAt = 0;
    SelectFile("many.m3u");
    Trigger("actionImportM3U");
    ASSERT_EQ(dialogs.progressTexts.size(), 1);
    EXPECT_EQ(dialogs.progressTexts[0], QStringLiteral("Importing many.m3u..."));
    EXPECT_EQ(form->tracks().count(), 2) << "a cancelled import adds nothing";
    dialogs.cancelAt = -1;
    Trigger("actionImportM3U");
    // The 2 tracks of the folder and the 2500 imported ones.
    EXPECT_EQ(form->tracks().count(), 2502);

    SelectFile("huge.m3u");
    Trigger("actionImportM3U");
    // An import over the limit is refused whole: the list is not filled up with as many tracks as
    // would still fit.
    EXPECT_EQ(form->tracks().count(), 2502);
    EXPECT_EQ(dialogs.messages, QStringList{rock + QStringLiteral("/huge.m3u: ") + TrackLimitMessage()});
    dialogs.saveChoices.append(SaveChoice::Discard);
}

}  // namespace
}  // namespace tvx
