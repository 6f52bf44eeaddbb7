// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TrackFiles.h"

#include "app/Exports.h"
#include "app/MusicCopy.h"
#include "platform/Transliteration.h"
#include "tests/TestSupport.h"

#include <QThread>

#include <atomic>
#include <memory>

namespace tvx {
namespace {

#ifndef Q_OS_WIN

// Where the game looks for a track's file and what keeps it from playing, in a
// prefix with C: at drive_c and, unless a case drops it, Z: at "/".
TEST(TrackFiles, ProblemNamesWhereTheGameLooks)
{
    const test::TempWinePrefix prefix;
    // The expected texts hold resolved paths, so the temporary folder is resolved as well, in case
    // a link leads to it.
    const QString c = QFileInfo(prefix.driveC()).canonicalFilePath();
    // Inside the prefix folder but beside drive_c, so C: does not reach it and Z: does.
    const QString outside = QFileInfo(prefix.path()).canonicalFilePath() + QStringLiteral("/outside.mp3");
    for (const QString& file :
         {c + QStringLiteral("/T2/GameData/base/music/s.mp3"), c + QStringLiteral("/MP3/a.mp3"), outside}) {
        test::WriteBytes(file, "x");
    }
    const GamePath home(QStringLiteral("C:\\T2\\GameData\\base"));
    struct Case {
        QString path;
        GamePath gameBase;
        QString problem;  // a part of the text; empty: the game can play it
    };
    // A bare name is looked up in the music folder below base: s.mp3 becomes
    // C:\T2\GameData\base\music\s.mp3. That is why the same name fails when the game's folder is
    // unknown. A path that starts with a slash is taken from the root of C:.
    const Case cases[] = {
        {QStringLiteral("s.mp3"), home, {}},
        {QStringLiteral("/MP3/a.mp3"), home, {}},
        {QStringLiteral("Z:") + outside, home, {}},
        {QStringLiteral("/MP3/gone.mp3"), home,
         QStringLiteral("where the game will look: ") + c + QStringLiteral("/MP3/gone.mp3")},
        {QStringLiteral("s.mp3"), {}, QStringLiteral("the game's folder is unknown")},
        {QStringLiteral("http://radio.example/a.mp3"), home, QStringLiteral("web link http://radio.example/a.mp3")},
        // Z: reaches the file, but a path from the root is looked for on C:.
        {outside, home, QStringLiteral("where the game will look: ") + c + outside},
    };
    for (const Case& k : cases) {
        const QString problem = TrackFileProblem(k.path, k.gameBase);
        // Compared on its own because every text contains the empty string, so the check below
        // would pass for a track that should have no problem.
        EXPECT_EQ(problem.isEmpty(), k.problem.isEmpty()) << k.path.toStdString() << ": " << problem.toStdString();
        EXPECT_TRUE(problem.contains(k.problem)) << k.path.toStdString() << ": " << problem.toStdString();
    }

    // Without Z: no drive reaches a file outside the prefix's drives.
    QFile::remove(prefix.path() + QStringLiteral("/dosdevices/z:"));
    EXPECT_TRUE(TrackFileProblem(outside, home)
                    .startsWith(QStringLiteral("No drive of the game's Wine prefix reaches ") + outside))
        << TrackFileProblem(outside, home).toStdString();
}

// A batch's worker gets a locator made before the batch: it maps through the
// Wine prefix in use then, whatever the environment says while the worker runs.
TEST(TrackFiles, LocatorKeepsThePrefixItWasMadeFor)
{
    const test::TempWinePrefix prefix;
    const QString c = QFileInfo(prefix.driveC()).canonicalFilePath();
    for (const char* file : {"/T2/GameData/base/music/s.mp3", "/MP3/a.mp3"}) {
        test::WriteBytes(c + QLatin1String(file), "x");
    }
    const GamePath base(QStringLiteral("C:\\T2\\GameData\\base"));
    // Three ways to write a path: relative to the music folder, from the root, and with a drive.
    // The last two name the same file, so hosts lists it twice.
    const TrackVector tracks = {{QStringLiteral("s.mp3"), QStringLiteral("S")},
                                {QStringLiteral("/MP3/a.mp3"), QStringLiteral("A")},
                                {QStringLiteral("C:/MP3/a.mp3"), QStringLiteral("A")}};
    const QStringList hosts = {c + QStringLiteral("/T2/GameData/base/music/s.mp3"), c + QStringLiteral("/MP3/a.mp3"),
                               c + QStringLiteral("/MP3/a.mp3")};
    // Both locators must be made before the second prefix below, as the test is about which prefix
    // they hold on to.
    const TrackLocator plain(base);
    const TrackLocator remembering(base, GamePathResolver::Remembering());

    const test::TempWinePrefix other;  // the environment names another prefix from here on
    // This check gives the test its force: asked afresh, the same track is no longer found, so a
    // locator that looked at the environment again would fail too.
    ASSERT_FALSE(TrackFileProblem(tracks[0].path, base).isEmpty()) << "a locator made now maps through the other";
    for (const TrackLocator* locator : {&plain, &remembering}) {
        // The worker fills these lists through references. The main thread reads them after the
        // wait, so no lock is needed.
        QStringList found;
        QStringList problems;
        QStringList exported;
        std::atomic<bool> over{false};  // the worker's last store, loaded after the wait (see GamePathsTest)
        const std::unique_ptr<QThread> worker(QThread::create([&] {
            for (const Track& track : tracks) {
                found.append(locator->HostPathOf(track.path).text());
                problems.append(TrackFileProblem(track.path, *locator));
                const ExportedTrack written = ExportTrack(track, FileKind::M3U8, *locator);
                // A track that was not found leaves an empty entry, which keeps the lists aligned
                // and shows up as a difference from hosts.
                exported.append(written.notFound ? QString() : written.entry.location);
            }
            over.store(true, std::memory_order_release);
        }));
        worker->start();
        worker->wait();
        ASSERT_TRUE(over.load(std::memory_order_acquire));
        EXPECT_EQ(found, hosts);
        // One empty text per track, meaning that no track has a problem.
        EXPECT_EQ(problems, QStringList(tracks.size(), QString()));
        EXPECT_EQ(exported, hosts);
    }
}

// Files that exist where the game looks, but by a path the game cannot spell or
// Windows cannot open, go into the music folder too, each for its reason.
TEST(MusicCopy, EveryFileTheGameCannotOpenWhereItIsHasASource)
{
    const test::TempWinePrefix prefix;
    const QString c = QFileInfo(prefix.driveC()).canonicalFilePath();
    const GamePath home(QStringLiteral("C:\\T2\\GameData\\base"));
    for (const char* name : {"MP3/a.mp3", "MP3/What?.mp3", "MP3/\xE5\xA4\x9C.mp3", "MP3/Mot\xC3\xB6rhead.mp3",
                             "T2/GameData/base/music/c|x.mp3"}) {
        test::WriteBytes(c + QLatin1Char('/') + QString::fromUtf8(name), "x");
    }
    const QTemporaryDir outside;
    test::WriteBytes(outside.filePath(QStringLiteral("o.mp3")), "o");
    // With Z: gone, the file in the other temporary folder exists but no drive leads to it.
    QFile::remove(prefix.path() + QStringLiteral("/dosdevices/z:"));
    struct Case {
        QString path;
        MusicCopyReason reason;
        QString file;  // empty: nothing to copy
    };
    // The reasons differ by what stands in the way: a character Windows forbids in names, one the
    // code page lacks, or no drive. The ö passes, since the code page has it. The file that does
    // not exist and the web link both contain a question mark, yet there is nothing to copy for
    // them.
    const Case cases[] = {
        {QStringLiteral("/MP3/a.mp3"), MusicCopyReason::None, {}},
        {QStringLiteral("/MP3/Mot\u00f6rhead.mp3"), MusicCopyReason::None, {}},
        {QStringLiteral("/MP3/What?.mp3"), MusicCopyReason::WindowsName, c + QStringLiteral("/MP3/What?.mp3")},
        {QStringLiteral("c|x.mp3"), MusicCopyReason::WindowsName,
         c + QStringLiteral("/T2/GameData/base/music/c|x.mp3")},
        {QStringLiteral("/MP3/\u591c.mp3"), MusicCopyReason::OutsideCodePage, c + QStringLiteral("/MP3/\u591c.mp3")},
        {outside.filePath(QStringLiteral("o.mp3")), MusicCopyReason::Unreachable,
         outside.filePath(QStringLiteral("o.mp3"))},
        {QStringLiteral("/MP3/gone?.mp3"), MusicCopyReason::None, {}},
        {QStringLiteral("http://radio.example/a?.mp3"), MusicCopyReason::None, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.path.toStdString());
        const MusicSource source = TrackMusicSource(k.path, home);
        EXPECT_EQ(source.reason, k.reason);
        EXPECT_EQ(source.file, k.file);
    }
    // Without the game's folder no source is offered, even for a file that exists and has a
    // forbidden name.
    EXPECT_EQ(TrackMusicSource(QStringLiteral("/MP3/What?.mp3"), GamePath()).file, QString());
}

#endif

TEST(MusicCopy, SafeNamesAreOnesTheGameAndWindowsOpen)
{
    EXPECT_EQ(SafeMusicFileName(QStringLiteral("What?.mp3")), QStringLiteral("What_.mp3"));
    EXPECT_EQ(SafeMusicFileName(QStringLiteral("Mot\u00f6rhead.mp3")), QStringLiteral("Mot\u00f6rhead.mp3"));
    // A control character is replaced one for one, like the question mark above.
    EXPECT_EQ(SafeMusicFileName(QStringLiteral("a\nb.mp3")), QStringLiteral("a_b.mp3"));
    // The emoji takes two UTF-16 units but must give one underscore, so replacement has to go by
    // whole characters.
    EXPECT_EQ(SafeMusicFileName(QString::fromUcs4(U"\U0001F600.mp3")), QStringLiteral("_.mp3"));
    // Windows reserves this device name whatever its case and extension, so the name is changed in
    // front.
    EXPECT_EQ(SafeMusicFileName(QStringLiteral("con.mp3")), QStringLiteral("_con.mp3"));
    // The readable Latin form is expected just where the full transliteration is available.
    if (HasFullTransliteration()) {
        EXPECT_EQ(SafeMusicFileName(QStringLiteral("01 - \u591c\u306b\u99c6\u3051\u308b.mp3")),
                  QStringLiteral("01 - yeni qukeru.mp3"));
    }
}

// Into the music folder under the file's own name, a free one when a different
// file has it, the file there when it is the same; never over another file.
TEST(MusicCopy, NameClashesGetAFreeNameAndNothingIsOverwritten)
{
    const QTemporaryDir dir;
    const QString music = dir.filePath(QStringLiteral("music"));
    const QString source = dir.filePath(QStringLiteral("Rock/x.mp3"));
    test::WriteBytes(source, "mine");
    // The plain name and the first numbered one are taken by files with other content, so the copy
    // has to move on to (3).
    test::WriteBytes(music + QStringLiteral("/x.mp3"), "other");
    test::WriteBytes(music + QStringLiteral("/x (2).mp3"), "another");

    const MusicCopyResult first = CopyIntoMusicFolder(source, music, MusicCopyKind::Copy);
    EXPECT_EQ(first.fileName, QStringLiteral("x (3).mp3")) << first.error.toStdString();
    EXPECT_EQ(test::ReadBytes(music + QStringLiteral("/x (3).mp3")), QByteArray("mine"));
    EXPECT_EQ(test::ReadBytes(music + QStringLiteral("/x.mp3")), QByteArray("other"));
    EXPECT_EQ(test::ReadBytes(music + QStringLiteral("/x (2).mp3")), QByteArray("another"));
    // Again: the copy already there is the file.
    EXPECT_EQ(CopyIntoMusicFolder(source, music, MusicCopyKind::Copy).fileName, QStringLiteral("x (3).mp3"));
    // Still three files: the second call reused the earlier copy and left nothing extra behind.
    EXPECT_EQ(QDir(music).entryList(QDir::Files).size(), 3);

    // Another song of the same name and the same size is not the file: the
    // content decides, to its last byte.
    for (const QByteArray& theirs : {QByteArray("mind"), QByteArray(qsizetype{300} * 1024, 's') + "A",
                                     QByteArray(qsizetype{300} * 1024, 't') + "A"}) {
        QByteArray mine = theirs;
        mine[mine.size() - 1] = 'B';
        test::WriteBytes(source, mine);
        test::WriteBytes(music + QStringLiteral("/x.mp3"), theirs);
        for (const char* stale : {"x (2).mp3", "x (3).mp3"}) {
            // Copies from earlier rounds are cleared, so (2) is free each time and must be the
            // name given.
            QFile::remove(music + QLatin1Char('/') + QLatin1String(stale));
        }
        const MusicCopyResult same = CopyIntoMusicFolder(source, music, MusicCopyKind::Copy);
        EXPECT_EQ(same.fileName, QStringLiteral("x (2).mp3")) << theirs.size();
        EXPECT_EQ(test::ReadBytes(music + QStringLiteral("/x.mp3")), theirs);
        EXPECT_EQ(test::ReadBytes(music + QStringLiteral("/x (2).mp3")), mine);
    }

    const MusicCopyResult gone =
        CopyIntoMusicFolder(dir.filePath(QStringLiteral("gone.mp3")), music, MusicCopyKind::Copy);
    // A failed copy is told by an empty file name. For a missing source the error starts with the
    // source's path.
    EXPECT_TRUE(gone.fileName.isEmpty());
    EXPECT_TRUE(gone.error.startsWith(dir.filePath(QStringLiteral("gone.mp3")))) << gone.error.toStdString();

#ifndef Q_OS_WIN
    test::WriteBytes(dir.filePath(QStringLiteral("Rock/y.mp3")), "y");
    const MusicCopyResult link =
        CopyIntoMusicFolder(dir.filePath(QStringLiteral("Rock/y.mp3")), music, MusicCopyKind::Link);
    EXPECT_EQ(link.fileName, QStringLiteral("y.mp3"));
    // The link has to lead to the original file, which stays where it is.
    EXPECT_EQ(QFileInfo(music + QStringLiteral("/y.mp3")).symLinkTarget(), dir.filePath(QStringLiteral("Rock/y.mp3")));
#endif
}

TEST(MusicCopy, FullOrReadOnlyMusicFolderIsReportedAndLeavesNothing)
{
    const test::SmallDisk music("64k");
    // The mount may not be possible where the tests run; then there is no small disk to fill and
    // the test is skipped.
    if (!music.mounted()) {
        GTEST_SKIP() << test::SmallDisk::SkipReason();
    }
    const QTemporaryDir dir;
    // 256 * 1024 = 262144 bytes cannot fit on a disk of 64k, so the copy must fail partway. The
    // one-byte file would fit, which leaves the read-only state as the cause of the later
    // failures.
    test::WriteBytes(dir.filePath(QStringLiteral("big.mp3")), QByteArray(qsizetype{256} * 1024, 'b'));
    test::WriteBytes(dir.filePath(QStringLiteral("x.mp3")), "x");
    const MusicCopyResult full =
        CopyIntoMusicFolder(dir.filePath(QStringLiteral("big.mp3")), music.path(), MusicCopyKind::Copy);
    EXPECT_TRUE(full.fileName.isEmpty());
    // Here the target is at fault, so the error starts with the path in the music folder, not with
    // the source's.
    EXPECT_TRUE(full.error.startsWith(music.filePath(QStringLiteral("big.mp3")))) << full.error.toStdString();
    EXPECT_TRUE(QDir(music.path()).isEmpty()) << "no partial copy";

    ASSERT_TRUE(music.Remount("ro"));
    // Making a link writes to the folder as well, so both kinds must fail and say so.
    for (const MusicCopyKind kind : {MusicCopyKind::Copy, MusicCopyKind::Link}) {
        const MusicCopyResult result = CopyIntoMusicFolder(dir.filePath(QStringLiteral("x.mp3")), music.path(), kind);
        EXPECT_TRUE(result.fileName.isEmpty());
        EXPECT_TRUE(result.error.startsWith(music.filePath(QStringLiteral("x.mp3")))) << result.error.toStdString();
    }
    music.Remount("rw");
    // Neither the failed copy nor the failed link may have left an entry.
    EXPECT_TRUE(QDir(music.path()).isEmpty());
}

}  // namespace
}  // namespace tvx
