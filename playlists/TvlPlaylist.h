// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileSystem.h"
#include "tracks/Track.h"

namespace tvx {

// The playlist of the player script "Tarvex's MP3Player" (".tvl").
void WriteTvlPlaylist(const FileSystem& fileSystem, const QString& fileName, const TrackVector& tracks);
// The whole playlist, not closed.
void WriteTvlPlaylist(TextWriter& writer, const TrackVector& tracks);
TrackVector ReadTvlPlaylist(const FileSystem& fileSystem, const QString& fileName);
// The reader gives one character a byte (FileSystem::OpenByteLines); linesRead
// of the header are read already.
TrackVector ReadTvlPlaylist(TextReader& reader, int linesRead = 0);

}  // namespace tvx
