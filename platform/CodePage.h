#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace tvx {

// The game reads its scripts as single-byte text: the system's ANSI code page on
// Windows, Windows-1252 everywhere else.
QByteArray EncodeGameText(QStringView text);
QString DecodeGameText(QByteArrayView bytes);

// Playlists from other players are often UTF-8: a file that is valid UTF-8 as a
// whole is read as such (without its byte-order mark), a file that starts with
// a UTF-16 byte-order mark as UTF-16, any other in the game's code page.
QString DecodeImportText(QByteArrayView bytes);

// True when every character of the text survives the game's code page.
bool FitsGameCodePage(QStringView text);

}  // namespace tvx
