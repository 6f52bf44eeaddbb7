#pragma once

#include <QString>

namespace tvx {

inline const QString kGameRegistryKey = QStringLiteral("SOFTWARE\\Sierra OnLine\\Setup\\Tribes2");
inline const QString kGamePathValue = QStringLiteral("path");
// The "path" value ends in a backslash and the game's 11-character program name.
inline constexpr int kProgramNameLength = 11;
inline const QString kBaseFolderName = QStringLiteral("base");
inline const QString kPlayerScriptFolder = QStringLiteral("\\tvxMP3");
inline const QString kTmmsFolder = QStringLiteral("\\mp3");
inline const QString kRegistryIncompleteMessage =
    QStringLiteral("The Tribes 2 registry entry is incomplete. This shouldn't be happening.");

}  // namespace tvx
