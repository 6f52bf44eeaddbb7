#include "app/TrackFiles.h"

#include "tests/TestSupport.h"

namespace tvx {
namespace {

#ifndef Q_OS_WIN

// Where the game looks for a track's file and what keeps it from playing, in a
// prefix with C: at drive_c and, unless a case drops it, Z: at "/".
TEST(TrackFiles, ProblemNamesWhereTheGameLooks)
{
    const test::TempWinePrefix prefix;
    const QString c = QFileInfo(prefix.driveC()).canonicalFilePath();
    const QString outside = QFileInfo(prefix.path()).canonicalFilePath() + QStringLiteral("/outside.mp3");
    for (const QString& file : {c + QStringLiteral("/T2/GameData/base/music/s.mp3"), c + QStringLiteral("/MP3/a.mp3"), outside}) {
        test::WriteBytes(file, "x");
    }
    const QString home = QStringLiteral("C:\\T2\\GameData\\base");
    struct Case {
        QString path;
        QString homeDir;
        QString problem;  // a part of the text; empty: the game can play it
    };
    const Case cases[] = {
        {QStringLiteral("s.mp3"), home, {}},
        {QStringLiteral("/MP3/a.mp3"), home, {}},
        {QStringLiteral("Z:") + outside, home, {}},
        {QStringLiteral("/MP3/gone.mp3"), home, QStringLiteral("where the game will look: ") + c + QStringLiteral("/MP3/gone.mp3")},
        {QStringLiteral("s.mp3"), {}, QStringLiteral("the game's folder is unknown")},
        {QStringLiteral("http://radio.example/a.mp3"), home, QStringLiteral("web link http://radio.example/a.mp3")},
        // Z: reaches the file, but a path from the root is looked for on C:.
        {outside, home, QStringLiteral("where the game will look: ") + c + outside},
    };
    for (const Case& k : cases) {
        const QString problem = TrackFileProblem(k.path, k.homeDir);
        EXPECT_EQ(problem.isEmpty(), k.problem.isEmpty()) << k.path.toStdString() << ": " << problem.toStdString();
        EXPECT_TRUE(problem.contains(k.problem)) << k.path.toStdString() << ": " << problem.toStdString();
    }

    // Without Z: no drive reaches a file outside the prefix's drives.
    QFile::remove(prefix.path() + QStringLiteral("/dosdevices/z:"));
    EXPECT_TRUE(TrackFileProblem(outside, home).startsWith(QStringLiteral("No drive of the game's Wine prefix reaches ") + outside))
        << TrackFileProblem(outside, home).toStdString();
}

#endif

}  // namespace
}  // namespace tvx
