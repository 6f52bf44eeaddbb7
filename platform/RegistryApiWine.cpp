// SPDX-License-Identifier: GPL-3.0-or-later
// The registry of a Wine prefix, read from its text files, behind the contract of
// advapi32's A functions: result codes as Windows gives them, text data as
// code-page bytes with the closing NUL counted in the size.

#include "platform/Cp1252.h"
#include "platform/RegistryApi.h"
#include "platform/WinePrefix.h"
#include "platform/WineRegistryFile.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <string>

namespace tvx::regapi {

namespace {

constexpr std::uintptr_t kLocalMachine = 0x80000002U;
constexpr std::uintptr_t kCurrentUser = 0x80000001U;

struct OpenKey {
    std::vector<WineRegistryValue> values;
};

// Handles of keys opened and not yet closed. The editor opens one at a time, on
// one thread.
std::map<std::uintptr_t, OpenKey>& OpenKeys()
{
    static std::map<std::uintptr_t, OpenKey> keys;
    return keys;
}

std::uintptr_t NextHandle()
{
    static std::uintptr_t next = 0x1000;
    next += 4;
    return next;
}

std::u16string FromCodePage(const char* text)
{
    std::u16string out;
    for (const char* c = text; *c != '\0'; ++c) {
        out.push_back(cp1252::ToUnicode(static_cast<unsigned char>(*c)));
    }
    return out;
}

bool StartsWithSoftware(std::u16string_view path)
{
    constexpr std::u16string_view software = u"Software\\";
    while (!path.empty() && path.front() == u'\\') {
        path.remove_prefix(1);
    }
    return path.size() >= software.size() && RegistryNamesEqual(path.substr(0, software.size()), software);
}

// In a win64 prefix a 32-bit program, the game's setup among them, sees
// HKLM\Software\X at Software\Wow6432Node\X.
std::u16string Wow64Path(std::u16string_view path)
{
    while (!path.empty() && path.front() == u'\\') {
        path.remove_prefix(1);
    }
    return std::u16string(u"Software\\Wow6432Node\\") + std::u16string(path.substr(9));
}

std::string RegistryFileOf(std::uintptr_t root)
{
    return WinePrefix() + (root == kLocalMachine ? "/system.reg" : "/user.reg");
}

// The data as an A function gives it: string types turned from UTF-16 into the
// code page one unit to one byte.
std::vector<unsigned char> AnsiData(const WineRegistryValue& value)
{
    if (value.type != kRegSz && value.type != kRegExpandSz && value.type != kRegMultiSz) {
        return value.data;
    }
    std::vector<unsigned char> bytes;
    bytes.reserve(value.data.size() / 2);
    for (std::size_t i = 0; i + 1 < value.data.size(); i += 2) {
        const auto unit = static_cast<char16_t>(value.data[i] | (value.data[i + 1] << 8U));
        if (unit >= 0xDC00 && unit <= 0xDFFF && !bytes.empty() && i >= 2) {
            const auto before = static_cast<char16_t>(value.data[i - 2] | (value.data[i - 1] << 8U));
            if (before >= 0xD800 && before <= 0xDBFF) {
                continue;  // the pair already gave its one "?"
            }
        }
        bytes.push_back(cp1252::FromUnicode(unit));
    }
    return bytes;
}

}  // namespace

Key LocalMachine()
{
    return reinterpret_cast<Key>(kLocalMachine);  // NOLINT(performance-no-int-to-ptr)
}

Key CurrentUser()
{
    return reinterpret_cast<Key>(kCurrentUser);  // NOLINT(performance-no-int-to-ptr)
}

Result RegOpenKeyA(Key root, const char* subKey, Key* result)
{
    if (result == nullptr) {
        return kInvalidParameter;
    }
    *result = nullptr;
    const auto rootValue = reinterpret_cast<std::uintptr_t>(root);
    if (rootValue != kLocalMachine && rootValue != kCurrentUser) {
        return kInvalidHandle;
    }
    const std::u16string path = FromCodePage(subKey != nullptr ? subKey : "");
    const std::optional<WineRegistryFile> file = WineRegistryFile::Load(RegistryFileOf(rootValue));
    if (!file) {
        return kFileNotFound;
    }
    std::vector<std::u16string> candidates;
    if (rootValue == kLocalMachine && file->win64() && StartsWithSoftware(path)) {
        candidates.push_back(Wow64Path(path));
    }
    candidates.push_back(path);
    for (const std::u16string& candidate : candidates) {
        if (!file->HasKey(candidate)) {
            continue;
        }
        OpenKey key;
        for (const WineRegistryValue* value : file->ValuesOf(candidate)) {
            key.values.push_back(*value);
        }
        const std::uintptr_t handle = NextHandle();
        OpenKeys().emplace(handle, std::move(key));
        *result = reinterpret_cast<Key>(handle);  // NOLINT(performance-no-int-to-ptr)
        return kSuccess;
    }
    return kFileNotFound;
}

Result RegQueryValueExA(Key key, const char* valueName, std::uint32_t* reserved, std::uint32_t* type,
                        unsigned char* data, std::uint32_t* size)
{
    const auto found = OpenKeys().find(reinterpret_cast<std::uintptr_t>(key));
    if (found == OpenKeys().end()) {
        return kInvalidHandle;
    }
    if (reserved != nullptr || (data != nullptr && size == nullptr)) {
        return kInvalidParameter;
    }
    const std::u16string name = FromCodePage(valueName != nullptr ? valueName : "");
    const WineRegistryValue* value = nullptr;
    for (const WineRegistryValue& candidate : found->second.values) {
        if (RegistryNamesEqual(candidate.name, name)) {
            value = &candidate;  // a later line for the same name wins, as in Wine
        }
    }
    if (value == nullptr) {
        return kFileNotFound;
    }
    const std::vector<unsigned char> bytes = AnsiData(*value);
    const auto needed = static_cast<std::uint32_t>(bytes.size());
    if (type != nullptr) {
        *type = value->type;
    }
    if (data == nullptr) {
        if (size != nullptr) {
            *size = needed;
        }
        return kSuccess;
    }
    if (*size < needed) {
        *size = needed;
        return kMoreData;
    }
    if (needed > 0) {
        std::memcpy(data, bytes.data(), needed);
    }
    *size = needed;
    return kSuccess;
}

Result RegCloseKey(Key key)
{
    const auto handle = reinterpret_cast<std::uintptr_t>(key);
    if (handle == kLocalMachine || handle == kCurrentUser) {
        return kSuccess;
    }
    return OpenKeys().erase(handle) == 1 ? kSuccess : kInvalidHandle;
}

}  // namespace tvx::regapi
