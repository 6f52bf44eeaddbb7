// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tvx {

// Moves a file to the desktop's trash, where the user can take it back. False
// when that cannot be done (no trash on the file's file system, a trash that
// cannot take the file): the file is then where it was, untouched.
bool MoveToTrash(const QString& hostPath);

}  // namespace tvx
