// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows side of the tests' game machine: the registry text a test would
// give a Wine prefix goes into this machine's own registry, through advapi32,
// with the project's reader of such files doing the parsing.

#include "platform/WineRegistryFile.h"
#include "tests/ScratchMachine.h"

#include <QString>

#include <windows.h>

namespace tvx::test {

bool OnScratchMachine()
{
    // A Windows made for the run (a virtual machine, Windows Sandbox) says so.
    if (qEnvironmentVariable("TVX_SCRATCH_MACHINE") == QLatin1String("1")) {
        return true;
    }
    // Only Wine's ntdll has this export.
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

void WriteMachineRegistry(std::string_view text, std::vector<ScratchKey>& written)
{
    const std::optional<WineRegistryFile> file = WineRegistryFile::Parse(text);
    if (!file) {
        return;
    }
    // A 32-bit prefix's keys are what a 64-bit Windows shows in its 32-bit view.
    const REGSAM view = file->win64() ? KEY_WOW64_64KEY : KEY_WOW64_32KEY;
    for (const WineRegistryKey& key : file->keys()) {
        const std::wstring path(key.path.begin(), key.path.end());
        HKEY handle = nullptr;
        if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_WRITE | view, nullptr, &handle,
                            nullptr) != ERROR_SUCCESS) {
            continue;
        }
        written.push_back({path, view});
        for (const WineRegistryValue& value : key.values) {
            const std::wstring name(value.name.begin(), value.name.end());
            RegSetValueExW(handle, name.empty() ? nullptr : name.c_str(), 0, value.type,
                           value.data.empty() ? nullptr : value.data.data(), static_cast<DWORD>(value.data.size()));
        }
        RegCloseKey(handle);
    }
}

void DeleteMachineKeys(const std::vector<ScratchKey>& keys)
{
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
        RegDeleteKeyExW(HKEY_LOCAL_MACHINE, it->path.c_str(), it->view, 0);
    }
}

}  // namespace tvx::test
