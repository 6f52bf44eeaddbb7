// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileSystem.h"
#include "playlists/GameValues.h"
#include "tracks/Track.h"

namespace tvx {

// The format to write follows the name: the player-script format when its last
// three characters are "tvl" in any case, TMMS for every other name.
bool IsTvlName(const QString& fileName);

// What the programs answer when asked to save a list without tracks.
inline const QString kEmptyListMessage = QStringLiteral("You must create a playlist before you can save it.");

// True when the last part of the path, in the game's or the host's form, has a
// "." after its first character.
bool HasFileExtension(const QString& path);

// The format a playlist's first line names; the name's format when it names
// neither.
PlaylistFormat FormatOfFile(QStringView firstLine, const QString& fileName);

void WritePlaylist(const FileSystem& fileSystem, const QString& fileName, const TrackVector& tracks);
// The whole playlist in the format chosen, to a writer the caller closes.
void WritePlaylist(TextWriter& writer, bool tvl, const TrackVector& tracks);
// Reads the playlist in the format its first line names, whatever its name.
TrackVector ReadPlaylist(const FileSystem& fileSystem, const QString& fileName);

// Tests see every playlist once it is written.
using PlaylistWrittenHook = void (*)(const QString& fileName);
void SetPlaylistWrittenHook(PlaylistWrittenHook hook);

}  // namespace tvx
