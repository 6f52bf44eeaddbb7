// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileSystem.h"
#include "tracks/Track.h"

#include <QFileInfo>
#include <QLatin1StringView>

#include <span>

namespace tvx {

// What a path given to the editor or to tvx-playlist stands for.
enum class FileKind { Folder, Mp3, M3U, M3U8, PLS, XSPF, TvlPlaylist, TmmsPlaylist };

struct FileKindInfo {
    FileKind kind;
    // Upper case, without the dot: "M3U8".
    QLatin1StringView extension;
    // The tracks of such a file; null for MP3 files and folders.
    TrackVector (*read)(const FileSystem& fileSystem, const QString& fileName);
    // Taken over from other players by an import.
    bool imported;
    // Written for other players by Export Playlist.
    bool exported;
};

// Every kind a file name can be, in the order names are tested.
std::span<const FileKindInfo> FileKinds();
const FileKindInfo& KindInfo(FileKind kind);

// A file by its name: an MP3 file or a playlist of another player by its
// extension (the three-letter kinds of the original commands by their last three
// characters alone), any other file a saved playlist, its format chosen by
// IsTvlName.
FileKind InputKind(const QString& fileName);
// A folder, or a file by InputKind.
FileKind PathKind(const QFileInfo& info);
// What a playlist is written as: for other players by its extension (".m3u",
// ".m3u8", ".pls", ".xspf"), any other name in a game format by IsTvlName.
FileKind OutputKind(const QString& fileName);

// The tracks of a file of a kind that has them (an import or a saved playlist).
TrackVector ReadFileOfKind(const FileSystem& fileSystem, FileKind kind, const QString& fileName);

// The patterns of the editor's file browser: MP3 files and the imports.
QStringList MusicFilePatterns();

}  // namespace tvx
