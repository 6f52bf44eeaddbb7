// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TrackFiles.h"

#include "app/Inputs.h"
#include "platform/GameFolders.h"
#include "platform/GamePaths.h"

#include <QFileInfo>

namespace tvx {

HostPath TrackHostPath(const QString& trackPath, const QString& gameBase)
{
    QString path = trackPath;
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // A track path is in the game's form, whatever its slashes.
    if (HasDriveLetter(path)) {
        return ToHostPath(GamePath(path));
    }
    if (gameBase.isEmpty()) {
        return {};
    }
    if (!path.contains(QLatin1Char('\\'))) {
        return ToHostPath(GamePath(gameBase + kMusicFolder + QLatin1Char('\\') + path));
    }
    if (path.startsWith(QLatin1Char('\\'))) {
        // A path from the drive root: the game's own drive.
        return ToHostPath(GamePath(HasDriveLetter(gameBase) ? gameBase.left(2) + path : path));
    }
    // The game runs in the folder that holds its base folder.
    const qsizetype cut = gameBase.lastIndexOf(QLatin1Char('\\'));
    return ToHostPath(GamePath((cut < 0 ? QString() : gameBase.left(cut + 1)) + path));
}

QString TrackFileProblem(const QString& trackPath, const QString& gameBase)
{
    if (HasUrlScheme(trackPath)) {
        return QStringLiteral("The game plays files of this machine only, not the web link %1.").arg(trackPath);
    }
    const QString file = TrackHostPath(trackPath, gameBase).text();
    if (file.isEmpty()) {
        return QStringLiteral("The file cannot be found on this machine: the game's folder is unknown.");
    }
    if (QFileInfo(file).isFile()) {
        return {};
    }
#ifndef Q_OS_WIN
    // A path from the root that is a file of this machine, yet on no drive of the
    // prefix: the game has no way to it.
    if (trackPath.startsWith(QLatin1Char('/')) && QFileInfo(trackPath).isFile() &&
        !HasDriveLetter(ToGamePath(HostPath(trackPath)).text())) {
        return QStringLiteral("No drive of the game's Wine prefix reaches %1, so the game cannot play it; copy it "
                              "into the game's music folder.")
            .arg(trackPath);
    }
#endif
    return QStringLiteral("The file cannot be found where the game will look: %1").arg(file);
}

}  // namespace tvx
