// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/WindowFixture.h"
#include "ui/DeletePlaylistDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <QUrl>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tvx {
namespace {

// Each test starts with a fresh set of playlists and a dialog already built on them. The tests
// that change the folder afterwards call Choose() to have it read again.
class DeletePlaylist : public test::WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        tvx = base + QStringLiteral("/tvxMP3");
        // Four of the five names are playlists. The compiled script is never listed but has to
        // share the fate of a.tvl, and the last name contains the protected one without being it.
        for (const char* name : {"a.tvl", "a.tvl.dso", "Tribes2 - Music.tvl", "ro.t3u", "x.tribes2 - music.tvl"}) {
            test::WriteBytes(tvx + QLatin1Char('/') + QLatin1String(name), "x");
        }
        test::WriteBytes(base + QStringLiteral("/mp3/b.t3u"), "x");
        // Has no playlist beside it, so choosing the mp3 folder must list b.t3u alone.
        test::WriteBytes(base + QStringLiteral("/mp3/orphan.t3u.dso"), "x");
        QFile::setPermissions(tvx + QStringLiteral("/ro.t3u"), QFileDevice::ReadOwner);
        dialog = std::make_unique<DeletePlaylistDialog>(
            GamePath(QStringLiteral("C:\\Dynamix\\Tribes2\\GameData\\base")), dialogs);
    }

    QStringList Listed() const
    {
        QStringList names;
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("PlayList"));
        for (int row = 0; row < list->count(); ++row) {
            names.append(list->item(row)->text());
        }
        return names;
    }

    void Delete(const char* name) const
    {
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("PlayList"));
        // Names are decoded as UTF-8 because one test passes the replacement character, which is
        // three bytes long.
        const auto items = list->findItems(QString::fromUtf8(name), Qt::MatchExactly);
        // Exactly one row has to match, or it would be unclear which file is deleted. A failure
        // here ends the helper, not the calling test.
        ASSERT_EQ(items.size(), 1) << name;
        list->setCurrentItem(items.first());
        dialog->findChild<QAbstractButton*>(QStringLiteral("DeletePlayListButton"))->click();
    }

    void Choose(int item) const
    {
        auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("filterCombo"));
        combo->setCurrentIndex(item);
        // setCurrentIndex() does not emit activated, which Qt keeps for choices made by the user.
        // Emitting it by hand reads the folder even when the index stays the same, and the tests
        // rely on that to refresh the list.
        emit combo->activated(item);
    }

    QString tvx;
    std::unique_ptr<DeletePlaylistDialog> dialog;
};

TEST_F(DeletePlaylist, OpensOnThePlayerScriptFolder)
{
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Delete PlayList"));
    // The order ignores case, which puts "ro" ahead of "Tribes2".
    EXPECT_EQ(Listed(),
              (QStringList{QStringLiteral("a.tvl"), QStringLiteral("ro.t3u"), QStringLiteral("Tribes2 - Music.tvl"),
                           QStringLiteral("x.tribes2 - music.tvl")}));
    auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("filterCombo"));
    EXPECT_TRUE(combo->isEnabled());
    // The box names what the list shows, under its own caption, and the line
    // under the list says which folder that is.
    EXPECT_EQ(combo->currentIndex(), 0);
    auto* caption = dialog->findChild<QLabel*>(QStringLiteral("filterCaption"));
    ASSERT_NE(caption, nullptr);
    // The buddy ties the caption to the box, so that a shortcut in the caption would move the
    // focus there.
    EXPECT_EQ(caption->buddy(), combo);
    EXPECT_EQ(dialog->told(), QStringLiteral("In ") + QDir::toNativeSeparators(tvx));
    Choose(1);
    EXPECT_TRUE(dialog->told().endsWith(QStringLiteral("mp3"))) << dialog->told().toStdString();
}

// Reads the variable at each call, so the result follows whatever the environment holds at that
// moment.
QString TrashFolder()
{
    return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash");
}

TEST_F(DeletePlaylist, DeletesThePlaylistWithItsCompiledScript)
{
#ifdef Q_OS_WIN
    // (Wine has no recycle bin: there the editor asks before deleting for good,
    // as the next test has it.)
    GTEST_SKIP() << "the trash folder this test reads is the freedesktop one of Linux";
#endif
    Delete("a.tvl");
    EXPECT_FALSE(QFileInfo::exists(tvx + QStringLiteral("/a.tvl")));
    EXPECT_FALSE(QFileInfo::exists(tvx + QStringLiteral("/a.tvl.dso")));
    EXPECT_EQ(dialog->told(), QStringLiteral("a.tvl and its compiled script moved to the trash"));
    // Both went to the trash, each with the record that puts it back.
    for (const QString& name : {QStringLiteral("a.tvl"), QStringLiteral("a.tvl.dso")}) {
        // A freedesktop trash keeps the file itself under files and a record of the same name,
        // with .trashinfo added, under info.
        const QString trashed = TrashFolder() + QStringLiteral("/files/") + name;
        const QString record = TrashFolder() + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo");
        EXPECT_EQ(test::ReadBytes(trashed), QByteArray("x"));
        // The record holds the original path percent-encoded with its slashes kept, so a space
        // reads %20. The path is the canonical one, and the line breaks on either side make the
        // whole line match, not just a part of it.
        EXPECT_TRUE(test::ReadBytes(record).contains(
            "\nPath=" + QUrl::toPercentEncoding(QFileInfo(tvx).canonicalFilePath() + QLatin1Char('/') + name, "/") +
            "\n"));
        QFile::remove(trashed);
        QFile::remove(record);
    }
    Delete("ro.t3u");
    Delete("x.tribes2 - music.tvl");
    EXPECT_EQ(Listed(), QStringList{QStringLiteral("Tribes2 - Music.tvl")});
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // A second a.tvl in the trash gets a name of its own.
    test::WriteBytes(tvx + QStringLiteral("/a.tvl"), "again");
    // Only the file is placed in the trash, without a record, so the name has to count as taken
    // because of the file alone. The new arrival then becomes a.tvl.2 and the earlier content
    // stays as it was.
    test::WriteBytes(TrashFolder() + QStringLiteral("/files/a.tvl"), "first");
    // The list was read before the new a.tvl was written, so the folder has to be chosen again
    // before Delete() can find it.
    dialog->findChild<QComboBox*>(QStringLiteral("filterCombo"))->activated(0);
    Choose(0);
    Delete("a.tvl");
    EXPECT_EQ(test::ReadBytes(TrashFolder() + QStringLiteral("/files/a.tvl")), QByteArray("first"));
    EXPECT_EQ(test::ReadBytes(TrashFolder() + QStringLiteral("/files/a.tvl.2")), QByteArray("again"));
}

TEST_F(DeletePlaylist, WithoutATrashAsksOnceBeforeDeletingForGood)
{
    // A trash that cannot be made: where it would be is a file.
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    const QTemporaryDir data;
    test::WriteBytes(data.filePath(QStringLiteral("Trash")), "not a folder");
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    // Refusing comes first, because agreeing removes the files that both rounds need. After a
    // refusal the playlist and its compiled script must both still be there; after consent both
    // must be gone.
    for (const bool agree : {false, true}) {
        Choose(0);
        dialogs.confirmAnswers = {agree};
        // Emptied in each round, so that the count of one below covers this deletion only.
        dialogs.confirmations.clear();
        Delete("a.tvl");
        EXPECT_EQ(dialogs.confirmations.size(), 1) << "asked once for the playlist and its compiled script";
        EXPECT_EQ(QFileInfo::exists(tvx + QStringLiteral("/a.tvl")), !agree);
        EXPECT_EQ(QFileInfo::exists(tvx + QStringLiteral("/a.tvl.dso")), !agree);
    }
    // A read-only playlist still goes.
    dialogs.confirmAnswers = {true};
    // On Linux the right to delete a file comes from its folder, not from the file's own
    // permissions, so ReadOwner does not stand in the way.
    Delete("ro.t3u");
    EXPECT_FALSE(QFileInfo::exists(tvx + QStringLiteral("/ro.t3u")));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    qputenv("XDG_DATA_HOME", oldData);
}

TEST_F(DeletePlaylist, DeletesOnlyTheListedFileOfTheFolder)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "backslashes in file names are a Linux thing";
#else
    // Names with backslashes are plain names on Linux, never a way out of the folder.
    test::WriteBytes(tvx + QStringLiteral("/TRIBES2 - MUSIC.TVL"), "x");
    // These two lie where the next name would lead if its backslashes were separators: from tvxMP3
    // into a, back to tvxMP3, then up to base and victim.tvl. They must survive the deletion of
    // the file that bears that name.
    test::WriteBytes(base + QStringLiteral("/victim.tvl"), "x");
    test::WriteBytes(base + QStringLiteral("/victim.tvl.dso"), "x");
    test::WriteBytes(tvx + QStringLiteral("/a\\..\\..\\victim.tvl"), "x");
    test::WriteBytes(tvx + QStringLiteral("/a\\..\\TRIBES2 - MUSIC.TVL"), "x");
    QFile::link(tvx + QStringLiteral("/missing"), tvx + QStringLiteral("/dangling.tvl"));
    Choose(0);
    EXPECT_TRUE(Listed().contains(QStringLiteral("a.tvl"))) << "a dangling symlink does not hide the folder";
    Delete("a\\..\\..\\victim.tvl");
    EXPECT_FALSE(QFileInfo::exists(tvx + QStringLiteral("/a\\..\\..\\victim.tvl")));
    EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral("/victim.tvl")));
    EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral("/victim.tvl.dso")));
    // Here the deletion is refused. The protected name is recognised in what follows the last
    // backslash, whatever its case, which gives the one message expected below.
    Delete("a\\..\\TRIBES2 - MUSIC.TVL");
    EXPECT_TRUE(QFileInfo::exists(tvx + QStringLiteral("/TRIBES2 - MUSIC.TVL")));
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("But its Tribes 2 music, you can't delete that it would be wrong.")});
#endif
}

// Checks the name rule by itself, so it needs neither a window nor files.
TEST(ProtectedPlaylist, EverySpellingOfTheGamesOwnList)
{
    // Case, trailing dots and spaces, and anything up to a backslash make no difference, since
    // Windows would open the same file. What is left must be the whole name: an added "x." or
    // ".bak", or another ending, makes it an ordinary playlist.
    const struct {
        const char* name;
        bool isProtected;
    } cases[] = {
        {"TRIBES2 - MUSIC.TVL", true},        {"tribes2 - music.tvl", true},    {"Tribes2 - Music.tvl. .", true},
        {"a\\..\\tribes2 - music.tvl", true}, {"x.tribes2 - music.tvl", false}, {"Tribes2 - Music.tvl.bak", false},
        {"Tribes2 - Music.t3u", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsProtectedPlaylistName(QString::fromUtf8(c.name)), c.isProtected) << c.name;
    }
}

TEST_F(DeletePlaylist, NamesThatAreNoTextAreShownMarkedAndLeftAlone)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "file names are UTF-16 on Windows";
#else
    // A Latin-1 name and the name its text stands for once decoded.
    const QByteArray folder = QFile::encodeName(tvx);
    // The single byte E9 is not valid UTF-8 and decodes to U+FFFD. The second name holds the bytes
    // EF BF BD, which are U+FFFD itself, so two different files come out as the same text.
    for (const QByteArray& name : {QByteArray("caf\xE9.tvl"), QByteArray("caf\xEF\xBF\xBD.tvl")}) {
        // The file is made with the system call because a QString cannot carry the byte E9 through
        // to the file name unchanged.
        const int fd = ::open((folder + '/' + name).constData(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    Choose(0);
    const QString shown = QStringLiteral("caf\uFFFD.tvl");
    EXPECT_TRUE(Listed().contains(shown));
    // Only the name that does not survive decoding gets the mark, which keeps the two rows apart
    // in the list.
    EXPECT_TRUE(Listed().contains(shown + QStringLiteral("  (name not valid text)")));
    Delete("caf\xEF\xBF\xBD.tvl  (name not valid text)");
    EXPECT_EQ(::access((folder + "/caf\xE9.tvl").constData(), F_OK), 0) << "the marked name is never acted on";
    Delete("caf\xEF\xBF\xBD.tvl");
    // access() returns 0 while the file exists, so here the playlist with the valid name has to be
    // gone, and below its Latin-1 neighbour has to remain.
    EXPECT_NE(::access((folder + "/caf\xEF\xBF\xBD.tvl").constData(), F_OK), 0);
    EXPECT_EQ(::access((folder + "/caf\xE9.tvl").constData(), F_OK), 0) << "deleting one name never deletes the other";
    ::unlink((folder + "/caf\xE9.tvl").constData());  // Qt could not remove it with the folder
#endif
}

TEST_F(DeletePlaylist, WithoutTheGameListsNothing)
{
    // An empty GamePath stands for a game that was not found.
    DeletePlaylistDialog none(GamePath(), dialogs);
    auto* list = none.findChild<QListWidget*>(QStringLiteral("PlayList"));
    // The one row is a notice and not a playlist. With the box and the button disabled, it cannot
    // be chosen for deletion, and no message box is raised.
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Tribes 2 was not found: there are no playlists to delete."));
    EXPECT_FALSE(none.findChild<QComboBox*>(QStringLiteral("filterCombo"))->isEnabled());
    EXPECT_FALSE(none.findChild<QAbstractButton*>(QStringLiteral("DeletePlayListButton"))->isEnabled());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(DeletePlaylist, RefusesTheGamesOwnPlaylist)
{
    Delete("Tribes2 - Music.tvl");
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("But its Tribes 2 music, you can't delete that it would be wrong.")});
    EXPECT_TRUE(QFileInfo::exists(tvx + QStringLiteral("/Tribes2 - Music.tvl")));
}

TEST_F(DeletePlaylist, ComboChoosesTheFolder)
{
    Choose(1);
    EXPECT_EQ(Listed(), QStringList{QStringLiteral("b.t3u")});
    Choose(0);
    // Going back to the first folder brings its four playlists again, so the earlier choice leaves
    // nothing behind.
    EXPECT_EQ(Listed().size(), 4);
}

TEST_F(DeletePlaylist, WithoutTmmsFolderOnlyThePlayerScriptFolder)
{
    QDir(base + QStringLiteral("/mp3")).removeRecursively();
    // Built after the folder was removed, because the dialog of the fixture had already seen it.
    DeletePlaylistDialog again(GamePath(QStringLiteral("C:\\Dynamix\\Tribes2\\GameData\\base")), dialogs);
    EXPECT_FALSE(again.findChild<QComboBox*>(QStringLiteral("filterCombo"))->isEnabled());
}

TEST_F(DeletePlaylist, FailuresAreReportedAndTheDialogGoesOn)
{
    QFile::remove(tvx + QStringLiteral("/a.tvl"));
    Delete("a.tvl");  // vanished since the list was read
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("a.tvl")));
    // The failed deletion also takes the stale row out of the list, so it cannot be tried again.
    EXPECT_FALSE(Listed().contains(QStringLiteral("a.tvl")));

    QDir(tvx).removeRecursively();
    Choose(0);
    // One message for the playlist that had vanished and one more for the folder that cannot be
    // read; the dialog itself stays usable with an empty list.
    EXPECT_EQ(dialogs.messages.size(), 2);
    EXPECT_TRUE(Listed().isEmpty());
}

TEST_F(DeletePlaylist, OpensModallyFromTheMainWindow)
{
    ASSERT_TRUE(Open());
    QString shown;
    // Queued before the click, since the click blocks for as long as the modal dialog is open. The
    // dialog's event loop runs the check, and pressing Done ends that loop so that the test can go
    // on to compare the title.
    QTimer::singleShot(0, [&shown] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        shown = modal->windowTitle();
        modal->findChild<QAbstractButton*>(QStringLiteral("Done"))->click();
    });
    Click("DeletePlayListButton");
    EXPECT_EQ(shown, QStringLiteral("Delete PlayList"));
}

}  // namespace
}  // namespace tvx
