// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileSystem.h"
#include "tracks/Track.h"

namespace tvx {

// The playlist of the TMMS script (".t3u").
void WriteTmmsPlaylist(const FileSystem& fileSystem, const QString& fileName, const TrackVector& tracks);
// The whole playlist, not closed.
void WriteTmmsPlaylist(TextWriter& writer, const TrackVector& tracks);
TrackVector ReadTmmsPlaylist(const FileSystem& fileSystem, const QString& fileName);
// The reader gives one character a byte (FileSystem::OpenByteLines); linesRead
// of the header are read already.
TrackVector ReadTmmsPlaylist(TextReader& reader, int linesRead = 0);

}  // namespace tvx
