// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "tracks/Track.h"

#include <QSet>
#include <QStringList>

namespace tvx {

// What a walk through a folder and all its subfolders found.
struct FolderTree {
    struct Folder {
        QString path;       // a host path
        QStringList files;  // its MP3 files, in the listing's order
    };
    QList<Folder> folders;   // the folders that hold MP3 files, in path order
    qsizetype loops = 0;     // links to a folder the walk had been through already
    QStringList unreadable;  // folders that could not be listed, with the reason

    qsizetype fileCount() const;
};

// Walks a folder tree one level at a time, so that a batch can list the folders
// of a level as its items (on a worker thread: the walk touches only its own
// data) and cancel between them. Links to folders are followed, but a folder
// already walked through (a link back up the tree, or a second link to one
// folder) is skipped and counted.
class FolderTreeWalk {
public:
    explicit FolderTreeWalk(const QString& root);

    // The folders to list now.
    const QStringList& level() const { return level_; }
    // Lists level()[i].
    void List(const FileSystem& fileSystem, qsizetype i);
    // Goes on to the subfolders the listed folders of this level hold; false
    // when there are none.
    bool NextLevel();
    // What was found so far, in path order.
    FolderTree Result() const;

private:
    QString root_;
    QStringList level_;
    QStringList next_;
    QSet<QString> seen_;  // canonical paths of the folders walked through
    FolderTree tree_;
};

// The whole walk at once, for callers without a batch.
FolderTree WalkFolderTree(const FileSystem& fileSystem, const QString& root);

// The tracks of the tree's files, each stored as Add Dir stores it in its own
// folder.
TrackVector TreeTracks(const FolderTree& tree, const GamePath& gameBase);

}  // namespace tvx
