// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Cp1252.h"

#include <array>

namespace tvx::cp1252 {

namespace {
// 0x80-0x9F; the five bytes Windows leaves undefined stand for the C1 controls.
constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

// Only 0x80-0x9F differ from Latin-1, so just those bytes use the table: 0x80 gives 0x20AC, while
// 0xE9 stays 0xE9.
char16_t ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHigh[byte - 0x80];
    }
    return byte;
}

unsigned char FromUnicode(char16_t unit)
{
    // Units 0x80-0x9F must not pass straight through, since most of those bytes mean other
    // characters.
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
        return static_cast<unsigned char>(unit);
    }
    // Searching the same table backwards keeps every byte's round trip exact: 0x201A at index 2
    // gives 0x82, but 0x0080 is absent and gives '?'.
    for (unsigned i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == unit) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return '?';
}

}  // namespace tvx::cp1252
