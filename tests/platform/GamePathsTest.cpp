#include "platform/GamePaths.h"

#include "platform/FileSystem.h"

#include "tests/TestSupport.h"

namespace tvx {
namespace {

TEST(GamePaths, JoinsFolderAndNameWithOneBackslash)
{
    EXPECT_EQ(JoinGamePath(QStringLiteral("D:\\"), QStringLiteral("a.m3u")), QStringLiteral("D:\\a.m3u"));
    EXPECT_EQ(JoinGamePath(QStringLiteral("D:\\x"), QStringLiteral("a.m3u")), QStringLiteral("D:\\x\\a.m3u"));
}

#ifndef Q_OS_WIN

TEST(GamePaths, GameToHostThroughDosDevices)
{
    const test::TempWinePrefix prefix;
    const QString driveC = QFileInfo(prefix.driveC()).canonicalFilePath();
    QDir(driveC).mkpath(QStringLiteral("Dynamix/Tribes2/GameData/base"));

    EXPECT_EQ(ToHostPath(QStringLiteral("C:\\Dynamix\\Tribes2\\GameData\\base")),
              driveC + QStringLiteral("/Dynamix/Tribes2/GameData/base"));
    // Components that do not exist as written match without regard to case.
    EXPECT_EQ(ToHostPath(QStringLiteral("c:\\DYNAMIX\\tribes2\\gamedata\\BASE\\tvxMP3")),
              driveC + QStringLiteral("/Dynamix/Tribes2/GameData/base/tvxMP3"));
    EXPECT_EQ(ToHostPath(QStringLiteral("C:\\")), driveC);
    EXPECT_EQ(ToHostPath(QStringLiteral("Z:\\tmp")), QStringLiteral("/tmp"));
    // From the root of the game's drive, without its letter: folders still.
    EXPECT_EQ(ToHostPath(QStringLiteral("\\usr\\share")), QStringLiteral("/usr/share"));
    // Anything else is a host path, taken literally: a backslash is a character
    // of a Linux file name, also after a drive-like start further in.
    for (const QString& host : {QStringLiteral("/music/AC\\DC"), QStringLiteral("base\\tvxMP3"),
                                QStringLiteral("/m/a\\..\\..\\x.tvl"), QStringLiteral("/x/C:\\y")}) {
        EXPECT_EQ(ToHostPath(host), host);
    }
}

TEST(GamePaths, HostToGameByTheLongestDrive)
{
    const test::TempWinePrefix prefix;
    const QString driveC = QFileInfo(prefix.driveC()).canonicalFilePath();
    QDir(driveC).mkpath(QStringLiteral("MP3/Rock"));

    EXPECT_EQ(ToGamePath(driveC + QStringLiteral("/MP3/Rock")), QStringLiteral("C:\\MP3\\Rock"));
    EXPECT_EQ(ToGamePath(driveC), QStringLiteral("C:\\"));
    EXPECT_EQ(ToGamePath(QStringLiteral("/usr/share")), QStringLiteral("Z:\\usr\\share"));
    EXPECT_EQ(ToGamePath(QStringLiteral("/")), QStringLiteral("Z:\\"));
    EXPECT_EQ(ToGamePath(QStringLiteral("D:\\MP3")), QStringLiteral("D:\\MP3"));

    QFile::remove(prefix.path() + QStringLiteral("/dosdevices/z:"));
    EXPECT_EQ(ToGamePath(QStringLiteral("/usr/share")), QStringLiteral("\\usr\\share"));
}

TEST(GamePaths, FileSystemTakesGamePaths)
{
    const test::TempWinePrefix prefix;
    const FileSystem fs;
    fs.CreateFolder(QStringLiteral("C:\\Games"));
    EXPECT_TRUE(QFileInfo(prefix.driveC() + QStringLiteral("/Games")).isDir());
    EXPECT_TRUE(fs.FolderExists(QStringLiteral("c:\\GAMES")));
}

#endif

}  // namespace
}  // namespace tvx
