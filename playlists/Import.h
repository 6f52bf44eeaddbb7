// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileSystem.h"
#include "tracks/Track.h"

namespace tvx {

// The entries of a playlist of another player as tracks: paths as the playlist
// writes them with every "\\" turned into "/", names from its titles or unnamed.
TrackVector ImportM3U(const FileSystem& fileSystem, const QString& fileName);
TrackVector ImportPLS(const FileSystem& fileSystem, const QString& fileName);
// M3U in UTF-8 whatever its bytes.
TrackVector ImportM3U8(const FileSystem& fileSystem, const QString& fileName);
// XSPF: each track's first location (a URI; a relative one made the file URI it
// stands for beside the playlist) and title. A file that is not well-formed
// XSPF fails with its line and gives nothing.
TrackVector ImportXSPF(const FileSystem& fileSystem, const QString& fileName);

// The parsers alone.
TrackVector ImportM3U(TextReader& reader);
TrackVector ImportPLS(TextReader& reader);
// fileName names the file in errors and is where relative locations start.
TrackVector ImportXSPF(const QByteArray& xml, const QString& fileName);

}  // namespace tvx
