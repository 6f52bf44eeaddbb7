// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileSystem.h"

#include <QString>
#include <QStringList>

namespace tvx {

// A playlist held against the game's reading of it: one line a track the game
// will not read as the editor shows it, or will not find, with the entry
// number, the path and the reason. gameBase is the game's base folder (empty
// when unknown). Errors reading the file are raised as FileError.
QStringList GameCheckProblems(const FileSystem& fileSystem, const QString& fileName, const QString& gameBase);

}  // namespace tvx
