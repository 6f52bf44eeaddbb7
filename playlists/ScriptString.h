#pragma once

#include <QString>
#include <QStringView>

namespace tvx {

// A playlist is a script the game runs, so a value between its quotes must never
// end the string early. Backslash, quote, TAB, LF and CR get their script escapes,
// other control characters "\xHH"; everything else is written as it is.
QString EscapeScriptString(QStringView value);

// Decodes the escapes above ("\'" too). Any other backslash stands for itself, so
// values written unescaped by older editors read back as they always did.
QString UnescapeScriptString(QStringView value);

}  // namespace tvx
