// SPDX-License-Identifier: GPL-3.0-or-later
// Real faults on a real file system: the window must neither crash nor lose the
// user's list, and must say what went wrong.

#include "platform/FileError.h"
#include "platform/FileSystem.h"
#include "platform/TextStreams.h"
#include "playlists/PlaylistFiles.h"
#include "tests/ui/WindowFixture.h"

#include <QRandomGenerator>

#include <cerrno>

namespace tvx {
namespace {

class Faults : public test::WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        ASSERT_TRUE(Open());
        form->setDirPath(rock);
        Click("AddDirBtn");
        before = form->tracks().tracks();
        ASSERT_EQ(before.size(), 2);
        form->undoStack().setClean();  // as if just saved: loading asks nothing
    }

    // Loads the file through the window's command.
    void Load(const QString& file)
    {
        dialogs.Choose(file);
        Click("LoadPlayLstBtn");
    }

    TrackVector before;
};

TEST_F(Faults, LoadingWhatIsNoPlaylist)
{
    QByteArray noise(qsizetype{64} * 1024, Qt::Uninitialized);
    QRandomGenerator generator(1234);
    for (char& byte : noise) {
        byte = static_cast<char>(generator.bounded(256));
    }
    test::WriteBytes(base + QStringLiteral("/noise.t3u"), noise);
    Load(base + QStringLiteral("/noise.t3u"));
    EXPECT_EQ(form->tracks().tracks(), before);
    EXPECT_EQ(dialogs.messages, QStringList{base + QStringLiteral("/noise.t3u: not a playlist")});
    dialogs.messages.clear();

    // A file without a line end, longer than a read chunk, names no format and
    // assigns nothing: it is no playlist, and the list is kept.
    const QString longFile = base + QStringLiteral("/long.tvl");
    test::WriteBytes(longFile, QByteArray(kReadChunkSize + 1024, 'x'));
    Load(longFile);
    EXPECT_EQ(form->tracks().tracks(), before);
    EXPECT_EQ(dialogs.messages, QStringList{longFile + QStringLiteral(": not a playlist")});
}

// A hand-edited playlist shows every track it spells, and the marks say what
// the game does with the file as it stands, until the list is saved again.
TEST_F(Faults, HandEditedPlaylistShowsWhatTheGameLoses)
{
    const QString hand = base + QStringLiteral("/hand.t3u");
    test::WriteBytes(hand,
                     "$TMMS::TotalNumber = 2;\r\n"
                     "$TMMS::MP3list[1] = \"" +
                         before[0].path.toUtf8() +
                         "\";\xff\r\n"
                         "$TMMS::MP3list[2] = \"" +
                         before[1].path.toUtf8() + "\";\r\n");
    Load(hand);
    EXPECT_EQ(form->tracks().tracks(), before);
    EXPECT_EQ(form->statusMessage(),
              QStringLiteral("Loaded 2 tracks from hand.t3u; the game plays 1 of them as shown"));
    EXPECT_TRUE(form->summary().endsWith(QStringLiteral(", 1 the game cannot play"))) << form->summary().toStdString();
    ASSERT_TRUE(form->Save());
    EXPECT_FALSE(form->summary().contains(QStringLiteral("cannot play"))) << form->summary().toStdString();
}

TEST_F(Faults, FifosAndDevicesAreRefusedAtOnce)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "FIFOs and devices are POSIX things";
#else
    // A FIFO with no writer once blocked the window for ever, and /dev/zero
    // filled the memory.
    const QString fifo = base + QStringLiteral("/pipe.t3u");
    const QString fifoImport = base + QStringLiteral("/pipe.m3u");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifoImport).constData(), 0600), 0);
    for (const QString& file : {fifo, QStringLiteral("/dev/zero")}) {
        dialogs.messages.clear();
        Load(file);
        EXPECT_EQ(form->tracks().tracks(), before);
        EXPECT_EQ(dialogs.messages, QStringList{file + QStringLiteral(": not a regular file")});
    }
    dialogs.messages.clear();
    form->OpenPaths({fifoImport});  // as from the command line or a file manager
    EXPECT_EQ(form->tracks().tracks(), before);
    EXPECT_EQ(dialogs.messages, QStringList{fifoImport + QStringLiteral(": not a regular file")});
#endif
}

TEST_F(Faults, TooManyTracksKeepsTheList)
{
    const QString big = base + QStringLiteral("/big.t3u");
    test::WriteBytes(big, test::TmmsPlaylistOf(kMaxTracks + 1));
    Load(big);
    EXPECT_EQ(form->tracks().tracks(), before);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], big + QStringLiteral(": ") + TrackLimitMessage());
}

TEST_F(Faults, FileVanishingBeforeTheReadKeepsTheList)
{
    const QString file = base + QStringLiteral("/tvxMP3/soon-gone.tvl");
    WritePlaylist(FileSystem(), file, {Track{QStringLiteral("/a/b.mp3"), QStringLiteral("B")}});
    QFile::remove(file);  // after the dialog chose it
    Load(file);
    EXPECT_EQ(form->tracks().tracks(), before);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(file + QStringLiteral(": ")));
}

TEST_F(Faults, FullDiskLeavesTheOldPlaylist)
{
    const test::SmallDisk disk("256k");
    if (!disk.mounted()) {
        GTEST_SKIP() << test::SmallDisk::SkipReason();
    }
    const QString playlist = disk.filePath(QStringLiteral("keep.t3u"));
    WritePlaylist(FileSystem(), playlist, before);
    const QByteArray old = test::ReadBytes(playlist);
    // Fill the disk, then save a list far larger than what is left.
    disk.Fill();
    form->tracks().replaceAll(
        TrackVector(5000, Track{QStringLiteral("/a/long/path/to/some/song.mp3"), QStringLiteral("!")}));
    dialogs.Choose(playlist, 1);
    Click("SavePlayListBtn");
    const QByteArray after = test::ReadBytes(playlist);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(playlist + QStringLiteral(": "))) << dialogs.messages[0].toStdString();
    EXPECT_EQ(after, old);
    EXPECT_EQ(form->tracks().count(), 5000);
}

TEST_F(Faults, SmallSaveOnAFullDiskIsReportedAndLeavesTheListUnsaved)
{
    // The whole playlist fits the writer's buffer: its one write comes at the end.
    const test::SmallDisk disk;
    if (!disk.mounted()) {
        GTEST_SKIP() << test::SmallDisk::SkipReason();
    }
    const QString playlist = disk.filePath(QStringLiteral("keep.tvl"));
    WritePlaylist(FileSystem(), playlist, {Track{QStringLiteral("/old/song.mp3"), QStringLiteral("Old")}});
    const QByteArray old = test::ReadBytes(playlist);
    disk.Fill();
    form->undoStack().resetClean();  // changed since the last save
    dialogs.Choose(playlist, 0);
    Click("SavePlayListBtn");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], playlist + QStringLiteral(": ") + SystemErrorText(ENOSPC));
    EXPECT_EQ(test::ReadBytes(playlist), old);
    EXPECT_FALSE(form->undoStack().isClean()) << "the list is still unsaved";
}

}  // namespace
}  // namespace tvx
