// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Cli.h"

#include "platform/FileError.h"
#include "platform/Transliteration.h"
#include "playlists/PlaylistFiles.h"
#include "playlists/TvlPlaylist.h"
#include "tests/TestSupport.h"

#include <QBuffer>
#include <QDir>

#include <cerrno>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace tvx {
namespace {

// Runs the command-line tool in-process: each test hands RunCli an argument list and two text
// streams, then judges the status, the two outputs and the files left on disk. Most tests use a
// fixture that builds a Wine prefix (on Windows, a throwaway machine's drive C: and registry) with
// a small music folder. They typically write a playlist with convert or by hand and read it back
// with show or check, so a fault in either half can fail them. The last tests use a whole
// temporary home instead, because they need WINEPREFIX unset. Calls within one test build on each
// other's files; separate tests share nothing.
struct CliRun {
    // The tests expect 0 for success, 1 for a fault in the files, the registry or the writing, and
    // 2 for arguments that are refused as such.
    int status;
    QString out;
    QString err;
};

CliRun Cli(const QStringList& arguments)
{
    // Declared before the streams that point into it, so the streams are destroyed first and never
    // outlive the strings they write to.
    CliRun run{0, {}, {}};
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.status = RunCli(arguments, out, err);
    out.flush();
    err.flush();
    return run;
}

// A run whose standard output is the device given.
CliRun CliTo(QIODevice& device, const QStringList& arguments)
{
    CliRun run{0, {}, {}};
    QTextStream out(&device);
    QTextStream err(&run.err);
    // The status is settled before the flush below. A device that refuses its bytes must therefore
    // be noticed inside RunCli, which is what WriteErrorsOnStandardOutputFail checks; the flush
    // here could no longer change the result.
    run.status = RunCli(arguments, out, err);
    out.flush();
    err.flush();
    return run;
}

// GoogleTest makes a new fixture object for each test, so each starts with a fresh prefix, no game
// key in the registry and the same four files in the music folder.
class CliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder lies on drive C:, so its files appear in playlists by the game's paths,
        // without a drive: drive_c/MP3/Rock/b.mp3 becomes /MP3/Rock/b.mp3.
        music = prefix.driveC() + QStringLiteral("/MP3/Rock");
        // The names are chosen for the folder import: b is made before a, one extension is in
        // capitals, and two files are no MP3 and must be left out when the folder is converted.
        for (const char* name : {"b.mp3", "a.MP3", "list.m3u", "notes.txt"}) {
            test::WriteBytes(music + QLatin1Char('/') + QLatin1String(name), "x");
        }
        // Replaces the "x" the loop wrote. The title is UTF-8 (C3 A9 is one letter), and the entry
        // points to drive D:, which the prefix does not have, so this list always adds one track
        // without a file.
        test::WriteBytes(music + QStringLiteral("/list.m3u"), "#EXTINF:1,Caf\xC3\xA9\r\nD:\\Other\\c.mp3\r\n");
    }
    // Joins the name to the prefix's own folder, which is outside the music folder, so outputs
    // never turn up as inputs when the folder is converted. file("") gives the folder with its
    // closing slash, which SavesThatFailSayWhy uses.
    QString file(const char* name) const { return prefix.path() + QLatin1Char('/') + QLatin1String(name); }

    // Constructed before SetUp runs, so driveC() is ready there. It also carries a TempSettings,
    // which keeps the user's own editor settings out of the runs.
    test::TempWinePrefix prefix;
    QString music;
};

TEST_F(CliTest, ConvertThenShow)
{
    // Two kinds of input in one call: the folder gives a.MP3 and b.mp3, the list gives its one
    // entry. The tracks must come out in the order of the arguments, sorted within the folder.
    const CliRun convert =
        Cli({QStringLiteral("convert"), music, music + QStringLiteral("/list.m3u"), file("out.t3u")});
    ASSERT_EQ(convert.status, 0) << convert.err.toStdString();
    const CliRun show = Cli({QStringLiteral("show"), file("out.t3u")});
    EXPECT_EQ(show.status, 0);
    // The names of the folder's tracks are the file names without extension, while the list's
    // track keeps its EXTINF title. The list lying in the folder is not imported a second time, or
    // there would be a fourth line.
    EXPECT_EQ(show.out, QStringLiteral("/MP3/Rock/a.MP3\ta\n/MP3/Rock/b.mp3\tb\nD:/Other/c.mp3\tCaf\u00e9\n"));

    // A playlist can be an input too: its three tracks plus b.mp3 make four. b.mp3 is then in the
    // output twice, so the count of 4 below also shows that duplicates are kept.
    ASSERT_EQ(
        Cli({QStringLiteral("convert"), file("out.t3u"), music + QStringLiteral("/b.mp3"), file("out.tvl")}).status, 0);
    EXPECT_TRUE(test::ReadBytes(file("out.tvl")).startsWith("// #name = Tarvex's MP3Player PlayList\r\n"));
    EXPECT_EQ(Cli({QStringLiteral("show"), file("out.tvl")}).out.count(QLatin1Char('\n')), 4);
}

// Exports go by the output's extension in any case; every other name keeps the
// game's formats.
TEST_F(CliTest, ConvertExportsForOtherPlayersAndReadsThemBack)
{
#ifdef Q_OS_WIN
    // The skip returns from the test body at once, so nothing below runs on Windows.
    GTEST_SKIP() << "the game's folders are mapped through a Wine prefix here";
#endif
    // The raw string keeps both backslashes of each pair, as registry text needs them: the reader
    // turns C:\\Dynamix into C:\Dynamix. Without this key the bare name "Song #1.mp3" below could
    // not be led to a file.
    prefix.WriteGameKey(R"("path"="C:\\Dynamix\\Tribes2\\GameData\\Tribes2.exe")");
    test::WriteBytes(prefix.driveC() + QStringLiteral("/Dynamix/Tribes2/GameData/base/music/Song #1.mp3"), "x");
    // Values that are awkward for the export formats: a "#" and a space, which a URL in XSPF must
    // escape, a comma and "=" in a name, which separate fields in M3U and PLS, and a track with no
    // name at all.
    WriteTvlPlaylist(FileSystem(), file("rock.tvl"),
                     {Track{QStringLiteral("Song #1.mp3"), QStringLiteral("Tribes2 SndTrk - Song #1")},
                      Track{QStringLiteral("/MP3/Rock/b.mp3"), QStringLiteral("Caf\u00e9, = x")},
                      Track{QStringLiteral("/MP3/Rock/b.mp3"), QString()}});
    const QString tracks = Cli({QStringLiteral("show"), file("rock.tvl")}).out;
    // Guards the comparisons below: if show failed and printed nothing, an empty text could equal
    // another empty text and the loop would prove nothing.
    ASSERT_EQ(tracks.count(QLatin1Char('\n')), 3);
    for (const char* name : {"rock.xspf", "rock.m3u", "rock.m3u8", "rock.pls", "ROCK.XSPF"}) {
        const CliRun convert = Cli({QStringLiteral("convert"), file("rock.tvl"), file(name)});
        EXPECT_EQ(convert.status, 0) << name;
        // Each of the three tracks has a file on disk, so an export has nothing to warn about. The
        // run further down adds one without a file.
        EXPECT_EQ(convert.err, QString()) << name;
        EXPECT_FALSE(test::ReadBytes(file(name)).contains("MP3list")) << name << " is no TMMS script";
        EXPECT_EQ(Cli({QStringLiteral("show"), file(name)}).out, tracks) << name;
    }

    const CliRun missing =
        Cli({QStringLiteral("convert"), file("rock.tvl"), music + QStringLiteral("/list.m3u"), file("out.pls")});
    // A track without a file is only a warning: the status stays 0 and the track is still written.
    // Three tracks of rock.tvl come first, so the list's entry is number 4 in the PLS file.
    EXPECT_EQ(missing.status, 0);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("1 of them have no file"))) << missing.err.toStdString();
    EXPECT_TRUE(test::ReadBytes(file("out.pls")).contains("File4="));
}

TEST_F(CliTest, FailuresLeaveNoOutput)
{
    // A lone file that is no music and no playlist gives status 1, not 2: the arguments are well
    // formed, but nothing can be made of the input.
    const CliRun empty = Cli({QStringLiteral("convert"), music + QStringLiteral("/notes.txt"), file("none.t3u")});
    EXPECT_EQ(empty.status, 1);
    EXPECT_FALSE(QFileInfo::exists(file("none.t3u")));

    test::WriteBytes(file("nothing.t3u"), "");
    const CliRun nothing = Cli({QStringLiteral("convert"), file("nothing.t3u"), file("out.t3u")});
    EXPECT_EQ(nothing.status, 1);
    // An empty file names no format and assigns nothing: it is no playlist.
    EXPECT_EQ(nothing.err, file("nothing.t3u") + QStringLiteral(": not a playlist\n"));
    EXPECT_FALSE(QFileInfo::exists(file("out.t3u")));

    const CliRun missing = Cli({QStringLiteral("show"), file("gone.t3u")});
    EXPECT_EQ(missing.status, 1);
    // Only the start is compared, since the reason after the path is worded by the system.
    EXPECT_TRUE(missing.err.startsWith(QStringLiteral("%1: ").arg(file("gone.t3u"))));

    // The folders on the way to the output are not created for the user, and the message must name
    // the file that could not be written.
    const CliRun unwritable = Cli({QStringLiteral("convert"), music, file("no/such/dir/x.t3u")});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_TRUE(unwritable.err.contains(QStringLiteral("x.t3u")));
}

TEST_F(CliTest, ConvertReplacesOnlyAPlaylistOfTheKindItWrites)
{
    // The length is given because the bytes hold NULs: without it the array would end after the
    // first four, "ID3" and the 03. Three letters, seven header bytes, four frame bytes and "
    // audio" make 20.
    const QByteArray mp3("ID3\x03\x00\x00\x00\x00\x00\x00\xFF\xFB\x90\x00 audio", 20);
    test::WriteBytes(file("one.mp3"), mp3);
    test::WriteBytes(file("two.mp3"), mp3);
    // Lacks the #EXTM3U line on purpose. The same bytes with that line in front are accepted for
    // replacement at the end of the test, so the marker alone makes the difference.
    const QByteArray m3u("#EXTINF:1,A\r\nC:\\a.mp3\r\n");
    test::WriteBytes(file("plain.m3u"), m3u);
    test::WriteBytes(file("mix.tvl"), "some notes\n");
    test::WriteBytes(file("song.pls"), mp3);
    struct Case {
        const char* name;
        QStringList arguments;
        // 2 where the names alone show that the output is wrong (no playlist extension, or the
        // same file as an input), 1 where the file already there has to be read to find that it is
        // not of the kind to be written.
        int status;
        QStringList kept;  // files that must be as they were
    };
    const Case cases[] = {
        // A shell's glob: its last MP3 file taken for the output.
        {"glob", {file("one.mp3"), file("two.mp3")}, 2, {file("two.mp3")}},
        {"same file twice", {file("one.mp3"), file("one.mp3")}, 2, {file("one.mp3")}},
        {"input as output", {file("plain.m3u"), file("x.tvl"), file("plain.m3u")}, 2, {file("plain.m3u")}},
        {"output not named as a playlist", {file("one.mp3"), file("out.txt")}, 2, {}},
        {"existing text under a game name", {file("one.mp3"), file("mix.tvl")}, 1, {file("mix.tvl")}},
        {"MP3 under an export name", {file("one.mp3"), file("song.pls")}, 1, {file("song.pls")}},
        {"M3U without its marker", {file("one.mp3"), file("plain.m3u")}, 1, {file("plain.m3u")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read anew for each case, just before the run, and matched to c.kept by index afterwards.
        // Comparing bytes catches a file that was emptied or rewritten, which a test of its
        // existence would miss.
        QList<QByteArray> before;
        for (const QString& kept : c.kept) {
            before.append(test::ReadBytes(kept));
        }
        const CliRun run = Cli(QStringList{QStringLiteral("convert")} + c.arguments);
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        EXPECT_FALSE(run.err.isEmpty());
        for (qsizetype i = 0; i < c.kept.size(); ++i) {
            EXPECT_EQ(test::ReadBytes(c.kept[i]), before[i]) << c.kept[i].toStdString();
        }
    }
    // x.tvl was named only as an input and out.txt only as a refused output, so neither may have
    // been created by a run that failed.
    EXPECT_FALSE(QFileInfo::exists(file("x.tvl")));
    EXPECT_FALSE(QFileInfo::exists(file("out.txt")));

    // A playlist of the kind is replaced, an export by an export.
    test::WriteBytes(file("old.m3u"), "#EXTM3U\r\n" + m3u);
    EXPECT_EQ(Cli({QStringLiteral("convert"), file("one.mp3"), file("old.m3u")}).status, 0);
    EXPECT_TRUE(test::ReadBytes(file("old.m3u")).contains("one.mp3"));
    // Three entries of a.mp3 in the TMMS form, so the old file is a playlist of the same kind as
    // the .t3u output and may be replaced.
    test::WriteBytes(file("old.t3u"), test::TmmsPlaylistOf(3));
    EXPECT_EQ(Cli({QStringLiteral("convert"), file("one.mp3"), file("old.t3u")}).status, 0);
    EXPECT_TRUE(test::ReadBytes(file("old.t3u")).contains("one.mp3"));
}

TEST_F(CliTest, ImportsStopReadingAtTheTrackLimit)
{
    // Past the limit an over-long line follows: a read that went on to it would
    // fail with that line, not with the limit.
    const QByteArray tooLong = QByteArray(kMaxLineLength + 10, 'x') + "\n";
    QByteArray m3u;
    QByteArray pls = "[playlist]\n";
    QByteArray xspf = "<?xml version=\"1.0\"?><playlist xmlns=\"http://xspf.org/ns/0/\"><trackList>";
    // Runs to kMaxTracks + 1 inclusive, one entry more than is allowed: the reader must fail at
    // that entry, before it comes to the tail added to each file below.
    for (qsizetype i = 1; i <= kMaxTracks + 1; ++i) {
        m3u += "C:\\a.mp3\n";
        pls += "File" + QByteArray::number(i) + "=C:\\a.mp3\n";
        xspf += "<track><location>a.mp3</location></track>\n";
    }
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // XSPF is read whole as XML: the broken tail stands for what no read may reach.
    const Case cases[] = {
        {"big.m3u", m3u + tooLong},
        {"big.m3u8", m3u + tooLong},
        {"big.pls", pls + tooLong},
        {"big.xspf", xspf + "<track><location>b.mp3</location></track><broken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::WriteBytes(file(c.name), c.bytes);
        // Both commands must fail with the same text, whether the tracks are to be printed or
        // written. Only convert has an output, which is checked once after the loops.
        for (const QString& command : {QStringLiteral("show"), QStringLiteral("convert")}) {
            const QStringList arguments = command == QLatin1String("show")
                ? QStringList{command, file(c.name)}
                : QStringList{command, file(c.name), file("out.t3u")};
            const CliRun run = Cli(arguments);
            EXPECT_EQ(run.status, 1);
            // The whole message is compared, so a complaint about the over-long line or the broken
            // XML would fail here even though its status would be 1 too.
            EXPECT_EQ(run.err, file(c.name) + QStringLiteral(": ") + TrackLimitMessage() + QLatin1Char('\n'));
        }
    }
    EXPECT_FALSE(QFileInfo::exists(file("out.t3u")));
}

TEST_F(CliTest, FaultsGiveStatusOneAndAMessage)
{
    test::WriteBytes(file("big.t3u"), test::TmmsPlaylistOf(kMaxTracks + 1));
    const CliRun big = Cli({QStringLiteral("convert"), file("big.t3u"), file("out.t3u")});
    EXPECT_EQ(big.status, 1);
    // The number is spelled out once here, so a change of kMaxTracks is noticed; the other checks
    // take the text from TrackLimitMessage() and would follow silently.
    EXPECT_EQ(big.err, file("big.t3u") + QStringLiteral(": A playlist holds at most 32767 tracks.\n"));
    EXPECT_FALSE(QFileInfo::exists(file("out.t3u")));

    // Two inputs that are fine alone but pass the limit together.
    test::WriteBytes(file("half.t3u"), test::TmmsPlaylistOf(20000));
    test::WriteBytes(file("other half.t3u"), test::TmmsPlaylistOf(20000));
    const CliRun twice = Cli({QStringLiteral("convert"), file("half.t3u"), file("other half.t3u"), file("out.t3u")});
    EXPECT_EQ(twice.status, 1);
    // The blame goes to the input at which the sum passes the limit: 20000 tracks fit, 20000 +
    // 20000 = 40000 do not, so the second file is named.
    EXPECT_EQ(twice.err, file("other half.t3u") + QStringLiteral(": ") + TrackLimitMessage() + QLatin1Char('\n'));
    EXPECT_FALSE(QFileInfo::exists(file("out.t3u")));

    // The header follows 100000 NUL bytes instead of opening the text, so this is no registry
    // file. The command has to report that in words and with status 1.
    prefix.WriteSystemReg(QByteArray(100000, '\0') + "WINE REGISTRY Version 2\n");
    const CliRun where = Cli({QStringLiteral("where")});
    EXPECT_EQ(where.status, 1);
    EXPECT_FALSE(where.err.isEmpty());
}

TEST_F(CliTest, ConvertToStandardOutputWritesTheFilesBytes)
{
    struct Case {
        QStringList options;
        const char* file;
    };
    // The first two cases compare with the same file, which shows that t3u is the format when none
    // is asked for. The second run writes same.t3u again, which is allowed because it is a
    // playlist of the same kind.
    const Case cases[] = {
        {{}, "same.t3u"},
        {{QStringLiteral("--format"), QStringLiteral("t3u")}, "same.t3u"},
        {{QStringLiteral("--format"), QStringLiteral("tvl")}, "same.tvl"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Cli({QStringLiteral("convert"), music, file(c.file)}).status, 0);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // CliTo, not Cli: a stream on a string would hold text, and here the encoded bytes and
        // line ends have to match the file's exactly.
        const CliRun run =
            CliTo(buffer, QStringList{QStringLiteral("convert")} + c.options + QStringList{music, QStringLiteral("-")});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(buffer.data(), test::ReadBytes(file(c.file))) << c.file;
    }
    // "-" stands for standard output and must not be taken for the name of a file in the working
    // folder.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("-")));
    // An export format is refused here although convert can write M3U to a named file. The next
    // run asks for tvl with an output named .t3u and is refused as well, before anything is
    // written.
    EXPECT_EQ(
        Cli({QStringLiteral("convert"), QStringLiteral("--format"), QStringLiteral("m3u"), music, QStringLiteral("-")})
            .status,
        2);
    EXPECT_EQ(Cli({QStringLiteral("convert"), QStringLiteral("--format"), QStringLiteral("tvl"), music, file("x.t3u")})
                  .status,
              2);
    EXPECT_FALSE(QFileInfo::exists(file("x.t3u")));
}

TEST_F(CliTest, ShowOfWhatIsNoPlaylistFails)
{
    // Plain text without an extension, binary noise under a playlist's extension and an empty
    // file: neither the name nor the mere lack of a read error makes a playlist. The noise is
    // given with its length because it holds NULs.
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"passwd", "root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1::/:/usr/sbin/nologin\n"},
        {"noise.t3u", QByteArray("\x8F\x01\xFF\x00\x13\xA7\r\n\x00\x00\x7F", 12)},
        {"empty.tvl", ""},
    };
    for (const auto& c : cases) {
        test::WriteBytes(file(c.name), c.content);
        const CliRun show = Cli({QStringLiteral("show"), file(c.name)});
        EXPECT_EQ(show.status, 1) << c.name;
        EXPECT_EQ(show.err, file(c.name) + QStringLiteral(": not a playlist\n"));
        EXPECT_TRUE(show.out.isEmpty());
    }
}

TEST_F(CliTest, ShowEscapesWhatWouldSplitItsLines)
{
    const QString list = file("odd.t3u");
    // Written by the library rather than by hand, so the playlist's own escaping is undone on
    // reading and only the escaping done by show is left to see.
    WritePlaylist(
        FileSystem(), list,
        {Track{QStringLiteral("/a\\b/c\td.mp3"), QStringLiteral("one\ttwo\r\nthree\\")},
         Track{QStringLiteral("e.mp3"), QStringLiteral("E")},
         // Past the first eight characters, and in the last few.
         Track{QStringLiteral("/Music/Folder/long name.mp3"), QStringLiteral("abcdefghijk\tlmnopqrstu\\vw")}});
    const CliRun show = Cli({QStringLiteral("show"), list});
    EXPECT_EQ(show.status, 0);
    EXPECT_EQ(show.out,
              QStringLiteral("/a\\\\b/c\\td.mp3\tone\\ttwo\\r\\nthree\\\\\ne.mp3\tE\n"
                             "/Music/Folder/long name.mp3\tabcdefghijk\\tlmnopqrstu\\\\vw\n"));
}

// show writes UTF-8 bytes of its own: on a device they are the bytes a text
// stream would write of the same lines, whatever a value holds and wherever
// in it (the game's code page beyond ASCII, escapes beside it, a character
// outside the BMP from an imported list).
TEST_F(CliTest, ShowWritesTheBytesATextStreamWould)
{
    const struct {
        const char* file;
        QString path;
        QString name;
    } cases[] = {
        {"latin.t3u", QStringLiteral("/Musik/Caf\u00e9 \u00fcber/na\u00efve.mp3"),
         QStringLiteral("\u20acuro \u00e9t\u00e9")},
        {"mixed.t3u", QStringLiteral("/M/\u00e9\\a\tb\u00e9\u00e9.mp3"),
         QStringLiteral("abcdefg\u00e9\thijklmno\u00e9")},
        {"edge.tvl", QStringLiteral("/Music/abcdefgh/ijklmn\u00e9.mp3"), QStringLiteral("\u00e9abcdefgh\\")},
        {"wide.m3u", QStringLiteral("/Music/\U0001F3B5 s\u00e9/x.mp3"), QStringLiteral("\u6771\u4eac \U0001F3B5\t2")},
    };
    for (const auto& c : cases) {
        const QString list = file(c.file);
        if (QString::fromLatin1(c.file).endsWith(QLatin1String(".m3u"))) {
            // The M3U file is put together by hand as UTF-8, since its characters have no place in
            // the game's code page and would be lost in a playlist written for the game.
            test::WriteBytes(list, "#EXTINF:1," + c.name.toUtf8() + "\n" + c.path.toUtf8() + "\n");
        } else {
            WritePlaylist(FileSystem(), list, {Track{c.path, c.name}, Track{QStringLiteral("/b.mp3"), c.name}});
        }
        // The backslash has to be replaced first. The other way round, a tab would become \t and
        // then \\t, because the new backslash would be doubled. CR and LF are left out because no
        // value in the table holds them.
        const auto escaped = [](QString text) {
            return text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
                .replace(QLatin1Char('\t'), QLatin1String("\\t"));
        };
        QString lines = escaped(c.path) + QLatin1Char('\t') + escaped(c.name) + QLatin1Char('\n');
        // The game playlists got a second track, /b.mp3 with the same name; the M3U list has just
        // the one.
        if (!QString::fromLatin1(c.file).endsWith(QLatin1String(".m3u"))) {
            lines += QStringLiteral("/b.mp3\t") + escaped(c.name) + QLatin1Char('\n');
        }
        // The reference bytes: the expected text encoded by a plain QTextStream on a device,
        // against which the bytes show writes to its own device are compared.
        QBuffer expected;
        expected.open(QIODevice::WriteOnly);
        QTextStream stream(&expected);
        stream << lines;
        stream.flush();
        QBuffer written;
        written.open(QIODevice::WriteOnly);
        const CliRun shown = CliTo(written, {QStringLiteral("show"), list});
        ASSERT_EQ(shown.status, 0) << c.file << shown.err.toStdString();
        EXPECT_EQ(written.data(), expected.data()) << c.file << written.data().toStdString();
        // A stream on a string gets the same text.
        EXPECT_EQ(Cli({QStringLiteral("show"), list}).out, lines) << c.file;
        if (QString::fromLatin1(c.file).endsWith(QLatin1String(".m3u"))) {
            continue;  // check reads game playlists only
        }
        // check's lines too (its tracks' files are missing).
        const CliRun checkedText = Cli({QStringLiteral("check"), list});
        // Without output the byte comparison below would pass on two empty buffers.
        ASSERT_FALSE(checkedText.out.isEmpty()) << c.file;
        QBuffer checkExpected;
        checkExpected.open(QIODevice::WriteOnly);
        QTextStream checkStream(&checkExpected);
        checkStream << checkedText.out;
        checkStream.flush();
        QBuffer checkWritten;
        checkWritten.open(QIODevice::WriteOnly);
        // Status 1 comes from the tracks' missing files, not from a failed write; those problems
        // are the very lines being compared.
        EXPECT_EQ(CliTo(checkWritten, {QStringLiteral("check"), list}).status, 1) << c.file;
        EXPECT_EQ(checkWritten.data(), checkExpected.data()) << c.file;
    }
}

// show writes its lines in pieces: a list far longer than one comes out whole,
// in order, an escape across a piece's end included.
TEST_F(CliTest, ShowWritesALongListWhole)
{
    const QString list = file("long.t3u");
    TrackVector tracks;
    QString expected;
    for (int i = 0; i < 3000; ++i) {
        // The name holds one backslash, which show must double. As the lines differ in length, the
        // escapes fall at shifting places relative to the pieces in which the output is written.
        const QString name = QStringLiteral("Track\\%1").arg(i);
        tracks.append(Track{QStringLiteral("/Music/Some Folder/%1.mp3").arg(i), name});
        expected += tracks.last().path + QLatin1Char('\t') + QStringLiteral("Track\\\\%1").arg(i) + QLatin1Char('\n');
    }
    WritePlaylist(FileSystem(), list, tracks);
    const CliRun show = Cli({QStringLiteral("show"), list});
    EXPECT_EQ(show.status, 0);
    // Makes sure the list really is long: a line has 32 characters plus twice the digits of its
    // number, 117780 in all, well above the 65536 asked for here.
    EXPECT_GT(show.out.size(), 1 << 16);
    EXPECT_EQ(show.out, expected);
}

TEST_F(CliTest, WriteErrorsOnStandardOutputFail)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "no /dev/full on Windows";
#else
    // show needs tracks to print, or it would write nothing and have no failed write to report.
    ASSERT_EQ(Cli({QStringLiteral("convert"), music, file("out.t3u")}).status, 0);
    // Entry 1 lies beyond a track count of 0, so check has a problem to print. Its status would be
    // 1 in any case, and only the error text shows that the failed write was noticed.
    test::WriteBytes(file("missing.t3u"),
                     QByteArray(12, '\n') + "$TMMS::TotalNumber = 0;\n$TMMS::MP3list[1] = \"/a.mp3\";\n");
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("show"), file("out.t3u")},
          // The status is 1 for the problem found already: the failed write is told all the same.
          QStringList{QStringLiteral("check"), file("missing.t3u")},
          QStringList{QStringLiteral("convert"), music, QStringLiteral("-")}, QStringList{QStringLiteral("where")}}) {
        // Without the game's key, where would fail for want of a registry entry, and its message
        // would not be the one about standard output.
        prefix.WriteGameKey(R"("path"="C:\\Dynamix\\Tribes2\\GameData\\Tribes2.exe")");
        QFile full(QStringLiteral("/dev/full"));
        // /dev/full can be opened but refuses each write with ENOSPC. Unbuffered, so that QFile
        // passes the refusal on at the write instead of keeping the bytes in its own buffer.
        ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const CliRun run = CliTo(full, arguments);
        EXPECT_EQ(run.status, 1) << arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(run.err, QStringLiteral("standard output: %1\n").arg(SystemErrorText(ENOSPC)));
    }
#endif
}

TEST_F(CliTest, SavesThatFailSayWhy)
{
    // 304 characters in one name, more than the 255 bytes usual file systems allow, so the save
    // fails because of the name and not of the folder, which exists.
    const QString tooLong = file("") + QString(300, QLatin1Char('n')) + QStringLiteral(".t3u");
    const CliRun longName = Cli({QStringLiteral("convert"), music, tooLong});
    EXPECT_EQ(longName.status, 1);
#ifdef Q_OS_WIN
    // Windows words its reasons itself, in the user's language.
    EXPECT_TRUE(longName.err.startsWith(tooLong + QStringLiteral(": "))) << longName.err.toStdString();
    EXPECT_GT(longName.err.size(), tooLong.size() + 4) << "a reason follows";
#else
    // The two-argument arg() fills both places in one pass, so a "%" in a path is not taken for a
    // placeholder.
    EXPECT_EQ(longName.err, QStringLiteral("%1: %2\n").arg(tooLong, SystemErrorText(ENAMETOOLONG)));
#endif

    const test::SmallDisk disk;
    // Needs root and mount rights. The part about the long name has run by now, so a skip here
    // does not lose it.
    if (!disk.mounted()) {
        GTEST_SKIP() << test::SmallDisk::SkipReason();
    }
    const QString rock = disk.filePath(QStringLiteral("rock.tvl"));
    ASSERT_EQ(Cli({QStringLiteral("convert"), music, rock}).status, 0);
    const QByteArray old = test::ReadBytes(rock);
    disk.Fill();
    // One track more than the first save, on a disk with no room left. The old playlist must come
    // through byte for byte, so a save may not empty the existing file before the new content is
    // complete.
    const CliRun full = Cli({QStringLiteral("convert"), music, music + QStringLiteral("/list.m3u"), rock});
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, QStringLiteral("%1: %2\n").arg(rock, SystemErrorText(ENOSPC)));
    EXPECT_EQ(test::ReadBytes(rock), old);
}

TEST_F(CliTest, ArgumentsThatAreNoTextAreRefused)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows hands the program its arguments as UTF-16: there are no bytes to refuse";
#endif
    struct Case {
        QByteArray argument;
        int status;
    };
    // Raw bytes as the system hands them over. The last case matters because decoding turns bad
    // bytes into U+FFFD: a check that merely looked for that character would refuse a file name
    // that really contains it.
    const Case cases[] = {
        {"rock.t3u", 0},
        {"caf\xC3\xA9.t3u", 0},
        {"caf\xE9.t3u", 1},          // Latin-1 bytes: not UTF-8
        {"caf\xEF\xBF\xBD.t3u", 0},  // the replacement character itself is fine
    };
    for (const Case& c : cases) {
        QString err;
        QTextStream stream(&err);
        EXPECT_EQ(CheckArgumentNames({"convert", c.argument}, stream), c.status) << c.argument.toStdString();
        stream.flush();
        // A message goes with each refusal, and an accepted name leaves the stream untouched.
        EXPECT_EQ(err.isEmpty(), c.status == 0);
    }
}

TEST_F(CliTest, HostPathsAreTakenLiterally)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a backslash is a separator on Windows";
#else
    // One folder named AC\DC, with the backslash as an ordinary character of its name, as Linux
    // allows. Treating host paths like the game's would look for a folder DC inside AC.
    const QString band = prefix.driveC() + QStringLiteral("/MP3/AC\\DC");
    test::WriteBytes(band + QStringLiteral("/TNT.mp3"), "x");
    const CliRun convert = Cli({QStringLiteral("convert"), band, file("ac\\dc.t3u")});
    ASSERT_EQ(convert.status, 0) << convert.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(file("ac\\dc.t3u")));
    // The game's paths have no way to hold a backslash within a name: the
    // track is written as the game spells the path.
    EXPECT_EQ(Cli({QStringLiteral("show"), file("ac\\dc.t3u")}).out, QStringLiteral("/MP3/AC/DC/TNT.mp3\tTNT\n"));
#endif
}

TEST_F(CliTest, WhereSaysWhenTheRegistryIsNoFile)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Wine prefixes are not read on Windows";
#else
    // A FIFO system.reg once blocked where and the editor's start.
    const QString registry = prefix.path() + QStringLiteral("/system.reg");
    // Opening a FIFO for reading blocks until something opens it for writing, and nothing does
    // here. A regression would therefore hang the test rather than fail it, so the kind of file
    // has to be checked before it is opened.
    ASSERT_EQ(::mkfifo(QFile::encodeName(registry).constData(), 0600), 0);
    const CliRun where = Cli({QStringLiteral("where")});
    EXPECT_EQ(where.status, 1);
    EXPECT_TRUE(where.err.startsWith(registry + QStringLiteral(": not a regular file"))) << where.err.toStdString();
#endif
}

TEST_F(CliTest, ConvertRefusesValuesTheGameCannotHold)
{
    const QString m3u = music + QStringLiteral("/long.m3u");
    // The name has 4095 characters, one more than the game takes. An M3U file can carry it, so the
    // limit must be enforced when the playlist is written.
    test::WriteBytes(m3u, "#EXTINF:1," + QByteArray(4095, 'n') + "\r\n/MP3/Rock/b.mp3\r\n");
    for (const char* out : {"long.tvl", "long.t3u"}) {
        // a.MP3 comes first, so the faulty entry is the first of its list but the second of the
        // output: the message counts tracks across all inputs.
        const CliRun run = Cli({QStringLiteral("convert"), music + QStringLiteral("/a.MP3"), m3u, file(out)});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err,
                  file(out) +
                      QStringLiteral(": track 2 (/MP3/Rock/b.mp3): the name is too long for the game "
                                     "(4095 characters written, at most 4094)\n"));
        EXPECT_FALSE(QFileInfo::exists(file(out)));
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const CliRun piped =
        CliTo(buffer, {QStringLiteral("convert"), music + QStringLiteral("/a.MP3"), m3u, QStringLiteral("-")});
    EXPECT_EQ(piped.status, 1);
    EXPECT_TRUE(piped.err.contains(QStringLiteral("track 2 (/MP3/Rock/b.mp3): the name is too long")))
        << piped.err.toStdString();
    // The values must be checked before the first byte is written, since what has gone into a pipe
    // cannot be taken back as a file can.
    EXPECT_TRUE(buffer.data().isEmpty()) << "nothing of the playlist reaches the pipe";
}

TEST_F(CliTest, CheckReadsPlaylistsAsTheGame)
{
    prefix.WriteGameKey(R"("path"="C:\\Dynamix\\Tribes2\\GameData\\Tribes2.exe")");
    ASSERT_EQ(Cli({QStringLiteral("convert"), music, file("good.t3u")}).status, 0);
    const CliRun good = Cli({QStringLiteral("check"), file("good.t3u")});
    // With the key set and both MP3 files in place, a playlist written by convert has to pass
    // without a line. This is the base for the broken files below.
    EXPECT_EQ(good.status, 0) << good.out.toStdString() << good.err.toStdString();
    EXPECT_TRUE(good.out.isEmpty());

    // Files of older editors: a raw 0xFF, a NUL escape, an unknown escape, a
    // missing file, a value too long for the game.
    const QByteArray header(12, '\n');
    struct Case {
        const char* name;
        QByteArray body;
        QStringList problems;
    };
    // The start of each problem line after the file's name. The tracks' files exist, so a.MP3 and
    // b.mp3 are not also reported as missing.
    const QString a = QStringLiteral(": entry 1 (/MP3/Rock/a.MP3): ");
    const QString b = QStringLiteral(": entry 2 (/MP3/Rock/b.mp3): ");
    const Case cases[] = {
        {"ff.t3u",
         "$TMMS::TotalNumber = 2;\n$TMMS::MP3list[1] = \"/MP3/Rock/a.MP3\";\n$TMMS::MP3listName[1] = \"Hay\xff\";\n"
         "$TMMS::MP3list[2] = \"/MP3/Rock/b.mp3\";\n$TMMS::MP3listName[2] = \"b\";\n",
         {a +
              QStringLiteral("the game stops reading the playlist before its name (line 15: a byte 0xFF inside a "
                             "string)"),
          b +
              QStringLiteral("the game stops reading the playlist before this entry (line 15: a byte 0xFF inside a "
                             "string)")}},
        {"zero.t3u",
         "$TMMS::TotalNumber = 2;\n$TMMS::MP3list[1] = \"/MP3/Rock/a.MP3\";\n$TMMS::MP3listName[1] = \"ab\\x00cd\";\n"
         "$TMMS::MP3list[2] = \"/MP3/Rock/b.mp3\";\n$TMMS::MP3listName[2] = \"\\D\\c1\";\n",
         {b + QStringLiteral("the game reads the name as \"D\x02\", not \"\\D\x02\"")}},
        {"missing.t3u",
         "$TMMS::TotalNumber = 1;\n$TMMS::MP3list[1] = \"/MP3/Rock/gone.mp3\";\n$TMMS::MP3listName[1] = \"g\";\n",
         {QStringLiteral(": entry 1 (/MP3/Rock/gone.mp3): the file cannot be found where the game will look: ") +
          QDir::toNativeSeparators(prefix.driveC() + QStringLiteral("/MP3/Rock/gone.mp3"))}},
        {"count.t3u",
         "$TMMS::TotalNumber = 1;\n$TMMS::MP3list[1] = \"/MP3/Rock/a.MP3\";\n$TMMS::MP3listName[1] = \"a\";\n"
         "$TMMS::MP3list[2] = \"/MP3/Rock/b.mp3\";\n$TMMS::MP3listName[2] = \"b\";\n",
         {b + QStringLiteral("the playlist's track count (1) leaves it out")}},
        {"quits.t3u",
         "$TMMS::TotalNumber = 1;\n$TMMS::MP3list[1] = \"/MP3/Rock/a.MP3\";\n$TMMS::MP3listName[1] = \"" +
             QByteArray(4095, 'n') + "\";\n",
         {a +
          QStringLiteral("the game quits with a fatal error on this playlist (line 15: a string of 4095 characters "
                         "as written, more than the game's 4094)")}},
    };
    // Each file is checked alone in the loop; its name and expected lines are gathered here, so
    // that one run over all of them can be compared with the single results joined in order.
    QStringList files{QStringLiteral("check")};
    QString all;
    for (const Case& c : cases) {
        test::WriteBytes(file(c.name), header + c.body);
        const CliRun run = Cli({QStringLiteral("check"), file(c.name)});
        EXPECT_EQ(run.status, 1) << c.name;
        QString expected;
        for (const QString& problem : c.problems) {
            expected += file(c.name) + problem + QLatin1Char('\n');
        }
        EXPECT_EQ(run.out, expected) << c.name;
        files.append(file(c.name));
        all += expected;
    }
    // A file that does not exist, added last: its message goes to the error stream, and the
    // problems of the files before it must still be printed in full.
    files.append(file("gone.t3u"));
    const CliRun together = Cli(files);
    EXPECT_EQ(together.status, 1);
    EXPECT_EQ(together.out, all);
    EXPECT_TRUE(together.err.startsWith(file("gone.t3u") + QStringLiteral(": "))) << together.err.toStdString();
    EXPECT_EQ(Cli({QStringLiteral("check")}).status, 2);
}

// The status is 1 once any file has a problem, a clean file after it
// included; a file that is no playlist is one.
TEST_F(CliTest, CheckStatusOfManyFiles)
{
    const QByteArray header(12, '\n');
    test::WriteBytes(file("bad.t3u"), header + "$TMMS::TotalNumber = 0;\n$TMMS::MP3list[1] = \"/a.mp3\";\n");
    // A count of 0 and no entries: still a playlist, and one without problems. No game key is
    // needed, as there is no track to look for.
    test::WriteBytes(file("good.t3u"), header + "$TMMS::TotalNumber = 0;\n");
    test::WriteBytes(file("notes.t3u"), "Shopping: milk, bread\n");
    EXPECT_EQ(Cli({QStringLiteral("check"), file("good.t3u")}).status, 0);
    // The file with the problem comes first, so a status simply taken from the last file would be
    // 0 and fail here.
    const CliRun both = Cli({QStringLiteral("check"), file("bad.t3u"), file("good.t3u")});
    EXPECT_EQ(both.status, 1) << both.out.toStdString();
    EXPECT_EQ(both.out,
              file("bad.t3u") + QStringLiteral(": entry 1 (/a.mp3): the playlist's track count (0) leaves it out\n"));
    // A file's name is printed as it is, "%2" and all.
    test::WriteBytes(file("50%2 off.t3u"), header + "$TMMS::TotalNumber = 0;\n$TMMS::MP3list[1] = \"/a.mp3\";\n");
    // If the line were built with chained arg() calls, the "%2" in the file's name would be filled
    // with a later value.
    EXPECT_EQ(Cli({QStringLiteral("check"), file("50%2 off.t3u")}).out,
              file("50%2 off.t3u") +
                  QStringLiteral(": entry 1 (/a.mp3): the playlist's track count (0) leaves it out\n"));
    // What is no playlist is told on the error stream, unlike a problem with an entry, but it
    // raises the status to 1 just the same, even with a good file after it.
    const CliRun notes = Cli({QStringLiteral("check"), file("notes.t3u"), file("good.t3u")});
    EXPECT_EQ(notes.status, 1);
    EXPECT_EQ(notes.err, file("notes.t3u") + QStringLiteral(": not a playlist\n"));
    EXPECT_EQ(Cli({QStringLiteral("show"), file("notes.t3u")}).status, 1);
}

// The first line names the format without regard to case, for show, check and
// reading alike: a playlist of no tracks is still a playlist.
TEST_F(CliTest, HeaderIsMatchedWithoutRegardToCase)
{
    for (const char* first : {"// #NAME = TARVEX'S MP3PLAYER PLAYLIST\r\n", "//--- TMMS\r\n"}) {
        test::WriteBytes(file("caps.t3u"), first);
        const CliRun show = Cli({QStringLiteral("show"), file("caps.t3u")});
        EXPECT_EQ(show.status, 0) << first << show.err.toStdString();
        EXPECT_TRUE(show.out.isEmpty());
        EXPECT_EQ(Cli({QStringLiteral("check"), file("caps.t3u")}).status, 0) << first;
        // Reads through the library as well, where failure is an exception instead of a status.
        EXPECT_NO_THROW(ReadPlaylist(FileSystem(), file("caps.t3u"))) << first;
    }
    // The header names the format whatever the file's name.
    test::WriteBytes(file("caps.t3u"),
                     "// #name = TARVEX'S MP3PLAYER\r\n$tvxTrackCount = 1;\r\n"
                     "$tvxMusicPaths[1]=\"/a\";\r\n$TMMS::MP3list[1] = \"/b.mp3\";\r\n");
    // The header makes this a TVL list in spite of the .t3u name, so the track comes from
    // $tvxMusicPaths: /a is given .mp3, and the name that is not there shows as "!". Read as a
    // TMMS list it would have been /b.mp3.
    EXPECT_EQ(Cli({QStringLiteral("show"), file("caps.t3u")}).out, QStringLiteral("/a.mp3\t!\n"));
}

// A bad escape in a value the game can still take whole stops its reading; one
// character more and the game quits before it looks at the escape.
TEST_F(CliTest, CheckTellsStoppingFromQuitting)
{
    const QByteArray header(12, '\n');
    for (const int length : {4094, 4095}) {
        // Three characters are kept for the bad escape \xg, so the value as written has exactly
        // the wanted length: 4091 + 3 = 4094 is the longest the game takes, 4092 + 3 = 4095 is one
        // too many.
        const QByteArray value = QByteArray(length - 3, 'p') + "\\xg";
        test::WriteBytes(file("long.t3u"),
                         header + "$TMMS::TotalNumber = 1;\n$TMMS::MP3list[1] = \"" + value +
                             "\";\n$TMMS::MP3listName[1] = \"n\";\n");
        const CliRun run = Cli({QStringLiteral("check"), file("long.t3u")});
        EXPECT_EQ(run.status, 1);
        const QString expected = length == 4094
            ? QStringLiteral("the game stops reading the playlist before this entry (line 14: \"\\x\" without two hex "
                             "digits)")
            : QStringLiteral("the game quits with a fatal error on this playlist (line 14: a string of 4095 "
                             "characters as written, more than the game's 4094)");
        // Only the end is compared, because the line begins with the entry's path of some 4000
        // characters. For the same reason a failure prints just 200 characters from either end.
        EXPECT_TRUE(run.out.endsWith(expected + QLatin1Char('\n')))
            << length << ": " << run.out.left(200).toStdString() << run.out.right(200).toStdString();
    }
}

TEST_F(CliTest, ConvertSaysWhatLosesCharactersOrTransliterates)
{
    const QString m3u8 = music + QStringLiteral("/names.m3u8");
    // The first title ends in two characters of three bytes each that the game's code page lacks;
    // the second has an o with two dots, which it holds. Only one of the two tracks may therefore
    // be reported.
    test::WriteBytes(m3u8,
                     "#EXTINF:1,YOASOBI - \xE5\xA4\x9C\xE3\x81\xAB\r\n/MP3/Rock/b.mp3\r\n"
                     "#EXTINF:1,Mot\xC3\xB6rhead\r\n/MP3/Rock/a.MP3\r\n");
    const CliRun plain = Cli({QStringLiteral("convert"), m3u8, file("plain.t3u")});
    EXPECT_EQ(plain.status, 0);
    EXPECT_TRUE(plain.err.contains(QLatin1String("1 track"))) << plain.err.toStdString();
    EXPECT_TRUE(plain.err.contains(QLatin1String("--transliterate")));
    // One "?" for each lost character, not for each byte. The loss does not fail the run, and the
    // message points to the option that avoids it.
    EXPECT_EQ(Cli({QStringLiteral("show"), file("plain.t3u")}).out,
              QStringLiteral("/MP3/Rock/b.mp3\tYOASOBI - ??\n/MP3/Rock/a.MP3\tMot\u00f6rhead\n"));

    const CliRun closest =
        Cli({QStringLiteral("convert"), QStringLiteral("--transliterate"), m3u8, file("closest.tvl")});
    EXPECT_EQ(closest.status, 0);
    EXPECT_EQ(closest.err, QString());
    const QString shown = Cli({QStringLiteral("show"), file("closest.tvl")}).out;
    // Whether the characters can be spelled in Latin letters depends on the build: "?" may remain
    // only where HasFullTransliteration() is false.
    EXPECT_EQ(shown.contains(QLatin1Char('?')), !HasFullTransliteration()) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("\tMot\u00f6rhead\n"))) << "a name that fits keeps its letters";
}

// A plain M3U of names beside it imports whole; what is no track is counted.
TEST_F(CliTest, ConvertTakesEveryM3uEntryAndCountsWhatIsNoTrack)
{
    // Five lines give three tracks and one counted entry. Bare names are looked up beside the
    // list, which is why they come out below /MP3/Rock, and the stream's address is kept as a
    // track with an empty name.
    test::WriteBytes(music + QStringLiteral("/plain.m3u"),
                     "Alpha Song.mp3\r\nb.mp3\r\n# C:\\old\\list\r\nhttp://radio.example/live\r\n#EXTINF:1,Lost\r\n");
    test::WriteBytes(music + QStringLiteral("/Alpha Song.mp3"), "x");
    const CliRun convert = Cli({QStringLiteral("convert"), music + QStringLiteral("/plain.m3u"), file("plain.t3u")});
    EXPECT_EQ(convert.status, 0);
    // The count is a notice on the error stream and leaves the status at 0.
    EXPECT_EQ(convert.err, music + QStringLiteral("/plain.m3u: 1 entry was not a track\n"));
    EXPECT_EQ(
        Cli({QStringLiteral("show"), file("plain.t3u")}).out,
        QStringLiteral("/MP3/Rock/Alpha Song.mp3\tAlpha Song\n/MP3/Rock/b.mp3\tb\nhttp://radio.example/live\t\n"));
}

// Each reason the game cannot open or show a track counts in check.
TEST_F(CliTest, CheckNamesEachReasonATrackDoesNotArrive)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows itself refuses to make these file names";
#endif
    prefix.WriteGameKey(R"("path"="C:\\Dynamix\\Tribes2\\GameData\\Tribes2.exe")");
    // The files really exist, so check cannot fall back on "cannot be found": each track has to be
    // refused for its name or its kind. song.mp3 lies beside song.ogg and must not excuse it.
    for (const char* name : {"What?.mp3", "song.ogg", "song.mp3", "tune.flac"}) {
        test::WriteBytes(music + QLatin1Char('/') + QLatin1String(name), "x");
    }
    // A name that lost characters to "?" is lost in the file already: the game
    // shows what the file holds. A path with "?" is one no file has on Windows.
    struct Case {
        const char* file;
        Track track;
        const char* reason;
    };
    // In the last case the character U+591C does not fit the code page and is written as "?", so
    // the path in the file matches no name Windows allows. It must give the same reason as a real
    // "?" in the first case.
    const Case cases[] = {
        {"forbidden.t3u", {QStringLiteral("/MP3/Rock/What?.mp3"), QStringLiteral("w")}, "\"?\""},
        {"ogg.tvl", {QStringLiteral("/MP3/Rock/song.ogg"), QStringLiteral("s")}, "song.ogg is not an MP3 file"},
        {"flac.tvl", {QStringLiteral("/MP3/Rock/tune.flac"), QStringLiteral("t")}, "tune.flac is not an MP3 file"},
        {"path.t3u", {QStringLiteral("/MP3/Rock/\u591c.mp3"), QStringLiteral("p")}, "\"?\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        WritePlaylist(FileSystem(), file(c.file), {c.track});
        const CliRun run = Cli({QStringLiteral("check"), file(c.file)});
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(c.reason))) << run.out.toStdString();
    }
    EXPECT_EQ(Cli({QStringLiteral("check"), file("forbidden.t3u")}).out,
              file("forbidden.t3u") +
                  QStringLiteral(": entry 1 (/MP3/Rock/What?.mp3): Windows cannot open a file whose name holds \"?\" "
                                 "(which also stands for a character the code page could not hold): \"What?.mp3\"; "
                                 "put it into the game's music folder\n"));
}

TEST_F(CliTest, UsageErrors)
{
    EXPECT_EQ(Cli({}).status, 2);
    // A single path is not enough for convert: it would be either an input without an output or an
    // output without an input.
    EXPECT_EQ(Cli({QStringLiteral("convert"), music}).status, 2);
    EXPECT_EQ(Cli({QStringLiteral("bogus")}).status, 2);
    // TVX_VERSION is a string literal set by the build, which the compiler joins to the literals
    // around it, so this line needs no change for a new version.
    EXPECT_EQ(Cli({QStringLiteral("--version")}).out, QStringLiteral("tvx-playlist " TVX_VERSION "\n"));
    EXPECT_EQ(Cli({QStringLiteral("--help")}).status, 0);
}

TEST_F(CliTest, WherePrintsTheGameFolders)
{
    EXPECT_EQ(Cli({QStringLiteral("where")}).status, 1) << "no registry yet";
    prefix.WriteGameKey(R"("path"="C:\\Dynamix\\Tribes2\\GameData\\Tribes2.exe")");
    const CliRun where = Cli({QStringLiteral("where")});
    EXPECT_EQ(where.status, 0);
    // The folder is derived from the program's path in the registry: the file name is dropped and
    // base added, so ...\GameData\Tribes2.exe gives ...\GameData\base. The second line is the same
    // folder as the host sees it.
    EXPECT_EQ(where.out.section(QLatin1Char('\n'), 0, 0), QStringLiteral("C:\\Dynamix\\Tribes2\\GameData\\base"));
    EXPECT_TRUE(
        where.out.section(QLatin1Char('\n'), 1, 1)
            .endsWith(QDir::toNativeSeparators(prefix.driveC() + QStringLiteral("/Dynamix/Tribes2/GameData/base"))))
        << where.out.toStdString();
    // The folder was never made on disk, and the command still succeeds: it reports where the
    // registry points and must not create anything there.
    EXPECT_FALSE(QFileInfo::exists(prefix.driveC() + QStringLiteral("/Dynamix"))) << "where changes nothing";

    // Replaces the earlier key. An entry that is there but empty is told apart from a missing one
    // by its own message.
    prefix.WriteGameKey(R"("path"="")");
    const CliRun incomplete = Cli({QStringLiteral("where")});
    EXPECT_EQ(incomplete.status, 1);
    EXPECT_TRUE(incomplete.err.contains(QStringLiteral("incomplete")));
}

#ifndef Q_OS_WIN

// The game only in a Lutris prefix and no WINEPREFIX: found, and music of the
// home stored where the game finds it, through Z:.
TEST(CliHome, GameInALutrisPrefixAndMusicInTheHome)
{
    const test::TempHome home;
    // The registry of this prefix names C:\Dynamix\GameData\Tribes2.exe. TempHome has moved HOME
    // and unset WINEPREFIX, so the game can be found only by searching the places below the home.
    home.MakePrefix(QStringLiteral("Games/tribes-2"), "Dynamix");
    const QString music = home.file(QStringLiteral("Music/Rock"));
    test::WriteBytes(music + QStringLiteral("/x.mp3"), "x");
    // Both entries are relative to the list: x.mp3 is the file beside it, ../y.mp3 leads to
    // Music/y.mp3, which does not exist and must be kept all the same.
    test::WriteBytes(music + QStringLiteral("/mix.m3u"), "#EXTINF:1,X\r\nx.mp3\r\n#EXTINF:2,Y\r\n../y.mp3\r\n");

    const CliRun where = Cli({QStringLiteral("where")});
    ASSERT_EQ(where.status, 0) << where.err.toStdString();
    EXPECT_EQ(where.out.split(QLatin1Char('\n')).value(0), QStringLiteral("C:\\Dynamix\\GameData\\base"));
    EXPECT_EQ(where.out.split(QLatin1Char('\n')).value(2), home.file(QStringLiteral("Games/tribes-2")));

    const QString out = home.file(QStringLiteral("out.t3u"));
    ASSERT_EQ(Cli({QStringLiteral("convert"), music, music + QStringLiteral("/mix.m3u"), out}).status, 0);
    // Z: stands for "/", so a host path becomes a game path by putting Z: in front. The canonical
    // path is taken because the temporary folder may be reached through a link.
    const QString z = QStringLiteral("Z:") + QFileInfo(music).canonicalFilePath();
    // x.mp3 is listed twice, first from the folder with its file name x, then from the list with
    // its title X. %2 is the music folder without its last part, Rock, where ../y.mp3 ends up.
    EXPECT_EQ(Cli({QStringLiteral("show"), out}).out,
              QStringLiteral("%1/x.mp3\tx\n%1/x.mp3\tX\n%2/y.mp3\tY\n").arg(z, z.section(QLatin1Char('/'), 0, -2)));
}

TEST(CliHome, WhereSaysWhereItLookedWhenNoPrefixHoldsTheGame)
{
    const test::TempHome home;
    // A prefix with a registry but no key of the game. It has to be named in the message, so the
    // user learns which places were searched.
    home.MakePrefix(QStringLiteral(".wine"));
    const CliRun where = Cli({QStringLiteral("where")});
    EXPECT_EQ(where.status, 1);
    EXPECT_TRUE(where.err.contains(home.file(QStringLiteral(".wine")))) << where.err.toStdString();
    EXPECT_TRUE(where.err.contains(QStringLiteral("Game folder...")));
}

#endif

}  // namespace
}  // namespace tvx
