#include "app/TrackFiles.h"

#include "app/Inputs.h"
#include "platform/GameFolders.h"
#include "platform/GamePaths.h"

#include <QFileInfo>

namespace tvx {

HostPath TrackLocator::HostPathOf(const QString& trackPath) const
{
    QString path = trackPath;
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // A track path is in the game's form, whatever its slashes.
    if (HasDriveLetter(path)) {
        return paths_.ToHost(GamePath(path));
    }
    if (gameBase_.isEmpty()) {
        return {};
    }
    if (!path.contains(QLatin1Char('\\'))) {
        return paths_.ToHost(GamePath(gameBase_ + kMusicFolder + QLatin1Char('\\') + path));
    }
    if (path.startsWith(QLatin1Char('\\'))) {
        // A path from the drive root: the game's own drive.
        return paths_.ToHost(GamePath(HasDriveLetter(gameBase_) ? gameBase_.left(2) + path : path));
    }
    // The game runs in the folder that holds its base folder.
    const qsizetype cut = gameBase_.lastIndexOf(QLatin1Char('\\'));
    return paths_.ToHost(GamePath((cut < 0 ? QString() : gameBase_.left(cut + 1)) + path));
}

HostPath TrackHostPath(const QString& trackPath, const QString& gameBase)
{
    return TrackLocator(gameBase).HostPathOf(trackPath);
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
