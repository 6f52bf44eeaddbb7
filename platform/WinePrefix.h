#pragma once

#include <string>

namespace tvx {

// The Wine prefix the game lives in: $WINEPREFIX when set, else ~/.wine.
// Plain C++ so the registry stand-in can use it without Qt.
std::string WinePrefix();

}  // namespace tvx
