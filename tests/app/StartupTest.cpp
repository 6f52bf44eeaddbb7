// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include "app/GameFolderSetting.h"
#include "app/GameSearch.h"
#include "platform/GameFolders.h"
#include "platform/GamePaths.h"
#include "tests/TestSupport.h"

#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>

#ifndef Q_OS_WIN
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tvx {
namespace {

// One row of the registry table: the line written under the game's key and what start-up must make
// of it. When fatal is set, gameBase is not compared.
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
    // A row without a value line still gets an unrelated value, so the key itself exists in each
    // row and gameFound is expected to be true even where the path is unusable.
    prefix.WriteGameKey(c.valueLine != nullptr ? QByteArray(c.valueLine) : QByteArray("\"other\"=\"x\""));
    const StartupResult result = RunStartup(FileSystem(), false);
    EXPECT_TRUE(result.gameFound);
    EXPECT_EQ(!result.fatalMessage.isEmpty(), c.fatal);
    // Whatever is wrong with the value, the message is the same one; the folders are compared just
    // for the rows that pass.
    if (c.fatal) {
        EXPECT_EQ(result.fatalMessage, RegistryIncompleteMessage());
    } else {
        EXPECT_EQ(result.gameBase.text(), QString::fromUtf8(c.gameBase));
        // The save folder hangs below the base folder, in Windows spelling: D:\Game\Data\base
        // gives D:\Game\Data\base\tvxMP3.
        EXPECT_EQ(result.saveDir.text(), QString::fromUtf8(c.gameBase) + QStringLiteral("\\tvxMP3"));
    }
}

// The value lines are registry text, where a backslash is written twice. The program's file name
// gives way to base, so C:\Tribes2.exe yields C:\base. A usable value is a plain string with both
// a drive and a root: the str(2) row fails although its text is a full path, and text behind a NUL
// is dropped. The row names become test names, so they must be unique and free of spaces.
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
        // The same folder as in the registry value, spelled for the host. It is not created here:
        // each test decides whether it exists.
        base = prefix.driveC() + QStringLiteral("/Dynamix/Tribes2/GameData/base");
    }

    test::TempWinePrefix prefix;
    QString base;
};

TEST_F(StartupFolders, CreatesThePlayerScriptFolder)
{
    // Only base is made by hand, so the tvxMP3 folder found below must come from RunStartup. The
    // second argument is left at its default here, unlike in the table above.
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
    // The warning names the folder as the game spells it, with drive and backslashes, not by its
    // host path.
    EXPECT_TRUE(result.warning.contains(result.gameBase.text())) << result.warning.toStdString();
    // Checking the topmost folder shows that start-up did not build any part of the missing path.
    EXPECT_FALSE(QFileInfo::exists(prefix.driveC() + QStringLiteral("/Dynamix")));
}

TEST(Startup, MissingGameKeyRunsOnWithoutFolders)
{
    const test::TempWinePrefix prefix;
    // A well-formed registry that holds some other key. A missing game key is neither fatal nor
    // worth a warning, while a key with an unusable path is fatal in the table above.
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
    // A plain function pointer, so the lambdas in the table must not capture anything; they get
    // the home as their argument.
    void (*lay)(const test::TempHome& home);
    const char* found;  // the prefix below the home that start-up uses; nullptr: none holds the game
    // The folder on C: that holds the game. Where several prefixes have it, each uses a different
    // name, so the resulting path tells which one was taken.
    const char* game;

    friend void PrintTo(const PrefixCase& c, std::ostream* os) { *os << c.name; }
};

class PrefixSearchTable : public ::testing::TestWithParam<PrefixCase> { };

TEST_P(PrefixSearchTable, FirstPrefixWithTheGameIsUsed)
{
    const PrefixCase& c = GetParam();
    const test::TempHome home;
    // The launcher files and prefixes have to be in place before RunStartup, which searches the
    // home as it finds it.
    c.lay(home);
    const StartupResult result = RunStartup(FileSystem(), false);
    // An assertion, since the lines below use c.found and must not run on a wrong outcome; on
    // failure it prints the places that were searched.
    ASSERT_EQ(result.gameFound, c.found != nullptr) << result.looked.join(QLatin1Char(' ')).toStdString();
    if (c.found == nullptr) {
        EXPECT_FALSE(result.looked.isEmpty());
        EXPECT_TRUE(WhereLookedText(result).contains(result.looked.first()));
        // With found null there is no prefix to compare, and the code below would build a string
        // from the null pointer.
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
                       // This prefix is outside ~/Games, so the game file's prefix line has to
                       // lead to it. The value is quoted and starts with a tilde, which must come
                       // out as the home folder.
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
                       // The library is in a folder of its own under Disk2, and this list is what
                       // points to it. The prefix then sits in that library's compatdata folder.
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
                       // Made last but expected first: the order of the search decides, not the
                       // order in which the prefixes were created.
                       h.MakePrefix(QStringLiteral(".wine"), "First");
                   },
                   ".wine", "First"},
        PrefixCase{"noneHoldsIt",
                   [](const test::TempHome& h) {
                       // Without a second argument the prefix is made without the game, so both
                       // are looked at and passed over.
                       h.MakePrefix(QStringLiteral(".wine"));
                       h.MakePrefix(QStringLiteral("Games/other"));
                   },
                   nullptr, ""}),
    [](const ::testing::TestParamInfo<PrefixCase>& tested) { return tested.param.name; });

TEST(GameSearch, WinePrefixFirstThenTheRestInOrderEachOnce)
{
    const test::TempHome home;
    for (const char* place : {"env", ".wine", "Games/a", ".PlayOnLinux/wineprefix/p"}) {
        // Bare folders are enough: candidates are listed before anyone asks whether they hold the
        // game.
        QDir().mkpath(home.file(QLatin1String(place)));
    }
    // The Lutris game file names a prefix already found under ~/Games.
    test::WriteBytes(home.file(QStringLiteral(".config/lutris/games/a.yml")),
                     "game:\n  prefix: " + home.file(QStringLiteral("Games/a")).toUtf8() + "\n");
    const test::EnvVar env("WINEPREFIX", home.file(QStringLiteral("env")).toLocal8Bit());
    // Four entries although Games/a turns up twice, once as a folder and once through the game
    // file; it keeps the place where it was met first.
    EXPECT_EQ(
        CandidatePrefixes(),
        QStringList({home.file(QStringLiteral("env")), home.file(QStringLiteral(".wine")),
                     home.file(QStringLiteral("Games/a")), home.file(QStringLiteral(".PlayOnLinux/wineprefix/p"))}));
}

// A launcher's file of the home made a FIFO with no writer: whoever opens it
// plainly waits for ever.
void MakeFifo(const test::TempHome& home, const char* relative)
{
    const QString file = home.file(QLatin1String(relative));
    QDir().mkpath(QFileInfo(file).path());
    // mkfifo fails when the name is taken, and the settings file may already have been written by
    // the editor.
    QFile::remove(file);
    // A fatal assertion leaves just this helper, not the calling test, and needs a function that
    // returns void.
    ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0) << relative;
}

// The launcher files shared by two tests: one turns them into FIFOs, the other writes plain files
// there and watches which of them are opened.
const char* const kLauncherFiles[] = {
    ".steam/steam/steamapps/libraryfolders.vdf",
    ".steam/steam/config/libraryfolders.vdf",
    ".local/share/Steam/steamapps/libraryfolders.vdf",
    ".config/lutris/games/tribes2.yml",
};

// Runs a program as a child, so a stall fails the test instead of hanging it.
struct ChildRun {
    // The defaults stand for a child that did not start or did not end in time; status and err are
    // filled in after a normal wait.
    bool finished = false;
    int status = -1;
    QString err;
};

// Clang's ThreadSanitizer runtime can fail inside fork() when other threads run
// (Qt's own), so the thread-sanitizer build does not start children.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TVX_NO_CHILDREN 1
#endif
#endif

ChildRun RunChild(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ChildRun run;
    // Each wait has its own limit of 60000 ms, so a child can take up to two minutes in all. If it
    // does not start, the second wait is skipped.
    run.finished = process.waitForStarted(60000) && process.waitForFinished(60000);
    if (!run.finished) {
        process.kill();
        // Waiting after the kill lets the process end before the QProcess object is destroyed.
        process.waitForFinished();
        return run;
    }
    run.status = process.exitCode();
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

TEST(GameSearch, FifosInTheLaunchersPlacesNeverStallTheStart)
{
#ifdef TVX_NO_CHILDREN
    GTEST_SKIP() << "children are not started under the thread sanitizer";
#endif
    const test::TempHome home;
    for (const char* file : kLauncherFiles) {
        MakeFifo(home, file);
    }
    home.MakePrefix(QStringLiteral("env"), "T2");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Set in the tester's own session, these would send the child to folders outside the temporary
    // home, past the FIFOs.
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
        environment.remove(QLatin1String(variable));
    }
    // With the game in $WINEPREFIX the search can end at once; without it, the search goes on to
    // the launchers' places, where the FIFOs wait.
    for (const bool withGame : {true, false}) {
        SCOPED_TRACE(withGame ? "the game in $WINEPREFIX" : "no game anywhere");
        // The folder "nowhere" is not created, so the variable then names a prefix that does not
        // exist.
        environment.insert(QStringLiteral("WINEPREFIX"), home.file(QLatin1String(withGame ? "env" : "nowhere")));
#ifdef TVX_EDITOR_PROGRAM
        const ChildRun editor =
            RunChild(QStringLiteral(TVX_EDITOR_PROGRAM), {QStringLiteral("--quit-when-shown")}, environment);
        EXPECT_TRUE(editor.finished) << "the editor never showed its window";
        EXPECT_EQ(editor.status, 0) << editor.err.toStdString();
#endif
        const ChildRun where = RunChild(QStringLiteral(TVX_CLI_PROGRAM), {QStringLiteral("where")}, environment);
        // An unfinished child has no exit status to judge. Otherwise the command returns 0 when
        // the game is found and 1 when it is not.
        ASSERT_TRUE(where.finished) << "tvx-playlist where never came back";
        EXPECT_EQ(where.status, withGame ? 0 : 1) << where.err.toStdString();
    }

    // The settings file too (the editor wrote one): it is said, and left alone.
    MakeFifo(home, ".config/TvxPlayListEditor/TvxPlayListEditor.conf");
    // The loop ended with "nowhere"; the game is made available again, so a status of 0 shows that
    // the unreadable settings do not stop the command.
    environment.insert(QStringLiteral("WINEPREFIX"), home.file(QStringLiteral("env")));
    const ChildRun where = RunChild(QStringLiteral(TVX_CLI_PROGRAM), {QStringLiteral("where")}, environment);
    ASSERT_TRUE(where.finished) << "tvx-playlist where never came back";
    EXPECT_EQ(where.status, 0);
    EXPECT_TRUE(where.err.contains(QStringLiteral("TvxPlayListEditor.conf: not a regular file")))
        << where.err.toStdString();
    struct stat info { };
    // lstat looks at the name itself without opening it, so the check cannot block on the FIFO. It
    // must still be one, neither removed nor replaced by a regular file.
    EXPECT_TRUE(::lstat(QFile::encodeName(home.file(QStringLiteral(".config/TvxPlayListEditor/TvxPlayListEditor.conf")))
                            .constData(),
                        &info) == 0 &&
                S_ISFIFO(info.st_mode));
}

// Which of the files are opened while the search runs, through inotify: the
// kernel reports every open as it is made.
class OpenWatch {
public:
    // IN_NONBLOCK is what lets Opened() finish: once the queue is empty, read fails instead of
    // waiting for the next event.
    explicit OpenWatch(const QStringList& files) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        for (const QString& file : files) {
            // A watch reports opens made after it was added and needs an existing file, so the
            // files must be written before the OpenWatch is made.
            const int watch = ::inotify_add_watch(fd_, QFile::encodeName(file).constData(), IN_OPEN);
            EXPECT_GE(watch, 0) << file.toStdString();
            // Events carry the watch number, not the path; this map turns it back into the file.
            names_.insert(watch, file);
        }
    }
    ~OpenWatch() { ::close(fd_); }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    // Reads the queued events until none is left and gives each file once, in the order of first
    // opening. Reading takes the events off the queue, so a second call would return just what was
    // opened since.
    QStringList Opened() const
    {
        QStringList opened;
        // The bytes are read as inotify_event structures, so the buffer needs their alignment. One
        // read can deliver several events.
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(fd_, buffer, sizeof buffer);
            if (got <= 0) {
                return opened;
            }
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (!opened.contains(names_.value(event->wd))) {
                    opened.append(names_.value(event->wd));
                }
                // Records vary in length: the fixed header is followed by len bytes of name. With
                // len 0 the next event starts right after the header.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int fd_;
    QHash<int, QString> names_;
};

TEST(GameSearch, StopsAtThePrefixThatHoldsTheGame)
{
    const test::TempHome home;
    QStringList files;
    for (const char* file : kLauncherFiles) {
        test::WriteBytes(home.file(QLatin1String(file)), "prefix: /nowhere\n");
        files.append(home.file(QLatin1String(file)));
    }
    home.MakePrefix(QStringLiteral("env"), "T2");
    // A second prefix with the game: a search that went on past $WINEPREFIX would have to open its
    // registry file, which is watched too.
    home.MakePrefix(QStringLiteral(".wine"), "Other");
    files.append(home.file(QStringLiteral(".wine/system.reg")));
    const test::EnvVar env("WINEPREFIX", home.file(QStringLiteral("env")).toLocal8Bit());
    {
        // Made after the files were written, so the test's own opens do not show up.
        const OpenWatch watch(files);
        const PrefixSearch found = FindGamePrefix();
        EXPECT_EQ(found.prefix, home.file(QStringLiteral("env")));
        EXPECT_EQ(found.looked, QStringList{home.file(QStringLiteral("env"))});
        EXPECT_EQ(watch.Opened(), QStringList()) << "nothing of the later places is read";
    }
    // Without the game anywhere, every place is looked at (and the watch sees it).
    const test::EnvVar none("WINEPREFIX", home.file(QStringLiteral("nowhere")).toLocal8Bit());
    // Only .wine is removed. The prefix in env stays on disk but is out of the search, as
    // $WINEPREFIX no longer names it.
    QDir(home.file(QStringLiteral(".wine"))).removeRecursively();
    // system.reg was appended last and has just been deleted, so it can neither be watched nor
    // expected.
    files.removeLast();
    const OpenWatch watch(files);
    EXPECT_TRUE(FindGamePrefix().prefix.isEmpty());
    QStringList opened = watch.Opened();
    // The events come in the order of the search, files in that of the table; sorting both
    // compares which files were opened, not when.
    opened.sort();
    files.sort();
    EXPECT_EQ(opened, files);
}

#endif

// Game folder...: the folder that holds base, base itself or the program, kept
// between runs and used before the registry.
TEST(ChosenGameFolder, IsUsedBeforeTheRegistryUntilCleared)
{
    const test::TempHome home;
#ifndef Q_OS_WIN
    // Two prefixes with different game folders, so Registry or Picked in the resulting path shows
    // where start-up took it from.
    home.MakePrefix(QStringLiteral(".wine"), "Registry");
    home.MakePrefix(QStringLiteral("Other"), "Picked");
#endif
    const QString gameData = home.file(QStringLiteral("Other/drive_c/Picked/GameData"));
    // Where no prefix is made, this builds the whole folder; elsewhere it makes sure that base is
    // there.
    QDir().mkpath(gameData + QStringLiteral("/base"));
    test::WriteBytes(gameData + QStringLiteral("/Tribes2.exe"), "x");

    for (const QString& picked :
         {gameData, gameData + QStringLiteral("/base"), gameData + QStringLiteral("/Tribes2.exe")}) {
        EXPECT_EQ(BaseFolderOf(HostPath(picked)).text(), gameData + QStringLiteral("/base")) << picked.toStdString();
    }
    // The home is neither a base folder nor the program and has no base directly inside it, so
    // nothing is derived from it.
    EXPECT_TRUE(BaseFolderOf(HostPath(home.path())).isEmpty());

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

    // The setting still names gameData, but its base is gone: start-up warns with the stored
    // folder and reports no chosen folder.
    QDir(gameData + QStringLiteral("/base")).removeRecursively();
    const StartupResult gone = RunStartup(FileSystem(), false);
    EXPECT_TRUE(gone.warning.contains(gameData)) << gone.warning.toStdString();
    EXPECT_TRUE(gone.chosenFolder.isEmpty());

    // An empty folder clears the setting, after which the registry of .wine decides again.
    SetChosenGameFolder({});
    EXPECT_TRUE(ChosenGameFolder().isEmpty());
#ifndef Q_OS_WIN
    EXPECT_EQ(RunStartup(FileSystem(), false).gameBase.text(), QStringLiteral("C:\\Registry\\GameData\\base"));
#endif
}

}  // namespace
}  // namespace tvx
