#include "platform/FileSystem.h"

#include "platform/FileError.h"

#include "tests/TestSupport.h"

#include <QFileInfo>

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
    auto writer = fs.CreateTextFile(path(QStringLiteral("out.txt")), true);
    writer->Writeline(u"caf\u00e9 \u20ac");
    writer->Writeline(u"");
    writer->Writeline(u"\u4e2d");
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
    };
    for (const Case& c : cases) {
        WriteBytes(path(QStringLiteral("in.txt")), c.bytes);
        auto reader = fs.OpenTextFile(path(QStringLiteral("in.txt")));
        QStringList lines;
        while (!reader->AtEndOfStream()) {
            lines.append(reader->Readline());
        }
        EXPECT_EQ(lines, c.lines) << c.name;
        EXPECT_THROW(reader->Readline(), FileError) << c.name;
    }
}

TEST_F(FileSystemTest, LinesAcrossReadChunks)
{
    // Files are read in chunks of 256 KiB: a CR LF split by a chunk boundary is
    // one line end, and a line may be longer than a chunk.
    constexpr qsizetype kChunk = qsizetype{256} * 1024;
    const QByteArray first(kChunk - 1, 'a');
    const QByteArray longLine(3 * kChunk + 5, 'b');
    WriteBytes(path(QStringLiteral("big.txt")), first + "\r\n" + longLine + "\rc");
    auto reader = fs.OpenTextFile(path(QStringLiteral("big.txt")));
    EXPECT_EQ(reader->Readline(), QString::fromLatin1(first));
    EXPECT_EQ(reader->Readline(), QString::fromLatin1(longLine));
    EXPECT_EQ(reader->Readline(), QStringLiteral("c"));
    EXPECT_TRUE(reader->AtEndOfStream());

    // Lines that end in CR alone: one on the last byte of a chunk, then short
    // lines far past the next chunk.
    QByteArray crOnly = first + '\r';
    QStringList expected{QString::fromLatin1(first)};
    for (int i = 0; i < 60000; ++i) {
        const QByteArray line = QByteArray::number(i);
        crOnly += line + '\r';
        expected.append(QString::fromLatin1(line));
    }
    WriteBytes(path(QStringLiteral("cr.txt")), crOnly);
    reader = fs.OpenTextFile(path(QStringLiteral("cr.txt")));
    QStringList lines;
    while (!reader->AtEndOfStream()) {
        lines.append(reader->Readline());
    }
    EXPECT_EQ(lines, expected);
}

TEST_F(FileSystemTest, FailedWriteLeavesExistingFileAsItWas)
{
    const QString target = path(QStringLiteral("list.tvl"));
    WriteBytes(target, "old content\r\n");
    {
        auto writer = fs.CreateTextFile(target, true);
        writer->Writeline(u"new content");
        // dropped without Close, as when an error ends the writing
    }
    EXPECT_EQ(ReadBytes(target), QByteArray("old content\r\n"));

    auto writer = fs.CreateTextFile(target, true);
    writer->Writeline(u"new content");
    writer->Close();
    EXPECT_EQ(ReadBytes(target), QByteArray("new content\r\n"));
}

TEST_F(FileSystemTest, ErrorsNameTheFileAndTheReason)
{
    const QString missing = path(QStringLiteral("gone/list.tvl"));
    try {
        auto writer = fs.CreateTextFile(missing, true);
        writer->Writeline(u"x");
        writer->Close();
        FAIL() << "writing into a missing folder succeeded";
    } catch (const FileError& error) {
        EXPECT_TRUE(error.message().startsWith(missing)) << error.what();
        EXPECT_GT(error.message().size(), missing.size() + 4) << "a reason follows";
    }
    try {
        fs.OpenTextFile(path(QStringLiteral("none.t3u")));
        FAIL() << "opening a missing file succeeded";
    } catch (const FileError& error) {
        EXPECT_EQ(error.message(), path(QStringLiteral("none.t3u")) + QStringLiteral(": No such file or directory"));
    }
    EXPECT_THROW(fs.OpenTextFile(dir.path()), FileError);
    EXPECT_THROW(fs.DeleteFile(path(QStringLiteral("none")), true), FileError);
    EXPECT_THROW(fs.ListFiles(path(QStringLiteral("none")), MusicFilePatterns()), FileError);
}

TEST_F(FileSystemTest, ReadOnlyFileIsNotOverwrittenButDeletedWithForce)
{
    const QString target = path(QStringLiteral("ro.tvl"));
    WriteBytes(target, "keep");
    QFile::setPermissions(target, QFileDevice::ReadOwner);
    if (QFileInfo(target).isWritable()) {
        GTEST_LOG_(INFO) << "running as root: every file is writable, only the forced delete is tested";
    } else {
        EXPECT_THROW(fs.CreateTextFile(target, true), FileError);
        EXPECT_EQ(ReadBytes(target), QByteArray("keep"));
    }
    fs.DeleteFile(target, true);
    EXPECT_FALSE(fs.FileExists(target));
}

TEST_F(FileSystemTest, FoldersAndListing)
{
    const QString folder = path(QStringLiteral("music"));
    EXPECT_FALSE(fs.FolderExists(folder));
    fs.CreateFolder(folder);
    EXPECT_TRUE(fs.FolderExists(folder));
    EXPECT_FALSE(fs.FileExists(folder));
    for (const char* name : {"b.MP3", "a.mp3", "C.m3u", "d.Pls", "e.txt", "f.mp3.bak", ".hidden.mp3"}) {
        WriteBytes(folder + QLatin1Char('/') + QLatin1String(name), "x");
    }
    QDir(folder).mkdir(QStringLiteral("sub.mp3"));
    QFile::link(folder + QStringLiteral("/a.mp3"), folder + QStringLiteral("/link.mp3"));
    QFile::link(folder + QStringLiteral("/sub.mp3"), folder + QStringLiteral("/dirlink.mp3"));
    EXPECT_EQ(fs.ListFiles(folder, MusicFilePatterns()),
              (QStringList{QStringLiteral("a.mp3"), QStringLiteral("b.MP3"), QStringLiteral("C.m3u"),
                           QStringLiteral("d.Pls"), QStringLiteral("link.mp3")}));

    // The order is QDir's order without regard to case, non-ASCII names included.
    for (const char* name : {"_x.mp3", "Zed.mp3", "zap.mp3", "\u00c9cole.mp3", "\xC3\xA9t\xC3\xA9.mp3", "[a].mp3", "A1.mp3"}) {
        WriteBytes(folder + QLatin1Char('/') + QString::fromUtf8(name), "x");
    }
    EXPECT_EQ(fs.ListFiles(folder, MusicFilePatterns()),
              QDir(folder).entryList(MusicFilePatterns(), QDir::Files, QDir::Name | QDir::IgnoreCase));
}

}  // namespace
}  // namespace tvx
