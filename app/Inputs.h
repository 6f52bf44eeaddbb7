#pragma once

#include "platform/FileSystem.h"
#include "tracks/Track.h"

namespace tvx {

// The tracks a path given to the programs stands for, by the rules of the
// editor's commands: a folder by Add Dir, an MP3 file by Add File (each with its
// own folder), an M3U or PLS file by its import, and any other file as a saved
// playlist, its format chosen by its name. Relative paths are taken from the
// working folder. homeDir is the game's base folder (empty when unknown).
TrackVector ReadInput(const FileSystem& fileSystem, const QString& input, const QString& homeDir = {});

// The M3U (or else PLS) import of a playlist file, with the entries the game could
// not find as written made into tracks of their files: a relative entry is a file
// beside the playlist, a file:// URI a local file, each stored as a picked file
// is. Every other entry is kept as the playlist writes it.
TrackVector ImportPlayList(const FileSystem& fileSystem, const QString& file, bool m3u, const QString& homeDir);

// The track for a file of this machine, as Add File makes it.
Track TrackForHostFile(const QString& hostFile, const QString& homeDir);

// True when the text starts with a URL scheme ("http:", "file:"); a drive letter
// is none.
bool HasUrlScheme(const QString& path);

}  // namespace tvx
