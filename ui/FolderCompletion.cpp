// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FolderCompletion.h"

#include "platform/FileError.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace tvx {

namespace {

// Where the folder part of a typed path ends: after its last separator.
qsizetype FolderEnd(const QString& typed)
{
#ifdef Q_OS_WIN
    const qsizetype slash = std::max(typed.lastIndexOf(QLatin1Char('/')), typed.lastIndexOf(QLatin1Char('\\')));
#else
    const qsizetype slash = typed.lastIndexOf(QLatin1Char('/'));
#endif
    // lastIndexOf gives -1 when there is no separator, so the folder part is then empty. In
    // "/music/ro" the last separator is at 6, and the 7 characters "/music/" are the folder.
    return slash + 1;
}

QStringList Subfolders(const QString& folder)
{
    if (folder.isEmpty()) {
#ifdef Q_OS_WIN
        QStringList drives;
        for (const QFileInfo& drive : QDir::drives()) {
            drives.append(QDir::toNativeSeparators(drive.filePath()));
        }
        return drives;
#else
        return {};
#endif
    }
    try {
        return FileSystem().ListFolder(HostPath(QDir::fromNativeSeparators(folder)), {}).folders;
    } catch (const FileError&) {
        return {};  // a folder that cannot be read has nothing to offer; typing goes on
    }
}

}  // namespace

FolderCompletion::FolderCompletion(QObject* parent) : QAbstractListModel(parent)
{ }

FolderCompletion::~FolderCompletion()
{
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so the lister cannot miss it between testing its condition and going
        // to sleep.
        stopping_ = true;
    }
    changed_.notify_all();
    if (lister_.joinable()) {
        // The thread uses this object's members, so it has to end before they go. A listing under
        // way is finished first.
        lister_.join();
    }
}

void FolderCompletion::setTyped(const QString& text)
{
    const QString folder = text.left(FolderEnd(text));
    // asked_ is used on the caller's thread alone and needs no lock. Typing on within one folder
    // asks for nothing new.
    if (folder == asked_) {
        return;
    }
    asked_ = folder;
    {
        const std::lock_guard lock(mutex_);
        // A request not yet begun is overwritten, so only the latest folder waits to be listed.
        toList_ = folder;
        listingAsked_ = true;
    }
    changed_.notify_all();
    if (!lister_.joinable()) {
        lister_ = std::thread([this] { ListWhatIsAskedFor(); });
    }
}

void FolderCompletion::ListWhatIsAskedFor()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return listingAsked_ || stopping_; });
        if (stopping_) {
            return;
        }
        const QString folder = toList_;
        listingAsked_ = false;
        listing_ = true;
        // The folder is read without the lock, so setTyped can leave a new request while a slow
        // listing runs.
        lock.unlock();
        QStringList names = Subfolders(folder);
        lock.lock();
        listing_ = false;
        // A folder typed meanwhile is listed next; this one is of no use.
        if (!listingAsked_) {
            listedFolder_ = folder;
            listedNames_ = std::move(names);
            listed_ = true;
            // Queued, so the model is reset on the thread this object lives on and not on the
            // lister's.
            QMetaObject::invokeMethod(this, &FolderCompletion::Take, Qt::QueuedConnection);
        }
        changed_.notify_all();
    }
}

void FolderCompletion::finishListing()
{
    {
        std::unique_lock lock(mutex_);
        // Without a lister nothing was ever asked for, and the wait ends at once.
        changed_.wait(lock, [this] { return (!listingAsked_ && !listing_) || !lister_.joinable(); });
    }
    Take();
}

void FolderCompletion::Take()
{
    QString folder;
    QStringList names;
    {
        const std::lock_guard lock(mutex_);
        // finishListing may already have taken the result that a queued call was posted for; that
        // call then finds nothing to do.
        if (!listed_) {
            return;
        }
        listed_ = false;
        folder = std::move(listedFolder_);
        names = std::move(listedNames_);
    }
    if (folder != asked_) {
        return;  // typed on into another folder meanwhile
    }
    beginResetModel();
    folder_ = folder;
    names_ = std::move(names);
    endResetModel();
    emit listed();
}

int FolderCompletion::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(names_.size());
}

QVariant FolderCompletion::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= names_.size()) {
        return {};
    }
    const QString& name = names_.at(index.row());
    switch (role) {
    case Qt::DisplayRole: return name;
    // folder_ keeps its last separator, so "/music/" and "rock" join to "/music/rock".
    case Qt::EditRole: return folder_ + name;
    default: return {};
    }
}

}  // namespace tvx
