#pragma once

#include <QString>

namespace tvx {

inline const QString kAppTitle = QStringLiteral("TvxPlayListEditor");
inline constexpr int kVersionMajor = TVX_VERSION_MAJOR;
inline constexpr int kVersionMinor = TVX_VERSION_MINOR;
inline constexpr int kVersionRevision = TVX_VERSION_PATCH;

inline QString VersionText()
{
    return QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
}

}  // namespace tvx
