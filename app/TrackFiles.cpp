#include "app/TrackFiles.h"

#include "platform/GamePaths.h"

namespace tvx {

QString TrackHostPath(const QString& trackPath, const QString& homeDir)
{
    QString path = trackPath;
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    if (HasDriveLetter(path)) {
        return ToHostPath(path);
    }
    if (homeDir.isEmpty()) {
        return {};
    }
    if (!path.contains(QLatin1Char('\\'))) {
        return ToHostPath(homeDir + QStringLiteral("\\music\\") + path);
    }
    if (path.startsWith(QLatin1Char('\\'))) {
        // A path from the drive root: the game's own drive.
        return HasDriveLetter(homeDir) ? ToHostPath(homeDir.left(2) + path) : ToHostPath(path);
    }
    // The game runs in the folder that holds its base folder.
    const qsizetype cut = homeDir.lastIndexOf(QLatin1Char('\\'));
    return ToHostPath((cut < 0 ? QString() : homeDir.left(cut + 1)) + path);
}

}  // namespace tvx
