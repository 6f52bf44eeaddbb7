// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Paths.h"
#include "tracks/Track.h"

#include <QString>

namespace tvx {

// The file of this machine a track names when the game cannot find it where it
// looks: a path from the root taken as this machine's own path (on Windows, on the
// first drive that has it). Empty when there is none, or when the game finds the
// file already.
QString TrackSourceFile(const QString& trackPath, const GamePath& gameBase);

// Why the game cannot open a track's file where it is, though the file exists.
enum class MusicCopyReason {
    None,
    Unreachable,      // on a drive the game's prefix does not map, or another drive
    OutsideCodePage,  // its path holds characters the game's code page cannot
    WindowsName,      // its path holds a name Windows cannot open
};

struct MusicSource {
    QString file;  // the file of this machine; empty when there is none to copy
    MusicCopyReason reason = MusicCopyReason::None;
};

// The file to put into the game's music folder for a track, and why: every
// track whose file exists but that the game cannot open where it is.
MusicSource TrackMusicSource(const QString& trackPath, const GamePath& gameBase);

// The name a file gets in the music folder: the closest letters the game's code
// page holds, what Windows refuses in a name replaced by "_".
QString SafeMusicFileName(const QString& fileName);

// How a file gets into the game's music folder.
enum class MusicCopyKind { Copy, Link };

struct MusicCopyResult {
    QString fileName;  // the file's name in the music folder; empty on failure
    QString error;     // the message naming the file and the reason, on failure
};

// Puts the source file into the music folder (host paths) under its safe name
// (SafeMusicFileName), or, when a different file has that name already, under the
// first free name "name (2).mp3", "name (3).mp3"... A file there with the same content (or the
// source itself) is used as it is. Never overwrites, and leaves no partial file.
MusicCopyResult CopyIntoMusicFolder(const QString& sourceFile, const QString& musicFolder, MusicCopyKind kind);

// The track for a file of the music folder, keeping the track's name: an unnamed
// track takes the name the game showed for it.
Track MusicFolderTrack(const Track& track, const QString& fileName);

}  // namespace tvx
