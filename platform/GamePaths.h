// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Paths.h"

#include <QString>

#include <memory>

namespace tvx {

// The game's paths are Windows paths ("C:\Dynamix\Tribes2\GameData\base"). On
// Windows they are the host's own; elsewhere they live inside the Wine prefix and
// are mapped through its dosdevices links, the way Wine itself resolves them.

struct RememberedMapping;

// The one place where a game path becomes one the host can open, and back, for
// the Wine prefix in use when the resolver is made. Making one reads the
// environment (WINEPREFIX, the home folder); using it reads only its own data and
// the file system, so a resolver made on the GUI thread may be handed to a worker.
//
// A plain resolver uses the MappingMemory living on the thread that calls it, if
// any. One made by Remembering() has a memory of its own instead, for work over
// many tracks on a thread without one (a batch's worker): it reads the drive table
// and each folder's listing once for as long as it lives, and takes them as they
// stood, so it is only for work that does not change the folders it maps through.
// A copy remembers afresh: a copy handed to a worker shares nothing with the
// resolver it was made from.
class GamePathResolver {
public:
    GamePathResolver();
    static GamePathResolver Remembering();
    ~GamePathResolver();
    GamePathResolver(const GamePathResolver& other);
    GamePathResolver& operator=(const GamePathResolver& other);
    GamePathResolver(GamePathResolver&& other) noexcept;
    GamePathResolver& operator=(GamePathResolver&& other) noexcept;

    // A game path starts with a drive letter ("C:\\...") or, for the root of the
    // game's drive, a backslash; its backslashes separate folders.
    HostPath ToHost(const GamePath& path) const;
    // A host path in the game's form: a drive letter where a Wine drive holds it,
    // backslashes throughout.
    GamePath ToGame(const HostPath& hostPath) const;
    // IsHostFile, through this resolver's memory.
    bool IsFile(const HostPath& path) const;

private:
    QString dosDevices_;                         // the prefix's folder of drive links; unused on Windows
    std::unique_ptr<RememberedMapping> memory_;  // a Remembering() one's own
};

// The same through a resolver made for the call: for the GUI thread.
HostPath ToHostPath(const GamePath& path);
GamePath ToGamePath(const HostPath& hostPath);

// Text the user typed or gave as an argument: a game path where it is in the
// game's form (see IsGamePath), else a host path taken literally.
HostPath HostPathOfTyped(const QString& text);

// True when the text is in the game's form (see ToHostPath).
bool IsGamePath(const QString& path);

// Folder and file name joined with one backslash, also at a drive root.
QString JoinGamePath(const QString& folder, const QString& fileName);

// True when the text starts with a drive letter and a colon.
bool HasDriveLetter(const QString& path);

// While one lives, the mappings above on this thread (a plain resolver's too) read the Wine prefix's drive
// table once and each folder's listing once, and take them as they stood: work
// over a whole list of tracks makes no system call a track. Only for work that
// does not itself change the folders it maps through; outside one every mapping
// reads the disk afresh. Nested ones share the outermost one's memory.
class MappingMemory {
public:
    MappingMemory();
    ~MappingMemory();
    MappingMemory(const MappingMemory&) = delete;
    MappingMemory& operator=(const MappingMemory&) = delete;

private:
    bool outermost_;
};

// True when a regular file (or a link to one) is at the path. Within a
// MappingMemory the answer comes from the folder's remembered listing.
bool IsHostFile(const HostPath& path);

// The names in the file's folder that are the file's name but for its last
// `ending` characters (compared without regard to case), the file's own name
// left out. Within a MappingMemory they come from the folder's remembered
// listing, so asking for every track of a folder reads it once.
QStringList NamesWithOtherEnding(const HostPath& file, qsizetype ending);

}  // namespace tvx
