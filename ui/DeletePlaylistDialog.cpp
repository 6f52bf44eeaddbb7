// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DeletePlaylistDialog.h"

#include "platform/FileError.h"
#include "platform/GameFolders.h"
#include "platform/GamePaths.h"
#include "platform/Trash.h"
#include "ui/DesignUnits.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <cerrno>

namespace tvx {

namespace {
const QString kProtectedPlaylist = QStringLiteral("TRIBES2 - MUSIC.TVL");
const QString kCompiledSuffix = QStringLiteral(".dso");
constexpr int kUnreadableRole = Qt::UserRole + 1;

}  // namespace

DeletePlaylistDialog::DeletePlaylistDialog(GamePath gameBase, DialogBackend& dialogs, QWidget* parent)
    : QDialog(parent), gameBase_(std::move(gameBase)), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("DeletePlayListForm"));
    UseDesignFont(this);
    setWindowTitle(tr("Delete PlayList"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(DesignUnitsSize(6135, 3840));

    trackFrame_ = new QGroupBox(tr("Select PlayList To Delete:"), this);
    trackFrame_->setObjectName(QStringLiteral("Frame1"));
    trackFrame_->setGeometry(DesignRect(120, 120, 5895, 2535));
    playlistList_ = new QListWidget(this);
    playlistList_->setObjectName(QStringLiteral("PlayList"));
    playlistList_->setGeometry(DesignRect(240, 480, 5655, 1845));
    // Which folder the list shows, under it; what a delete did takes its place.
    folderLine_ = new QLabel(this);
    folderLine_->setObjectName(QStringLiteral("folderLine"));
    folderLine_->setGeometry(DesignRect(240, 2340, 5655, 255));
    folderLine_->setTextFormat(Qt::PlainText);
    filterCombo_ = new QComboBox(this);
    filterCombo_->setObjectName(QStringLiteral("filterCombo"));
    filterCombo_->setGeometry(DesignRect(1200, 2880, 4455, 315));
    auto* filterCaption = new QLabel(tr("&Show:"), this);
    filterCaption->setObjectName(QStringLiteral("filterCaption"));
    filterCaption->setGeometry(DesignRect(480, 2880, 700, 315));
    filterCaption->setBuddy(filterCombo_);
    filterCombo_->addItems({tr("Tarvex's MP3 PlayLists"), tr("TMMS PlayLists")});
    // The list's caption is its frame's title.
    playlistList_->setAccessibleName(tr("Select PlayList To Delete:"));
    setTabOrder(playlistList_, filterCombo_);
    setTabOrder(filterCombo_, deleteButton_);
    setTabOrder(deleteButton_, doneButton_);
    deleteButton_ = new QPushButton(tr("&Delete PlayList"), this);
    deleteButton_->setObjectName(QStringLiteral("DeletePlayListButton"));
    deleteButton_->setGeometry(DesignRect(480, 3360, 2055, 375));
    deleteButton_->setAutoDefault(false);
    doneButton_ = new QPushButton(tr("D&one"), this);
    doneButton_->setObjectName(QStringLiteral("Done"));
    doneButton_->setGeometry(DesignRect(3600, 3360, 2055, 375));
    doneButton_->setAutoDefault(false);

    connect(filterCombo_, &QComboBox::activated, this, &DeletePlaylistDialog::FilterChosen);
    connect(deleteButton_, &QPushButton::clicked, this, &DeletePlaylistDialog::DeleteClicked);
    connect(doneButton_, &QPushButton::clicked, this, &QDialog::accept);

    FitCaptions(this);

    if (gameBase_.isEmpty()) {
        // Without the game there is no folder of its playlists: none at the root.
        auto* note =
            new QListWidgetItem(tr("Tribes 2 was not found: there are no playlists to delete."), playlistList_);
        note->setFlags(Qt::NoItemFlags);
        filterCombo_->setEnabled(false);
        deleteButton_->setEnabled(false);
        return;
    }
    // Load: the player-script folder, the TMMS folder only when it exists.
    ShowFolder(gameBase_ + kPlayerScriptFolder);
    filterCombo_->setEnabled(fileSystem_.FolderExists(gameBase_ + kTmmsFolder));
    // The box names the folder the list shows from the start.
    filterCombo_->setCurrentIndex(0);
}

QString DeletePlaylistDialog::told() const
{
    return folderLine_->toolTip();
}

void DeletePlaylistDialog::Say(const QString& text)
{
    folderLine_->setText(folderLine_->fontMetrics().elidedText(text, Qt::ElideMiddle, folderLine_->width()));
    folderLine_->setToolTip(text);
}

void DeletePlaylistDialog::ShowFolder(const GamePath& folder)
{
    path_ = folder.text();
    hostFolder_ = ToHostPath(folder);
    Say(tr("In %1").arg(QDir::toNativeSeparators(hostFolder_.text())));
    Refresh();
}

void DeletePlaylistDialog::Refresh()
{
    playlistList_->clear();
    QStringList files;
    QStringList unreadable;
    if (!ReportFileErrors(dialogs_, [&] {
            files = fileSystem_.ListFiles(hostFolder_, {QStringLiteral("*.tvl"), QStringLiteral("*.t3u")}, &unreadable);
        })) {
        return;
    }
    playlistList_->addItems(files);
    for (const QString& name : unreadable) {
        // Shown, so the user knows it is there, but never acted on: as text
        // it would name another file.
        auto* item = new QListWidgetItem(tr("%1  (name not valid text)").arg(name), playlistList_);
        item->setData(kUnreadableRole, true);
        item->setFlags(Qt::NoItemFlags);
        item->setToolTip(tr("The name is not valid text on this system; rename the file to delete it here."));
    }
}

void DeletePlaylistDialog::FilterChosen()
{
    ShowFolder(gameBase_ + (filterCombo_->currentIndex() == 0 ? kPlayerScriptFolder : kTmmsFolder));
}

bool IsProtectedPlaylistName(const QString& name)
{
    // Every spelling that names the same file for the game: any case, trailing
    // dots and spaces (which Windows drops), a path that ends in it.
    // A backslash separates folders for the game: "a\\..\\NAME" is NAME to it.
    QString bare = name.mid(name.lastIndexOf(QLatin1Char('\\')) + 1);
    while (bare.endsWith(QLatin1Char('.')) || bare.endsWith(QLatin1Char(' '))) {
        bare.chop(1);
    }
    return bare.compare(kProtectedPlaylist, Qt::CaseInsensitive) == 0 ||
        bare.toCaseFolded() == kProtectedPlaylist.toCaseFolded();
}

void DeletePlaylistDialog::DeleteClicked()
{
    const QListWidgetItem* item = playlistList_->currentItem();
    if (item == nullptr || item->data(kUnreadableRole).toBool() || !item->flags().testFlag(Qt::ItemIsEnabled)) {
        return;
    }
    const QString name = item->text();
    if (IsProtectedPlaylistName(name)) {
        dialogs_.Message(tr("But its Tribes 2 music, you can't delete that it would be wrong."));
        return;
    }
    // Only a file directly inside the listed folder, by the name it was listed under.
    const HostPath hostFile = hostFolder_.child(name);
    const QString& file = hostFile.text();
    if (name.contains(QLatin1Char('/')) || name == QLatin1String("..") ||
#ifdef Q_OS_WIN
        name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':')) ||
#endif
        QFileInfo(file).absolutePath() != QFileInfo(hostFolder_.text()).absoluteFilePath()) {
        dialogs_.Message(FileError(file, tr("not a file of this folder")).message());
        return;
    }
    const HostPath compiled(file + kCompiledSuffix);
    QString done;
    ReportFileErrors(dialogs_, [&] {
        if (const QFileInfo info(file); !info.exists() && !info.isSymLink()) {
            throw FileError(file, SystemErrorText(ENOENT));  // gone since the list was read
        }
        const bool hadCompiled = fileSystem_.FileExists(compiled);
        if (MoveToTrash(file)) {
            // The compiled script is the game's cache: what cannot go to the
            // trash goes for good.
            if (hadCompiled && !MoveToTrash(compiled.text())) {
                fileSystem_.DeleteFile(compiled, true);
            }
            done = hadCompiled ? tr("%1 and its compiled script moved to the trash").arg(name)
                               : tr("%1 moved to the trash").arg(name);
        } else if (dialogs_.Confirm(tr("%1 cannot be moved to the trash. Delete it for good?").arg(file))) {
            fileSystem_.DeleteFile(hostFile, true);
            if (hadCompiled) {
                fileSystem_.DeleteFile(compiled, true);
            }
            done = hadCompiled ? tr("%1 and its compiled script deleted").arg(name) : tr("%1 deleted").arg(name);
        }
    });
    if (!done.isEmpty()) {
        Say(done);
    }
    Refresh();
}

}  // namespace tvx
