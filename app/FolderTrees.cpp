// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FolderTrees.h"

#include "platform/FileError.h"
#include "platform/GamePaths.h"
#include "tracks/Adding.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace tvx {

namespace {

// A folder before its subfolders, siblings by name as the folder list shows them.
bool InPathOrder(const QString& a, const QString& b)
{
    // Compared part by part, because a space sorts before a slash: as whole strings, "/a b" would
    // land between "/a" and its subfolder "/a/c".
    const QStringList left = a.split(QLatin1Char('/'));
    const QStringList right = b.split(QLatin1Char('/'));
    const qsizetype common = std::min(left.size(), right.size());
    for (qsizetype i = 0; i < common; ++i) {
        int compared = left[i].compare(right[i], Qt::CaseInsensitive);
        // Case decides only between names that are otherwise equal, so "Rock" and "rock" still
        // have a fixed order and their subfolders do not mix.
        if (compared == 0) {
            compared = left[i].compare(right[i]);
        }
        if (compared != 0) {
            return compared < 0;
        }
    }
    // All shared parts are equal here, so the shorter path is the parent. Equal paths give false,
    // as the sort requires.
    return left.size() < right.size();
}

}  // namespace

qsizetype FolderTree::fileCount() const
{
    qsizetype count = 0;
    for (const Folder& folder : folders) {
        count += folder.files.size();
    }
    return count;
}

FolderTreeWalk::FolderTreeWalk(const QString& root) : root_(QDir::cleanPath(root)), level_{root_}
{
    // The root counts as seen from the start, so a link back to it is skipped as a loop.
    seen_.insert(QFileInfo(root_).canonicalFilePath());
}

void FolderTreeWalk::List(const FileSystem& fileSystem, qsizetype i)
{
    const QString& folder = level_.at(i);
    FolderEntries entries;
    try {
        entries = fileSystem.ListFolder(HostPath(folder), {QStringLiteral("*.mp3")});
    } catch (const FileError& error) {
        // A folder that cannot be listed is noted and the walk goes on with the others.
        tree_.unreadable.append(error.message());
        return;
    }
    QStringList mp3;
    for (const QString& name : std::as_const(entries.files)) {
        if (IsMp3Name(name)) {
            mp3.append(name);
        }
    }
    if (!mp3.isEmpty()) {
        // A folder without MP3 files gets no record, but its subfolders are still queued below.
        tree_.folders.append({folder, mp3});
    }
    const QDir dir(folder);
    for (const QString& sub : std::as_const(entries.folders)) {
        const QString path = dir.filePath(sub);
        const QString canonical = QFileInfo(path).canonicalFilePath();
        if (canonical.isEmpty()) {
            continue;  // a link that leads nowhere
        }
        if (seen_.contains(canonical)) {
            ++tree_.loops;
            continue;
        }
        // Marked when queued, not when listed, so two links to one folder within a level queue it
        // once.
        seen_.insert(canonical);
        next_.append(path);
    }
}

bool FolderTreeWalk::NextLevel()
{
    // Call this after List has run for the whole level: a folder not listed by then never adds its
    // subfolders.
    level_ = std::move(next_);
    next_.clear();
    return !level_.isEmpty();
}

FolderTree FolderTreeWalk::Result() const
{
    FolderTree tree = tree_;
    const qsizetype rootLength = root_.size();
    // The walk finds folders level by level, as a, b, a/x; sorting gives a, a/x, b. It sorts a
    // copy, so the walk can continue afterwards.
    std::stable_sort(tree.folders.begin(), tree.folders.end(),
                     [rootLength](const FolderTree::Folder& a, const FolderTree::Folder& b) {
                         return InPathOrder(a.path.mid(rootLength), b.path.mid(rootLength));
                     });
    return tree;
}

FolderTree WalkFolderTree(const FileSystem& fileSystem, const QString& root)
{
    FolderTreeWalk walk(root);
    do {
        for (qsizetype i = 0; i < walk.level().size(); ++i) {
            walk.List(fileSystem, i);
        }
    } while (walk.NextLevel());
    return walk.Result();
}

TrackVector TreeTracks(const FolderTree& tree, const GamePath& gameBase)
{
    TrackVector tracks;
    tracks.reserve(tree.fileCount());
    for (const FolderTree::Folder& folder : tree.folders) {
        tracks.append(AddDir(folder.files, ToGamePath(HostPath(folder.path)).text(), gameBase));
    }
    return tracks;
}

}  // namespace tvx
