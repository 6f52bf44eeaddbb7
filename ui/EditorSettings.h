// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Settings.h"

namespace tvx {

// What the editor remembers between runs: the last folder, the window's size and
// place and the track list's columns, beside the game folder the user chose.
class EditorSettings : public Settings { };

}  // namespace tvx
