// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegistryApi.h"

namespace tvx::regapi {

// Forwards the registry calls to advapi32 and hands its status codes back unchanged as Result; a
// key opened here grants reading only and stays open until RegCloseKey.
Key LocalMachine()
{
    return HKEY_LOCAL_MACHINE;
}

Key CurrentUser()
{
    return HKEY_CURRENT_USER;
}

Result RegOpenKeyA(Key root, const char* subKey, Key* result)
{
    return static_cast<Result>(::RegOpenKeyExA(root, subKey, 0, KEY_READ | KEY_WOW64_32KEY, result));
}

Result RegQueryValueExA(Key key, const char* valueName, std::uint32_t* reserved, std::uint32_t* type,
                        unsigned char* data, std::uint32_t* size)
{
    // DWORD is unsigned long, a different type from std::uint32_t, so both values pass through
    // locals; a null pointer is still passed on as null.
    DWORD winType = type != nullptr ? *type : 0;
    DWORD winSize = size != nullptr ? *size : 0;
    const LSTATUS status =
        ::RegQueryValueExA(key, valueName, reinterpret_cast<LPDWORD>(reserved), type != nullptr ? &winType : nullptr,
                           data, size != nullptr ? &winSize : nullptr);
    if (type != nullptr) {
        *type = winType;
    }
    // Copied back on failure too: with kMoreData the caller finds the needed byte count here.
    if (size != nullptr) {
        *size = winSize;
    }
    return static_cast<Result>(status);
}

Result RegCloseKey(Key key)
{
    return static_cast<Result>(::RegCloseKey(key));
}

}  // namespace tvx::regapi
