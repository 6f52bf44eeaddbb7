// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileSystem.h"
#include "playlists/FileKinds.h"
#include "tracks/Track.h"

namespace tvx {

struct ExportResult {
    qsizetype tracks = 0;
    // Tracks whose file is not where the game looks; they are written with the
    // path the game would try.
    qsizetype notFound = 0;
    // Tracks whose path or name the format's code page cannot hold (M3U).
    qsizetype notEncodable = 0;
};

// Writes the tracks as a playlist for other players on this machine: each
// track's file where the game finds it (TrackHostPath), its saved name and its
// length from the file's tags when known.
ExportResult ExportPlaylist(const FileSystem& fileSystem, const QString& fileName, FileKind kind,
                            const TrackVector& tracks, const QString& gameBase);

// What an export did, for the user.
QString ExportMessage(const QString& fileName, const ExportResult& result);

}  // namespace tvx
