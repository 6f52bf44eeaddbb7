#pragma once

#include "platform/FileSystem.h"
#include "tracks/Track.h"

namespace tvx {

// The playlist of the TMMS script (".t3u").
void WriteTmmsPlayList(const FileSystem& fileSystem, const QString& fileName, const TrackVector& tracks);
// The whole playlist, not closed.
void WriteTmmsPlayList(TextWriter& writer, const TrackVector& tracks);
TrackVector ReadTmmsPlayList(const FileSystem& fileSystem, const QString& fileName);
// The reader gives one character a byte (FileSystem::OpenByteLines); linesRead
// of the header are read already.
TrackVector ReadTmmsPlayList(TextReader& reader, int linesRead = 0);

}  // namespace tvx
