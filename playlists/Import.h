#pragma once

#include "platform/FileSystem.h"
#include "tracks/Track.h"

namespace tvx {

// The entries of an M3U or PLS playlist as tracks: paths as the playlist writes
// them with every "\" turned into "/", names from its titles or unnamed.
TrackVector ImportM3U(const FileSystem& fileSystem, const QString& fileName);
TrackVector ImportPLS(const FileSystem& fileSystem, const QString& fileName);
TrackVector ImportM3U(TextReader& reader);
TrackVector ImportPLS(TextReader& reader);

}  // namespace tvx
