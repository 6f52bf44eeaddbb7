// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Windows-1252 without Qt, for the registry stand-in, which must give text data as
// the system's 8-bit code page the way Windows' A functions do.

namespace tvx::cp1252 {

char16_t ToUnicode(unsigned char byte);
// The byte for a UTF-16 unit, or '?' where the code page has none.
unsigned char FromUnicode(char16_t unit);

}  // namespace tvx::cp1252
