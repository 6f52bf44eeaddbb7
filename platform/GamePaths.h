#pragma once

#include <QString>

namespace tvx {

// The game's paths are Windows paths ("C:\Dynamix\Tribes2\GameData\base"). On
// Windows they are the host's own; elsewhere they live inside the Wine prefix and
// are mapped through its dosdevices links, the way Wine itself resolves them.

// The one place where a path of either form becomes one the host can open. A
// game path starts with a drive letter ("C:\\...") or, for the root of the
// game's drive, a backslash; its backslashes separate folders. Anything else is
// a host path and is taken literally: on Linux a backslash is a character of a
// file name ("AC\\DC"), so a name read from a folder is never re-interpreted.
QString ToHostPath(const QString& path);

// True when the path is in the game's form (see ToHostPath).
bool IsGamePath(const QString& path);

// A host path in the game's form: a drive letter where a Wine drive holds it,
// backslashes throughout.
QString ToGamePath(const QString& hostPath);

// Folder and file name joined with one backslash, also at a drive root.
QString JoinGamePath(const QString& folder, const QString& fileName);

// True when the text starts with a drive letter and a colon.
bool HasDriveLetter(const QString& path);

}  // namespace tvx
