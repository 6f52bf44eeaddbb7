// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameRegistryAnsi.h"

namespace tvx::GameRegistry {

// Opens a key, reads from it and closes it within one call, so no handle outlives a function. Each
// registry call overwrites the shared lastResult, and the close comes last, so afterwards it holds
// the close's code and not the read's. A failed read therefore shows only in the returned value.
std::int32_t lastResult = 0;

bool RegKeyExistsA(regapi::Key root, const std::string& keyPath)
{
    regapi::Key key = nullptr;
    lastResult = regapi::RegOpenKeyA(root, keyPath.c_str(), &key);
    // The handle decides, not the result code.
    const bool exists = key != nullptr;
    lastResult = regapi::RegCloseKey(key);
    return exists;
}

AnsiValue RegQueryValueA(regapi::Key root, const std::string& keyPath, const std::string& valueName)
{
    AnsiValue result;
    regapi::Key key = nullptr;
    lastResult = regapi::RegOpenKeyA(root, keyPath.c_str(), &key);
    if (key != nullptr) {
        std::uint32_t type = 0;
        std::uint32_t size = 0;
        // Asks only for the type and the size; a missing value leaves the type 0.
        lastResult = regapi::RegQueryValueExA(key, valueName.c_str(), nullptr, &type, nullptr, &size);
        if (type == regapi::kRegSz) {
            std::string buffer(size, ' ');
            std::uint32_t dataType = 0;
            // Goes in as the buffer's room. If the value has grown since its size was asked, the
            // call fails and the text stays empty.
            std::uint32_t length = size;
            lastResult = regapi::RegQueryValueExA(key, valueName.c_str(), nullptr, &dataType,
                                                  reinterpret_cast<unsigned char*>(buffer.data()), &length);
            if (lastResult == regapi::kSuccess) {
                // The stored size may count the closing NUL: "abc" with its NUL arrives as 4 bytes
                // and is cut to 3.
                const std::size_t nul = buffer.find('\0');
                result.text = nul == std::string::npos ? buffer : buffer.substr(0, nul);
            }
        } else if (type == regapi::kRegDword) {
            std::int32_t number = 0;
            std::uint32_t dataType = 0;
            // A number has a fixed size, so it is read straight into the variable.
            std::uint32_t length = sizeof number;
            lastResult = regapi::RegQueryValueExA(key, valueName.c_str(), nullptr, &dataType,
                                                  reinterpret_cast<unsigned char*>(&number), &length);
            if (lastResult == regapi::kSuccess) {
                result.isNumber = true;
                result.number = number;
            }
        }
    }
    lastResult = regapi::RegCloseKey(key);
    return result;
}

}  // namespace tvx::GameRegistry
