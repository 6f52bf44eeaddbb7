#pragma once

#include "platform/FileSystem.h"

#include <QString>

namespace tvx {

struct StartupResult {
    bool gameFound = false;  // the game's registry key exists
    QString homeDir;         // the game's base folder, game form, no trailing backslash
    QString saveDir;         // where the save dialog opens
    // Set when the program must end: the registry entry is incomplete.
    QString fatalMessage;
    // Set when start-up went on but the user should know: a base folder that does
    // not exist, a player-script folder that could not be made.
    QString warning;
};

// Finds the game through its registry entry and fixes the game folders. With
// createFolders it also makes the player-script folder when it is missing.
StartupResult RunStartup(const FileSystem& fileSystem, bool createFolders = true);

}  // namespace tvx
