/*
 * Tests the dialog that deletes playlists by working its widgets and then looking at the files on
 * disk. Every test gets a game folder with a fixed set of files, written before the dialog is
 * built so that its first listing holds them. The helpers find widgets by object name, pick a row
 * or a folder, and press the real button. What happened is read from the list, from the disk and
 * from the messages gathered in dialogs. The last test opens the dialog through the main window
 * instead.
 */
#include "tests/ui/WindowFixture.h"

#include "ui/DeletePlayListForm.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>

namespace tvx {
namespace {

class DeletePlayList : public test::WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        tvx = base + QStringLiteral("/tvxMP3");
        // a.tvl has a compiled partner that must go with it, and the last name merely ends like
        // the game's own playlist and must stay deletable.
        for (const char* name : {"a.tvl", "a.tvl.dso", "Tribes2 - Music.tvl", "ro.t3u", "x.tribes2 - music.tvl"}) {
            test::WriteBytes(tvx + QLatin1Char('/') + QLatin1String(name), "x");
        }
        test::WriteBytes(base + QStringLiteral("/mp3/b.t3u"), "x");
        // A compiled script without its playlist, which the list must not show.
        test::WriteBytes(base + QStringLiteral("/mp3/orphan.t3u.dso"), "x");
        // The permissions are changed last, because the file has to be written first.
        QFile::setPermissions(tvx + QStringLiteral("/ro.t3u"), QFileDevice::ReadOwner);
        dialog = std::make_unique<DeletePlayListForm>(QStringLiteral("C:\\Dynamix\\Tribes2\\GameData\\base"), dialogs);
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

    // A name that is missing or listed twice fails the assertion. That leaves only this helper;
    // the test that called it runs on.
    void Delete(const char* name) const
    {
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("PlayList"));
        const auto items = list->findItems(QLatin1String(name), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name;
        list->setCurrentItem(items.first());
        dialog->findChild<QAbstractButton*>(QStringLiteral("DeletePlayListButton"))->click();
    }

    void Choose(int item) const
    {
        auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("filterCombo"));
        combo->setCurrentIndex(item);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex(), so it
        // is emitted by hand. This also makes Choose(0) read the folder again when item 0 is
        // already current.
        emit combo->activated(item);
    }

    QString tvx;
    std::unique_ptr<DeletePlayListForm> dialog;
};

TEST_F(DeletePlayList, OpensOnThePlayerScriptFolder)
{
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Delete PlayList"));
    // Sorted without regard to case: in plain character order the capital T would come before
    // a.tvl.
    EXPECT_EQ(Listed(), (QStringList{QStringLiteral("a.tvl"), QStringLiteral("ro.t3u"), QStringLiteral("Tribes2 - Music.tvl"),
                                     QStringLiteral("x.tribes2 - music.tvl")}));
    auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("filterCombo"));
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_EQ(combo->currentIndex(), -1);
}

TEST_F(DeletePlayList, DeletesThePlayListWithItsCompiledScript)
{
    Delete("a.tvl");
    EXPECT_FALSE(QFileInfo::exists(tvx + QStringLiteral("/a.tvl")));
    EXPECT_FALSE(QFileInfo::exists(tvx + QStringLiteral("/a.tvl.dso")));
    Delete("ro.t3u");
    Delete("x.tribes2 - music.tvl");
    EXPECT_EQ(Listed(), QStringList{QStringLiteral("Tribes2 - Music.tvl")});
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(DeletePlayList, RefusesTheGamesOwnPlayList)
{
    Delete("Tribes2 - Music.tvl");
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("But its Tribes 2 music, you can't delete that it would be wrong.")});
    EXPECT_TRUE(QFileInfo::exists(tvx + QStringLiteral("/Tribes2 - Music.tvl")));
}

TEST_F(DeletePlayList, ComboChoosesTheFolder)
{
    Choose(1);
    EXPECT_EQ(Listed(), QStringList{QStringLiteral("b.t3u")});
    Choose(0);
    // Five files were written there, and the compiled script is not listed, which leaves four.
    EXPECT_EQ(Listed().size(), 4);
}

TEST_F(DeletePlayList, WithoutTmmsFolderOnlyThePlayerScriptFolder)
{
    QDir(base + QStringLiteral("/mp3")).removeRecursively();
    // A second dialog is needed, as the one from SetUp was built while the mp3 folder still
    // existed.
    DeletePlayListForm again(QStringLiteral("C:\\Dynamix\\Tribes2\\GameData\\base"), dialogs);
    EXPECT_FALSE(again.findChild<QComboBox*>(QStringLiteral("filterCombo"))->isEnabled());
}

TEST_F(DeletePlayList, FailuresAreReportedAndTheDialogGoesOn)
{
    QFile::remove(tvx + QStringLiteral("/a.tvl"));
    Delete("a.tvl");  // vanished since the list was read
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("a.tvl")));
    EXPECT_FALSE(Listed().contains(QStringLiteral("a.tvl")));

    QDir(tvx).removeRecursively();
    Choose(0);
    // The count runs on: one message from the vanished playlist and one from the folder that can
    // no longer be read.
    EXPECT_EQ(dialogs.messages.size(), 2);
    EXPECT_TRUE(Listed().isEmpty());
}

TEST_F(DeletePlayList, OpensModallyFromTheMainWindow)
{
    ASSERT_TRUE(Open());
    QString shown;
    // The click below does not return while the modal dialog is open, so the check is queued
    // beforehand and runs in the dialog's own event loop. Pressing Done there is what lets the
    // click return.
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
