#pragma once

#include "platform/FileSystem.h"
#include "tracks/Track.h"

namespace tvx {

// The playlist of the TMMS script (".t3u").
void WriteTmmsPlayList(const FileSystem& fileSystem, const QString& fileName, const TrackVector& tracks);
TrackVector ReadTmmsPlayList(const FileSystem& fileSystem, const QString& fileName);
TrackVector ReadTmmsPlayList(TextReader& reader);

}  // namespace tvx
