// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The three registry calls the editor needs, in their 8-bit code-page forms. On
// Windows they are advapi32's own; elsewhere a stand-in with the same contract
// reads the Wine prefix's registry files. Plain C++: no Qt here.

#include "platform/WindowsHeaders.h"

#include <cstdint>

namespace tvx::regapi {

#ifdef _WIN32
using Key = HKEY;
#else
struct KeyHandle;
using Key = KeyHandle*;
#endif

using Result = std::int32_t;

inline constexpr Result kSuccess = 0;
inline constexpr Result kFileNotFound = 2;
inline constexpr Result kInvalidHandle = 6;
inline constexpr Result kInvalidParameter = 87;
inline constexpr Result kMoreData = 234;

inline constexpr std::uint32_t kRegNone = 0;
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegExpandSz = 2;
inline constexpr std::uint32_t kRegBinary = 3;
inline constexpr std::uint32_t kRegDword = 4;
inline constexpr std::uint32_t kRegMultiSz = 7;

Key LocalMachine();
Key CurrentUser();

// A 64-bit build on Windows opens the 32-bit view, where the game's 32-bit setup
// wrote its entry.
Result RegOpenKeyA(Key root, const char* subKey, Key* result);
Result RegQueryValueExA(Key key, const char* valueName, std::uint32_t* reserved, std::uint32_t* type,
                        unsigned char* data, std::uint32_t* size);
Result RegCloseKey(Key key);

}  // namespace tvx::regapi
