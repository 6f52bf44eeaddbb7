// SPDX-License-Identifier: GPL-3.0-or-later
#include "playlists/Export.h"

#include "app/Exports.h"
#include "app/Inputs.h"
#include "playlists/Import.h"
#include "tests/TestSupport.h"

namespace tvx {
namespace {

#ifndef Q_OS_WIN

Track T(const char* path, const char* name)
{
    return Track{QString::fromUtf8(path), QString::fromUtf8(name)};
}

// About a second of a silent MPEG-1 Layer III stream at 128 kbit/s.
QByteArray SilentMp3()
{
    const QByteArray frame = QByteArray("\xFF\xFB\x90\x00", 4) + QByteArray(413, '\0');
    return frame.repeated(40);
}

struct Format {
    const char* extension;
    // The format holds every character, not only those of the code page.
    bool unicode;

    friend void PrintTo(const Format& f, std::ostream* os) { *os << f.extension; }
};

// The game in a prefix of the test's own, with files in its music folder and in
// a folder of the game's drive.
class ExportTest : public ::testing::TestWithParam<Format> {
protected:
    void SetUp() override
    {
        prefix.WriteGameKey(R"("path"="C:\\Dynamix\\Tribes2\\GameData\\Tribes2.exe")");
        music = prefix.driveC() + QStringLiteral("/Dynamix/Tribes2/GameData/base/music");
        rock = prefix.driveC() + QStringLiteral("/MP3/Rock & Roll");
        test::WriteBytes(music + QStringLiteral("/Song #1.mp3"), SilentMp3());
        for (const char* name : {"Caf\xC3\xA9.mp3", "a b.mp3", "\xE6\x97\xA5.mp3", "Mot\xC3\xB6rhead - Ace.mp3"}) {
            test::WriteBytes(rock + QLatin1Char('/') + QString::fromUtf8(name), "x");
        }
    }

    QString File(const QString& name) const { return prefix.path() + QLatin1Char('/') + name; }

    const GamePath gameBase{QStringLiteral("C:\\Dynamix\\Tribes2\\GameData\\base")};
    test::TempWinePrefix prefix;
    QString music;
    QString rock;
};

TEST_P(ExportTest, ImportGivesTheSameTracksAndNames)
{
    TrackVector tracks{T("Song #1.mp3", "Tribes2 SndTrk - Song #1"),
                       T("/MP3/Rock & Roll/Caf\xC3\xA9.mp3", "Caf\xC3\xA9, ol\xC3\xA9 = 1"),
                       T("/MP3/Rock & Roll/a b.mp3", ""), T("/MP3/Rock & Roll/a b.mp3", "#EXTINF:-1,<b>&amp;</b>")};
    tracks.append(T("/MP3/Rock & Roll/Mot\xC3\xB6rhead - Ace.mp3", "!"));
    if (GetParam().unicode) {
        tracks.append(T("/MP3/Rock & Roll/\xE6\x97\xA5.mp3", "\xE6\x97\xA5 File1=x"));
    }
    const QString file = File(QStringLiteral("mix.") + QLatin1String(GetParam().extension));
    const ExportResult result = ExportPlaylist(FileSystem(), file, OutputKind(file), tracks, gameBase);
    EXPECT_EQ(result.tracks, tracks.size());
    EXPECT_EQ(result.notFound, 0);
    EXPECT_EQ(result.notEncodable, 0);
    // An unnamed track goes out with its saved name.
    tracks[4].name = QStringLiteral("Mot\u00f6rhead - Ace");
    EXPECT_EQ(ReadInput(FileSystem(), file), tracks);
}

// An unnamed track goes out with the name the game shows for it.
TEST_P(ExportTest, UnnamedTracksGoOutWithTheirSavedName)
{
    const QString file = File(QStringLiteral("mix.") + QLatin1String(GetParam().extension));
    ExportPlaylist(FileSystem(), file, OutputKind(file), {T("/MP3/Rock & Roll/a b.mp3", "!")}, gameBase);
    EXPECT_EQ(ReadInput(FileSystem(), file), (TrackVector{T("/MP3/Rock & Roll/a b.mp3", "a b")}));
}

INSTANTIATE_TEST_SUITE_P(Formats, ExportTest,
                         ::testing::Values(Format{"m3u", true}, Format{"M3U8", true}, Format{"pls", true},
                                           Format{"xspf", true}),
                         [](const ::testing::TestParamInfo<Format>& tested) { return tested.param.extension; });

TEST_F(ExportTest, EachFormatAsOtherPlayersReadIt)
{
    const TrackVector tracks{T("Song #1.mp3", "S"), T("/MP3/Rock & Roll/Caf\xC3\xA9.mp3", "C\xC3\xA9")};
    const QByteArray song = QFile::encodeName(music + QStringLiteral("/Song #1.mp3"));
    const QByteArray cafe = QFile::encodeName(rock + QStringLiteral("/Caf\u00e9.mp3"));
    const auto write = [&](const char* name) {
        const QString file = File(QLatin1String(name));
        ExportPlaylist(FileSystem(), file, OutputKind(file), tracks, gameBase);
        return test::ReadBytes(file);
    };
    // On this system an M3U holds the file system's bytes, as its players read it.
    EXPECT_EQ(write("a.m3u"), "#EXTM3U\r\n#EXTINF:1,S\r\n" + song + "\r\n#EXTINF:-1,C\xC3\xA9\r\n" + cafe + "\r\n");
    EXPECT_EQ(write("a.m3u8"), "#EXTM3U\r\n#EXTINF:1,S\r\n" + song + "\r\n#EXTINF:-1,C\xC3\xA9\r\n" + cafe + "\r\n");
    EXPECT_EQ(write("a.pls"),
              "[playlist]\r\nFile1=" + song + "\r\nTitle1=S\r\nLength1=1\r\nFile2=" + cafe +
                  "\r\nTitle2=C\xC3\xA9\r\nLength2=-1\r\nNumberOfEntries=2\r\nVersion=2\r\n");

    const QByteArray xspf = write("a.xspf");
    EXPECT_TRUE(xspf.contains("<playlist xmlns=\"http://xspf.org/ns/0/\" version=\"1\">")) << xspf.toStdString();
    EXPECT_TRUE(xspf.contains("<location>file:///")) << "absolute file URIs";
    EXPECT_TRUE(xspf.contains("/Song%20%231.mp3</location>"));
    EXPECT_TRUE(xspf.contains("/Rock%20&amp;%20Roll/Caf%C3%A9.mp3</location>")) << xspf.toStdString();
    const qsizetype at = xspf.indexOf("<duration>") + 10;
    const int duration = xspf.mid(at, xspf.indexOf('<', at) - at).toInt();
    EXPECT_GT(duration, 900);
    EXPECT_LT(duration, 1200);
    EXPECT_EQ(xspf.count("<duration>"), 1) << "no length for a file without one";
}

TEST_F(ExportTest, TracksWithoutAFileAreWrittenAndCounted)
{
    const QString file = File(QStringLiteral("mix.m3u8"));
    const ExportResult result = ExportPlaylist(
        FileSystem(), file, FileKind::M3U8,
        {T("gone.mp3", "G"), T("/MP3/Rock & Roll/a b.mp3", "A"), T("http://radio.example/x.mp3", "W")}, gameBase);
    EXPECT_EQ(result.notFound, 2);
    const QByteArray text = test::ReadBytes(file);
    EXPECT_TRUE(text.contains("\r\n" + QFile::encodeName(music + QStringLiteral("/gone.mp3")) + "\r\n"));
    EXPECT_TRUE(text.contains("\r\nhttp://radio.example/x.mp3\r\n"));
    EXPECT_TRUE(ExportMessage(file, result).contains(QStringLiteral("2 of them have no file where the game looks")));

    const QString m3u = File(QStringLiteral("mix.m3u"));
    const ExportResult narrow = ExportPlaylist(FileSystem(), m3u, FileKind::M3U,
                                               {T("/MP3/Rock & Roll/\xE6\x97\xA5.mp3", "A"),
                                                T("/MP3/Rock & Roll/a b.mp3", "\xE6\x97\xA5"), T("Song #1.mp3", "S")},
                                               gameBase);
    EXPECT_EQ(narrow.notEncodable, 0) << "the file system's bytes hold every name";
    EXPECT_TRUE(test::ReadBytes(m3u).contains("/MP3/Rock & Roll/\xE6\x97\xA5.mp3\r\n"));
    EXPECT_TRUE(ExportMessage(m3u, ExportResult{3, 0, 2}).contains(QStringLiteral("2 of them have characters")));

    // Without the game's folders a bare name has no folder at all.
    EXPECT_EQ(ExportPlaylist(FileSystem(), file, FileKind::M3U8, {T("Song #1.mp3", "S")}, GamePath()).notFound, 1);
    EXPECT_TRUE(test::ReadBytes(file).endsWith("\r\nSong #1.mp3\r\n"));
}

#endif

// Line breaks in a name: XSPF keeps them all (a CR too, which readers would
// otherwise turn into a line feed); the line formats keep the entry on its line.
TEST(ExportText, LineBreaksInNames)
{
    const QList<ExportEntry> entries{{QStringLiteral("/a.mp3"), QStringLiteral("a\r\nb\rc\nd\te"), std::nullopt}};
    const TrackVector back = ImportXSPF(ExportText(FileKind::XSPF, entries), QStringLiteral("/x.xspf"));
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0].name, entries[0].title);
    EXPECT_EQ(ExportText(FileKind::M3U8, entries), "#EXTM3U\r\n#EXTINF:-1,a b c d\te\r\n/a.mp3\r\n");
    EXPECT_EQ(ExportText(FileKind::PLS, entries),
              "[playlist]\r\nFile1=/a.mp3\r\nTitle1=a b c d\te\r\nLength1=-1\r\nNumberOfEntries=1\r\nVersion=2\r\n");
}

// Lengths are whole seconds, rounded as players show them.
TEST(ExportText, LengthsAreRoundedToWholeSeconds)
{
    const struct {
        std::optional<qint64> ms;
        const char* seconds;
    } cases[] = {{999, "1"}, {1499, "1"}, {1500, "2"}, {1200, "1"}, {400, "0"}, {std::nullopt, "-1"}};
    for (const auto& c : cases) {
        const QList<ExportEntry> entries{{QStringLiteral("/a.mp3"), QStringLiteral("A"), c.ms}};
        EXPECT_EQ(ExportText(FileKind::M3U8, entries),
                  QByteArray("#EXTM3U\r\n#EXTINF:") + c.seconds + ",A\r\n/a.mp3\r\n");
        EXPECT_TRUE(ExportText(FileKind::PLS, entries).contains(QByteArray("\r\nLength1=") + c.seconds + "\r\n"))
            << c.seconds;
    }
}

// XSPF names files by URI: a path with a drive letter is a file, not a URL of
// a one-letter scheme; a web link stays as it is.
TEST(ExportText, XspfLocationsAreFileUris)
{
    const struct {
        const char* location;
        const char* uri;
    } cases[] = {
        {"C:/Music/a b.mp3", "file:///C:/Music/a%20b.mp3"},
        {"d:/x.mp3", "file:///d:/x.mp3"},
        {"/home/me/Rock & Roll/#1.mp3", "file:///home/me/Rock%20&amp;%20Roll/%231.mp3"},
        {"http://radio.example/x.mp3", "http://radio.example/x.mp3"},
    };
    for (const auto& c : cases) {
        const QByteArray xspf =
            ExportText(FileKind::XSPF, {{QString::fromUtf8(c.location), QStringLiteral("A"), std::nullopt}});
        EXPECT_TRUE(xspf.contains(QByteArray("<location>") + c.uri + "</location>")) << xspf.toStdString();
    }
}

}  // namespace
}  // namespace tvx
