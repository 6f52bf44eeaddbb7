// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileSystem.h"
#include "tracks/Track.h"

#include <QByteArrayView>

namespace tvx {

// The playlist of the TMMS script (".t3u").
void WriteTmmsPlaylist(const FileSystem& fileSystem, const QString& fileName, const TrackVector& tracks);
// The whole playlist, not closed.
void WriteTmmsPlaylist(TextWriter& writer, const TrackVector& tracks);
// The tracks the file spells in this format, read as the game reads it
// (GamePlaylist.h), whatever its first line names.
TrackVector ReadTmmsPlaylist(const FileSystem& fileSystem, const QString& fileName);
TrackVector ReadTmmsPlaylist(QByteArrayView bytes, const QString& fileName);

}  // namespace tvx
