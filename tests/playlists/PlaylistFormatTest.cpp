// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileError.h"
#include "playlists/FileKinds.h"
#include "playlists/PlaylistFiles.h"
#include "playlists/ScriptString.h"
#include "playlists/TmmsPlaylist.h"
#include "playlists/TvlPlaylist.h"
#include "tests/TestSupport.h"

namespace tvx {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// Tests the two playlist formats mainly by writing tracks, comparing the bytes with expected files
// built from the constants below, and reading them back. Tests on the fixture share a temporary
// folder and a file system within one test, and a file has to be written before it can be read.
// Other tests hand-write files to pin down what the readers tolerate, then check how a file's name
// or first line picks the format. The constants are compared byte for byte, so their CRLF ends and
// wording are part of the format.
const QByteArray kTvlHeader = "// #name = Tarvex's MP3Player PlayList\r\n"
                              "// All tracks controlled by my script are listed here.\r\n"
                              "// Please don't edit this file by hand. Its very easy to make mistakes.\r\n"
                              "\r\n"
                              "//How many music tracks do we have?\r\n";
// The header is in two halves because the track count statement stands between them.
const QByteArray kTvlHeaderEnd =
    "\r\n"
    "//An array of paths to find each song to be played.\r\n"
    "//Music found in the Tribes2 music directory are listed by the partial dir of BASE\\MUSIC.\r\n"
    "\r\n";
// Must stay above the constants built from it: globals of one source file are initialized in the
// order they are written.
const QByteArray kRule = "//------------------------------------------------------------------------------\r\n";
const QByteArray kTmmsHeader = kRule + "//\r\n// Tribes 2 TMMS playlist\r\n//\r\n" + kRule + "\r\n";
const QByteArray kTmmsHeaderEnd = "$TMMS::Randomplay = 0;\r\n\r\n" + kRule + "//\r\n\r\n";
// Starts with an empty line of its own, so a list without entries has two empty lines between
// header and footer.
const QByteArray kTmmsFooter = "\r\n" + kRule + "//\r\n// End of TMMS playlist\r\n//\r\n" + kRule;

// Both texts are decoded as UTF-8. A name of "!" stands for a track without one; the writers then
// put in a name taken from the path.
Track T(const char* path, const char* name)
{
    return Track{QString::fromUtf8(path), QString::fromUtf8(name)};
}

// The test framework builds a new fixture for each test, so tests may reuse file names without
// seeing one another's files.
class PlaylistFormats : public ::testing::Test {
protected:
    // Joins the name to the temporary folder; it does not create the file.
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    QTemporaryDir dir;
    FileSystem fs;
};

// Values are narrowed several characters at a time: a character to escape or
// encode must be found wherever it stands, in a block or in the tail.
TEST(ScriptValues, EscapesAndEncodesACharacterAtAnyPlace)
{
    // The expected bytes are in the Windows code page: the euro sign becomes the single byte 0x80.
    // A control character becomes an escape of four characters, while delete passes through as it
    // is.
    struct Case {
        const char* name;
        char16_t character;
        QByteArray written;
    };
    for (const Case& c : {Case{"quote", u'"', "\\\""}, Case{"backslash", u'\\', "\\\\"}, Case{"tab", u'\t', "\\t"},
                          Case{"control", u'\x01', "\\x01"}, Case{"delete", u'\x7f', "\x7f"},
                          Case{"latin1", u'\u00e9', "\xe9"}, Case{"euro", u'\u20ac', "\x80"}}) {
        // The value is 20 characters long at any position, so blocks of 8 or 16 would leave a tail
        // of four. Position 0 has nothing before the character and position 19 nothing after it.
        for (int at = 0; at < 20; ++at) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(at));
            const QString value =
                QString(at, QLatin1Char('a')) + QChar(c.character) + QString(19 - at, QLatin1Char('b'));
            // Different letters on the two sides reveal a part that was moved, lost or written
            // twice.
            EXPECT_EQ(ScriptValueBytes(value), QByteArray(at, 'a') + c.written + QByteArray(19 - at, 'b'));
        }
    }
    EXPECT_EQ(ScriptValueBytes(u"plain ASCII text, longer than a block"),
              QByteArray("plain ASCII text, longer than a block"));
}

// The TVL writer cuts the extension and puts base/music/ before a path without "/"; the reader
// undoes both. So "song.mp3" is stored as "base/music/song" and comes back as "song.mp3".
TEST_F(PlaylistFormats, TvlExactBytes)
{
    // Only a path without any "/" is of the game's music folder: a drive, a
    // relative folder or a music folder further in keep their path as it is.
    const TrackVector tracks{T("song.mp3", "Tribes2 SndTrk - song"),
                             T("/MP3/Rock/x.mp3", "!"),
                             T("bare.MP3", "!"),
                             T("C:/Music/a.mp3", "!"),
                             T("music/b.mp3", "B"),
                             T("D:/T2/GameData/base/music/c.mp3", "!")};
    WriteTvlPlaylist(fs, path("a.tvl"), tracks);
    EXPECT_EQ(ReadBytes(path("a.tvl")),
              kTvlHeader + "$tvxTrackCount = 6;\r\n" + kTvlHeaderEnd +
                  "$tvxMusicPaths[1]=\"base/music/song\";\r\n"
                  "$tvxMusicName[1]=\"Tribes2 SndTrk - song\";\r\n"
                  "$tvxMusicPaths[2]=\"/MP3/Rock/x\";\r\n"
                  "$tvxMusicName[2]=\"x\";\r\n"
                  "$tvxMusicPaths[3]=\"base/music/bare\";\r\n"
                  "$tvxMusicName[3]=\"bare\";\r\n"
                  "$tvxMusicPaths[4]=\"C:/Music/a\";\r\n"
                  "$tvxMusicName[4]=\"a\";\r\n"
                  "$tvxMusicPaths[5]=\"music/b\";\r\n"
                  "$tvxMusicName[5]=\"B\";\r\n"
                  "$tvxMusicPaths[6]=\"D:/T2/GameData/base/music/c\";\r\n"
                  "$tvxMusicName[6]=\"c\";\r\n");
    // Not compared with the tracks written, since saving changes some: "!" has become a real name,
    // and "bare.MP3" returns as "bare.mp3" because the reader adds the extension in lower case.
    EXPECT_EQ(
        ReadTvlPlaylist(fs, path("a.tvl")),
        (TrackVector{T("song.mp3", "Tribes2 SndTrk - song"), T("/MP3/Rock/x.mp3", "x"), T("bare.mp3", "bare"),
                     T("C:/Music/a.mp3", "a"), T("music/b.mp3", "B"), T("D:/T2/GameData/base/music/c.mp3", "c")}));
}

// Unlike TVL, this format keeps the path with its extension and adds no folder. Only the name made
// for an unnamed track loses the extension: "/MP3/Rock/x.mp3" gives "x".
TEST_F(PlaylistFormats, TmmsExactBytes)
{
    WriteTmmsPlaylist(fs, path("a.t3u"), {T("song.mp3", "Tribes2 SndTrk - song"), T("/MP3/Rock/x.mp3", "!")});
    EXPECT_EQ(ReadBytes(path("a.t3u")),
              kTmmsHeader + "$TMMS::TotalNumber = 2;\r\n" + kTmmsHeaderEnd +
                  "$TMMS::MP3list[1] = \"song.mp3\";\r\n"
                  "$TMMS::MP3listName[1] = \"Tribes2 SndTrk - song\";\r\n"
                  "$TMMS::MP3list[2] = \"/MP3/Rock/x.mp3\";\r\n"
                  "$TMMS::MP3listName[2] = \"x\";\r\n" +
                  kTmmsFooter);
}

// A count of 0 is still written, and both readers answer with an empty list instead of throwing.
TEST_F(PlaylistFormats, EmptyListsAreHeaderOnly)
{
    WriteTvlPlaylist(fs, path("e.tvl"), {});
    EXPECT_EQ(ReadBytes(path("e.tvl")), kTvlHeader + "$tvxTrackCount = 0;\r\n" + kTvlHeaderEnd);
    EXPECT_TRUE(ReadTvlPlaylist(fs, path("e.tvl")).isEmpty());
    WriteTmmsPlaylist(fs, path("e.t3u"), {});
    EXPECT_EQ(ReadBytes(path("e.t3u")), kTmmsHeader + "$TMMS::TotalNumber = 0;\r\n" + kTmmsHeaderEnd + kTmmsFooter);
    EXPECT_TRUE(ReadTmmsPlaylist(fs, path("e.t3u")).isEmpty());
}

// The lists can be compared whole because these tracks have real names and a lower-case .mp3, the
// parts that a TVL save would otherwise change.
TEST_F(PlaylistFormats, RoundTripsOfBothFormats)
{
    TrackVector tracks;
    // Going past nine gives numbers of two digits, so sorting the entries as text, with 10 before
    // 2, would fail the comparison. The titles carry quotes, a semicolon and a backslash through
    // the escaping.
    for (int i = 1; i <= 12; ++i) {
        tracks.append(Track{QStringLiteral("/MP3/t%1.mp3").arg(i), QStringLiteral("Title \"%1\"; AC\\DC").arg(i)});
    }
    // Holds base/music in the middle of the path, which the reader must not cut off, and a letter
    // beyond ASCII that has to survive the code page.
    tracks.append(T("/Music/base/music/in.mp3", "caf\xC3\xA9"));
    WriteTmmsPlaylist(fs, path("r.t3u"), tracks);
    EXPECT_EQ(ReadTmmsPlaylist(fs, path("r.t3u")), tracks);
    EXPECT_TRUE(ReadBytes(path("r.t3u")).contains("$TMMS::MP3list[12] = \"/MP3/t12.mp3\";\r\n"));
    WriteTvlPlaylist(fs, path("r.tvl"), tracks);
    EXPECT_EQ(ReadTvlPlaylist(fs, path("r.tvl")), tracks);
    EXPECT_TRUE(ReadBytes(path("r.tvl")).contains("$tvxMusicPaths[13]=\"/Music/base/music/in\";\r\n"));
}

TEST_F(PlaylistFormats, ValuesAreSafeScriptStrings)
{
    // Left unescaped, the quote after x would end the string, and quit(); would stand in the file
    // as a statement of its own.
    WriteTmmsPlaylist(fs, path("s.t3u"), {T("/a\\b\".mp3", "x\";quit();\"\t\x01")});
    const QByteArray bytes = ReadBytes(path("s.t3u"));
    EXPECT_TRUE(bytes.contains("$TMMS::MP3list[1] = \"/a\\\\b\\\".mp3\";\r\n"));
    EXPECT_TRUE(bytes.contains("$TMMS::MP3listName[1] = \"x\\\";quit();\\\"\\t\\x01\";\r\n"));
    QByteArray escaped;
    // Works on bytes already encoded and escapes those beyond ASCII too: 0xff becomes \xff,
    // whereas ScriptValueBytes leaves a byte such as 0xe9 as it is.
    AppendEscapedScriptBytes(escaped, "\n\r\x1f\xff");
    EXPECT_EQ(escaped, QByteArray("\\n\\r\\x1f\\xff"));
    EXPECT_EQ(ReadTmmsPlaylist(fs, path("s.t3u")), (TrackVector{T("/a\\b\".mp3", "x\";quit();\"\t\x01")}));
}

TEST_F(PlaylistFormats, ReadsFilesOfOlderEditors)
{
    // Unescaped quotes and lone backslashes, no footer, LF line ends.
    WriteBytes(path("old.t3u"),
               QByteArray(12, '\n') +
                   "$TMMS::MP3list[1] = \"C:/AC\\DC/x.mp3\";\n"
                   "$TMMS::MP3listName[1] = \"Say \"hi\"\";\n"
                   "$TMMS::MP3list[2] = \"y.mp3\";\n"
                   "$TMMS::MP3listName[2] = \"\\q\\x4\";");
    // A value runs to the last quote of its statement, so the inner quotes of Say "hi" survive. A
    // backslash that starts no known escape stays, as in \D and \q, and so does \x4, which has one
    // hex digit where the writer uses two. The last statement needs no line end.
    EXPECT_EQ(ReadTmmsPlaylist(fs, path("old.t3u")),
              (TrackVector{T("C:/AC\\DC/x.mp3", "Say \"hi\""), T("y.mp3", "\\q\\x4")}));
}

// The game reads every statement of the file, not lines after a header: an
// empty line or a line it does not know ends nothing, and entries go by their
// numbers.
TEST_F(PlaylistFormats, EntriesAreTakenByTheirNumbers)
{
    struct Case {
        const char* name;
        QByteArray body;
        TrackVector tracks;
    };
    // A missing name and a broken one differ: entry 2 of the first case has no name statement and
    // gets "!", while a name without its closing quote is read as empty. In outOfOrder the entry
    // numbered 1 comes first although it is written second.
    const Case cases[] = {
        {"emptyLine",
         "$tvxMusicPaths[1]=\"/a/b\";\r\n$tvxMusicName[1]=\"B\";\r\n\r\n$tvxMusicPaths[2]=\"/c\";\r\n",
         {T("/a/b.mp3", "B"), T("/c.mp3", "!")}},
        {"unclosedName", "$tvxMusicPaths[1]=\"/a/b\";\r\n$tvxMusicName[1]=\";\r\n", {T("/a/b.mp3", "")}},
        {"otherLinesPassedOver",
         "// note\r\n$tvxMusicPaths[1]=\"/a\";\r\n$other=\"1\";\r\n$tvxMusicName[1]=\"A\";\r\n",
         {T("/a.mp3", "A")}},
        {"nameBeforePath", "$tvxMusicName[1]=\"first\";\r\n$tvxMusicPaths[1]=\"/a\";\r\n", {T("/a.mp3", "first")}},
        {"outOfOrder",
         "$tvxMusicPaths[2]=\"/b\";\r\n$tvxMusicPaths[1]=\"/a\";\r\n",
         {T("/a.mp3", "!"), T("/b.mp3", "!")}},
        {"headerOnly", "", {}},
    };
    for (const Case& c : cases) {
        // Ten empty lines take the place of the ten lines a written TVL header has, its count
        // included. Each case overwrites the same file.
        WriteBytes(path("c.tvl"), QByteArray(10, '\n') + c.body);
        EXPECT_EQ(ReadTvlPlaylist(fs, path("c.tvl")), c.tracks) << c.name;
    }
    // Shorter than a header and without a known statement, yet the result is an empty list and no
    // error.
    WriteBytes(path("short.tvl"), "only\r\nthree\r\nlines\r\n");
    EXPECT_TRUE(ReadTvlPlaylist(fs, path("short.tvl")).isEmpty());
}

// Cutting the extension from a path of two characters leaves nothing. The test for "/" sees the
// shortened path, so "a/" is stored as the music folder alone, and the name made from it is empty.
TEST_F(PlaylistFormats, ShortPathsAreShortenedToNothing)
{
    WriteTvlPlaylist(fs, path("p.tvl"), {T("a/", "!")});
    EXPECT_TRUE(ReadBytes(path("p.tvl")).endsWith("$tvxMusicPaths[1]=\"base/music/\";\r\n$tvxMusicName[1]=\"\";\r\n"));
    WriteTmmsPlaylist(fs, path("p.t3u"), {T("a/", "!")});
    EXPECT_TRUE(ReadBytes(path("p.t3u")).contains("$TMMS::MP3list[1] = \"a/\";\r\n$TMMS::MP3listName[1] = \"\";\r\n"));
}

TEST_F(PlaylistFormats, WritingFollowsTheNameReadingTheFirstLine)
{
    struct Case {
        const char* name;
        bool tvl;
    };
    // The last three characters decide, in any case and without needing a dot, so "xtvl" counts as
    // TVL and "x.tvl.bak" does not.
    const Case cases[] = {{"x.tvl", true}, {"x.TVL", true},     {"TRIBES2 - MUSIC.Tvl", true},
                          {"xtvl", true},  {"x.t3u", false},    {"x", false},
                          {"x.tv", false}, {"x.tvl.bak", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(IsTvlName(QString::fromUtf8(c.name)), c.tvl) << c.name;
        WritePlaylist(fs, path(c.name), {T("/a/b.mp3", "B")});
        // A TMMS file starts with a ruler line, so the TVL header at the start is enough to tell
        // which writer ran.
        EXPECT_EQ(ReadBytes(path(c.name)).startsWith(kTvlHeader), c.tvl) << c.name;
        EXPECT_EQ(ReadPlaylist(fs, path(c.name)), (TrackVector{T("/a/b.mp3", "B")})) << c.name;
    }
    // Whatever the name, the first line tells the formats apart.
    WriteTvlPlaylist(fs, path("tvl.t3u"), {T("/a/b.mp3", "B")});
    WriteTmmsPlaylist(fs, path("tmms.tvl"), {T("/a/b.mp3", "B")});
    // Both files carry the other format's extension. Going by the name would pick the wrong
    // reader, which would find none of its statements.
    for (const char* name : {"tvl.t3u", "tmms.tvl"}) {
        EXPECT_EQ(ReadPlaylist(fs, path(name)), (TrackVector{T("/a/b.mp3", "B")})) << name;
    }
    // A first line naming neither format leaves the choice to the name.
    const QByteArray body = "$tvxMusicPaths[1]=\"/a/b\";\r\n$tvxMusicName[1]=\"B\";\r\n";
    WriteBytes(path("bare.tvl"), QByteArray(10, '\n') + body);
    EXPECT_EQ(ReadPlaylist(fs, path("bare.tvl")), (TrackVector{T("/a/b.mp3", "B")}));
    // An empty file names no format and assigns nothing: it is no playlist.
    WriteBytes(path("empty.tvl"), "");
    EXPECT_THROW(ReadPlaylist(fs, path("empty.tvl")), FileError);
    // A dot counts only in the last part of the path, after a slash of either kind, and not as
    // that part's first character.
    EXPECT_FALSE(HasFileExtension(QStringLiteral("/x/tvxMP3/Rock Mix")));
    EXPECT_FALSE(HasFileExtension(QStringLiteral("C:\\a.b\\Rock")));
    EXPECT_FALSE(HasFileExtension(QStringLiteral("/x/.hidden")));
    EXPECT_TRUE(HasFileExtension(QStringLiteral("/x/Rock.Mix")));
}

// Inputs keep the original commands' test of the last three characters; the
// formats added since, and every export, need their extension with its dot.
TEST(FileKinds, ByName)
{
    // The same name can mean different kinds for reading and writing. "listm3u" is read as M3U but
    // written as TMMS, since output needs the dot, and "a.mp3" is no playlist to write, so it too
    // falls back to TMMS. Of two extensions the last one counts.
    const struct {
        const char* name;
        FileKind input;
        FileKind output;
    } cases[] = {
        {"a.mp3", FileKind::Mp3, FileKind::TmmsPlaylist},
        {"aMP3", FileKind::Mp3, FileKind::TmmsPlaylist},
        {"a.M3u", FileKind::M3U, FileKind::M3U},
        {"listm3u", FileKind::M3U, FileKind::TmmsPlaylist},
        {"a.m3u8", FileKind::M3U8, FileKind::M3U8},
        {"A.M3U8", FileKind::M3U8, FileKind::M3U8},
        {"am3u8", FileKind::TmmsPlaylist, FileKind::TmmsPlaylist},
        {"a.Pls", FileKind::PLS, FileKind::PLS},
        {"a.XSPF", FileKind::XSPF, FileKind::XSPF},
        {"a.xspf.tvl", FileKind::TvlPlaylist, FileKind::TvlPlaylist},
        {"axspf", FileKind::TmmsPlaylist, FileKind::TmmsPlaylist},
        {"a.t3u", FileKind::TmmsPlaylist, FileKind::TmmsPlaylist},
        {"notes.txt", FileKind::TmmsPlaylist, FileKind::TmmsPlaylist},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(InputKind(name), c.input) << c.name;
        EXPECT_EQ(OutputKind(name), c.output) << c.name;
    }
    // The order is part of the check, as string lists compare item by item.
    EXPECT_EQ(MusicFilePatterns(),
              (QStringList{QStringLiteral("*.mp3"), QStringLiteral("*.m3u"), QStringLiteral("*.m3u8"),
                           QStringLiteral("*.pls"), QStringLiteral("*.xspf")}));
    // PathKind takes file information instead of a name, so this check uses a folder that really
    // exists.
    const QTemporaryDir dir;
    EXPECT_EQ(PathKind(QFileInfo(dir.path())), FileKind::Folder);
}

TEST_F(PlaylistFormats, TooManyTracksIsAnError)
{
    // One track above the limit has to raise the error; the reader may not return a shortened
    // list.
    WriteBytes(path("big.t3u"), test::TmmsPlaylistOf(kMaxTracks + 1));
    EXPECT_THROW(ReadTmmsPlaylist(fs, path("big.t3u")), TrackLimitError);
}

}  // namespace
}  // namespace tvx
