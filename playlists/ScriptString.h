// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace tvx {

// A playlist is a script the game compiles byte by byte, so the values between
// the quotes are escaped as bytes, after the text has become the game's code
// page: a double-byte character whose second byte is "\" or a quote must not end
// the string. Backslash, quote, TAB, LF and CR get their script escapes, other
// control bytes and 0xFF (which the game reads as the end of the file) "\xHH".
// A NUL cannot be held by the game at all and is left out.

// The longest value, as written between the quotes, that the game can read: a
// longer token makes it quit.
inline constexpr qsizetype kMaxScriptValue = 4094;

// True when a byte of the value must be escaped.
bool NeedsScriptEscape(QByteArrayView bytes);
// Appends the escaped bytes to out.
void AppendEscapedScriptBytes(QByteArray& out, QByteArrayView bytes);
// The text in the game's code page, escaped, as it goes between the quotes.
QByteArray ScriptValueBytes(QStringView value);
// The same bytes into out, in the room it has: a writer of many values keeps
// one buffer for them.
void SetScriptValueBytes(QByteArray& out, QStringView value);

// Decodes the escapes the writers produce ("\'" too) as the game does; "\x00"
// ends the value, as it does in the game. Any other backslash stands for itself,
// so values written unescaped by older editors read back as they always did.
QByteArray UnescapeScriptBytes(QByteArrayView bytes);
// The value of a line read with one character a byte (Latin-1), unescaped and
// decoded from the game's code page.
QString ScriptValueText(QStringView latin1Bytes, qsizetype extraCapacity = 0);

}  // namespace tvx
