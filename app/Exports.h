// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/TrackFiles.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "playlists/Export.h"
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

// One track as an export writes it: its file where the game finds it
// (TrackLocator::HostPathOf), its saved name and its length from the file's
// tags when known. It reads the file, so many of them are work for another
// thread: it touches nothing shared and maps paths only through the locator.
struct ExportedTrack {
    ExportEntry entry;
    bool notFound = false;
    bool notEncodable = false;
};
ExportedTrack ExportTrack(const Track& track, FileKind kind, const TrackLocator& locator);

// Writes the tracks, each made by ExportTrack, as a playlist for other players.
ExportResult WriteExportedTracks(const FileSystem& fileSystem, const QString& fileName, FileKind kind,
                                 const QList<ExportedTrack>& tracks);

// Both steps at once: the tracks as a playlist for other players on this machine.
ExportResult ExportPlaylist(const FileSystem& fileSystem, const QString& fileName, FileKind kind,
                            const TrackVector& tracks, const GamePath& gameBase);

// What an export did, for the user.
QString ExportMessage(const QString& fileName, const ExportResult& result);

}  // namespace tvx
