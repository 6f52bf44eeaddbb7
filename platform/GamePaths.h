#pragma once

#include <QString>

namespace tvx {

// The game's paths are Windows paths ("C:\Dynamix\Tribes2\GameData\base"). On
// Windows they are the host's own; elsewhere they live inside the Wine prefix and
// are mapped through its dosdevices links, the way Wine itself resolves them.

// A path of either form as the host can open it.
QString ToHostPath(const QString& path);

// A host path in the game's form: a drive letter where a Wine drive holds it,
// backslashes throughout.
QString ToGamePath(const QString& hostPath);

// Folder and file name joined with one backslash, also at a drive root.
QString JoinGamePath(const QString& folder, const QString& fileName);

// True when the text starts with a drive letter and a colon.
bool HasDriveLetter(const QString& path);

}  // namespace tvx
