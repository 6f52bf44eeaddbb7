// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reader of Wine's registry files (system.reg, user.reg): "WINE REGISTRY
// Version 2" text with escaped key paths and typed values. Plain C++, and safe
// on any input: a malformed line is passed over, a bad header gives no keys.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tvx {

struct WineRegistryValue {
    std::u16string name;  // empty for the default value "@"
    std::uint32_t type = 0;
    std::vector<unsigned char> data;  // as Windows stores it: strings are UTF-16LE
};

struct WineRegistryKey {
    std::u16string path;  // components joined by a single backslash
    std::vector<WineRegistryValue> values;
};

class WineRegistryFile {
public:
    // Empty when the text is not a Wine registry file.
    static std::optional<WineRegistryFile> Parse(std::string_view text);
    static std::optional<WineRegistryFile> Load(const std::string& fileName);

    bool win64() const { return win64_; }
    const std::vector<WineRegistryKey>& keys() const { return keys_; }

    // True when the key is written or is the prefix of a written key. Names
    // match without regard to case.
    bool HasKey(std::u16string_view path) const;
    // The values of the key, empty when it has none or does not exist.
    std::vector<const WineRegistryValue*> ValuesOf(std::u16string_view path) const;

private:
    bool win64_ = false;
    std::vector<WineRegistryKey> keys_;
};

// Case-insensitive comparison as the registry does it, for the characters of the
// game's code page.
bool RegistryNamesEqual(std::u16string_view a, std::u16string_view b);

}  // namespace tvx
