// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FolderTrees.h"

#include "tests/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#ifndef Q_OS_WIN
#include <sys/fsuid.h>
#include <unistd.h>
#endif

namespace tvx {
namespace {

using test::WriteBytes;

#ifndef Q_OS_WIN
// Root reads every folder whatever its mode: for the walk it acts as nobody.
class AsNobody {
public:
    // Root is detected once, before any change, so constructor and destructor take the same
    // branch; for an ordinary user both do nothing. On Linux the filesystem ids belong to the
    // calling thread, so the guard covers work done on the thread that made it.
    AsNobody() : root_(geteuid() == 0)
    {
        if (root_) {
            setfsgid(65534);
            // Moving the filesystem uid off 0 also drops the capabilities that let root pass file
            // modes, which is what makes a folder of mode 0 unreadable here.
            setfsuid(65534);
        }
    }
    ~AsNobody()
    {
        if (root_) {
            setfsuid(0);
            setfsgid(0);
        }
    }
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;

private:
    bool root_;
};
#endif

// An artist and album library: a song at the top, two artists, links back up
// the tree and into a sibling, a folder nobody may read, an empty album.
class FolderTrees : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = dir.path() + QStringLiteral("/Music");
        for (const char* file :
             {"top.mp3", "Motörhead/Ace of Spades/02 Love Me Like a Reptile.mp3",
              "Motörhead/Ace of Spades/01 Ace of Spades.MP3", "Motörhead/cover.jpg", "Motörhead/Ace of Spades/list.m3u",
              "Air/Moon Safari/La femme d'argent.mp3", "Air/Moon Safari/extra/bonus.mp3", "Locked/secret.mp3"}) {
            WriteBytes(root + QLatin1Char('/') + QString::fromUtf8(file), "x");
        }
        QDir().mkpath(root + QStringLiteral("/Air/Empty Album"));
        // Open to everyone, whatever the umask: the walk may run as nobody.
        const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
            QFileDevice::ReadOther | QFileDevice::ExeOther;
        // The iterator below reports what lies inside this folder, not the folder itself, and
        // QTemporaryDir makes it for its owner alone.
        QFile::setPermissions(dir.path(), open);
        QDirIterator folders(dir.path(), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (folders.hasNext()) {
            const QString path = folders.next();
            // Others need the execute bit to enter a folder; plain files go without it.
            QFile::setPermissions(path, QFileInfo(path).isDir() ? open : open & ~QFileDevice::ExeOther);
        }
    }

    QStringList Folders(const FolderTree& tree) const
    {
        QStringList folders;
        for (const FolderTree::Folder& folder : tree.folders) {
            // Paths become relative to root, which itself turns into "."; the order is kept, so a
            // comparison checks it too.
            folders.append(QDir(root).relativeFilePath(folder.path));
        }
        return folders;
    }

    QTemporaryDir dir;
    QString root;
};

TEST_F(FolderTrees, WholeTreeInPathOrderLoopsAndUnreadableFoldersSkippedAndCounted)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "symbolic links and POSIX modes";
#else
    ASSERT_TRUE(QFile::link(root, root + QStringLiteral("/Motörhead/back to the top")));
    ASSERT_TRUE(
        QFile::link(root + QStringLiteral("/Air/Moon Safari"), root + QStringLiteral("/Air/Moon Safari/again")));
    // The target does not exist; such a link counts neither as a loop nor as unreadable below.
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/gone"), root + QStringLiteral("/Air/nowhere")));
    ASSERT_TRUE(QFile::setPermissions(root + QStringLiteral("/Locked"), {}));
    FolderTree tree;
    {
        // The guard ends with this block, because a root run needs its own ids back before it can
        // restore the mode of Locked.
        const AsNobody nobody;
        tree = WalkFolderTree(FileSystem(), root);
    }
    // With mode 0 left in place, an ordinary user's QTemporaryDir could not remove what the folder
    // holds.
    QFile::setPermissions(root + QStringLiteral("/Locked"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Air, Motörhead and the empty album hold no MP3 of their own and so are absent.
    ASSERT_EQ(Folders(tree),
              (QStringList{QStringLiteral("."), QStringLiteral("Air/Moon Safari"),
                           QStringLiteral("Air/Moon Safari/extra"), QString::fromUtf8("Motörhead/Ace of Spades")}));
    EXPECT_EQ(tree.folders.at(3).files,
              (QStringList{QStringLiteral("01 Ace of Spades.MP3"), QStringLiteral("02 Love Me Like a Reptile.mp3")}))
        << "the MP3 files only, as the listing has them";
    EXPECT_EQ(tree.loops, 2) << "the link to the top and the album's link to itself";
    ASSERT_EQ(tree.unreadable.size(), 1);
    EXPECT_TRUE(tree.unreadable.first().contains(QStringLiteral("Locked"))) << tree.unreadable.first().toStdString();
    // One at the top, one in Moon Safari, one in extra and two in Ace of Spades; Locked/secret.mp3
    // was out of reach.
    EXPECT_EQ(tree.fileCount(), 5);

    const TrackVector tracks = TreeTracks(tree, {});
    ASSERT_EQ(tracks.size(), 5);
    EXPECT_TRUE(tracks.first().path.endsWith(QStringLiteral("/Music/top.mp3"))) << tracks.first().path.toStdString();
    EXPECT_TRUE(tracks.last().path.endsWith(QString::fromUtf8("/Music/Motörhead/Ace of Spades/02 Love Me Like a "
                                                              "Reptile.mp3")));
    EXPECT_EQ(tracks.last().name, kUnnamedMarker);
#endif
}

TEST_F(FolderTrees, LevelByLevelAsABatchListsThem)
{
    FolderTreeWalk walk(root);
    QList<qsizetype> levels;
    // The first level exists from the start, so it is listed before NextLevel is asked; each
    // folder of a level is listed before going down.
    do {
        levels.append(walk.level().size());
        for (qsizetype i = 0; i < walk.level().size(); ++i) {
            walk.List(FileSystem(), i);
        }
    } while (walk.NextLevel());
    // The root; Air, Locked and Motörhead; the three album folders, the empty one included; extra.
    // Locked is readable in this test, so its song makes the sixth file.
    EXPECT_EQ(levels, (QList<qsizetype>{1, 3, 3, 1}));
    EXPECT_EQ(walk.Result().fileCount(), 6);
    EXPECT_TRUE(WalkFolderTree(FileSystem(), root + QStringLiteral("/Air/Empty Album")).folders.isEmpty());
}

}  // namespace
}  // namespace tvx
