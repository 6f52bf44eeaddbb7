// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/GamePaths.h"
#include "platform/Paths.h"
#include "playlists/GameValues.h"
#include "tracks/Track.h"

#include <QString>

#include <utility>

namespace tvx {

// Where the game looks for tracks' files, for one base folder of the game and the
// Wine prefix in use when it is made. Once made it reads no environment, so a
// batch's worker takes one made on the GUI thread before the batch starts; given
// GamePathResolver::Remembering(), the worker reads each folder once for the
// batch (see there for when that is right).
class TrackLocator {
public:
    explicit TrackLocator(GamePath gameBase, GamePathResolver paths = {})
        : gameBase_(std::move(gameBase)), paths_(std::move(paths))
    { }

    const GamePath& gameBase() const { return gameBase_; }
    const GamePathResolver& paths() const { return paths_; }

    // Where the game looks for a track's file, as a path of this machine: a bare
    // file name in the game's music folder, a path from the drive root on the
    // game's own drive, a relative path from the folder the game runs in, a path
    // with a drive as it is. Empty when the game's folders are unknown and the
    // path needs them.
    HostPath HostPathOf(const QString& trackPath) const;

private:
    GamePath gameBase_;
    GamePathResolver paths_;
};

// TrackLocator(gameBase).HostPathOf(trackPath): for the GUI thread.
HostPath TrackHostPath(const QString& trackPath, const GamePath& gameBase);

// Why the game cannot play the file of a track path, naming where it will look;
// empty when the file is there. A web link, a file no drive of the game's Wine
// prefix reaches, and a file missing where the game looks each say so. It maps
// and looks at files only through the locator, so a worker may call it.
QString TrackFileProblem(const QString& trackPath, const TrackLocator& locator);
// The message of a file missing where the game will look: translated, and its
// place for the path found, once by work that asks about many tracks in one
// language.
class MissingFileMessage {
public:
    MissingFileMessage();
    QString For(const QString& file) const;

private:
    QString message_;
    qsizetype at_ = -1;  // where its one "%1" is; -1 when arg() must place the path
};
// The same with the file the locator maps the path to (HostPathOf), for a
// caller that asks more than one question of a path, and the message above.
QString TrackFileProblem(const QString& trackPath, const TrackLocator& locator, const HostPath& file,
                         const MissingFileMessage& missing);
// The same through a locator made for the call: for the GUI thread.
QString TrackFileProblem(const QString& trackPath, const GamePath& gameBase);

// For a track read back from a game playlist: why the game cannot open or show it
// by its name (TrackLosses), or, in a player-script playlist, that the file beside
// the one it plays is no MP3 (the writer dropped "song.ogg" to "song", the player
// plays "song.mp3"); the reasons joined by "; ", empty when there is none.
QString TrackArrivalProblem(const Track& track, PlaylistFormat format, const TrackLocator& locator);
QString TrackArrivalProblem(const Track& track, PlaylistFormat format, const HostPath& file);

}  // namespace tvx
