// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <cstring>

namespace tvx {

// The game reads its scripts as single-byte text: the system's ANSI code page on
// Windows, Windows-1252 everywhere else.
QByteArray EncodeGameText(QStringView text);
QString DecodeGameText(QByteArrayView bytes);

// Each byte as the character of the same number (Latin-1): a script's bytes for
// readers that take its escapes apart before they decode the text.
QString BytesAsText(QByteArrayView bytes);

// Playlists from other players are often UTF-8: a file that is valid UTF-8 as a
// whole is read as such (without its byte-order mark), a file that starts with
// a UTF-16 byte-order mark as UTF-16, any other in the game's code page.
QString DecodeImportText(QByteArrayView bytes);

// True when the text holds only 7-bit characters, the same in every code page.
// No early exit: the loop over the whole text vectorizes and is the faster for
// the mostly-ASCII names it is asked about.
inline bool IsAscii(QStringView text)
{
    // Four characters at a time: every track's name and path are asked about.
    const char16_t* data = text.utf16();
    const qsizetype size = text.size();
    std::uint64_t seen = 0;
    qsizetype i = 0;
    for (; i + 4 <= size; i += 4) {
        std::uint64_t word = 0;
        std::memcpy(&word, data + i, sizeof word);
        seen |= word;
    }
    for (; i < size; ++i) {
        seen |= data[i];
    }
    return (seen & 0xFF80FF80FF80FF80ULL) == 0;
}
inline bool IsAscii(QByteArrayView bytes)
{
    // Eight bytes at a time: whole chunks of a file are asked about.
    const char* data = bytes.data();
    const qsizetype size = bytes.size();
    std::uint64_t seen = 0;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, data + i, sizeof word);
        seen |= word;
    }
    for (; i < size; ++i) {
        seen |= static_cast<unsigned char>(data[i]);
    }
    return (seen & 0x8080808080808080ULL) == 0;
}

// True when every character of the text survives the game's code page.
bool FitsGameCodePage(QStringView text);

}  // namespace tvx
