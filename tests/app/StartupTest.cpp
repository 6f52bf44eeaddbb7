#include "app/Startup.h"

#include "app/GameFolderSetting.h"
#include "app/GameSearch.h"
#include "platform/GameFolders.h"
#include "platform/GamePaths.h"
#include "tests/TestSupport.h"

namespace tvx {
namespace {

struct StartupCase {
    const char* name;
    const char* valueLine;  // nullptr: the key has no values
    const char* gameBase;
    bool fatal;

    friend void PrintTo(const StartupCase& c, std::ostream* os) { *os << c.name; }
};

class StartupTable : public ::testing::TestWithParam<StartupCase> { };

TEST_P(StartupTable, HomeAndSaveFolderFromThePathValue)
{
    const StartupCase& c = GetParam();
    const test::TempWinePrefix prefix;
    prefix.WriteGameKey(c.valueLine != nullptr ? QByteArray(c.valueLine) : QByteArray("\"other\"=\"x\""));
    const StartupResult result = RunStartup(FileSystem(), false);
    EXPECT_TRUE(result.gameFound);
    EXPECT_EQ(!result.fatalMessage.isEmpty(), c.fatal);
    if (c.fatal) {
        EXPECT_EQ(result.fatalMessage, kRegistryIncompleteMessage);
    } else {
        EXPECT_EQ(result.gameBase.text(), QString::fromUtf8(c.gameBase));
        EXPECT_EQ(result.saveDir.text(), QString::fromUtf8(c.gameBase) + QStringLiteral("\\tvxMP3"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, StartupTable,
    ::testing::Values(
        StartupCase{"example", R"("path"="D:\\Game\\Data\\Program.exe")", R"(D:\Game\Data\base)", false},
        // A relative base folder would make "./base/tvxMP3" wherever the editor started.
        StartupCase{"elevenCharacters", R"("path"="Tribes2.exe")", "", true},
        StartupCase{"relativeFolder", R"("path"="Game\\Tribes2.exe")", "", true},
        StartupCase{"rootWithoutDrive", R"("path"="\\T2\\Tribes2.exe")", "", true},
        StartupCase{"driveWithoutRoot", R"("path"="C:T2\\Tribes2.exe")", "", true},
        StartupCase{"driveRoot", R"("path"="C:\\Tribes2.exe")", R"(C:\base)", false},
        StartupCase{"tenCharacters", R"("path"="Tribe2.exe")", "", true},
        StartupCase{"empty", R"("path"="")", "", true}, StartupCase{"noPathValue", nullptr, "", true},
        StartupCase{"expandable", R"("path"=str(2):"C:\\Dynamix\\Tribes2\\GameData\\Tribes2.exe")", "", true},
        StartupCase{"shortNumber", R"("path"=dword:0000001f)", "", true},
        StartupCase{"elevenDigitNumber", R"("path"=dword:80000000)", "", true},
        StartupCase{"cutAtNul", R"("path"="C:\\T2\\GameData\\Tribes2.exe\0junk")", R"(C:\T2\GameData\base)", false}),
    [](const ::testing::TestParamInfo<StartupCase>& tested) { return tested.param.name; });

class StartupFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        prefix.WriteGameKey(R"("path"="C:\\Dynamix\\Tribes2\\GameData\\Tribes2.exe")");
        base = prefix.driveC() + QStringLiteral("/Dynamix/Tribes2/GameData/base");
    }

    test::TempWinePrefix prefix;
    QString base;
};

TEST_F(StartupFolders, CreatesThePlayerScriptFolder)
{
    QDir().mkpath(base);
    const StartupResult result = RunStartup(FileSystem());
    EXPECT_EQ(result.gameBase.text(), QStringLiteral("C:\\Dynamix\\Tribes2\\GameData\\base"));
    EXPECT_TRUE(result.warning.isEmpty()) << result.warning.toStdString();
    EXPECT_TRUE(QFileInfo(base + QStringLiteral("/tvxMP3")).isDir());
    // Run again with the folder there: nothing to report.
    EXPECT_TRUE(RunStartup(FileSystem()).warning.isEmpty());
}

TEST_F(StartupFolders, MissingBaseFolderIsReportedAndNothingIsMade)
{
    const StartupResult result = RunStartup(FileSystem());
    EXPECT_TRUE(result.fatalMessage.isEmpty());
    EXPECT_TRUE(result.warning.contains(result.gameBase.text())) << result.warning.toStdString();
    EXPECT_FALSE(QFileInfo::exists(prefix.driveC() + QStringLiteral("/Dynamix")));
}

TEST(Startup, MissingGameKeyRunsOnWithoutFolders)
{
    const test::TempWinePrefix prefix;
    prefix.WriteSystemReg("WINE REGISTRY Version 2\n#arch=win64\n\n[Software\\\\Other] 1\n\"a\"=\"b\"\n");
    const StartupResult result = RunStartup(FileSystem());
    EXPECT_FALSE(result.gameFound);
    EXPECT_TRUE(result.gameBase.isEmpty());
    EXPECT_TRUE(result.saveDir.isEmpty());
    EXPECT_TRUE(result.fatalMessage.isEmpty());
    EXPECT_TRUE(result.warning.isEmpty());
}

#ifndef Q_OS_WIN

// Homes laid out as the launchers leave them; the game's program at
// C:\<game>\GameData of the prefix that holds it.
struct PrefixCase {
    const char* name;
    void (*lay)(const test::TempHome& home);
    const char* found;  // the prefix below the home that start-up uses; nullptr: none holds the game
    const char* game;

    friend void PrintTo(const PrefixCase& c, std::ostream* os) { *os << c.name; }
};

class PrefixSearchTable : public ::testing::TestWithParam<PrefixCase> { };

TEST_P(PrefixSearchTable, FirstPrefixWithTheGameIsUsed)
{
    const PrefixCase& c = GetParam();
    const test::TempHome home;
    c.lay(home);
    const StartupResult result = RunStartup(FileSystem(), false);
    ASSERT_EQ(result.gameFound, c.found != nullptr) << result.looked.join(QLatin1Char(' ')).toStdString();
    if (c.found == nullptr) {
        EXPECT_FALSE(result.looked.isEmpty());
        EXPECT_TRUE(WhereLookedText(result).contains(result.looked.first()));
        return;
    }
    const QString prefix = home.file(QLatin1String(c.found));
    EXPECT_EQ(result.prefix, prefix);
    EXPECT_EQ(result.gameBase.text(), QStringLiteral("C:\\%1\\GameData\\base").arg(QLatin1String(c.game)));
    // The prefix stays in use: the game's drive C: is its drive_c.
    EXPECT_EQ(
        QFileInfo(ToHostPath(result.gameBase).text()).canonicalFilePath(),
        QFileInfo(prefix + QStringLiteral("/drive_c/%1/GameData/base").arg(QLatin1String(c.game))).canonicalFilePath());
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PrefixSearchTable,
    ::testing::Values(
        PrefixCase{"lutrisGames", [](const test::TempHome& h) { h.MakePrefix(QStringLiteral("Games/tribes-2"), "T2"); },
                   "Games/tribes-2", "T2"},
        PrefixCase{"lutrisGameFile",
                   [](const test::TempHome& h) {
                       h.MakePrefix(QStringLiteral("wine/t2"), "Tribes2");
                       test::WriteBytes(h.file(QStringLiteral(".config/lutris/games/tribes-2-1671.yml")),
                                        "game:\n  exe: x.exe\n  prefix: \"~/wine/t2\"\nwine:\n  version: lutris\n");
                   },
                   "wine/t2", "Tribes2"},
        PrefixCase{
            "bottles",
            [](const test::TempHome& h) { h.MakePrefix(QStringLiteral(".local/share/bottles/bottles/Games"), "T2"); },
            ".local/share/bottles/bottles/Games", "T2"},
        PrefixCase{"bottlesFlatpak",
                   [](const test::TempHome& h) {
                       h.MakePrefix(QStringLiteral(".var/app/com.usebottles.bottles/data/bottles/bottles/T2"), "T2");
                   },
                   ".var/app/com.usebottles.bottles/data/bottles/bottles/T2", "T2"},
        PrefixCase{
            "playOnLinux",
            [](const test::TempHome& h) { h.MakePrefix(QStringLiteral(".PlayOnLinux/wineprefix/Tribes2"), "T2"); },
            ".PlayOnLinux/wineprefix/Tribes2", "T2"},
        PrefixCase{"steamLibrary",
                   [](const test::TempHome& h) {
                       QDir().mkpath(h.file(QStringLiteral(".steam/steam/steamapps")));
                       test::WriteBytes(h.file(QStringLiteral(".steam/steam/steamapps/libraryfolders.vdf")),
                                        "\"libraryfolders\"\n{\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" +
                                            h.file(QStringLiteral("Disk2/SteamLibrary")).toUtf8() + "\"\n\t}\n}\n");
                       h.MakePrefix(QStringLiteral("Disk2/SteamLibrary/steamapps/compatdata/4000/pfx"), "T2");
                   },
                   "Disk2/SteamLibrary/steamapps/compatdata/4000/pfx", "T2"},
        PrefixCase{"twoWithTheGame",
                   [](const test::TempHome& h) {
                       h.MakePrefix(QStringLiteral("Games/b"), "Second");
                       h.MakePrefix(QStringLiteral(".PlayOnLinux/wineprefix/a"), "Third");
                       h.MakePrefix(QStringLiteral(".wine"), "First");
                   },
                   ".wine", "First"},
        PrefixCase{"noneHoldsIt",
                   [](const test::TempHome& h) {
                       h.MakePrefix(QStringLiteral(".wine"));
                       h.MakePrefix(QStringLiteral("Games/other"));
                   },
                   nullptr, ""}),
    [](const ::testing::TestParamInfo<PrefixCase>& tested) { return tested.param.name; });

TEST(GameSearch, WinePrefixFirstThenTheRestInOrderEachOnce)
{
    const test::TempHome home;
    for (const char* place : {"env", ".wine", "Games/a", ".PlayOnLinux/wineprefix/p"}) {
        QDir().mkpath(home.file(QLatin1String(place)));
    }
    // The Lutris game file names a prefix already found under ~/Games.
    test::WriteBytes(home.file(QStringLiteral(".config/lutris/games/a.yml")),
                     "game:\n  prefix: " + home.file(QStringLiteral("Games/a")).toUtf8() + "\n");
    const test::EnvVar env("WINEPREFIX", home.file(QStringLiteral("env")).toLocal8Bit());
    EXPECT_EQ(
        CandidatePrefixes(),
        QStringList({home.file(QStringLiteral("env")), home.file(QStringLiteral(".wine")),
                     home.file(QStringLiteral("Games/a")), home.file(QStringLiteral(".PlayOnLinux/wineprefix/p"))}));
}

#endif

// Game folder...: the folder that holds base, base itself or the program, kept
// between runs and used before the registry.
TEST(ChosenGameFolder, IsUsedBeforeTheRegistryUntilCleared)
{
    const test::TempHome home;
#ifndef Q_OS_WIN
    home.MakePrefix(QStringLiteral(".wine"), "Registry");
    home.MakePrefix(QStringLiteral("Other"), "Picked");
#endif
    const QString gameData = home.file(QStringLiteral("Other/drive_c/Picked/GameData"));
    QDir().mkpath(gameData + QStringLiteral("/base"));
    test::WriteBytes(gameData + QStringLiteral("/Tribes2.exe"), "x");

    for (const QString& picked :
         {gameData, gameData + QStringLiteral("/base"), gameData + QStringLiteral("/Tribes2.exe")}) {
        EXPECT_EQ(BaseFolderOf(picked), gameData + QStringLiteral("/base")) << picked.toStdString();
    }
    EXPECT_TRUE(BaseFolderOf(home.path()).isEmpty());

    SetChosenGameFolder(gameData);
    const StartupResult chosen = RunStartup(FileSystem(), false);
    EXPECT_TRUE(chosen.gameFound);
    EXPECT_EQ(chosen.chosenFolder, gameData);
    EXPECT_EQ(QFileInfo(ToHostPath(chosen.gameBase).text()).canonicalFilePath(),
              QFileInfo(gameData + QStringLiteral("/base")).canonicalFilePath());
#ifndef Q_OS_WIN
    // The picked folder lies in a prefix: its drives are the game's.
    EXPECT_EQ(chosen.gameBase.text(), QStringLiteral("C:\\Picked\\GameData\\base"));
    EXPECT_EQ(chosen.prefix, home.file(QStringLiteral("Other")));
#endif

    QDir(gameData + QStringLiteral("/base")).removeRecursively();
    const StartupResult gone = RunStartup(FileSystem(), false);
    EXPECT_TRUE(gone.warning.contains(gameData)) << gone.warning.toStdString();
    EXPECT_TRUE(gone.chosenFolder.isEmpty());

    SetChosenGameFolder({});
    EXPECT_TRUE(ChosenGameFolder().isEmpty());
#ifndef Q_OS_WIN
    EXPECT_EQ(RunStartup(FileSystem(), false).gameBase.text(), QStringLiteral("C:\\Registry\\GameData\\base"));
#endif
}

}  // namespace
}  // namespace tvx
