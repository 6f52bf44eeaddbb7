// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// On Windows the tests' game machine is the machine itself (drive C: and the
// registry), which only a throwaway Wine prefix may be.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tvx::test {

struct ScratchKey {
    std::wstring path;
    std::uint32_t view = 0;
};

// True under Wine, where the suite runs in a prefix made for it, and where
// TVX_SCRATCH_MACHINE=1 says that this Windows was made for the run.
bool OnScratchMachine();
// Writes the keys of a Wine registry file's text into HKEY_LOCAL_MACHINE and
// appends each to `written`; text that is no registry file writes nothing.
void WriteMachineRegistry(std::string_view text, std::vector<ScratchKey>& written);
void DeleteMachineKeys(const std::vector<ScratchKey>& keys);

}  // namespace tvx::test
