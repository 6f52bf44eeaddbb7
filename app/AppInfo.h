// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tvx {

inline const QString kAppTitle = QStringLiteral("TvxPlayListEditor");
// The project's version, as the build passes it on: the one place it is written
// is the project() line of CMakeLists.txt.
inline QString VersionText()
{
    return QStringLiteral(TVX_VERSION);
}

}  // namespace tvx
