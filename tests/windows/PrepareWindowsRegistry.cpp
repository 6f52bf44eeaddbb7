// SPDX-License-Identifier: GPL-3.0-or-later
// The case table written into the registry the Windows build reads: with Wine's
// (or Windows') own "reg add" into the 32-bit view where it can express the data,
// and as raw bytes through RegSetValueExW where it cannot.

#include "tests/registry/RegistryCases.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace tvx::test {

namespace {

// Succeeds only if the process starts and exits with 0; waiting for it means the value is in place
// before the next case is written.
bool RunRegAdd(const RegistryCase& c)
{
    // /f overwrites an existing value without a prompt, which would otherwise stall the endless
    // wait below. /reg:32 picks the same view as KEY_WOW64_32KEY in WriteRaw.
    std::string command = std::string("reg.exe add \"HKLM\\") + kRegistryTestRoot + "\\" + c.key + "\" /v \"" +
        c.valueName + "\" /t " + c.regAddType + " /d \"" + c.regAddData + "\" /f /reg:32";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::vector<char> line(command.begin(), command.end());
    line.push_back('\0');
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::fprintf(stderr, "cannot run: %s\n", command.c_str());
        return false;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    // Starts as a failure, so an exit code that cannot be read is not taken for success.
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (status != 0) {
        std::fprintf(stderr, "failed (%lu): %s\n", static_cast<unsigned long>(status), command.c_str());
    }
    return status == 0;
}

// Expects a hex digit of either case: 'B' | 0x20 is 'b', which gives 11.
int Hex(char c)
{
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

bool WriteRaw(const RegistryCase& c)
{
    // wineData is "hex(N):xx,xx,..."
    const std::string data = c.wineData;
    const std::size_t colon = data.find("):");
    // In "hex(2):41,00" colon is 5, so the type is the one character at 4, read as hex.
    const DWORD type = static_cast<DWORD>(std::stoul(data.substr(4, colon - 4), nullptr, 16));
    std::vector<BYTE> bytes;
    // Each step of 3 skips two digits and a comma: the example's pairs start at 7 and 10. Nothing
    // after the colon leaves bytes empty.
    for (std::size_t i = colon + 2; i + 1 < data.size(); i += 3) {
        bytes.push_back(static_cast<BYTE>(Hex(data[i]) * 16 + Hex(data[i + 1])));
    }
    const std::string path = std::string(kRegistryTestRoot) + "\\" + c.key;
    // Widens char by char, which holds for ASCII names only.
    const std::wstring widePath(path.begin(), path.end());
    const std::string name = c.valueName;
    const std::wstring wideName(name.begin(), name.end());
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, widePath.c_str(), 0, nullptr, 0, KEY_WRITE | KEY_WOW64_32KEY, nullptr, &key,
                        nullptr) != ERROR_SUCCESS) {
        return false;
    }
    const LSTATUS status = RegSetValueExW(key, wideName.c_str(), 0, type, bytes.empty() ? nullptr : bytes.data(),
                                          static_cast<DWORD>(bytes.size()));
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

}  // namespace

void PrepareRegistryCases()
{
    static bool prepared = false;
    if (prepared) {
        return;
    }
    // Set before the loop, so later calls do not retry failed cases; a failure is printed and the
    // rest still run.
    prepared = true;
    for (const RegistryCase& c : RegistryCases()) {
        const bool written = c.regAddType != nullptr ? RunRegAdd(c) : WriteRaw(c);
        if (!written) {
            std::fprintf(stderr, "could not write the registry case %s\n", c.key);
        }
    }
}

}  // namespace tvx::test
