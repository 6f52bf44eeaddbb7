// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileSystem.h"

#include <QString>
#include <QStringList>

namespace tvx {

struct StartupResult {
    bool gameFound = false;  // the game's registry key exists, or a chosen game folder holds the game
    GamePath gameBase;       // the game's base folder, no trailing backslash
    GamePath saveDir;        // where the save dialog opens
    // Set when the program must end: the registry entry is incomplete.
    QString fatalMessage;
    // Set when start-up went on but the user should know: a base folder that does
    // not exist, a player-script folder that could not be made.
    QString warning;
    // The game folder picked with Game folder... when it is the one in use.
    QString chosenFolder;
    // Off Windows: the Wine prefix in use (the game's, or $WINEPREFIX / ~/.wine
    // without a game), and every prefix whose registry was looked in.
    QString prefix;
    QStringList looked;
};

// Finds the game (a chosen game folder first, then the registry entry; off
// Windows in the first Wine prefix that holds it, which then stays in use) and
// fixes the game folders. With createFolders it also makes the player-script
// folder when it is missing.
StartupResult RunStartup(const FileSystem& fileSystem, bool createFolders = true);

// Where the game was looked for, for a message that it was not found.
QString WhereLookedText(const StartupResult& startup);

}  // namespace tvx
