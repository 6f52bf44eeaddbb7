#pragma once

#include "platform/FileSystem.h"
#include "tracks/Track.h"

namespace tvx {

// The tracks a path given to the programs stands for, by the rules of the
// editor's commands: a folder by Add Dir, an MP3 file by Add File (each with its
// own folder), an M3U or PLS file by its import, and any other file as a saved
// playlist, its format chosen by its name. Relative paths are taken from the
// working folder.
TrackVector ReadInput(const FileSystem& fileSystem, const QString& input);

}  // namespace tvx
