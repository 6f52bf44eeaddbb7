// SPDX-License-Identifier: GPL-3.0-or-later
#include "playlists/Import.h"

#include "app/Inputs.h"
#include "platform/FileError.h"
#include "tests/TestSupport.h"

#include <QUrl>

namespace tvx {
namespace {

#define XSPF_HEAD "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<playlist version=\"1\" xmlns=\"http://xspf.org/ns/0/\">"

struct ImportCase {
    // Also becomes the end of the test's name, so it must be unique within its table and made of
    // letters and digits.
    const char* name;
    // Raw bytes, because encodings are part of what is tested. The UTF-16 rows hold NULs and so
    // pass their length, 36, which counts the two bytes of the byte order mark.
    QByteArray content;
    // A name of "!" stands for an entry that came without a title; an empty name means that a
    // title was there but empty.
    TrackVector tracks;

    // GoogleTest finds this by argument lookup and prints the row's name on a failure, instead of
    // dumping its fields.
    friend void PrintTo(const ImportCase& c, std::ostream* os) { *os << c.name; }
};

// Both arguments are read as UTF-8, so rows spell letters beyond ASCII as escaped bytes, such as
// C3 A9 for é.
Track T(const char* path, const char* name)
{
    return Track{QString::fromUtf8(path), QString::fromUtf8(name)};
}

class ImportTable : public ::testing::TestWithParam<ImportCase> {
protected:
    // Puts the current row's content under the given name in the fixture's own folder and returns
    // the full path for the importer.
    QString Write(const char* fileName) const
    {
        QString file = dir.filePath(QString::fromUtf8(fileName));
        test::WriteBytes(file, GetParam().content);
        return file;
    }

    QTemporaryDir dir;
};

// One class per format, because a table is instantiated for a suite name: with a single shared
// class, each row would run against all four importers.
class M3uImport : public ImportTable { };
class M3u8Import : public ImportTable { };
class PlsImport : public ImportTable { };
class XspfImport : public ImportTable { };

TEST_P(M3uImport, Tracks)
{
    // No game folder is passed here, so nothing is looked up on disk: the rows expect the path as
    // the list spells it, with backslashes turned into slashes.
    EXPECT_EQ(ImportM3U(FileSystem(), Write("list.m3u")), GetParam().tracks);
}

TEST_P(M3u8Import, Tracks)
{
    EXPECT_EQ(ImportM3U8(FileSystem(), Write("list.m3u8")), GetParam().tracks);
}

TEST_P(PlsImport, Tracks)
{
    EXPECT_EQ(ImportPLS(FileSystem(), Write("list.pls")), GetParam().tracks);
}

TEST_P(XspfImport, Tracks)
{
    EXPECT_EQ(ImportXSPF(FileSystem(), Write("list.xspf")), GetParam().tracks);
}

// A title waits for the next entry: a second title replaces the first, and one at the end of the
// file names nothing. Without a comma the whole line becomes the name. The key must be in
// capitals, though blanks may stand before it; other lines starting with # are skipped. A lone E9
// is not valid UTF-8, so the codePage row is read in the Windows code page, where 80 is the euro
// sign; the utf8 row holds the same é as C3 A9.
INSTANTIATE_TEST_SUITE_P(
    Rules, M3uImport,
    ::testing::Values(
        ImportCase{"titleAndPath",
                   "#EXTM3U\r\n#EXTINF:123,Artist - Title\r\nC:\\Music\\a.mp3\r\n",
                   {T("C:/Music/a.mp3", "Artist - Title")}},
        ImportCase{"titleWithoutComma", "#EXTINF:123\nD:\\a.mp3\n", {T("D:/a.mp3", "#EXTINF:123")}},
        ImportCase{"titleEndingInComma", "#EXTINF:1,\nD:\\a.mp3\n", {T("D:/a.mp3", "")}},
        ImportCase{"furtherCommas", "#EXTINF:1,a,b\nD:\\a.mp3\n", {T("D:/a.mp3", "a,b")}},
        // An empty line is no entry: the title waits for the next one.
        ImportCase{"titleThenEmptyLine", "#EXTINF:1,T\n\nD:\\b.mp3\n", {T("D:/b.mp3", "T")}},
        ImportCase{"lowerCaseKey",
                   "#extinf:1,T\nno-backslash.mp3\nD:\\b.mp3\n",
                   {T("no-backslash.mp3", "!"), T("D:/b.mp3", "!")}},
        ImportCase{"entryWithoutBackslash",
                   "Alpha Song.mp3\n/x/b.mp3\n#EXTINF:1,T\nc.mp3\n",
                   {T("Alpha Song.mp3", "!"), T("/x/b.mp3", "!"), T("c.mp3", "T")}},
        ImportCase{"uriAndWebLink",
                   "file:///C:/MP3/Rock%20Hits/Zeta.mp3\nhttp://radio.example/live\n",
                   {T("file:///C:/MP3/Rock%20Hits/Zeta.mp3", "!"), T("http://radio.example/live", "!")}},
        ImportCase{"commentWithBackslash", "# C:\\old\\list\n  #EXTINF:1,T\nD:\\a.mp3\n", {T("D:/a.mp3", "T")}},
        // Long enough to be turned in blocks: a backslash at each place of a
        // block and in the tail after the last.
        ImportCase{"backslashesInBlocksAndTail",
                   "\\a\\bc\\def\\ghij\\klmno\\pqrstu\\vwxyzAB\\CDEFGHIJ\\\\K\\.mp3\n",
                   {T("/a/bc/def/ghij/klmno/pqrstu/vwxyzAB/CDEFGHIJ//K/.mp3", "!")}},
        ImportCase{"titleAfterTitle", "#EXTINF:1,A\n#EXTINF:2,B\nD:\\a.mp3\n", {T("D:/a.mp3", "B")}},
        ImportCase{"titleEndsTheFile", "D:\\a.mp3\n#EXTINF:1,T", {T("D:/a.mp3", "!")}},
        ImportCase{
            "utf8", "\xEF\xBB\xBF#EXTINF:1,Caf\xC3\xA9\nD:\\\xC3\xA9.mp3\n", {T("D:/\xC3\xA9.mp3", "Caf\xC3\xA9")}},
        ImportCase{"codePage", "#EXTINF:1,Caf\xE9\nD:\\\x80.mp3\n", {T("D:/\xE2\x82\xAC.mp3", "Caf\xC3\xA9")}},
        ImportCase{
            "crLineEnds", "#EXTM3U\r#EXTINF:1,T\rC:\\a.mp3\rD:\\b.mp3\r", {T("C:/a.mp3", "T"), T("D:/b.mp3", "!")}},
        ImportCase{"utf16LittleEndian",
                   QByteArray("\xFF\xFE#\0E\0X\0T\0I\0N\0F\0:\0"
                              "1\0,\0\xE9\0\n\0D\0:\0\\\0a\0\n\0",
                              36),
                   {T("D:/a", "\xC3\xA9")}},
        ImportCase{"utf16BigEndian",
                   QByteArray("\xFE\xFF\0#\0E\0X\0T\0I\0N\0F\0:\0"
                              "1\0,\0\xE9\0\n\0D\0:\0\\\0a\0\n",
                              36),
                   {T("D:/a", "\xC3\xA9")}},
        ImportCase{"empty", "", {}}),
    [](const ::testing::TestParamInfo<ImportCase>& tested) { return tested.param.name; });

// What an import cannot make into a track is counted for its message.
TEST(Import, EntriesThatAreNoTracksAreCounted)
{
    QTemporaryDir dir;
    struct Case {
        const char* file;
        FileKind kind;
        QByteArray bytes;
        qsizetype tracks;
        qsizetype notTracks;
    };
    // In titles.m3u the three are title A, replaced by B, the line of blanks, and title C at the
    // end. The empty line in titles.m3u8 is not counted, which leaves its two titles. In the PLS
    // the empty File1 and the third title, which has no path, are counted; in the XSPF, the track
    // without a location and the one whose location is blank.
    const Case cases[] = {
        {"plain.m3u", FileKind::M3U, "Alpha Song.mp3\r\nBeta.mp3\r\n", 2, 0},
        {"titles.m3u", FileKind::M3U, "#EXTINF:1,A\n#EXTINF:1,B\na.mp3\n   \n#EXTINF:1,C\n", 1, 3},
        {"titles.m3u8", FileKind::M3U8, "#EXTINF:1,A\n\n#EXTINF:1,B\n", 0, 2},
        {"list.pls", FileKind::PLS, "File1=\nTitle1=A\nFile2=/b.mp3\nTitle2=B\nTitle3=C\n", 1, 2},
        {"list.xspf", FileKind::XSPF,
         XSPF_HEAD "<trackList><track><title>No file</title></track><track><location> </location></track>"
                   "<track><location>file:///a.mp3</location></track></trackList></playlist>",
         1, 2},
    };
    for (const Case& c : cases) {
        // Adds the file name to any failure below, as the checks themselves print bare numbers.
        SCOPED_TRACE(c.file);
        const QString file = dir.filePath(QLatin1String(c.file));
        test::WriteBytes(file, c.bytes);
        const ImportedEntries entries = ImportEntries(FileSystem(), c.kind, file);
        EXPECT_EQ(entries.tracks.size(), c.tracks);
        EXPECT_EQ(entries.notTracks, c.notTracks);
    }
    // With nothing left out the text is empty, so there is nothing to add to a message.
    EXPECT_EQ(NotTracksText(0), QString());
    EXPECT_TRUE(NotTracksText(3).contains(QLatin1String("3 entries were not tracks")));
}

// The numbers in the keys do not pair titles with paths; their order does. Title0 is the first
// title and so names File1, leaving A and B over. A path followed by another path before any title
// keeps "!", so in firstPathWithoutTitle the title B goes to /b. Keys must match in case, so file1
// and title1 are passed over. Backslashes are turned in paths but stay in titles, as A\x shows.
INSTANTIATE_TEST_SUITE_P(
    Rules, PlsImport,
    ::testing::Values(
        ImportCase{
            "titlesPairByPosition",
            "[playlist]\nFile1=C:\\a.mp3\nTitle1=A\\x\nLength1=1\nFile2=C:\\b.mp3\nNumberOfEntries=2\nVersion=2\n",
            {T("C:/a.mp3", "A\\x"), T("C:/b.mp3", "!")}},
        ImportCase{"firstPathWithoutTitle", "File1=/a\nFile2=/b\nTitle2=B\n", {T("/a", "!"), T("/b", "B")}},
        ImportCase{"noTitles", "File1=/a.mp3\nFile2=/b.mp3\n", {T("/a.mp3", "!"), T("/b.mp3", "!")}},
        ImportCase{"lowerCaseKeys", "file1=/a.mp3\ntitle1=A\nFile2=/b.mp3\n", {T("/b.mp3", "!")}},
        ImportCase{"moreTitlesThanPaths", "Title0=X\nFile1=/a.mp3\nTitle1=A\nTitle2=B\n", {T("/a.mp3", "X")}},
        ImportCase{"pathHoldingTitle", "File1=C:\\Title\\a.mp3\nTitle1=A\n", {T("C:/Title/a.mp3", "A")}},
        ImportCase{"titleHoldingFile", "File1=/a.mp3\nTitle1=My File\n", {T("/a.mp3", "My File")}},
        ImportCase{"windowsLineBreaks", "File1=/a.mp3\r\nTitle1=A\r\n", {T("/a.mp3", "A")}},
        ImportCase{"crLineEnds", "File1=/a.mp3\rTitle1=A\rFile2=/b.mp3\r", {T("/a.mp3", "A"), T("/b.mp3", "!")}}),
    [](const ::testing::TestParamInfo<ImportCase>& tested) { return tested.param.name; });

// M3U8 keeps the M3U rules but never falls back to the code page.
INSTANTIATE_TEST_SUITE_P(
    Rules, M3u8Import,
    ::testing::Values(ImportCase{"titleAndPath",
                                 "#EXTM3U\r\n#EXTINF:-1,Caf\xC3\xA9\r\nD:\\\xE6\x97\xA5.mp3\r\n",
                                 {T("D:/\xE6\x97\xA5.mp3", "Caf\xC3\xA9")}},
                      ImportCase{"byteOrderMark", "\xEF\xBB\xBF#EXTINF:1,A\nD:\\a.mp3\n", {T("D:/a.mp3", "A")}},
                      ImportCase{"codePageBytesStayUnreadable",
                                 "#EXTINF:1,Caf\xE9\nD:\\a.mp3\n",
                                 {T("D:/a.mp3", "Caf\xEF\xBF\xBD")}}),
    [](const ::testing::TestParamInfo<ImportCase>& tested) { return tested.param.name; });

// A track takes its first location, and one without any gives no track. A location inside an
// extension does not count, and the namespace may be missing. Blanks and line breaks around a
// location are trimmed, while those of a title are kept. An empty title element gives an empty
// name, a missing one "!". Percent escapes stay in the path at this stage; they are resolved when
// ImportPlaylist looks for the file.
INSTANTIATE_TEST_SUITE_P(
    Rules, XspfImport,
    ::testing::Values(
        ImportCase{"locationsAndTitles",
                   XSPF_HEAD
                   "<title>Mix</title><trackList>"
                   "<track><location>file:///M%C3%BCsic/a%20b%231.mp3</location><title> A, =b </title>"
                   "<duration>1000</duration></track>"
                   "<track><title>No file</title></track>"
                   "<track><location>http://radio.example/x.mp3</location></track>"
                   "<track><location>file:///c.mp3</location><location>file:///d.mp3</location><title/></track>"
                   "</trackList></playlist>",
                   {T("file:///M%C3%BCsic/a%20b%231.mp3", " A, =b "), T("http://radio.example/x.mp3", "!"),
                    T("file:///c.mp3", "")}},
        ImportCase{"otherNamespaceAndExtensions",
                   "<playlist><trackList><track><extension application=\"x\"><location>file:///no.mp3</location>"
                   "</extension><location>file:///yes.mp3</location></track></trackList></playlist>",
                   {T("file:///yes.mp3", "!")}},
        ImportCase{"entitiesAndCdata",
                   XSPF_HEAD
                   "<trackList><track><location>file:///a.mp3</location><title>R&amp;B <![CDATA[<x>]]></title>"
                   "</track></trackList></playlist>",
                   {T("file:///a.mp3", "R&B <x>")}},
        ImportCase{"indentedLocations",
                   XSPF_HEAD
                   "\n  <trackList>\n    <track>\n      <location>\n        file:///a%20b.mp3\n      </location>\n"
                   "      <title>A</title>\n    </track>\n    <track>\r\n\t<location>\t http://radio.example/x.mp3 "
                   "\r\n\t</location>\n    </track>\n  </trackList>\n</playlist>\n",
                   {T("file:///a%20b.mp3", "A"), T("http://radio.example/x.mp3", "!")}},
        ImportCase{"noTrackList", XSPF_HEAD "</playlist>", {}}),
    [](const ::testing::TestParamInfo<ImportCase>& tested) { return tested.param.name; });

// An error anywhere must give up the whole import: the first row has a complete track ahead of the
// fault, and even that must not be returned.
TEST(Import, BrokenXspfSaysWhereAndGivesNothing)
{
    const QTemporaryDir dir;
    const struct {
        QByteArray content;
        int line;
    } cases[] = {
        {XSPF_HEAD "\n<trackList><track><location>file:///a.mp3</location></track>\n</playlist>", 4},
        {XSPF_HEAD "<trackList/></playlist>\n<more/>", 3},
        {"<html><body/></html>", 1},
        {"", 1},
        {"#EXTM3U\n#EXTINF:1,A\nD:\\a.mp3\n", 1},
        {XSPF_HEAD "<trackList><track><location>file:///a.mp3<b/></location></track></trackList></playlist>", 2},
    };
    const QString file = dir.filePath(QStringLiteral("broken.xspf"));
    for (const auto& c : cases) {
        test::WriteBytes(file, c.content);
        try {
            const TrackVector tracks = ImportXSPF(FileSystem(), file);
            // Reached only when nothing was thrown; the loop then goes on, so one failure does not
            // hide the other rows.
            ADD_FAILURE() << "read " << tracks.size() << " tracks from " << c.content.toStdString();
        } catch (const FileError& error) {
            // The text after the line number is left open, so just the file, the line and the
            // punctuation between them are fixed.
            EXPECT_TRUE(error.message().startsWith(file + QStringLiteral(": line %1: ").arg(c.line)))
                << error.message().toStdString();
        }
    }
}

TEST(Import, MissingFileNamesTheFile)
{
    const QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("gone.m3u"));
    try {
        ImportM3U(FileSystem(), missing);
        FAIL();
    } catch (const FileError& error) {
        // Only the start is compared, since the rest may carry the system's own wording.
        EXPECT_TRUE(error.message().startsWith(missing));
    }
}

#ifndef Q_OS_WIN

// Entries the game could not find as written become the files they name, stored
// as picked files are; the rest stay as the playlist writes them.
TEST(Import, RelativeEntriesAndFileUrisNameFilesOfThisMachine)
{
    const test::TempWinePrefix prefix;
    // Links in the temporary path are resolved once here, and the same text then begins both the
    // list's own path and the file URI inside it.
    const QString c = QFileInfo(prefix.driveC()).canonicalFilePath();
    // These files have to exist before the import, which stores an entry as a picked file when it
    // finds the file the entry names.
    for (const char* file :
         {"Lists/here.mp3", "Lists/sub/y.mp3", "Rock/x.mp3", "Music Box/u.mp3", "T2/GameData/base/music/s.mp3"}) {
        test::WriteBytes(c + QLatin1Char('/') + QLatin1String(file), "x");
    }
    // The list lies one folder below the root of the drive, so ..\Rock\x.mp3 leads to /Rock/x.mp3
    // and a bare here.mp3 to /Lists/here.mp3.
    const QString list = c + QStringLiteral("/Lists/list.m3u");
    // The titles label the cases, so a mismatch shows which entry went wrong. The slash is exempt
    // from the percent encoding to keep the URI's folders apart, while the blank in Music Box
    // becomes %20. The last title is followed by an empty line and then the end, so it names no
    // track.
    test::WriteBytes(list,
                     "#EXTM3U\r\n"
                     "..\\Rock\\x.mp3\r\n"
                     "#EXTINF:1,Beside\r\nhere.mp3\r\n"
                     "#EXTINF:1,Below\r\nsub/y.mp3\r\n"
                     "#EXTINF:1,Music\r\n..\\T2\\GameData\\base\\music\\s.mp3\r\n"
                     "#EXTINF:1,Uri\r\nfile://" +
                         QUrl::toPercentEncoding(c + QStringLiteral("/Music Box/u.mp3"), "/") +
                         "\r\n"
                         "#EXTINF:1,Host\r\nfile:///usr/share/z.mp3\r\n"
                         "#EXTINF:1,Windows uri\r\nfile:///D:/M/w.mp3\r\n"
                         "#EXTINF:1,Root uri\r\nfile:///c:/r.mp3\r\n"
                         "#EXTINF:1,Web\r\nhttp://radio.example/a.mp3\r\n"
                         "\\MP3\\root.mp3\r\n"
                         "D:\\MP3\\drive.mp3\r\n"
                         "#EXTINF:1,Empty\r\n\r\n");
    // Files in the music folder below this base are stored by their bare name:
    // T2\GameData\base\music\s.mp3 becomes s.mp3.
    const GamePath gameBase(QStringLiteral("C:\\T2\\GameData\\base"));
    // Files on the game's drive lose the drive letter, and one directly in its root gets two
    // slashes, as //r.mp3. A path of the host outside that drive goes through Z:. Web links, other
    // drives and paths from the root of a drive stay as written, apart from their slashes.
    EXPECT_EQ(
        ImportPlaylist(FileSystem(), HostPath(list), FileKind::M3U, gameBase),
        (TrackVector{T("/Rock/x.mp3", "!"), T("/Lists/here.mp3", "Beside"), T("/Lists/sub/y.mp3", "Below"),
                     T("s.mp3", "Music"), T("/Music Box/u.mp3", "Uri"), T("Z:/usr/share/z.mp3", "Host"),
                     T("D:/M/w.mp3", "Windows uri"), T("//r.mp3", "Root uri"), T("http://radio.example/a.mp3", "Web"),
                     T("/MP3/root.mp3", "!"), T("D:/MP3/drive.mp3", "!")}));
    EXPECT_EQ(ImportPlaylistEntries(FileSystem(), HostPath(list), FileKind::M3U, gameBase).notTracks, 1)
        << "the title that ends the file";

    // This entry has no title, and as game music it does not get "!" but a name made of a fixed
    // start and the file name without its ending.
    test::WriteBytes(c + QStringLiteral("/Lists/list.pls"), "[playlist]\nFile1=..\\T2\\GameData\\base\\music\\s.mp3\n");
    EXPECT_EQ(ImportPlaylist(FileSystem(), HostPath(c + QStringLiteral("/Lists/list.pls")), FileKind::PLS, gameBase),
              (TrackVector{T("s.mp3", "Tribes2 SndTrk - s")}));
}

// Players of this machine write its absolute paths; the tracks they name are
// stored as the browser stores the same files.
TEST(Import, AbsolutePathsOfThisMachineAreStoredAsPickedFiles)
{
    const test::TempWinePrefix prefix;
    const QString music = prefix.driveC() + QStringLiteral("/Dynamix/Tribes2/GameData/base/music");
    const QString rock = prefix.driveC() + QStringLiteral("/MP3/Rock");
    // The # in the name checks that it is taken as part of the path in a plain list; in the URI
    // further down it has to be written as %23, because a bare # would begin a fragment.
    test::WriteBytes(music + QStringLiteral("/Song #1.mp3"), "x");
    test::WriteBytes(rock + QStringLiteral("/a b.mp3"), "x");
    // The list lies in the prefix's own folder and not beside the tracks, which makes no
    // difference here because its entries are absolute.
    const QString list = prefix.path() + QStringLiteral("/list.m3u8");
    // Two files are each named twice, by their host path and by the C: path the game would use,
    // and both spellings must give the same stored path.
    test::WriteBytes(list,
                     "#EXTINF:1,S\n" + music.toUtf8() + "/Song #1.mp3\n" +  // the game's music
                         "#EXTINF:1,A\n" + rock.toUtf8() + "/a b.mp3\n" +   // the game's drive
                         "#EXTINF:1,G\n" + rock.toUtf8() + "/gone.mp3\n" +  // no such file
                         "#EXTINF:1,D\nC:\\Dynamix\\Tribes2\\GameData\\base\\music\\Song #1.mp3\n" +
                         "#EXTINF:1,E\nC:\\MP3\\Rock\\a b.mp3\n");  // a drive path of the game's drive
    const GamePath gameBase(QStringLiteral("C:\\Dynamix\\Tribes2\\GameData\\base"));
    // The missing gone.mp3 keeps its full host path, unlike its neighbour in the same folder,
    // which shows that a file must exist to be stored the short way.
    EXPECT_EQ(ImportPlaylist(FileSystem(), HostPath(list), FileKind::M3U8, gameBase),
              (TrackVector{T("Song #1.mp3", "S"), T("/MP3/Rock/a b.mp3", "A"),
                           Track{rock + QStringLiteral("/gone.mp3"), QStringLiteral("G")}, T("Song #1.mp3", "D"),
                           T("/MP3/Rock/a b.mp3", "E")}));

    // XSPF names files by URI, relative ones from the playlist's folder.
    const QString xspf = rock + QStringLiteral("/list.xspf");
    // From MP3/Rock the two steps up reach the root of the drive. The escapes must be decoded
    // before the files are looked up: a%20b.mp3 is the file "a b.mp3". Neither track has a title,
    // so the first gets "!" and the game's music a name made from its file.
    test::WriteBytes(xspf,
                     XSPF_HEAD "<trackList><track><location>a%20b.mp3</location></track>"
                               "<track><location>../../Dynamix/Tribes2/GameData/base/music/Song%20%231.mp3"
                               "</location></track></trackList></playlist>");
    EXPECT_EQ(ImportPlaylist(FileSystem(), HostPath(xspf), FileKind::XSPF, gameBase),
              (TrackVector{T("/MP3/Rock/a b.mp3", "!"), T("Song #1.mp3", "Tribes2 SndTrk - Song #1")}));
}

#endif

}  // namespace
}  // namespace tvx
