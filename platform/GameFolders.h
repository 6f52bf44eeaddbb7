// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1StringView>
#include <QString>

namespace tvx {

// The game's registry entry and the folders of its installation, for every
// layer: the game runs in GameData, its scripts and music live below GameData\base.
inline const QString kGameRegistryKey = QStringLiteral("SOFTWARE\\Sierra OnLine\\Setup\\Tribes2");
inline const QString kGamePathValue = QStringLiteral("path");
// The "path" value ends in a backslash and the game's 11-character program name.
inline constexpr int kProgramNameLength = 11;
inline const QString kBaseFolderName = QStringLiteral("base");
// Below the base folder (with the separator, to be appended to it).
inline const QString kPlayerScriptFolder = QStringLiteral("\\tvxMP3");
inline const QString kTmmsFolder = QStringLiteral("\\mp3");
inline const QString kMusicFolder = QStringLiteral("\\music");
// The music folder as found in a game path of the installation (in any case).
inline const QString kInstalledMusicFolder = QStringLiteral("GameData\\base\\music");
// The music folder as the player script names it, from the game's own folder.
inline constexpr QLatin1StringView kScriptMusicPrefix("base/music/");
inline const QString kRegistryIncompleteMessage =
    QStringLiteral("The Tribes 2 registry entry is incomplete. This shouldn't be happening.");

}  // namespace tvx
