// SPDX-License-Identifier: GPL-3.0-or-later
#include "playlists/TvlPlaylist.h"

#include "playlists/GamePlaylist.h"

namespace tvx {

void WriteTvlPlaylist(const FileSystem& fileSystem, const QString& fileName, const TrackVector& tracks)
{
    // Goes through the stream overload, so both ways of writing give the same text.
    WritePlaylistFile(fileSystem, fileName, tracks,
                      [](TextWriter& writer, const TrackVector& list) { WriteTvlPlaylist(writer, list); });
}

void WriteTvlPlaylist(TextWriter& writer, const TrackVector& tracks)
{
    // The two formats share WriteGamePlaylist; only the description from GameFormatOf differs.
    WriteGamePlaylist(writer, GameFormatOf(PlaylistFormat::Tvl), tracks);
}

TrackVector ReadTvlPlaylist(const FileSystem& fileSystem, const QString& fileName)
{
    // Tvl is passed outright, so the file's name does not choose the format here.
    return ReadGameTracks(fileSystem, fileName, PlaylistFormat::Tvl);
}

TrackVector ReadTvlPlaylist(QByteArrayView bytes, const QString& fileName)
{
    // Opens no file: the caller supplies the content.
    return ReadGamePlaylist(bytes, fileName, PlaylistFormat::Tvl).Tracks();
}

}  // namespace tvx
