// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileSystem.h"

#include "platform/CodePage.h"
#include "platform/FileError.h"
#include "platform/RegularFile.h"
#include "playlists/FileKinds.h"
#include "tests/TestSupport.h"

#include <QBuffer>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <vector>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tvx {
namespace {

using test::ReadBytes;
using test::WriteBytes;

class FileSystemTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    FileSystem fs;
};

TEST_F(FileSystemTest, WritesCodePageWithCrLf)
{
    auto writer = fs.CreateTextFile(HostPath(path(QStringLiteral("out.txt"))), true);
    writer->writeLine(u"caf\u00e9 \u20ac");
    writer->writeLine(u"");
    writer->writeLine(u"\u4e2d");
    writer->Close();
    EXPECT_EQ(ReadBytes(path(QStringLiteral("out.txt"))), QByteArray("caf\xE9 \x80\r\n\r\n?\r\n"));
}

TEST_F(FileSystemTest, ReadsEveryKindOfLineEnd)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    };
    const Case cases[] = {
        {"crlf", "a\r\nb\r\n", {QStringLiteral("a"), QStringLiteral("b")}},
        {"lf", "a\nb\n", {QStringLiteral("a"), QStringLiteral("b")}},
        {"lone cr", "a\rb\r", {QStringLiteral("a"), QStringLiteral("b")}},
        {"no end on last line", "a\r\nb", {QStringLiteral("a"), QStringLiteral("b")}},
        {"empty lines", "\r\n\n\r", {QString(), QString(), QString()}},
        {"empty file", "", {}},
        {"code page", "\x80\xE9", {QStringLiteral("\u20ac\u00e9")}},
        // Line ends are looked for four characters at a time: at every place in a
        // block, after characters just around CR and LF that are none.
        {"end at each place of a block",
         "abcd\r\nabc\nab\ra\r\n\x0e\x0b\x0c\t\n",
         {QStringLiteral("abcd"), QStringLiteral("abc"), QStringLiteral("ab"), QStringLiteral("a"),
          QStringLiteral("\u000e\u000b\u000c\t")}},
        {"ends beside code-page characters",
         "\x80\x81\x82\r\xE9\n\x9F\xFF\r\n",
         {QStringLiteral("\u20ac\u0081\u201a"), QStringLiteral("\u00e9"), QStringLiteral("\u0178\u00ff")}},
    };
    for (const Case& c : cases) {
        WriteBytes(path(QStringLiteral("in.txt")), c.bytes);
        auto reader = fs.OpenTextFile(HostPath(path(QStringLiteral("in.txt"))));
        QStringList lines;
        while (!reader->atEnd()) {
            lines.append(reader->readLine());
        }
        EXPECT_EQ(lines, c.lines) << c.name;
        EXPECT_THROW(reader->readLine(), FileError) << c.name;
    }
}

TEST_F(FileSystemTest, LinesAcrossReadChunks)
{
    // Files are read in chunks of 256 KiB: a line as long as a line may be
    // crosses the first boundary, and a CR LF split by the second is one line end.
    constexpr qsizetype kChunk = qsizetype{256} * 1024;
    QByteArray bytes;
    QStringList expected;
    const auto add = [&](const QByteArray& line) {
        bytes += line + "\r\n";
        expected.append(QString::fromLatin1(line));
    };
    while (2 * kChunk - 1 - bytes.size() > kMaxLineLength) {
        add(QByteArray(kMaxLineLength, static_cast<char>('a' + expected.size())));
    }
    add(QByteArray(2 * kChunk - 1 - bytes.size(), 'z'));
    ASSERT_EQ(bytes.indexOf("z\r\n") + 2, 2 * kChunk);
    bytes += "c";
    expected.append(QStringLiteral("c"));
    WriteBytes(path(QStringLiteral("big.txt")), bytes);
    auto reader = fs.OpenTextFile(HostPath(path(QStringLiteral("big.txt"))));
    QStringList lines;
    while (!reader->atEnd()) {
        lines.append(reader->readLine());
    }
    EXPECT_EQ(lines, expected);
}

TEST_F(FileSystemTest, ReadsAreBounded)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"one line too long", "a\r\n" + QByteArray(kMaxLineLength + 1, 'x') + "\r\nb\r\n"},
        {"a long file without a line end", QByteArray(qsizetype{20} * 1024 * 1024, 'x')},
    };
    for (const Case& c : cases) {
        const QString file = path(QStringLiteral("long.t3u"));
        WriteBytes(file, c.bytes);
        for (const bool import : {false, true}) {
            try {
                auto reader = import ? fs.OpenImportFile(HostPath(file)) : fs.OpenTextFile(HostPath(file));
                while (!reader->atEnd()) {
                    reader->skipLine();
                }
                ADD_FAILURE() << c.name << ": read to its end";
            } catch (const FileError& error) {
                EXPECT_EQ(error.message(), file + QStringLiteral(": ") + LineTooLongMessage()) << c.name;
            }
        }
    }

#ifdef Q_OS_WIN
    GTEST_SKIP() << "FIFOs, devices and sparse files are POSIX things";
#else
    // A file larger than any playlist (sparse: it takes no room), a FIFO with no
    // writer and endless devices are refused at once, naming the file.
    const QString sparse = path(QStringLiteral("sparse.tvl"));
    {
        QFile file(sparse);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(kMaxFileSize + 1));
    }
    const QString fifo = path(QStringLiteral("pipe.t3u"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        QString file;
        QString reason;
    } refused[] = {
        {sparse, FileTooLargeMessage()},
        {fifo, QStringLiteral("not a regular file")},
        {QStringLiteral("/dev/zero"), QStringLiteral("not a regular file")},
        {QStringLiteral("/dev/urandom"), QStringLiteral("not a regular file")},
    };
    for (const auto& r : refused) {
        for (const bool import : {false, true}) {
            try {
                auto reader = import ? fs.OpenImportFile(HostPath(r.file)) : fs.OpenTextFile(HostPath(r.file));
                ADD_FAILURE() << r.file.toStdString() << " opened";
            } catch (const FileError& error) {
                EXPECT_EQ(error.message(), r.file + QStringLiteral(": ") + r.reason);
            }
        }
        EXPECT_THROW(fs.ReadAll(HostPath(r.file)), FileError);
        try {
            fs.ReadBytes(HostPath(r.file));
            ADD_FAILURE() << r.file.toStdString() << " read";
        } catch (const FileError& error) {
            EXPECT_EQ(error.message(), r.file + QStringLiteral(": ") + r.reason);
        }
    }
#endif
}

// A file read into room of its own holds the same bytes as one read into a
// QByteArray, whatever its size: empty, small, across the 2 MiB stretches huge
// pages take, and ending a byte past one.
TEST_F(FileSystemTest, ReadBytesHoldsWhatReadAllDoes)
{
    constexpr qsizetype kHuge = qsizetype{2} << 20;
    for (const qsizetype size : {qsizetype{0}, qsizetype{5}, kHuge - 1, kHuge, kHuge + 1, 3 * kHuge + 4097}) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i) {
            bytes[i] = static_cast<char>((i * 7 + i / 4096) % 251);
        }
        const QString file = path(QStringLiteral("bytes.tvl"));
        WriteBytes(file, bytes);
        const ByteBuffer read = fs.ReadBytes(HostPath(file));
        EXPECT_EQ(read.view(), QByteArrayView(fs.ReadAll(HostPath(file)))) << size;
        EXPECT_EQ(read.view(), QByteArrayView(bytes)) << size;
    }
    try {
        fs.ReadBytes(HostPath(path(QStringLiteral("missing.tvl"))));
        ADD_FAILURE() << "a missing file read";
    } catch (const FileError& error) {
        EXPECT_TRUE(error.message().startsWith(path(QStringLiteral("missing.tvl")) + QStringLiteral(": ")));
    }
}

// Room that grows keeps its bytes, from plain memory into mapped room and on,
// and goes with its owner when moved.
TEST(ByteBuffer, GrowingKeepsTheBytes)
{
    ByteBuffer buffer;
    std::size_t filled = 0;
    for (const std::size_t size : {std::size_t{10}, std::size_t{3} << 20, std::size_t{9} << 20}) {
        buffer.resize(size);
        for (std::size_t i = filled; i < size; ++i) {
            buffer.data()[i] = static_cast<char>(i % 253);
        }
        filled = size;
        bool same = true;
        for (std::size_t i = 0; i < size; ++i) {
            same = same && buffer.data()[i] == static_cast<char>(i % 253);
        }
        EXPECT_TRUE(same) << size;
    }
    buffer.resize(5);
    EXPECT_EQ(buffer.view(), QByteArrayView("\x00\x01\x02\x03\x04", 5));
    ByteBuffer moved = std::move(buffer);
    EXPECT_EQ(moved.size(), 5U);
    EXPECT_EQ(buffer.size(), 0U);  // NOLINT(bugprone-use-after-move): a moved-from buffer is empty
    buffer = std::move(moved);
    EXPECT_EQ(buffer.view(), QByteArrayView("\x00\x01\x02\x03\x04", 5));

    // Large and small arrays through the allocator the parse's records use.
    for (const std::size_t count : {std::size_t{100}, (kLargeRoom / sizeof(int)) + 3}) {
        std::vector<int, LargeRoomAllocator<int>> values;
        for (std::size_t i = 0; i < count; ++i) {
            values.push_back(static_cast<int>(i));
        }
        const std::vector<int, LargeRoomAllocator<int>> copy = values;
        EXPECT_EQ(copy.size(), count);
        EXPECT_EQ(copy.back(), static_cast<int>(count - 1));
    }
}

// A source of short lines without end, as far as a reader can tell: no line is
// too long, so only the count of bytes taken ends it. (It does end, well past
// the bound, so a reader without one fails the test rather than hang it.)
class EndlessLines : public QIODevice {
public:
    EndlessLines() { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        maxSize = std::min(maxSize, 2 * kMaxFileSize - offset_);
        for (qint64 i = 0; i < maxSize; ++i) {
            data[i] = (i + offset_) % 1000 == 999 ? '\n' : 'a';
        }
        offset_ += maxSize;
        return maxSize;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 offset_ = 0;
};

TEST_F(FileSystemTest, ReadsStopAtTheBoundOfBytesTaken)
{
    TextReader endless(QStringLiteral("endless"), std::make_unique<EndlessLines>(), DecodeGameText);
    qint64 lines = 0;
    try {
        while (!endless.atEnd()) {
            endless.skipLine();
            ++lines;
        }
        ADD_FAILURE() << "an endless source came to an end";
    } catch (const FileError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("endless: ") + FileTooLargeMessage());
    }
    EXPECT_LE(lines * 1000, kMaxFileSize);

    // A file that grows after it was opened: its size then passed the check,
    // the bytes read do not.
    const QString file = path(QStringLiteral("growing.t3u"));
    WriteBytes(file, "small\n");
    RegularFile growing(QFile::encodeName(file).toStdString(), 100);
    ASSERT_TRUE(growing.isOpen());
    EXPECT_EQ(growing.size(), 6);
    {
        QFile more(file);
        ASSERT_TRUE(more.open(QIODevice::Append));
        more.write(QByteArray(200, 'x'));
    }
    char chunk[64];
    std::int64_t total = 0;
    std::int64_t got = 0;
    while ((got = growing.Read(chunk, sizeof chunk)) > 0) {
        total += got;
    }
    EXPECT_EQ(got, -1);
    EXPECT_EQ(growing.failure(), ReadFailure::TooLarge);
    EXPECT_LE(total, 100);
    QByteArray whole;
    EXPECT_EQ(ReadRegularFile(QFile::encodeName(file).toStdString(), 100, whole), ReadFailure::TooLarge);
    EXPECT_EQ(ReadRegularFile(QFile::encodeName(file).toStdString(), 206, whole), ReadFailure::None);
    EXPECT_EQ(whole.size(), 206);
}

TEST_F(FileSystemTest, FailedWriteLeavesExistingFileAsItWas)
{
    const QString target = path(QStringLiteral("list.tvl"));
    WriteBytes(target, "old content\r\n");
    {
        auto writer = fs.CreateTextFile(HostPath(target), true);
        writer->writeLine(u"new content");
        // dropped without Close, as when an error ends the writing
    }
    EXPECT_EQ(ReadBytes(target), QByteArray("old content\r\n"));

    auto writer = fs.CreateTextFile(HostPath(target), true);
    writer->writeLine(u"new content");
    writer->Close();
    EXPECT_EQ(ReadBytes(target), QByteArray("new content\r\n"));
}

// Writes a text of about the given size, in lines of at most 100 characters.
void WriteText(TextWriter& writer, qsizetype size)
{
    for (qsizetype done = 0; done < size; done += 102) {
        writer.writeLine(QString(std::min<qsizetype>(100, size - done), QLatin1Char('n')));
    }
}

TEST_F(FileSystemTest, FullDiskFailsTheSaveAndKeepsTheOldFile)
{
    const test::SmallDisk disk;
    if (!disk.mounted()) {
        GTEST_SKIP() << test::SmallDisk::SkipReason();
    }
    const QString target = disk.filePath(QStringLiteral("rock.tvl"));
    WriteBytes(target, "old content\r\n");
    disk.Fill();
    // The last piece handed over at Close: smaller than the writer's buffer (once
    // lost at commit without a word), a few KiB, and more than the buffer.
    for (const qsizetype size : {qsizetype{5}, qsizetype{3} * 1024, qsizetype{200} * 1024}) {
        try {
            auto writer = fs.CreateTextFile(HostPath(target), true);
            WriteText(*writer, size);
            writer->Close();
            ADD_FAILURE() << "a save of " << size << " bytes onto a full disk succeeded";
        } catch (const FileError& error) {
            EXPECT_EQ(error.message(), target + QStringLiteral(": ") + SystemErrorText(ENOSPC)) << size;
        }
        EXPECT_EQ(ReadBytes(target), QByteArray("old content\r\n")) << size;
        EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files), QStringList{QStringLiteral("rock.tvl")})
            << "no temporary file left";
    }
}

TEST_F(FileSystemTest, NamesNearTheLimitAreSavedWhole)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "byte limits of POSIX file names";
#else
    // The temporary file beside a name of 250 bytes or more would pass the file
    // system's 255: the save goes through a short name of its own instead.
    const QString entry = path(QStringLiteral("entry"));
    for (const qsizetype length : {qsizetype{248}, qsizetype{252}, qsizetype{255}}) {
        SCOPED_TRACE(length);
        const QString target = path(QString(length - 4, QLatin1Char('n')) + QStringLiteral(".tvl"));
        for (const char* content : {"first", "second"}) {
            auto writer = fs.CreateTextFile(HostPath(target), true);
            writer->writeLine(QString::fromLatin1(content));
            writer->Close();
            EXPECT_EQ(ReadBytes(target), QByteArray(content) + "\r\n");
        }
        const QByteArray native = QFile::encodeName(target);
        ASSERT_EQ(::chmod(native.constData(), 02640), 0);
        auto writer = fs.CreateTextFile(HostPath(target), true);
        writer->writeLine(u"third");
        writer->Close();
        struct stat info { };
        ASSERT_EQ(::stat(native.constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 02640U);
        // A save dropped before its end leaves the old file and nothing else.
        {
            auto dropped = fs.CreateTextFile(HostPath(target), true);
            dropped->writeLine(u"lost");
        }
        EXPECT_EQ(ReadBytes(target), QByteArray("third\r\n"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QFileInfo(target).fileName()});
        QFile::remove(target);
    }
    // Through a symlink of a short name, the long name it names is replaced.
    const QString longTarget = path(QString(248, QLatin1Char('l')) + QStringLiteral(".t3u"));
    WriteBytes(longTarget, "old");
    ASSERT_TRUE(QFile::link(longTarget, entry));
    auto writer = fs.CreateTextFile(HostPath(entry), true);
    writer->writeLine(u"new");
    writer->Close();
    EXPECT_TRUE(QFileInfo(entry).isSymLink());
    EXPECT_EQ(ReadBytes(longTarget), QByteArray("new\r\n"));

    // A name the file system cannot hold at all fails with the system's reason.
    const QString tooLong = path(QString(252, QLatin1Char('x')) + QStringLiteral(".tvl"));
    try {
        auto refused = fs.CreateTextFile(HostPath(tooLong), true);
        refused->writeLine(u"x");
        refused->Close();
        ADD_FAILURE() << "a name of 256 bytes was written";
    } catch (const FileError& error) {
        EXPECT_EQ(error.message(), tooLong + QStringLiteral(": ") + SystemErrorText(ENAMETOOLONG));
        EXPECT_FALSE(error.message().contains(QStringLiteral("Unknown error")));
    }
    QFile::remove(entry);
    QFile::remove(longTarget);
    EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
#endif
}

TEST_F(FileSystemTest, AFullDiskFailsALongNamedSaveAndKeepsTheOldFile)
{
    const test::SmallDisk disk;
    if (!disk.mounted()) {
        GTEST_SKIP() << test::SmallDisk::SkipReason();
    }
    const QString target = disk.filePath(QString(248, QLatin1Char('n')) + QStringLiteral(".tvl"));
    WriteBytes(target, "old content\r\n");
    disk.Fill();
    try {
        auto writer = fs.CreateTextFile(HostPath(target), true);
        WriteText(*writer, qsizetype{200} * 1024);
        writer->Close();
        ADD_FAILURE() << "a save onto a full disk succeeded";
    } catch (const FileError& error) {
        EXPECT_TRUE(error.message().startsWith(target + QStringLiteral(": "))) << error.message().toStdString();
        EXPECT_FALSE(error.message().contains(QStringLiteral("Unknown error"))) << error.message().toStdString();
    }
    EXPECT_EQ(ReadBytes(target), QByteArray("old content\r\n"));
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral(".filler"), QFileInfo(target).fileName()}));
}

TEST_F(FileSystemTest, WritingToAStreamChecksEveryByte)
{
    // A stream is written as it goes, with no file to replace: the bytes are the
    // file's bytes, and a device that takes nothing fails the writing.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TextWriter writer(QStringLiteral("standard output"), buffer);
    writer.writeLine(u"caf\u00e9");
    writer.Write(QByteArrayView("\xFF raw"));
    writer.EndLine();
    writer.Close();
    EXPECT_EQ(buffer.data(), QByteArray("caf\xE9\r\n\xFF raw\r\n"));

#ifdef Q_OS_WIN
    GTEST_SKIP() << "no /dev/full on Windows";
#else
    QFile full(QStringLiteral("/dev/full"));
    ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    TextWriter failing(QStringLiteral("standard output"), full);
    failing.writeLine(u"x");
    try {
        failing.Close();
        FAIL() << "writing to /dev/full succeeded";
    } catch (const FileError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("standard output: ") + SystemErrorText(ENOSPC));
    }
#endif
}

TEST_F(FileSystemTest, OnlyRegularFilesAreReplaced)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "FIFOs, devices and symlinks are POSIX things";
#else
    const QString fifo = path(QStringLiteral("pipe.t3u"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString fifoLink = path(QStringLiteral("to-pipe.t3u"));
    QFile::link(fifo, fifoLink);
    for (const QString& target : {fifo, fifoLink, QStringLiteral("/dev/null")}) {
        try {
            fs.CreateTextFile(HostPath(target), true);
            ADD_FAILURE() << "a writer for " << target.toStdString();
        } catch (const FileError& error) {
            EXPECT_EQ(error.message(), target + QStringLiteral(": not a regular file"));
        }
    }
    struct stat info { };
    EXPECT_TRUE(::stat("/dev/null", &info) == 0 && S_ISCHR(info.st_mode));
    EXPECT_TRUE(::lstat(QFile::encodeName(fifo).constData(), &info) == 0 && S_ISFIFO(info.st_mode));

    // A symlink to a regular file is followed: the file it names is replaced.
    const QString real = path(QStringLiteral("real.t3u"));
    const QString link = path(QStringLiteral("link.t3u"));
    WriteBytes(real, "old");
    QFile::link(real, link);
    auto writer = fs.CreateTextFile(HostPath(link), true);
    writer->writeLine(u"new");
    writer->Close();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadBytes(real), QByteArray("new\r\n"));
#endif
}

TEST_F(FileSystemTest, ReplacingKeepsPermissionsAndOwner)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "POSIX permission bits and owners";
#else
    const QString target = path(QStringLiteral("private.tvl"));
    const QByteArray native = QFile::encodeName(target);
    // Root hands the file to another user, as a user's file saved by root.
    const bool root = geteuid() == 0;
    const uid_t owner = root ? 65534 : geteuid();
    const gid_t group = root ? 65534 : getegid();
    // Beside the permission bits, the set-group-ID and sticky bits, which Qt's
    // own permissions do not carry.
    for (const mode_t mode : {mode_t{0640}, mode_t{02644}, mode_t{01644}}) {
        WriteBytes(target, "old");
        ASSERT_EQ(::chown(native.constData(), owner, group), 0);
        ASSERT_EQ(::chmod(native.constData(), mode), 0);
        auto writer = fs.CreateTextFile(HostPath(target), true);
        writer->writeLine(u"new");
        writer->Close();
        struct stat info { };
        ASSERT_EQ(::stat(native.constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(info.st_uid, owner);
        EXPECT_EQ(info.st_gid, group);
        EXPECT_EQ(ReadBytes(target), QByteArray("new\r\n"));
        ASSERT_EQ(::chmod(native.constData(), 0644), 0);
    }
#endif
}

TEST_F(FileSystemTest, FailedDeleteChangesNothing)
{
    const test::SmallDisk disk;
    if (!disk.mounted()) {
        GTEST_SKIP() << test::SmallDisk::SkipReason();
    }
    const QString target = disk.filePath(QStringLiteral("ro.tvl"));
    WriteBytes(target, "keep");
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QFile::setPermissions(target, readOnly);
    ASSERT_TRUE(disk.Remount("ro"));
    EXPECT_THROW(fs.DeleteFile(HostPath(target), true), FileError);
    EXPECT_EQ(QFile::permissions(target) & ~(QFileDevice::ReadUser), readOnly);
    EXPECT_EQ(ReadBytes(target), QByteArray("keep"));
    disk.Remount("rw");
}

TEST_F(FileSystemTest, ErrorsNameTheFileAndTheReason)
{
    const QString missing = path(QStringLiteral("gone/list.tvl"));
    try {
        auto writer = fs.CreateTextFile(HostPath(missing), true);
        writer->writeLine(u"x");
        writer->Close();
        FAIL() << "writing into a missing folder succeeded";
    } catch (const FileError& error) {
        EXPECT_TRUE(error.message().startsWith(missing)) << error.what();
        EXPECT_GT(error.message().size(), missing.size() + 4) << "a reason follows";
    }
    try {
        fs.OpenTextFile(HostPath(path(QStringLiteral("none.t3u"))));
        FAIL() << "opening a missing file succeeded";
    } catch (const FileError& error) {
#ifdef Q_OS_WIN
        // Windows words its reasons in the user's language.
        EXPECT_TRUE(error.message().startsWith(path(QStringLiteral("none.t3u")) + QStringLiteral(": ")))
            << error.what();
#else
        EXPECT_EQ(error.message(), path(QStringLiteral("none.t3u")) + QStringLiteral(": No such file or directory"));
#endif
    }
    EXPECT_THROW(fs.OpenTextFile(HostPath(dir.path())), FileError);
    EXPECT_THROW(fs.DeleteFile(HostPath(path(QStringLiteral("none"))), true), FileError);
    EXPECT_THROW(fs.ListFiles(HostPath(path(QStringLiteral("none"))), MusicFilePatterns()), FileError);
}

TEST_F(FileSystemTest, ReadOnlyFileIsNotOverwrittenButDeletedWithForce)
{
    const QString target = path(QStringLiteral("ro.tvl"));
    WriteBytes(target, "keep");
    QFile::setPermissions(target, QFileDevice::ReadOwner);
    if (QFileInfo(target).isWritable()) {
        GTEST_LOG_(INFO) << "running as root: every file is writable, only the forced delete is tested";
    } else {
        EXPECT_THROW(fs.CreateTextFile(HostPath(target), true), FileError);
        EXPECT_EQ(ReadBytes(target), QByteArray("keep"));
    }
    fs.DeleteFile(HostPath(target), true);
    EXPECT_FALSE(fs.FileExists(HostPath(target)));
}

TEST_F(FileSystemTest, FoldersAndListing)
{
    const QString folder = path(QStringLiteral("music"));
    EXPECT_FALSE(fs.FolderExists(HostPath(folder)));
    fs.CreateFolder(HostPath(folder));
    EXPECT_TRUE(fs.FolderExists(HostPath(folder)));
    EXPECT_FALSE(fs.FileExists(HostPath(folder)));
    for (const char* name : {"b.MP3", "a.mp3", "C.m3u", "d.Pls", "e.txt", "f.mp3.bak", ".hidden.mp3"}) {
        WriteBytes(folder + QLatin1Char('/') + QLatin1String(name), "x");
    }
    QDir(folder).mkdir(QStringLiteral("sub.mp3"));
    QStringList expected{QStringLiteral("a.mp3"), QStringLiteral("b.MP3"), QStringLiteral("C.m3u"),
                         QStringLiteral("d.Pls")};
#ifndef Q_OS_WIN
    // Symbolic links (QFile::link makes shortcut files on Windows): to a file it
    // is listed, to a folder it is not.
    QFile::link(folder + QStringLiteral("/a.mp3"), folder + QStringLiteral("/link.mp3"));
    QFile::link(folder + QStringLiteral("/sub.mp3"), folder + QStringLiteral("/dirlink.mp3"));
    expected.append(QStringLiteral("link.mp3"));
#endif
    EXPECT_EQ(fs.ListFiles(HostPath(folder), MusicFilePatterns()), expected);

    // One pass gives the same files and the subfolders, links to folders and
    // folders whose names match no pattern among them, hidden ones not.
    QDir(folder).mkdir(QStringLiteral("Rock"));
    QDir(folder).mkdir(QStringLiteral(".cache"));
    const FolderEntries entries = fs.ListFolder(HostPath(folder), MusicFilePatterns());
    EXPECT_EQ(entries.files, fs.ListFiles(HostPath(folder), MusicFilePatterns()));
    QStringList folders{QStringLiteral("Rock"), QStringLiteral("sub.mp3")};
#ifndef Q_OS_WIN
    folders.prepend(QStringLiteral("dirlink.mp3"));
#endif
    EXPECT_EQ(entries.folders, folders);
    EXPECT_EQ(entries.folders,
              QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    EXPECT_THROW(fs.ListFolder(HostPath(path(QStringLiteral("none"))), MusicFilePatterns()), FileError);

    // The order is QDir's order without regard to case, non-ASCII names included.
    for (const char* name :
         {"_x.mp3", "Zed.mp3", "zap.mp3", "\u00c9cole.mp3", "\xC3\xA9t\xC3\xA9.mp3", "[a].mp3", "A1.mp3"}) {
        WriteBytes(folder + QLatin1Char('/') + QString::fromUtf8(name), "x");
    }
    EXPECT_EQ(fs.ListFiles(HostPath(folder), MusicFilePatterns()),
              QDir(folder).entryList(MusicFilePatterns(), QDir::Files, QDir::Name | QDir::IgnoreCase));
}

TEST_F(FileSystemTest, ListingGoesOnPastWhatItCannotUse)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "symlinks, backslashes and byte names are POSIX things";
#else
    // A folder whose name holds a backslash is a folder of that name.
    const QString folder = path(QStringLiteral("AC\\DC"));
    WriteBytes(folder + QStringLiteral("/b.mp3"), "x");
    // A dangling symlink once left a stale errno that failed the whole listing.
    QFile::link(folder + QStringLiteral("/gone.mp3"), folder + QStringLiteral("/a.mp3"));
    const QByteArray native = QFile::encodeName(folder);
    const QByteArray latin1 = native + "/caf\xE9.mp3";
    const int fd = ::open(latin1.constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    QStringList unreadable;
    EXPECT_EQ(fs.ListFiles(HostPath(folder), MusicFilePatterns(), &unreadable), QStringList{QStringLiteral("b.mp3")});
    EXPECT_EQ(unreadable, QStringList{QStringLiteral("caf\uFFFD.mp3")});
    EXPECT_EQ(fs.ListFiles(HostPath(folder), MusicFilePatterns()), QStringList{QStringLiteral("b.mp3")});
    ::unlink(latin1.constData());
#endif
}

}  // namespace
}  // namespace tvx
