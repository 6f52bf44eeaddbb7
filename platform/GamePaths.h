// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Paths.h"

#include <QString>

namespace tvx {

// The game's paths are Windows paths ("C:\Dynamix\Tribes2\GameData\base"). On
// Windows they are the host's own; elsewhere they live inside the Wine prefix and
// are mapped through its dosdevices links, the way Wine itself resolves them.

// The one place where a game path becomes one the host can open, and back.
// A game path starts with a drive letter ("C:\\...") or, for the root of the
// game's drive, a backslash; its backslashes separate folders.
HostPath ToHostPath(const GamePath& path);

// A host path in the game's form: a drive letter where a Wine drive holds it,
// backslashes throughout.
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

// While one lives, the mappings above on this thread read the Wine prefix's drive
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

}  // namespace tvx
