// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <QString>

#include <functional>

namespace tvx {

// A playlist held against the game's reading of it: one line an entry the game
// loses or plays otherwise than the file spells it (it quits, stops reading
// before it, has no path for it, the track count leaves it out, a value is
// assigned twice), or whose file it will not find, with the entry number, the
// path and the reason. gameBase is the game's base folder (empty when unknown).
// Errors reading the file, and a file that is no playlist, are raised as
// FileError before the first line. Each line goes to each as the entry is
// read, in the order of the entry numbers; the count of lines is returned.
// Linear in the file's size.
qsizetype GameCheckProblems(const FileSystem& fileSystem, const QString& fileName, const GamePath& gameBase,
                            const std::function<void(const QString&)>& each);

}  // namespace tvx
