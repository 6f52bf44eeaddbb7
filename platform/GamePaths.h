#pragma once

#include "platform/Paths.h"

#include <QString>

namespace tvx {

// The game's paths are Windows paths ("C:\Dynamix\Tribes2\GameData\base"). On
// Windows they are the host's own; elsewhere they live inside the Wine prefix and
// are mapped through its dosdevices links, the way Wine itself resolves them.

// The one place where a game path becomes one the host can open, and back, for
// the Wine prefix in use when the resolver is made. Making one reads the
// environment (WINEPREFIX, the home folder); using it reads only its own data and
// the file system, so a resolver made on the GUI thread may be handed to a worker.
class GamePathResolver {
public:
    GamePathResolver();

    // A game path starts with a drive letter ("C:\\...") or, for the root of the
    // game's drive, a backslash; its backslashes separate folders.
    HostPath ToHost(const GamePath& path) const;
    // A host path in the game's form: a drive letter where a Wine drive holds it,
    // backslashes throughout.
    GamePath ToGame(const HostPath& hostPath) const;

private:
    QString dosDevices_;  // the prefix's folder of drive links; unused on Windows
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

}  // namespace tvx
