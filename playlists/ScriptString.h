#pragma once

#include <QString>
#include <QStringView>

namespace tvx {

// A playlist is a script the game runs, so a value between its quotes must never
// end the string early. Backslash, quote, TAB, LF and CR get their script escapes,
// other control characters "\xHH"; everything else is written as it is.

// True when the value has a character that must be escaped.
bool NeedsScriptEscape(QStringView value);
// Appends the escaped value to out.
void AppendEscapedScriptString(QString& out, QStringView value);

// Decodes the escapes above ("\'" too). Any other backslash stands for itself, so
// values written unescaped by older editors read back as they always did.
// extraCapacity reserves room for what the caller appends next.
QString UnescapeScriptString(QStringView value, qsizetype extraCapacity = 0);

}  // namespace tvx
