// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GamePaths.h"

#include "platform/FileSystem.h"
#include "tests/TestSupport.h"

#include <QThread>

#include <atomic>
#include <memory>

namespace tvx {
namespace {

TEST(GamePaths, JoinsFolderAndNameWithOneBackslash)
{
    EXPECT_EQ(JoinGamePath(QStringLiteral("D:\\"), QStringLiteral("a.m3u")), QStringLiteral("D:\\a.m3u"));
    EXPECT_EQ(JoinGamePath(QStringLiteral("D:\\x"), QStringLiteral("a.m3u")), QStringLiteral("D:\\x\\a.m3u"));
}

TEST(GamePaths, ListedNameJoinsAsItIs)
{
    struct Case {
        const char* folder;
        const char* name;
        const char* joined;
    };
    for (const Case& c : {Case{"/m", "a\\..\\x.tvl", "/m/a\\..\\x.tvl"}, Case{"/m/", "AC\\DC", "/m/AC\\DC"},
                          Case{"/", "x.tvl", "/x.tvl"}, Case{"/m", "C:\\y", "/m/C:\\y"}}) {
        EXPECT_EQ(HostPath(QString::fromUtf8(c.folder)).child(QString::fromUtf8(c.name)),
                  HostPath(QString::fromUtf8(c.joined)))
            << c.folder << " + " << c.name;
    }
}

#ifndef Q_OS_WIN

TEST(GamePaths, TypedTextIsTakenAsAGamePathOnlyInTheGamesForm)
{
    const test::TempWinePrefix prefix;
    const QString driveC = QFileInfo(prefix.driveC()).canonicalFilePath();
    QDir(driveC).mkpath(QStringLiteral("Dynamix/base"));
    struct Case {
        QString typed;
        QString host;
    };
    for (const Case& c : {Case{QStringLiteral("C:\\Dynamix\\base"), driveC + QStringLiteral("/Dynamix/base")},
                          Case{QStringLiteral("c:/dynamix/BASE"), driveC + QStringLiteral("/Dynamix/base")},
                          Case{QStringLiteral("\\usr\\share"), QStringLiteral("/usr/share")},
                          Case{QStringLiteral("/music/AC\\DC"), QStringLiteral("/music/AC\\DC")},
                          Case{QStringLiteral("AC\\DC"), QStringLiteral("AC\\DC")}, Case{QString(), QString()}}) {
        EXPECT_EQ(HostPathOfTyped(c.typed), HostPath(c.host)) << c.typed.toStdString();
    }
    // Both ways: a folder of a drive comes back as it was.
    for (const QString& host : {driveC + QStringLiteral("/Dynamix/base"), driveC, QStringLiteral("/usr/share")}) {
        EXPECT_EQ(ToHostPath(ToGamePath(HostPath(host))), HostPath(host)) << host.toStdString();
    }
}

TEST(GamePaths, GameToHostThroughDosDevices)
{
    const test::TempWinePrefix prefix;
    const QString driveC = QFileInfo(prefix.driveC()).canonicalFilePath();
    QDir(driveC).mkpath(QStringLiteral("Dynamix/Tribes2/GameData/base"));

    EXPECT_EQ(ToHostPath(GamePath(QStringLiteral("C:\\Dynamix\\Tribes2\\GameData\\base"))).text(),
              driveC + QStringLiteral("/Dynamix/Tribes2/GameData/base"));
    // Components that do not exist as written match without regard to case.
    EXPECT_EQ(ToHostPath(GamePath(QStringLiteral("c:\\DYNAMIX\\tribes2\\gamedata\\BASE\\tvxMP3"))).text(),
              driveC + QStringLiteral("/Dynamix/Tribes2/GameData/base/tvxMP3"));
    EXPECT_EQ(ToHostPath(GamePath(QStringLiteral("C:\\"))).text(), driveC);
    EXPECT_EQ(ToHostPath(GamePath(QStringLiteral("Z:\\tmp"))).text(), QStringLiteral("/tmp"));
    // From the root of the game's drive, without its letter: folders still.
    EXPECT_EQ(ToHostPath(GamePath(QStringLiteral("\\usr\\share"))).text(), QStringLiteral("/usr/share"));
    // Anything else is a host path, taken literally: a backslash is a character
    // of a Linux file name, also after a drive-like start further in.
    for (const QString& host : {QStringLiteral("/music/AC\\DC"), QStringLiteral("base\\tvxMP3"),
                                QStringLiteral("/m/a\\..\\..\\x.tvl"), QStringLiteral("/x/C:\\y")}) {
        EXPECT_EQ(HostPathOfTyped(host).text(), host);
    }
}

TEST(GamePaths, HostToGameByTheLongestDrive)
{
    const test::TempWinePrefix prefix;
    const QString driveC = QFileInfo(prefix.driveC()).canonicalFilePath();
    QDir(driveC).mkpath(QStringLiteral("MP3/Rock"));

    EXPECT_EQ(ToGamePath(HostPath(driveC + QStringLiteral("/MP3/Rock"))).text(), QStringLiteral("C:\\MP3\\Rock"));
    EXPECT_EQ(ToGamePath(HostPath(driveC)).text(), QStringLiteral("C:\\"));
    EXPECT_EQ(ToGamePath(HostPath(QStringLiteral("/usr/share"))).text(), QStringLiteral("Z:\\usr\\share"));
    EXPECT_EQ(ToGamePath(HostPath(QStringLiteral("/"))).text(), QStringLiteral("Z:\\"));
    EXPECT_EQ(ToGamePath(HostPath(QStringLiteral("D:\\MP3"))).text(), QStringLiteral("D:\\MP3"));

    QFile::remove(prefix.path() + QStringLiteral("/dosdevices/z:"));
    EXPECT_EQ(ToGamePath(HostPath(QStringLiteral("/usr/share"))).text(), QStringLiteral("\\usr\\share"));
}

// The same answers with the drive table and listings remembered as without, for
// every form a mapping takes: found as written, by case, missing further up or
// at the end, at a drive's root, through a link, at the root drive.
TEST(GamePaths, RememberedMappingAnswersAsTheDiskDoes)
{
    const test::TempWinePrefix prefix;
    const QString driveC = QFileInfo(prefix.driveC()).canonicalFilePath();
    QDir(driveC).mkpath(QStringLiteral("Music/Rock"));
    QDir(driveC).mkpath(QStringLiteral("Music/Jazz"));
    QDir(driveC).mkpath(QStringLiteral("Music/Pop"));
    QDir(driveC).mkpath(QStringLiteral("Music/pop"));  // beside Pop: a name as written comes first
    QFile::link(driveC + QStringLiteral("/Music"), driveC + QStringLiteral("/Tunes"));
    for (const char* file : {"Music/Rock/a.mp3", "Music/Rock/B.MP3", "top.mp3", "Music/pop/c.mp3"}) {
        QFile(driveC + QLatin1Char('/') + QLatin1String(file)).open(QIODevice::WriteOnly);
    }
    QFile::link(driveC + QStringLiteral("/Music/Rock/a.mp3"), driveC + QStringLiteral("/Music/Rock/link.mp3"));
    QFile::link(driveC + QStringLiteral("/gone.mp3"), driveC + QStringLiteral("/Music/Rock/dangling.mp3"));
    const QStringList gamePaths = {
        QStringLiteral("C:\\Music\\Rock\\a.mp3"), QStringLiteral("c:\\music\\ROCK\\b.mp3"),
        QStringLiteral("C:\\Music\\Rock\\none.mp3"), QStringLiteral("C:\\Nothing\\Here\\x.mp3"),
        QStringLiteral("C:\\music\\rock"), QStringLiteral("C:\\TOP.mp3"), QStringLiteral("C:\\"),
        QStringLiteral("C:\\Music\\Rock\\link.mp3"), QStringLiteral("C:\\Music\\Rock\\dangling.mp3"),
        QStringLiteral("C:\\Music\\.\\Rock\\..\\Jazz\\x.mp3"),
        QStringLiteral("Z:") + QDir::toNativeSeparators(driveC) + QStringLiteral("\\MUSIC\\Rock\\a.mp3"),
        QStringLiteral("D:\\no\\drive.mp3"), QStringLiteral("\\Music\\Rock\\a.mp3"),
        QStringLiteral("C:\\Music\\pop\\c.mp3"), QStringLiteral("C:\\MUSIC\\pop\\C.MP3"),
        QStringLiteral("C:\\Music\\Pop\\c.mp3"), QStringLiteral("C:\\tunes\\Rock\\a.mp3"),
        // Folders beside and below one under a folder that is not there.
        QStringLiteral("C:\\Nothing\\There\\x.mp3"), QStringLiteral("C:\\Nothing\\There\\Deeper\\x.mp3"),
        QStringLiteral("C:\\nothing\\There\\y.mp3"), QStringLiteral("C:\\Nothing\\\\Twice\\x.mp3"),
        QStringLiteral("C:\\Nothing\\Twice\\x.mp3"), QStringLiteral("C:\\music\\Gone\\x.mp3"),
        QStringLiteral("C:\\music\\Gone\\Deeper\\x.mp3"), QStringLiteral("C:\\MUSIC\\Gone\\Other\\x.mp3"),
        QStringLiteral("C:\\music\\Gone\\..\\Rock\\a.mp3"),
        QStringLiteral("C:\\music\\Gone\\..\\Rock\\..\\pop\\c.mp3")};
    QStringList hostPaths;
    QList<bool> files;
    for (const QString& path : gamePaths) {
        hostPaths.append(ToHostPath(GamePath(path)).text());
        files.append(QFileInfo(hostPaths.last()).isFile());
    }
    const QStringList hostFolders = {driveC + QStringLiteral("/Music/Rock"), QStringLiteral("/usr"),
                                     driveC + QStringLiteral("/Music/../Music/Jazz"), QStringLiteral("/")};
    QStringList gameFolders;
    for (const QString& folder : hostFolders) {
        gameFolders.append(ToGamePath(HostPath(folder)).text());
    }

    {
        const MappingMemory memory;
        for (int pass = 0; pass < 2; ++pass) {  // asked for the first time, then remembered
            for (qsizetype i = 0; i < gamePaths.size(); ++i) {
                EXPECT_EQ(ToHostPath(GamePath(gamePaths[i])).text(), hostPaths[i]) << qPrintable(gamePaths[i]);
                EXPECT_EQ(IsHostFile(HostPath(hostPaths[i])), files[i]) << qPrintable(hostPaths[i]);
            }
            for (qsizetype i = 0; i < hostFolders.size(); ++i) {
                EXPECT_EQ(ToGamePath(HostPath(hostFolders[i])).text(), gameFolders[i]) << qPrintable(hostFolders[i]);
            }
        }
    }
    EXPECT_EQ(files, (QList<bool>{true,  true,  false, false, false, true,  false, true,  false,
                                  false, true,  false, false, true,  true,  false, true,  false,
                                  false, false, false, false, false, false, false, false, false}));

    // A resolver with a memory of its own, made here and used on a thread with no
    // MappingMemory, as a batch's worker uses one: the same answers, for the
    // prefix it was made with even once another is in use.
    const GamePathResolver remembering = GamePathResolver::Remembering();
    const test::TempWinePrefix other;
    QStringList workerHosts;
    QList<bool> workerFiles;
    QStringList workerGames;
    // The worker's last store, loaded after the wait: Qt's own join is not seen by
    // the thread sanitizer.
    std::atomic<bool> over{false};
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        for (int pass = 0; pass < 2; ++pass) {
            for (const QString& path : gamePaths) {
                workerHosts.append(remembering.ToHost(GamePath(path)).text());
                workerFiles.append(remembering.IsFile(HostPath(workerHosts.last())));
            }
            for (const QString& folder : hostFolders) {
                workerGames.append(remembering.ToGame(HostPath(folder)).text());
            }
        }
        over.store(true, std::memory_order_release);
    }));
    worker->start();
    worker->wait();
    ASSERT_TRUE(over.load(std::memory_order_acquire));
    EXPECT_EQ(workerHosts, hostPaths + hostPaths);
    EXPECT_EQ(workerFiles, files + files);
    EXPECT_EQ(workerGames, gameFolders + gameFolders);
}

// A folder found missing leaves the folders above it that are missing too
// known as missing, and only those: the first one that is there still answers.
TEST(GamePaths, RememberedMissingFoldersStopAtOneThatIsThere)
{
    const QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("there/later"));
    test::WriteBytes(dir.filePath(QStringLiteral("there/later/d.mp3")), "x");
    const MappingMemory memory;
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_FALSE(IsHostFile(HostPath(dir.filePath(QStringLiteral("there/gone/deeper/x.mp3")))));
        EXPECT_FALSE(IsHostFile(HostPath(dir.filePath(QStringLiteral("there/gone/more/x.mp3")))));
        EXPECT_TRUE(IsHostFile(HostPath(dir.filePath(QStringLiteral("there/later/d.mp3")))));
    }
}

// A remembering resolver takes the folders as they stood when it first read
// them; a copy of it remembers afresh, and a plain one reads the disk.
TEST(GamePaths, RememberingResolverCopiesRememberAfresh)
{
    const test::TempWinePrefix prefix;
    const QString driveC = QFileInfo(prefix.driveC()).canonicalFilePath();
    QDir(driveC).mkpath(QStringLiteral("Music"));
    const GamePath game(QStringLiteral("C:\\MUSIC\\New.mp3"));
    const HostPath host(driveC + QStringLiteral("/Music/new.mp3"));
    const GamePathResolver remembering = GamePathResolver::Remembering();
    EXPECT_EQ(remembering.ToHost(game).text(), driveC + QStringLiteral("/Music/New.mp3"));  // kept as written
    EXPECT_FALSE(remembering.IsFile(host));
    QFile(host.text()).open(QIODevice::WriteOnly);
    EXPECT_EQ(remembering.ToHost(game).text(), driveC + QStringLiteral("/Music/New.mp3"));
    EXPECT_FALSE(remembering.IsFile(host));
    const GamePathResolver copy = remembering;  // NOLINT(performance-unnecessary-copy-initialization)
    EXPECT_EQ(copy.ToHost(game), host);
    EXPECT_TRUE(copy.IsFile(host));
    EXPECT_EQ(GamePathResolver().ToHost(game), host);
    EXPECT_TRUE(GamePathResolver().IsFile(host));
}

// What was remembered goes with the memory: a file made later is found once it
// is gone, and a memory inside another shares it.
TEST(GamePaths, RememberedMappingLastsAsLongAsItsMemory)
{
    const test::TempWinePrefix prefix;
    const QString driveC = QFileInfo(prefix.driveC()).canonicalFilePath();
    QDir(driveC).mkpath(QStringLiteral("Music"));
    const GamePath game(QStringLiteral("C:\\MUSIC\\new.mp3"));
    const HostPath host(driveC + QStringLiteral("/Music/new.mp3"));
    {
        const MappingMemory memory;
        EXPECT_EQ(ToHostPath(game), host);
        EXPECT_FALSE(IsHostFile(host));
        QFile(host.text()).open(QIODevice::WriteOnly);
        const MappingMemory inner;
        EXPECT_FALSE(IsHostFile(host));  // the listing as it stood
    }
    EXPECT_TRUE(IsHostFile(host));
    const MappingMemory memory;
    EXPECT_TRUE(IsHostFile(host));
    // Another prefix is another drive table.
    const test::TempWinePrefix other;
    EXPECT_EQ(ToHostPath(GamePath(QStringLiteral("C:\\x"))).text(),
              QFileInfo(other.driveC()).canonicalFilePath() + QStringLiteral("/x"));
}

TEST(GamePaths, FileSystemTakesGamePaths)
{
    const test::TempWinePrefix prefix;
    const FileSystem fs;
    fs.CreateFolder(GamePath(QStringLiteral("C:\\Games")));
    EXPECT_TRUE(QFileInfo(prefix.driveC() + QStringLiteral("/Games")).isDir());
    EXPECT_TRUE(fs.FolderExists(GamePath(QStringLiteral("c:\\GAMES"))));
}

#endif

}  // namespace
}  // namespace tvx
