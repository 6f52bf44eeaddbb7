// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tvx {

// The sources write a count's English plural as "(s)": tr("%n track(s)", nullptr, n).
// Every catalog gives its language's own forms; without one (English, or no
// application object, as in the tests of the lower layers) the text is made
// English here: "1 track", "2 tracks".
inline QString EnglishPlural(QString text, qsizetype count)
{
    return text.replace(QLatin1String("(s)"), count == 1 ? QString() : QStringLiteral("s"));
}

}  // namespace tvx
