// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's trash: where a file goes, the record that puts it back, and the
// folders that are never used.

#include "platform/Trash.h"

#include "tests/TestSupport.h"

#include <QDir>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tvx {
namespace {

#ifndef Q_OS_WIN

// A home trash of the test's own, in $XDG_DATA_HOME.
class TrashTest : public ::testing::Test {
protected:
    // Only names the place; the fixture does not create the folder. The symlink test relies on
    // that, as it puts a link at this very path.
    QString HomeTrash() const { return data.filePath(QStringLiteral("Trash")); }

    // The records of a trash folder, by name.
    static QStringList Records(const QString& trash)
    {
        // A trash folder that does not exist yet gives an empty list, so this may be called before
        // the first file is trashed.
        return QDir(trash + QStringLiteral("/info")).entryList(QDir::Files, QDir::Name);
    }

    // The Path= line of a record.
    static QByteArray PathOf(const QString& record)
    {
        // Takes the first matching line and cuts off the 5 bytes of "Path=". The rest is returned
        // still percent-encoded, and a record without such a line gives an empty array.
        for (const QByteArray& line : test::ReadBytes(record).split('\n')) {
            if (line.startsWith("Path=")) {
                return line.mid(5);
            }
        }
        return {};
    }

    QTemporaryDir data;
    QTemporaryDir folder;
    // Must stay below data: members are built in the order they are declared, and this one reads
    // data.path(). At the end it is destroyed first, while the folder still exists.
    test::EnvVar dataHome{"XDG_DATA_HOME", data.path().toLocal8Bit()};
};

TEST_F(TrashTest, TheRecordKeepsTheWholeNameEncoded)
{
    // The lengths are chosen around the limit of 255 bytes for a name. A 250-byte name fits by
    // itself, but with the 10 bytes of ".trashinfo" its record would take 260, so it has to be
    // shortened. With two-byte letters a cut at the wrong byte would split a letter.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"space, percent, letters", "a b%c \xC3\xA9\xE4\xB8\xAD.tvl"},
        {"250 bytes", QByteArray(246, 'x') + ".tvl"},
        {"250 bytes of two-byte letters", QByteArray("\xC3\xA9").repeated(123) + ".tvl"},
        {"255 bytes without an extension", QByteArray(255, 'y')},
    };
    // The temporary folder may itself be reached through a symlink; the record is expected to hold
    // the resolved path.
    const QString real = QFileInfo(folder.path()).canonicalFilePath();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QFile::decodeName(c.bytes);
        // Twice: the second takes a name of its own, within the limit too.
        for (const QByteArray& content : {QByteArray("first"), QByteArray("second")}) {
            const QString file = folder.filePath(name);
            test::WriteBytes(file, content);
            // The name in the trash is chosen by MoveToTrash, so the new record is found by
            // comparing the lists before and after the move.
            const QStringList before = Records(HomeTrash());
            ASSERT_TRUE(MoveToTrash(file));
            EXPECT_FALSE(QFileInfo::exists(file));
            QStringList added = Records(HomeTrash());
            for (const QString& old : before) {
                added.removeOne(old);
            }
            // Exactly one record may be added, and the first() calls below need the list not to be
            // empty.
            ASSERT_EQ(added.size(), 1);
            const QByteArray record = QFile::encodeName(added.first());
            EXPECT_LE(record.size(), 255);
            ASSERT_TRUE(record.endsWith(".trashinfo"));
            // Removing the 10 bytes of ".trashinfo" gives the name under files/. The record and
            // the trashed file must share it, or the file could not be matched with its old path.
            const QString trashed = QFile::decodeName(record.left(record.size() - 10));
            EXPECT_EQ(test::ReadBytes(HomeTrash() + QStringLiteral("/files/") + trashed), content);
            const QByteArray path = PathOf(HomeTrash() + QStringLiteral("/info/") + added.first());
            EXPECT_EQ(path, QFile::encodeName(real + QLatin1Char('/') + name).toPercentEncoding("/"));
            // Decoding back to the bytes of the table shows that the record keeps the full name
            // even where the name in the trash was shortened.
            EXPECT_EQ(QByteArray::fromPercentEncoding(path), QFile::encodeName(real) + '/' + c.bytes);
        }
    }
    // A check against fixed text, independent of Qt's encoder. The first file of the first case
    // met no namesake, so it kept its name; its space became %20 and its percent sign %25.
    EXPECT_TRUE(PathOf(HomeTrash() + QStringLiteral("/info/a b%c \u00e9\u4e2d.tvl.trashinfo"))
                    .endsWith("/a%20b%25c%20%C3%A9%E4%B8%AD.tvl"));
}

TEST_F(TrashTest, AHomeTrashThatIsASymlinkIsFollowed)
{
    const QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), HomeTrash()));
    const QString file = folder.filePath(QStringLiteral("a.tvl"));
    test::WriteBytes(file, "x");
    ASSERT_TRUE(MoveToTrash(file));
    // The link's target was empty, so files/ and info/ must have been made through the link.
    EXPECT_EQ(test::ReadBytes(elsewhere.filePath(QStringLiteral("files/a.tvl"))), QByteArray("x"));
    EXPECT_TRUE(QFileInfo::exists(elsewhere.filePath(QStringLiteral("info/a.tvl.trashinfo"))));
    // The link itself must survive and not be replaced by a real folder.
    EXPECT_TRUE(QFileInfo(HomeTrash()).isSymLink());
}

// The game folder reached through a symlink onto another disk: the file goes
// to the trash at the top of that disk, into a folder that is the user's
// alone, or nowhere.
TEST_F(TrashTest, OnAnotherDiskTheTopOfItsMountAndOnlyTheUsersOwnFolder)
{
    const test::SmallDisk disk("1m");
    if (!disk.mounted()) {
        GTEST_SKIP() << test::SmallDisk::SkipReason();
    }
    const QString uid = QString::number(::getuid());
    ASSERT_TRUE(QDir().mkpath(disk.filePath(QStringLiteral("Dynamix/tvxMP3"))));
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("drive_c"))));
    ASSERT_TRUE(
        QFile::link(disk.filePath(QStringLiteral("Dynamix")), folder.filePath(QStringLiteral("drive_c/Dynamix"))));
    // This path runs through the link in drive_c, so its text points into the temporary folder
    // while the file lies on the small disk.
    const QString file = folder.filePath(QStringLiteral("drive_c/Dynamix/tvxMP3/a b.tvl"));

    // mkdir's mode is cut down by the umask, 0777 with umask 022 giving 0755, so chmod sets the
    // exact bits afterwards. A group of -1 leaves the group as it is.
    const auto makeFolder = [&](const QString& relative, mode_t mode, uid_t owner) {
        const QByteArray path = QFile::encodeName(disk.filePath(relative));
        ASSERT_EQ(::mkdir(path.constData(), mode), 0);
        ASSERT_EQ(::chmod(path.constData(), mode), 0);
        ASSERT_EQ(::chown(path.constData(), owner, static_cast<gid_t>(-1)), 0);
    };
    // Some user id that is not the one running the test: 65534 for root, otherwise the next
    // number.
    const uid_t other = ::getuid() == 0 ? 65534 : ::getuid() + 1;
    // The rows follow the order of choice. A real .Trash with the sticky bit is used through its
    // UID folder; if either of them is unfit, .Trash-UID is made instead. When .Trash-UID exists
    // but is a symlink, belongs to another user or can be written by others, nothing is left to
    // use and the move must fail.
    const struct {
        const char* name;
        std::function<void()> make;
        const char* trash;  // relative to the top; nullptr: none may be used
    } cases[] = {
        {"nothing made yet", [] {}, ".Trash-UID"},
        {"a shared .Trash with the sticky bit", [&] { makeFolder(QStringLiteral(".Trash"), 01777, 0); }, ".Trash/UID"},
        {"a shared .Trash without it", [&] { makeFolder(QStringLiteral(".Trash"), 0777, 0); }, ".Trash-UID"},
        {"a shared .Trash that is a symlink",
         [&] {
             makeFolder(QStringLiteral("shared"), 01777, 0);
             QFile::link(disk.filePath(QStringLiteral("shared")), disk.filePath(QStringLiteral(".Trash")));
         },
         ".Trash-UID"},
        {"the user's folder in .Trash made by another user",
         [&] {
             makeFolder(QStringLiteral(".Trash"), 01777, 0);
             makeFolder(QStringLiteral(".Trash/") + uid, 0700, other);
         },
         ".Trash-UID"},
        {".Trash-UID made by another user", [&] { makeFolder(QStringLiteral(".Trash-") + uid, 0777, other); }, nullptr},
        {".Trash-UID that others may write to", [&] { makeFolder(QStringLiteral(".Trash-") + uid, 0777, ::getuid()); },
         nullptr},
        {".Trash-UID that is a symlink",
         [&] {
             makeFolder(QStringLiteral("mine"), 0700, ::getuid());
             QFile::link(disk.filePath(QStringLiteral("mine")), disk.filePath(QStringLiteral(".Trash-") + uid));
         },
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous row left. QFile::remove comes first because it deletes a
        // symlink itself but fails on a folder; only then is the folder removed with its content.
        for (const char* made : {".Trash", ".Trash-UID", "shared", "mine"}) {
            const QString path = disk.filePath(QString::fromLatin1(made).replace(QStringLiteral("UID"), uid));
            if (!QFile::remove(path)) {
                QDir(path).removeRecursively();
            }
        }
        c.make();
        test::WriteBytes(file, "x");
        if (c.trash == nullptr) {
            // A refusal must leave the file in place and put no copy into the rejected folder.
            EXPECT_FALSE(MoveToTrash(file));
            EXPECT_TRUE(QFileInfo::exists(file)) << "left where it was";
            EXPECT_FALSE(
                QFileInfo::exists(disk.filePath(QStringLiteral(".Trash-") + uid + QStringLiteral("/files/a b.tvl"))));
            continue;
        }
        ASSERT_TRUE(MoveToTrash(file));
        const QString trash = disk.filePath(QString::fromLatin1(c.trash).replace(QStringLiteral("UID"), uid));
        EXPECT_EQ(test::ReadBytes(trash + QStringLiteral("/files/a b.tvl")), QByteArray("x"));
        // From the top of the mount, which trash tools join to the trash's disk.
        EXPECT_EQ(PathOf(trash + QStringLiteral("/info/a b.tvl.trashinfo")), QByteArray("Dynamix/tvxMP3/a%20b.tvl"));
        // lstat does not follow links, so the mode is that of the folder itself. No row that gets
        // here has made this folder in advance, so 0700 is what MoveToTrash gave it.
        struct stat info { };
        ASSERT_EQ(::lstat(QFile::encodeName(trash).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700U);
        // Dynamix is where the link points, but the top of the mount is one level higher, and the
        // trash belongs there.
        EXPECT_FALSE(QFileInfo::exists(disk.filePath(QStringLiteral("Dynamix/.Trash-") + uid)))
            << "not in the folder the symlink names";
        EXPECT_FALSE(QFileInfo::exists(HomeTrash() + QStringLiteral("/files/a b.tvl")));
    }
}

#endif

}  // namespace
}  // namespace tvx
