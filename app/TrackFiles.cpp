// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TrackFiles.h"

#include "app/Inputs.h"
#include "platform/GameFolders.h"
#include "platform/GamePaths.h"
#include "playlists/TrackLosses.h"

#include <QCoreApplication>
#include <QDir>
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
    const QString& base = gameBase_.text();
    if (base.isEmpty()) {
        return {};
    }
    if (!path.contains(QLatin1Char('\\'))) {
        return paths_.ToHost(GamePath(base + kMusicFolder + QLatin1Char('\\') + path));
    }
    if (path.startsWith(QLatin1Char('\\'))) {
        // A path from the drive root: the game's own drive.
        return paths_.ToHost(GamePath(HasDriveLetter(base) ? base.left(2) + path : path));
    }
    // The game runs in the folder that holds its base folder.
    const qsizetype cut = base.lastIndexOf(QLatin1Char('\\'));
    return paths_.ToHost(GamePath((cut < 0 ? QString() : base.left(cut + 1)) + path));
}

HostPath TrackHostPath(const QString& trackPath, const GamePath& gameBase)
{
    return TrackLocator(gameBase).HostPathOf(trackPath);
}

QString TrackFileProblem(const QString& trackPath, const GamePath& gameBase)
{
    return TrackFileProblem(trackPath, TrackLocator(gameBase));
}

QString TrackFileProblem(const QString& trackPath, const TrackLocator& locator)
{
    return TrackFileProblem(trackPath, locator, HasUrlScheme(trackPath) ? HostPath() : locator.HostPathOf(trackPath));
}

QString TrackFileProblem(const QString& trackPath, const TrackLocator& locator, const HostPath& hostPath)
{
    if (HasUrlScheme(trackPath)) {
        return QCoreApplication::translate("tvx::TrackFiles",
                                           "The game plays files of this machine only, not the web link %1.")
            .arg(trackPath);
    }
    const QString& file = hostPath.text();
    if (file.isEmpty()) {
        return QCoreApplication::translate("tvx::TrackFiles",
                                           "The file cannot be found on this machine: the game's folder is unknown.");
    }
    const GamePathResolver& paths = locator.paths();
    if (paths.IsFile(HostPath(file))) {
        return {};
    }
#ifndef Q_OS_WIN
    // A path from the root that is a file of this machine, yet on no drive of the
    // prefix: the game has no way to it.
    if (trackPath.startsWith(QLatin1Char('/')) && paths.IsFile(HostPath(trackPath)) &&
        !HasDriveLetter(paths.ToGame(HostPath(trackPath)).text())) {
        return QCoreApplication::translate(
                   "tvx::TrackFiles",
                   "No drive of the game's Wine prefix reaches %1, so the game cannot play it; copy it "
                   "into the game's music folder.")
            .arg(trackPath);
    }
#endif
    return QCoreApplication::translate("tvx::TrackFiles", "The file cannot be found where the game will look: %1")
        .arg(file);
}

QString TrackArrivalProblem(const Track& track, PlaylistFormat format, const TrackLocator& locator)
{
    const bool mapped = format == PlaylistFormat::Tvl && !HasUrlScheme(track.path);
    return TrackArrivalProblem(track, format, mapped ? locator.HostPathOf(track.path) : HostPath());
}

QString TrackArrivalProblem(const Track& track, PlaylistFormat format, const HostPath& file)
{
    // In check's lines: a clause after the entry, lower case but for a name
    // ("Windows"), without the sentence's full stop.
    QStringList reasons;
    for (const TrackLoss loss : TrackLosses(track, format)) {
        QString reason = TrackLossText(loss, track);
        if (reason.endsWith(QLatin1Char('.'))) {
            reason.chop(1);
        }
        if (!reason.startsWith(QLatin1String("Windows"))) {
            reason[0] = reason[0].toLower();
        }
        reasons.append(reason);
    }
    QString text = reasons.join(QLatin1String("; "));
    if (format != PlaylistFormat::Tvl || HasUrlScheme(track.path) ||
        !track.path.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive)) {
        return text;
    }
    // The writer dropped the last four characters of the list's path: the file
    // meant is the stem the game reads and four characters more.
    for (const QString& sibling : NamesWithOtherEnding(file, 4)) {
        if (!sibling.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive)) {
            const QString playedName = QFileInfo(file.text()).fileName();
            const QString reason =
                QCoreApplication::translate("tvx::TrackFiles",
                                            "%1 is not an MP3 file: the player script adds \".mp3\" to the path and "
                                            "plays %2 instead")
                    .arg(sibling, playedName);
            return text.isEmpty() ? reason : text + QLatin1String("; ") + reason;
        }
    }
    return text;
}

}  // namespace tvx
