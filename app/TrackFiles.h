// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Paths.h"

#include <QString>

namespace tvx {

// Where the game looks for a track's file, as a path of this machine: a bare file
// name in the game's music folder, a path from the drive root on the game's own
// drive, a relative path from the folder the game runs in, a path with a drive as
// it is. Empty when the game's folders are unknown and the path needs them.
HostPath TrackHostPath(const QString& trackPath, const QString& gameBase);

// Why the game cannot play the file of a track path, naming where it will look;
// empty when the file is there. A web link, a file no drive of the game's Wine
// prefix reaches, and a file missing where the game looks each say so.
QString TrackFileProblem(const QString& trackPath, const QString& gameBase);

}  // namespace tvx
