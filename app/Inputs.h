// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/TrackFiles.h"
#include "platform/FileSystem.h"
#include "playlists/FileKinds.h"
#include "playlists/Import.h"
#include "tracks/Track.h"

namespace tvx {

// The tracks a path given to the programs stands for, by the rules of the
// editor's commands: a folder by Add Dir, an MP3 file by Add File (each with its
// own folder), a playlist of another player by its import, and any other file
// as a saved playlist; the kinds are told apart by PathKind. Relative paths are
// taken from the working folder. gameBase is the game's base folder (empty when
// unknown).
// notTracks, when given, grows by the entries of an imported playlist that were
// not tracks.
TrackVector ReadInput(const FileSystem& fileSystem, const QString& input, const GamePath& gameBase = {},
                      qsizetype* notTracks = nullptr);

// The import of a playlist of another player (an imported kind), with the entries
// the game could not find as written made into tracks of their files: a relative
// entry is a file beside the playlist, a file:// URI a local file, a full path of
// this machine that names a file that file, each stored as a picked file is.
// Every other entry is kept as the playlist writes it.
TrackVector ImportPlaylist(const FileSystem& fileSystem, const HostPath& file, FileKind kind, const GamePath& gameBase);
// The same, with the count of entries that were not tracks.
ImportedEntries ImportPlaylistEntries(const FileSystem& fileSystem, const HostPath& file, FileKind kind,
                                      const GamePath& gameBase);

// One entry of such an import as ImportPlaylist makes it, for callers that read
// the entries first (and turn many of them into tracks in a batch of their own);
// playlistFolder is the folder of the playlist, a host path. It reads only its
// arguments and the file system: a batch's worker may call it.
Track PlayableImportEntry(const Track& entry, const QString& playlistFolder, const TrackLocator& locator);

// The track for a file of this machine, as Add File makes it.
Track TrackForHostFile(const QString& hostFile, const GamePath& gameBase);

// True when the text starts with a URL scheme ("http:", "file:"); a drive letter
// is none.
bool HasUrlScheme(const QString& path);

// A path given on a command line as an absolute path: game paths with a drive
// as they are, any other from the working folder.
QString AbsoluteInput(const QString& path);

}  // namespace tvx
