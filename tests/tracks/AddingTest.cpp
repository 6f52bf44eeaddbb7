// SPDX-License-Identifier: GPL-3.0-or-later
#include "tracks/Adding.h"

#include "tests/TestSupport.h"

namespace tvx {
namespace {

// Tests how files picked in a Windows folder become tracks with a path the game can find and a
// name. The table sends one file per row through AddFile, together with a folder and perhaps the
// game's base folder. The other tests cover which files AddFile and AddDir accept, the name taken
// from a path, and the comparison of extensions. Files are passed as lists of names, so none has
// to exist on disk.
struct AddCase {
    const char* name;
    const char* folder;
    const char* file;
    const char* path;
    const char* trackName;
    const char* gameBase = "";  // the game's base folder; empty: not known

    friend void PrintTo(const AddCase& c, std::ostream* os) { *os << c.name; }
};

class AddFileTable : public ::testing::TestWithParam<AddCase> { };

TEST_P(AddFileTable, TrackPathAndNameByFolder)
{
    const AddCase& c = GetParam();
    const auto track =
        AddFile({QString::fromUtf8(c.file)}, 0, QString::fromUtf8(c.folder), GamePath(QString::fromUtf8(c.gameBase)));
    // Must come before the track is used, as AddFile may return nothing.
    ASSERT_TRUE(track.has_value());
    EXPECT_EQ(track->path, QString::fromUtf8(c.path));
    EXPECT_EQ(track->name, QString::fromUtf8(c.trackName));
}

// A folder at or below base\music gives the bare file name and a name with the soundtrack prefix,
// on any drive. Elsewhere backslashes become slashes and the track stays unnamed. The drive letter
// is dropped if the game's drive is unknown or the same: D:\MP3\Rock becomes /MP3/Rock. A base
// folder without a drive, such as "base", counts as unknown. At a drive root the folder's own
// slash stays, giving "//song.mp3", but with the letter kept the result is "D:/s.mp3".
INSTANTIATE_TEST_SUITE_P(
    Folders, AddFileTable,
    ::testing::Values(
        AddCase{"gameMusic", R"(C:\Games\Tribes2\GameData\base\music)", "Song.MP3", "Song.MP3",
                "Tribes2 SndTrk - Song"},
        AddCase{"gameMusicAnyCase", R"(c:\games\TRIBES2\gamedata\Base\Music)", "a.mp3", "a.mp3", "Tribes2 SndTrk - a"},
        AddCase{"belowGameMusic", R"(C:\Games\Tribes2\GameData\base\music\rock)", "b.mp3", "b.mp3",
                "Tribes2 SndTrk - b"},
        AddCase{"otherFolder", R"(D:\MP3\Rock)", "song.mp3", "/MP3/Rock/song.mp3", "!"},
        AddCase{"driveRoot", R"(D:\)", "song.mp3", "//song.mp3", "!"},
        AddCase{"noDrive", R"(\\server\share)", "s.mp3", "//server/share/s.mp3", "!"},
        AddCase{"onlyExtension", R"(C:\T2\GameData\base\music)", ".mp3", ".mp3", "Tribes2 SndTrk - "},
        // The game's own drive keeps the form from the drive root; another drive
        // keeps its letter, or the game would look for the file on its own.
        AddCase{"gameDrive", R"(c:\MP3\Rock)", "s.mp3", "/MP3/Rock/s.mp3", "!", R"(C:\Dynamix\Tribes2\GameData\base)"},
        AddCase{"otherDrive", R"(Z:\home\me\Music)", "s.mp3", "Z:/home/me/Music/s.mp3", "!",
                R"(C:\Dynamix\Tribes2\GameData\base)"},
        AddCase{"otherDriveRoot", R"(D:\)", "s.mp3", "D:/s.mp3", "!", R"(C:\T2\GameData\base)"},
        AddCase{"otherDriveMusic", R"(D:\T2\GameData\base\music)", "s.mp3", "s.mp3", "Tribes2 SndTrk - s",
                R"(C:\T2\GameData\base)"},
        AddCase{"relativeGame", R"(D:\MP3)", "s.mp3", "/MP3/s.mp3", "!", "base"},
        // Only an ASCII letter names a drive: the path is kept whole.
        AddCase{"nonAsciiLetterIsNoDrive", R"(É:\MP3)", "s.mp3", "É:/MP3/s.mp3", "!", R"(É:\T2\GameData\base)"}),
    [](const ::testing::TestParamInfo<AddCase>& tested) { return tested.param.name; });

TEST(Adding, AddFileNeedsASelectedMp3)
{
    const QStringList shown{QStringLiteral("a.m3u"), QStringLiteral("b.pls"), QStringLiteral("c.mp3")};
    // An index of -1 means that nothing is selected.
    EXPECT_FALSE(AddFile(shown, -1, QStringLiteral("D:\\x")).has_value());
    EXPECT_FALSE(AddFile(shown, 0, QStringLiteral("D:\\x")).has_value());
    EXPECT_FALSE(AddFile(shown, 1, QStringLiteral("D:\\x")).has_value());
    EXPECT_TRUE(AddFile(shown, 2, QStringLiteral("D:\\x")).has_value());
}

TEST(Adding, AddDirTakesTheMp3FilesInListOrder)
{
    const QStringList shown{QStringLiteral("a.mp3"), QStringLiteral("b.m3u"), QStringLiteral("c.pls"),
                            QStringLiteral("d.MP3")};
    // Playlists between the MP3 files are skipped without disturbing the order, and the extension
    // keeps its capitals in the path.
    EXPECT_EQ(
        AddDir(shown, QStringLiteral("D:\\MP3")),
        (TrackVector{{QStringLiteral("/MP3/a.mp3"), kUnnamedMarker}, {QStringLiteral("/MP3/d.MP3"), kUnnamedMarker}}));
    EXPECT_TRUE(AddDir({QStringLiteral("b.m3u"), QStringLiteral("c.pls")}, QStringLiteral("D:\\MP3")).isEmpty());
    EXPECT_TRUE(AddDir({}, QStringLiteral("D:\\MP3")).isEmpty());
}

TEST(Adding, NameFromPath)
{
    // The name is what follows the last "/": the whole text if there is none, and nothing if the
    // path ends in one.
    const std::pair<const char*, const char*> cases[] = {
        {"/MP3/Rock/song", "song"}, {"//song", "song"}, {"song", "song"}, {"", ""}, {"a/b/", ""}, {"a\\b/c", "c"},
    };
    for (const auto& [path, name] : cases) {
        EXPECT_EQ(NameFromPath(QString::fromUtf8(path)), QString::fromUtf8(name)) << path;
    }
}

TEST(Adding, Mp3TestLooksAtTheLastThreeCharacters)
{
    EXPECT_TRUE(IsMp3Name(QStringLiteral("a.mP3")));
    // No dot is needed, and the three letters may be the whole name. "p3" below is too short to
    // match.
    EXPECT_TRUE(IsMp3Name(QStringLiteral("mp3")));
    EXPECT_TRUE(IsMp3Name(QStringLiteral("xmp3")));
    EXPECT_FALSE(IsMp3Name(QStringLiteral("a.m3u")));
    EXPECT_FALSE(IsMp3Name(QStringLiteral("p3")));
    EXPECT_FALSE(IsMp3Name(QStringLiteral("a.mp4")));
    EXPECT_FALSE(IsMp3Name(QStringLiteral("a.\u00edp3"))) << "a letter beyond ASCII is no M";
    // Beyond ASCII the library's folding of case decides: a long s folds to s.
    EXPECT_TRUE(HasExtension(QStringLiteral("list.pl\u017f"), QLatin1StringView("PLS")));
    // Sharp s stays a letter of its own when case is folded one character at a time, so it does
    // not match S.
    EXPECT_FALSE(HasExtension(QStringLiteral("list.pl\u00df"), QLatin1StringView("PLS")));
}

}  // namespace
}  // namespace tvx
