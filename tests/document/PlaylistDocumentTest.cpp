// SPDX-License-Identifier: GPL-3.0-or-later
// The playlist document's rules: which file it belongs to, what Open takes, what
// Save may replace.

#include "document/PlaylistDocument.h"

#include "document/RecentFiles.h"
#include "playlists/PlaylistFiles.h"
#include "tests/TestSupport.h"

#include <QTemporaryDir>

namespace tvx {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// Checks PlaylistDocument against real files in a temporary directory, together with the
// recent-files list, sorting by shown values and adding folder trees. A typical test fills a
// document through Append or Open, runs one operation and compares the result message, the tracks,
// the file name and the undo history, often reading the disk again as well. The document's file
// and its saved state follow the history, so several tests step through undo and redo to see that
// they move together with the tracks. Each fixture test starts with its own directory and an
// empty, untitled document.
const QByteArray kMp3Bytes("ID3\x03\x00\x00\x00\x00\x00\x00\xFF\xFB\x90\x00 some audio", 26);
// One track with Windows line ends and a backslash path; opening it yields the path with forward
// slashes, E:/B/b.mp3.
const QByteArray kM3u("#EXTM3U\r\n#EXTINF:1,Title B\r\nE:\\B\\b.mp3\r\n");

// Tracks("a", 3) gives /a/0.mp3 to /a/2.mp3, all carrying the unnamed marker. The files need not
// exist; the tag only tells the tracks of one list from those of another.
TrackVector Tracks(const QString& tag, int count)
{
    TrackVector tracks;
    for (int i = 0; i < count; ++i) {
        tracks.append(Track{QStringLiteral("/%1/%2.mp3").arg(tag).arg(i), kUnnamedMarker});
    }
    return tracks;
}

class PlaylistDocumentTest : public ::testing::Test {
protected:
    QString Path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    // A game playlist of the tracks, written as the editor writes it.
    QString Playlist(const char* name, const TrackVector& tracks) const
    {
        // No format is passed on, so the ending of the name matters: the tests rely on .tvl and
        // .t3u names giving different playlist formats.
        QString file = Path(name);
        WritePlaylist(FileSystem(), file, tracks);
        return file;
    }

    // Paths in row order, without the names, for tests that care only about which track stands
    // where.
    QStringList Paths() const
    {
        QStringList paths;
        for (const Track& track : document.tracks().tracks()) {
            paths.append(track.path);
        }
        return paths;
    }

    QTemporaryDir dir;
    PlaylistDocument document;
};

TEST_F(PlaylistDocumentTest, OpenRefusesWhatIsNotAGamePlaylistAndKeepsTheList)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The content has to fail here, not just the name: empty.tvl has a playlist's ending but no
    // bytes, and is refused like the others.
    const Case cases[] = {
        {"song.mp3", kMp3Bytes},
        {"notes.txt", "some text\n"},
        {"empty.tvl", ""},
    };
    // A list with something in it, so that a refused Open that cleared or replaced it would show
    // as a count other than 3.
    document.Append(Tracks(QStringLiteral("a"), 3), QStringLiteral("Add"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = Path(c.name);
        WriteBytes(file, c.bytes);
        const DocumentResult result = document.Open(file);
        EXPECT_FALSE(result.done);
        EXPECT_EQ(result.message, file + QStringLiteral(": not a playlist"));
        EXPECT_EQ(document.tracks().count(), 3);
        EXPECT_TRUE(document.untitled());
        EXPECT_EQ(ReadBytes(file), c.bytes);
    }
    // The one step is the Append above; the three refused files must not leave steps that undo to
    // nothing.
    EXPECT_EQ(document.history().count(), 1);

    // Without a header line, the entries the game reads make a playlist all the
    // same: it is opened, and the file's verdict comes with it.
    const QString looks = Path("looks.t3u");
    // One entry in the form the game reads, but no header and no track count. The entry makes Open
    // succeed, the lacking count makes the status say that 0 of the 1 track plays.
    WriteBytes(looks, "$TMMS::MP3list[1] = \"a.mp3\";\n");
    const DocumentResult opened = document.Open(looks);
    EXPECT_TRUE(opened.done) << opened.message.toStdString();
    EXPECT_EQ(document.tracks().tracks(), (TrackVector{Track{QStringLiteral("a.mp3"), kUnnamedMarker}}));
    EXPECT_EQ(opened.status, QStringLiteral("Loaded 1 track from looks.t3u; the game plays 0 of them as shown"));
    EXPECT_EQ(document.fileNotes(),
              QStringList{QStringLiteral("the playlist sets no track count ($TMMS::TotalNumber), so the game plays "
                                         "none of it")});
}

// Checks that ReadForOpen reuses the string data of the list passed as shown. A text is shared
// when the same row of that list holds an equal one, and path and name are judged separately. The
// list passed in must never alter what is read.
TEST_F(PlaylistDocumentTest, AReadTakesTheTextsThatStandInTheSameRowOfTheListShown)
{
    TrackVector named;
    for (int i = 0; i < 4; ++i) {
        named.append(Track{QStringLiteral("/m/%1.mp3").arg(i), QStringLiteral("Song %1").arg(i)});
    }
    const QString file = Playlist("list.t3u", named);
    const TrackVector plain = PlaylistDocument::ReadForOpen(file).tracks;
    ASSERT_EQ(plain, named);
    // Texts made apart from the file's, so that sharing shows.
    const auto apart = [](TrackVector tracks) {
        for (Track& track : tracks) {
            // Building a QString from a pointer and a length copies the characters. Plain
            // assignment would share the data and blur where a shared text came from.
            track.path = QString(track.path.constData(), track.path.size());
            track.name = QString(track.name.constData(), track.name.size());
        }
        return tracks;
    };
    TrackVector changed = named;
    // Row 1 keeps its name and row 2 its path, so in each of them one text must be shared and the
    // other not.
    changed[1].path = QStringLiteral("/other.mp3");
    changed[2].name = QStringLiteral("Other");
    TrackVector shifted = named;
    // Every text of the file is still in this list, but one row further down, so no row may share:
    // /m/0.mp3 is read in row 0 and shown in row 1.
    shifted.prepend(Track{QStringLiteral("/first.mp3"), kUnnamedMarker});
    struct Case {
        const char* what;
        TrackVector shown;
    };
    const Case cases[] = {
        {"the same list", named},  {"a path and a name changed", changed}, {"shorter", named.mid(0, 2)},
        {"longer", named + named}, {"shifted by a row", shifted},          {"none", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TrackVector shown = apart(c.shown);
        const PlaylistDocument::PlaylistRead read = PlaylistDocument::ReadForOpen(file, shown);
        ASSERT_EQ(read.tracks, plain);
        for (qsizetype row = 0; row < read.tracks.size(); ++row) {
            SCOPED_TRACE(row);
            // With the shorter list, rows 2 and 3 have no counterpart. value(row) then yields a
            // default track instead of reading past the end, and the test of stands keeps
            // shown[row] from being evaluated.
            const bool stands = row < shown.size();
            EXPECT_EQ(read.tracks[row].path.isSharedWith(shown.value(row).path),
                      stands && shown[row].path == plain[row].path);
            EXPECT_EQ(read.tracks[row].name.isSharedWith(shown.value(row).name),
                      stands && shown[row].name == plain[row].name);
        }
    }
}

// The notes run by row and stop at the last one with something to say. With the count cut from 3
// to 1, row 0 plays and has an empty note, while rows 1 and 2 have text, which makes three notes.
// When all tracks play the list is empty, not three empty strings.
TEST_F(PlaylistDocumentTest, TheFileNotesEndWithTheLastTrackTheGameLeavesOut)
{
    const QByteArray whole = ReadBytes(Playlist("whole.t3u", Tracks(QStringLiteral("a"), 3)));
    QByteArray cut = whole;
    cut.replace("TotalNumber = 3;", "TotalNumber = 1;");
    // Guards the replacement above: if the writer's wording changed, nothing would be replaced and
    // the checks below would run on an uncut playlist.
    ASSERT_NE(cut, whole);
    const QString cutFile = Path("cut.t3u");
    WriteBytes(cutFile, cut);

    EXPECT_EQ(PlaylistDocument::ReadForOpen(Path("whole.t3u")).notes, QStringList());
    const QStringList notes = PlaylistDocument::ReadForOpen(cutFile).notes;
    ASSERT_EQ(notes.size(), 3);
    EXPECT_EQ(notes[0], QString());
    EXPECT_FALSE(notes[1].isEmpty());
    EXPECT_FALSE(notes[2].isEmpty());
}

TEST_F(PlaylistDocumentTest, OpenOfAGamePlaylistBelongsToItInTheFormatItsHeaderNames)
{
    // A player-script playlist under a TMMS name is still written back as one.
    const QString tvl = Playlist("mix.tvl", Tracks(QStringLiteral("b"), 2));
    const QString renamed = Path("renamed.t3u");
    // Renaming leaves the bytes alone, so the header still names the player-script format while
    // the ending now suggests the other one.
    ASSERT_TRUE(QFile::rename(tvl, renamed));
    const DocumentResult result = document.Open(renamed);
    ASSERT_TRUE(result.done) << result.message.toStdString();
    EXPECT_EQ(result.status, QStringLiteral("Loaded 2 tracks from renamed.t3u"));
    EXPECT_EQ(document.file(), renamed);
    EXPECT_EQ(document.format(), PlaylistFormat::Tvl);
    EXPECT_FALSE(document.hasUnsavedChanges());
    // The added track makes Save write something new; the header and the three tracks are then
    // read back from the disk rather than taken from the document.
    document.Append(Tracks(QStringLiteral("c"), 1), QStringLiteral("Add"));
    ASSERT_TRUE(document.Save().done);
    EXPECT_EQ(FileHeaderFormat(FileSystem(), renamed), PlaylistFormat::Tvl);
    EXPECT_EQ(ReadPlaylist(FileSystem(), renamed).size(), 3);
}

TEST_F(PlaylistDocumentTest, AnotherPlayersPlaylistOpensAsANewUntitledList)
{
    const QString saved = Playlist("a.tvl", Tracks(QStringLiteral("a"), 2));
    // Gives the document a file first, so that there is an earlier playlist which a careless Save
    // could overwrite after the M3U is opened.
    ASSERT_TRUE(document.Open(saved).done);
    const QString m3u = Path("mix.m3u");
    WriteBytes(m3u, kM3u);
    const DocumentResult result = document.Open(m3u);
    ASSERT_TRUE(result.done) << result.message.toStdString();
    EXPECT_EQ(Paths(), QStringList{QStringLiteral("E:/B/b.mp3")});
    EXPECT_TRUE(document.untitled());
    EXPECT_TRUE(document.hasUnsavedChanges());
    // Save has no file to write: neither the M3U nor the playlist before it.
    EXPECT_FALSE(document.Save().done);
    EXPECT_EQ(ReadBytes(m3u), kM3u);
    // One undo is enough, since opening the M3U is a single step that also changed the document's
    // file.
    document.history().undo();
    EXPECT_EQ(document.file(), saved);
}

// Runs the same course from an untitled and from a saved document: open B, undo, save, redo. The
// file must follow the history, or a Save after the undo would write the earlier list over B.
TEST_F(PlaylistDocumentTest, UndoingAnOpenGivesBackTheEarlierDocumentsFile)
{
    struct Case {
        const char* name;
        bool savedFirst;
    };
    for (const Case c : {Case{"untitled first", false}, Case{"saved first", true}}) {
        SCOPED_TRACE(c.name);
        PlaylistDocument doc;
        doc.Append(Tracks(QStringLiteral("a"), 3), QStringLiteral("Add"));
        QString first;
        if (c.savedFirst) {
            first = Path("first.tvl");
            ASSERT_TRUE(doc.SaveAs(first).done);
            // Leaves the saved case with 4 tracks in the document and 3 on disk. Undoing the Open
            // therefore has to return to an unsaved state, and the Save below must write 4.
            doc.Append(Tracks(QStringLiteral("x"), 1), QStringLiteral("Add"));
        }
        const TrackVector b = Tracks(QStringLiteral("b"), 5);
        const QString bFile = Playlist("B.tvl", b);
        ASSERT_TRUE(doc.Open(bFile).done);
        EXPECT_EQ(doc.file(), bFile);
        doc.history().undo();
        EXPECT_EQ(doc.file(), first);
        EXPECT_EQ(doc.untitled(), !c.savedFirst);
        EXPECT_TRUE(doc.hasUnsavedChanges());
        if (c.savedFirst) {
            // Save goes to the earlier document's own file, never to B.
            ASSERT_TRUE(doc.Save().done);
            EXPECT_EQ(ReadPlaylist(FileSystem(), first).size(), 4);
        } else {
            EXPECT_FALSE(doc.Save().done);
        }
        EXPECT_EQ(ReadPlaylist(FileSystem(), bFile).first().path, b.first().path);
        EXPECT_EQ(ReadPlaylist(FileSystem(), bFile).size(), b.size());
        // The Save in between must not cost the redo step: redo still leads to B with its file
        // name and 5 tracks.
        doc.history().redo();
        EXPECT_EQ(doc.file(), bFile);
        EXPECT_EQ(doc.tracks().count(), b.size());
    }
}

// Clear empties the list but keeps the file, so a later Save would still go to it. New gives up
// the file as well, so that Save has nowhere to write until a name is chosen.
TEST_F(PlaylistDocumentTest, NewIsUntitledAndClearListStaysTheSameDocument)
{
    const QString rock = Playlist("Rock Mix.tvl", Tracks(QStringLiteral("r"), 25));
    ASSERT_TRUE(document.Open(rock).done);
    document.Clear();
    EXPECT_EQ(document.file(), rock);
    // Takes back the Clear, so New starts from the 25 tracks as they were opened.
    document.history().undo();
    ASSERT_TRUE(document.New().done);
    EXPECT_TRUE(document.untitled());
    EXPECT_TRUE(document.tracks().isEmpty());
    document.Append(Tracks(QStringLiteral("n"), 6), QStringLiteral("Add"));
    EXPECT_FALSE(document.Save().done);
    EXPECT_EQ(ReadPlaylist(FileSystem(), rock).size(), 25);
    // Undo of New brings the playlist back with its file, as saved.
    document.history().undo();
    document.history().undo();
    EXPECT_EQ(document.file(), rock);
    EXPECT_EQ(document.tracks().count(), 25);
    EXPECT_FALSE(document.hasUnsavedChanges());
}

TEST_F(PlaylistDocumentTest, SaveAsReplacesOnlyGamePlaylistsOrEmptyFiles)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        bool replaced;
    };
    // Null bytes and empty bytes differ here: {} writes no file from the table, while "" creates
    // one of zero length. An empty file may be replaced under a playlist name, but readme.tvl
    // shows that the name does not help when other text is inside.
    const Case cases[] = {
        {"two.mp3", kMp3Bytes, false}, {"mix.m3u", kM3u, false},
        {"new.m3u", {}, false},        {"readme.tvl", "notes\n", false},
        {"old.tvl", {}, true},  // written below as a playlist
        {"old.t3u", {}, true},         {"empty.t3u", "", true},
    };
    document.Append(Tracks(QStringLiteral("a"), 2), QStringLiteral("Add"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = Path(c.name);
        // The old files get one track, and the document has two, so reading back 2 proves that the
        // content was replaced.
        if (QLatin1String(c.name).startsWith(QLatin1String("old."))) {
            Playlist(c.name, Tracks(QStringLiteral("o"), 1));
        } else if (!c.bytes.isNull()) {
            WriteBytes(file, c.bytes);
        }
        const QByteArray before = QFile::exists(file) ? ReadBytes(file) : QByteArray();
        const DocumentResult result = document.SaveAs(file);
        EXPECT_EQ(result.done, c.replaced) << result.message.toStdString();
        if (c.replaced) {
            EXPECT_EQ(document.file(), file);
            EXPECT_EQ(ReadPlaylist(FileSystem(), file).size(), 2);
        } else {
            EXPECT_TRUE(result.message.startsWith(file + QStringLiteral(": "))) << result.message.toStdString();
            EXPECT_EQ(QFile::exists(file) ? ReadBytes(file) : QByteArray(), before);
        }
    }
}

// Saving under a name applies to the whole history, not just to the current step: the state before
// the second Append never was saved itself, yet after undo it has the new file. It counts as
// changed, because the file holds 3 tracks and the list 2.
TEST_F(PlaylistDocumentTest, SaveAsNamesEveryStateOfTheDocument)
{
    document.Append(Tracks(QStringLiteral("a"), 2), QStringLiteral("Add"));
    document.Append(Tracks(QStringLiteral("b"), 1), QStringLiteral("Add"));
    const QString file = Path("named.t3u");
    ASSERT_TRUE(document.SaveAs(file).done);
    EXPECT_EQ(document.format(), PlaylistFormat::Tmms);
    document.history().undo();
    EXPECT_EQ(document.file(), file);
    EXPECT_TRUE(document.hasUnsavedChanges());
}

// The start differs from a plain Open in one point: it leaves no step to undo, so the user cannot
// step back to the empty list before it.
TEST_F(PlaylistDocumentTest, OnePlaylistToStartWithOpensAsOpenDoes)
{
    const QString file = Playlist("start.tvl", Tracks(QStringLiteral("s"), 25));
    QStringList errors;
    const DocumentResult result = document.OpenStartupPaths({file}, errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(result.status, QStringLiteral("Loaded 25 tracks from start.tvl"));
    EXPECT_EQ(document.file(), file);
    EXPECT_FALSE(document.history().canUndo());
    EXPECT_FALSE(document.hasUnsavedChanges());
}

// With more than one path, what can be added is added and the rest goes into errors, one message
// per file. The bad file does not stop the good one, and the list takes no file name from either.
TEST_F(PlaylistDocumentTest, StartupPathsOtherThanOnePlaylistAddToTheUntitledList)
{
    const QString song = Path("song.mp3");
    WriteBytes(song, kMp3Bytes);
    const QString text = Path("text.tvl");
    WriteBytes(text, "no playlist\n");
    QStringList errors;
    document.OpenStartupPaths({song, text}, errors);
    EXPECT_EQ(errors, QStringList{text + QStringLiteral(": not a playlist")});
    EXPECT_EQ(document.tracks().count(), 1);
    EXPECT_TRUE(document.untitled());
    EXPECT_FALSE(document.history().canUndo());

    // One MP3 file alone is added too, and leaves the list untitled.
    PlaylistDocument other;
    other.OpenStartupPaths({song}, errors);
    EXPECT_EQ(other.tracks().count(), 1);
    EXPECT_TRUE(other.untitled());
}

TEST_F(PlaylistDocumentTest, AnImportPastTheTrackLimitLeavesTheListAsItWas)
{
    // Past the limit an over-long line follows: an import that read on to it
    // would fail with that line instead of the limit.
    QByteArray m3u;
    // The condition is <=, so the file has kMaxTracks + 1 entries and breaks the limit by itself,
    // whatever the list already holds.
    for (qsizetype i = 0; i <= kMaxTracks; ++i) {
        m3u += "C:\\a.mp3\n";
    }
    m3u += QByteArray(kMaxLineLength + 10, 'x') + '\n';
    const QString file = Path("huge.m3u");
    WriteBytes(file, m3u);
    document.Append(Tracks(QStringLiteral("a"), 2), QStringLiteral("Add"));
    // Both ways in must stop with the same message and keep the two tracks; the first pass
    // imports, the second opens.
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "open" : "import");
        const DocumentResult result = open ? document.Open(file) : document.Import(file, FileKind::M3U);
        EXPECT_FALSE(result.done);
        EXPECT_EQ(result.message, file + QStringLiteral(": ") + TrackLimitMessage());
        EXPECT_EQ(document.tracks().count(), 2);
    }
}

TEST_F(PlaylistDocumentTest, ExportKeepsFilesThatAreNoPlaylistOfItsKind)
{
    document.Append(Tracks(QStringLiteral("a"), 2), QStringLiteral("Add"));
    // The name says M3U but the bytes are an MP3 file's. Export has to look inside before it
    // replaces anything, or a song would be lost.
    const QString song = Path("song.m3u");
    WriteBytes(song, kMp3Bytes);
    EXPECT_FALSE(document.Export(song, FileKind::M3U).done);
    EXPECT_EQ(ReadBytes(song), kMp3Bytes);
    const QString m3u = Path("mix.m3u");
    WriteBytes(m3u, kM3u);
    EXPECT_TRUE(document.Export(m3u, FileKind::M3U).done);
    EXPECT_NE(ReadBytes(m3u), kM3u);
}

// The closest letters are one step that Undo takes back, and only names the
// code page cannot hold change; the paths stay.
TEST_F(PlaylistDocumentTest, ClosestNamesAreOneStepOfTheNamesTheGameCannotShow)
{
    const TrackVector tracks{{QStringLiteral("/a/Ace.mp3"), QStringLiteral("Mot\u00f6rhead")},
                             {QStringLiteral("/a/\u014ckami.mp3"), kUnnamedMarker},
                             {QStringLiteral("/a/o.mp3"), QStringLiteral("\u014ckami")}};
    document.Append(tracks, QStringLiteral("Add"));
    const int steps = document.history().count();
    const DocumentResult result = document.UseClosestNames();
    EXPECT_TRUE(result.done);
    EXPECT_TRUE(result.status.startsWith(QLatin1String("2 tracks"))) << result.status.toStdString();
    EXPECT_EQ(document.history().count(), steps + 1);
    EXPECT_EQ(
        document.tracks().tracks(),
        (TrackVector{tracks[0], {tracks[1].path, QStringLiteral("Okami")}, {tracks[2].path, QStringLiteral("Okami")}}));
    document.history().undo();
    EXPECT_EQ(document.tracks().tracks(), tracks);
    document.history().redo();
    // Only the first track is left, whose name fits already, so there is nothing to do and the
    // call reports that it was not done.
    document.Remove({1, 2});
    EXPECT_FALSE(document.UseClosestNames().done) << "nothing left to change";
}

TEST_F(PlaylistDocumentTest, ImportsSayHowManyEntriesWereNoTracks)
{
    const QString m3u = Path("plain.m3u");
    // An #EXTINF line counts as an entry without a track when no path follows before the next one
    // or the end. A is followed by B, and C by nothing, which makes 2; B belongs to b.mp3.
    WriteBytes(m3u, "a.mp3\r\n#EXTINF:1,A\r\n#EXTINF:1,B\r\nb.mp3\r\n#EXTINF:1,C\r\n");
    const DocumentResult imported = document.Import(m3u, FileKind::M3U);
    EXPECT_TRUE(imported.done);
    EXPECT_EQ(document.tracks().count(), 2);
    EXPECT_TRUE(imported.status.endsWith(QLatin1String("; 2 entries were not tracks")))
        << imported.status.toStdString();
    qsizetype notTracks = 0;
    EXPECT_EQ(document.ReadImportEntries(m3u, FileKind::M3U, &notTracks).size(), 2);
    EXPECT_EQ(notTracks, 2);
    EXPECT_TRUE(document.Open(m3u).status.endsWith(QLatin1String("2 entries were not tracks")));
}

TEST_F(PlaylistDocumentTest, MoveStepsTheRowsOneStepAndShowsThemWhereTheyGo)
{
    // Goes straight to the track list, past the document's commands, so the history is still empty
    // when the refused moves are checked.
    document.tracks().append(Tracks(QStringLiteral("t"), 6));
    const QStringList start = Paths();
    QList<int> shown;
    document.setShowRows([&shown](const QList<int>& rows) { shown = rows; });

    // Row 3 could move up, but row 0 cannot, and a move is all or nothing.
    EXPECT_FALSE(document.Move({0, 3}, true).done) << "a track at the top does not move up";
    EXPECT_FALSE(document.Move({5}, false).done);
    EXPECT_EQ(document.history().count(), 0);

    // The rows come unsorted on purpose. Rows 2 to 4 go up as a block and the track of row 1 drops
    // below them to row 4; the rows reported back are in ascending order.
    EXPECT_TRUE(document.Move({4, 2, 3}, true).done);
    EXPECT_EQ(Paths(), (QStringList{start[0], start[2], start[3], start[4], start[1], start[5]}));
    EXPECT_EQ(shown, (QList<int>{1, 2, 3}));
    document.history().undo();
    EXPECT_EQ(Paths(), start);
    // Undo reports where the tracks are now, back at 2 to 4, so that the selection can follow them
    // in both directions.
    EXPECT_EQ(shown, (QList<int>{2, 3, 4}));
    document.history().redo();
    EXPECT_EQ(shown, (QList<int>{1, 2, 3}));
    document.history().undo();

    // Rows that do not touch move on their own: 0 trades places with 1, and 2 with 3.
    EXPECT_TRUE(document.Move({0, 2}, false).done);
    EXPECT_EQ(Paths(), (QStringList{start[1], start[0], start[3], start[2], start[4], start[5]}));
    EXPECT_EQ(shown, (QList<int>{1, 3}));
    document.history().undo();
    EXPECT_EQ(Paths(), start);
}

TEST(RecentFiles, KeepsTheLastEightNewestFirstWithoutRepeats)
{
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("s.ini")));
    RecentFiles recent(settings);
    // Ten files for eight places: 0 and 1 drop out, leaving 9 down to 2. Adding 5 again then moves
    // it to the front instead of listing it twice, so nothing more is lost.
    for (int i = 0; i < 10; ++i) {
        recent.Add(QStringLiteral("/p/%1.tvl").arg(i));
    }
    recent.Add(QStringLiteral("/p/5.tvl"));
    const QStringList expected{QStringLiteral("/p/5.tvl"), QStringLiteral("/p/9.tvl"), QStringLiteral("/p/8.tvl"),
                               QStringLiteral("/p/7.tvl"), QStringLiteral("/p/6.tvl"), QStringLiteral("/p/4.tvl"),
                               QStringLiteral("/p/3.tvl"), QStringLiteral("/p/2.tvl")};
    EXPECT_EQ(recent.files(), expected);
    recent.Remove(QStringLiteral("/p/9.tvl"));
    EXPECT_EQ(recent.files().size(), 7);
    EXPECT_FALSE(recent.files().contains(QStringLiteral("/p/9.tvl")));
}

// Values are matched to tracks by row, and a missing one goes last in either direction. The whole
// sort is one undo step.
TEST(DocumentSorting, ByValuesTheWindowShowsMissingOnesLastOneStep)
{
    PlaylistDocument document;
    document.Append(Tracks(QStringLiteral("t"), 4), QStringLiteral("Add"));
    const int steps = document.history().count();
    // Lengths of 60, none, 9 and 10 seconds; texts in natural order.
    const QList<QVariant> seconds{60, QVariant(), 9, 10};
    DocumentResult result = document.SortByValues(QStringLiteral("length"), seconds, true);
    EXPECT_TRUE(result.done);
    EXPECT_EQ(result.status, QStringLiteral("Sorted by length"));
    QStringList paths;
    for (const Track& track : document.tracks().tracks()) {
        paths.append(track.path);
    }
    EXPECT_EQ(paths,
              (QStringList{QStringLiteral("/t/2.mp3"), QStringLiteral("/t/3.mp3"), QStringLiteral("/t/0.mp3"),
                           QStringLiteral("/t/1.mp3")}));
    EXPECT_EQ(document.history().count(), steps + 1);
    EXPECT_EQ(document.history().undoText(), QStringLiteral("Sort by length"));

    // The result lists old rows in their new order. Descending gives Track 10 before track 9, so
    // digits compare as numbers and the capital letter does not decide.
    EXPECT_EQ(ValueSortOrder({QStringLiteral("Track 10"), QStringLiteral("track 9"), QString(), QStringLiteral("Air")},
                             false),
              (QList<int>{0, 1, 3, 2}))
        << "last first, the empty text still last";
    // Equal values leave the order as it is, so the call reports no change.
    result = document.SortByValues(QStringLiteral("length"), {1, 1, 1, 1}, true);
    EXPECT_FALSE(result.done);
    EXPECT_EQ(result.status, QStringLiteral("Already sorted by length"));
    EXPECT_FALSE(document.SortByValues(QStringLiteral("length"), {1}, true).done) << "one value a track";
}

// Tracks from several folders arrive as one step, so a single undo removes all 3. Skipped links
// and folders do not make it fail; they are counted in the status, where only the first unreadable
// folder is quoted.
TEST(DocumentFolderTrees, OneStepWithWhatWasSkippedInTheStatus)
{
    PlaylistDocument document;
    FolderTree tree;
    tree.folders = {{QStringLiteral("/music/Air/Moon Safari"), {QStringLiteral("a.mp3"), QStringLiteral("b.mp3")}},
                    {QStringLiteral("/music/Queen/Innuendo"), {QStringLiteral("c.mp3")}}};
    tree.loops = 1;
    tree.unreadable = {QStringLiteral("/music/Locked: Permission denied"),
                       QStringLiteral("/music/Other: Permission denied")};
    const DocumentResult result = document.AddFolderTree(tree, QStringLiteral("/music"));
    EXPECT_TRUE(result.done);
    EXPECT_EQ(result.status,
              QStringLiteral("3 tracks added from 2 folders; 1 link to a folder already added skipped; "
                             "2 unreadable folders skipped (/music/Locked: Permission denied)"));
    EXPECT_EQ(document.tracks().count(), 3);
    EXPECT_TRUE(document.tracks().at(2).path.endsWith(QStringLiteral("/music/Queen/Innuendo/c.mp3")))
        << document.tracks().at(2).path.toStdString();
    EXPECT_EQ(document.history().count(), 1);
    document.history().undo();
    EXPECT_TRUE(document.tracks().isEmpty());

    // A tree without files is not done and says so, naming the reason in the status.
    const DocumentResult none = document.AddFolderTree(FolderTree{}, QStringLiteral("/empty"));
    EXPECT_FALSE(none.done);
    EXPECT_TRUE(none.status.startsWith(QStringLiteral("No MP3 files to add in "))) << none.status.toStdString();
}

}  // namespace
}  // namespace tvx
