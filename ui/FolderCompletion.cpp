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

struct FolderCompletion::Listing {
    QString folder;
    QStringList names;
    std::atomic<bool> cancelled{false};
};

FolderCompletion::FolderCompletion(QObject* parent) : QAbstractListModel(parent)
{
    lister_.setMaxThreadCount(1);
}

FolderCompletion::~FolderCompletion()
{
    if (listing_) {
        listing_->cancelled = true;
    }
    JoinListings();
}

void FolderCompletion::JoinListings()
{
    lister_.waitForDone();
    // The listings' last store: what they made, and a result one posted that
    // may still wait in the queue, is this thread's from here on (the pool's
    // wait passes through locks the sanitizers cannot see).
    static_cast<void>(listingsEnded_.load(std::memory_order_acquire));
}

void FolderCompletion::setTyped(const QString& text)
{
    const QString folder = text.left(FolderEnd(text));
    if (folder == (listing_ ? listing_->folder : folder_)) {
        return;
    }
    if (listing_) {
        listing_->cancelled = true;
    }
    auto listing = std::make_shared<Listing>();
    listing->folder = folder;
    listing_ = listing;
    lister_.start([this, listing] {
        if (!listing->cancelled) {
            listing->names = Subfolders(listing->folder);
            QMetaObject::invokeMethod(
                this, [this, listing] { Take(listing); }, Qt::QueuedConnection);
        }
        listingsEnded_.fetch_add(1, std::memory_order_release);
    });
}

void FolderCompletion::finishListing()
{
    if (listing_) {
        JoinListings();
        const std::shared_ptr<Listing> listing = listing_;  // Take lets go of the member
        Take(listing);
    }
}

void FolderCompletion::Take(const std::shared_ptr<Listing>& listing)
{
    static_cast<void>(listingsEnded_.load(std::memory_order_acquire));
    if (listing != listing_) {
        return;  // typed on into another folder meanwhile
    }
    listing_.reset();
    beginResetModel();
    folder_ = listing->folder;
    names_ = std::move(listing->names);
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
    case Qt::EditRole: return folder_ + name;
    default: return {};
    }
}

}  // namespace tvx
