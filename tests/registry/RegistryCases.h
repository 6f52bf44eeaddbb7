// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One table of registry values and what the registry module makes of them. The
// same table runs against the Wine registry stand-in (make test) and against
// Windows' own advapi32 under Wine (make test-windows). Plain C++.

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace tvx::test {

// Every case's key lies below this one.
inline constexpr const char* kRegistryTestRoot = "SOFTWARE\\TvxRegistryTest";

struct RegistryCase {
    const char* key;        // below kRegistryTestRoot
    const char* valueName;  // the value written; the query always asks for "path"
    // The value's data as a Wine registry file writes it.
    const char* wineData;
    // How "reg add" writes it; nullptr where reg add cannot (irregular data),
    // and then the hex bytes of wineData are stored as they are.
    const char* regAddType;
    const char* regAddData;
    bool isNumber;
    std::int32_t number;
    std::string text;  // code-page bytes

    friend void PrintTo(const RegistryCase& c, std::ostream* os) { *os << c.key; }
};

inline const std::vector<RegistryCase>& RegistryCases()
{
    static const std::vector<RegistryCase> cases = {
        {"example", "path", R"("D:\\Game\\Data\\Program.exe")", "REG_SZ", R"(D:\Game\Data\Program.exe)", false, 0,
         R"(D:\Game\Data\Program.exe)"},
        {"elevenChars", "path", R"("Tribes2.exe")", "REG_SZ", "Tribes2.exe", false, 0, "Tribes2.exe"},
        {"empty", "path", R"("")", "REG_SZ", "", false, 0, ""},
        {"dword", "path", "dword:0000001f", "REG_DWORD", "31", true, 31, ""},
        {"negativeDword", "path", "dword:ffffffff", "REG_DWORD", "0xffffffff", true, -1, ""},
        {"expandable", "path", "hex(2):25,00,50,00,46,00,25,00,00,00", "REG_EXPAND_SZ", "%PF%", false, 0, ""},
        {"multiString", "path", "hex(7):61,00,00,00,62,00,00,00,00,00", "REG_MULTI_SZ", R"(a\0b)", false, 0, ""},
        {"binary", "path", "hex:01,02", "REG_BINARY", "0102", false, 0, ""},
        {"missingValue", "other", R"("C:\\Games\\Tribes2.exe")", "REG_SZ", R"(C:\Games\Tribes2.exe)", false, 0, ""},
        {"nameInOtherCase", "PATH", R"("C:\\Games\\Tribes2.exe")", "REG_SZ", R"(C:\Games\Tribes2.exe)", false, 0,
         R"(C:\Games\Tribes2.exe)"},
        {"nulInside", "path", "hex(1):41,00,00,00,42,00,00,00", nullptr, nullptr, false, 0, "A"},
        {"noClosingNul", "path", "hex(1):43,00,3a,00", nullptr, nullptr, false, 0, "C:"},
        {"emptyData", "path", "hex(1):", nullptr, nullptr, false, 0, ""},
        {"codePageText", "path", "hex(1):43,00,3a,00,ef,00,00,00", nullptr, nullptr, false, 0, "C:\xEF"},
        {"shortDword", "path", "hex(4):01,02", nullptr, nullptr, true, 0x0201, ""},
    };
    return cases;
}

}  // namespace tvx::test
