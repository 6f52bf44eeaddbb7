// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The registry module as the editor's start-up uses it, over the three 8-bit
// registry calls. Plain C++ with code-page strings, so the same code and its
// tests also build for Windows without Qt.

#include "platform/RegistryApi.h"

#include <cstdint>
#include <string>

namespace tvx::GameRegistry {

// The result code of the module's most recent registry call.
extern std::int32_t lastResult;

struct AnsiValue {
    bool isNumber = false;
    std::string text;  // code-page bytes
    std::int32_t number = 0;
};

bool RegKeyExistsA(regapi::Key root, const std::string& keyPath);
// Text (REG_SZ, cut at its first NUL) or a number (REG_DWORD); every other type
// and every failure give empty text.
AnsiValue RegQueryValueA(regapi::Key root, const std::string& keyPath, const std::string& valueName);

}  // namespace tvx::GameRegistry
