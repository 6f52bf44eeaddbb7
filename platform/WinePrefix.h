// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tvx {

// The Wine prefix the game lives in: the one start-up chose with UseWinePrefix,
// else $WINEPREFIX when set, else ~/.wine. Plain C++ so the registry stand-in can
// use it without Qt.
std::string WinePrefix();

// Makes every later registry read and drive mapping use this prefix; the empty
// text goes back to $WINEPREFIX or ~/.wine.
void UseWinePrefix(const std::string& prefix);
// What UseWinePrefix last set: empty when none is chosen.
std::string ChosenWinePrefix();

// $HOME, or the user's entry of the password database when it is not set; no
// trailing "/".
std::string HomeFolder();

}  // namespace tvx
