// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ByteBuffer.h"
#include "platform/Paths.h"
#include "platform/TextStreams.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace tvx {

// What a browser shows of a folder.
struct FolderEntries {
    QStringList files;    // plain files that match the patterns
    QStringList folders;  // subfolders, links to folders among them
    // Matching plain files whose names are no valid text in the system's
    // encoding (Latin-1 bytes on a UTF-8 system): as text they would name
    // another file, so they are for showing only. Folders of such names are
    // left out.
    QStringList unreadable;
};

// The order of the names ListFiles and ListFolder give: without regard to case,
// then by case.
bool ListedBefore(QStringView a, QStringView b);

// All file and folder work of the editor, on host paths; a game path is turned
// into one in platform/GamePaths. Every failure throws FileError naming the file
// and the operating system's reason.
class FileSystem {
public:
    bool FolderExists(const HostPath& path) const;
    void CreateFolder(const HostPath& path) const;
    // The game's own folders, named in the game's form in a failure.
    bool FolderExists(const GamePath& path) const;
    void CreateFolder(const GamePath& path) const;
    bool FileExists(const HostPath& path) const;
    // Deletes the file; with force a read-only file goes too.
    void DeleteFile(const HostPath& path, bool force) const;

    std::unique_ptr<TextWriter> CreateTextFile(const HostPath& path, bool overwrite) const;
    // Reads single-byte text in the game's code page.
    std::unique_ptr<TextReader> OpenTextFile(const HostPath& path) const;
    // Reads one character a byte (Latin-1), for readers that decode after
    // they have taken the bytes apart.
    std::unique_ptr<TextReader> OpenByteLines(const HostPath& path) const;
    // Reads UTF-8 when the whole file is valid UTF-8, else the game's code page.
    std::unique_ptr<TextReader> OpenImportFile(const HostPath& path) const;

    // Names of the plain files of a folder that match any of the wildcard
    // patterns without regard to case, sorted by name without regard to case.
    // An entry that cannot be looked at (a dangling symlink) is left out, and
    // so is a name that is no valid text (see FolderEntries::unreadable), given
    // in unreadable when asked.
    QStringList ListFiles(const HostPath& folder, const QStringList& patterns, QStringList* unreadable = nullptr) const;
    // Those files and the folder's subfolders, found in one pass over the folder
    // and sorted alike; hidden entries are left out.
    FolderEntries ListFolder(const HostPath& folder, const QStringList& filePatterns) const;

    // The whole content of a file, for readers that parse bytes.
    QByteArray ReadAll(const HostPath& path) const;
    // The same in room of its own, for a large file parsed where its bytes lie.
    ByteBuffer ReadBytes(const HostPath& path) const;
};

}  // namespace tvx
