// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Paths.h"

#include <QString>

namespace tvx {

// The game folder the user picked with Game folder..., remembered between runs
// and tried before the registry. A host path; empty when none is kept.
QString ChosenGameFolder();
// Keeps the folder; the empty text forgets it.
void SetChosenGameFolder(const QString& hostPath);

// The game's base folder for a picked host path: its "base" folder (in any case)
// when it holds one, the path itself when it is a folder named base, the "base"
// beside it when it is the game's program. Empty when it is none of these.
HostPath BaseFolderOf(const HostPath& picked);

}  // namespace tvx
