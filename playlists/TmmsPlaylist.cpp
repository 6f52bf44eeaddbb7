// SPDX-License-Identifier: GPL-3.0-or-later
#include "playlists/TmmsPlaylist.h"

#include "playlists/GamePlaylist.h"

namespace tvx {

void WriteTmmsPlaylist(const FileSystem& fileSystem, const QString& fileName, const TrackVector& tracks)
{
    // The lambda selects the stream overload, so a file gets the same text as a writer the caller
    // owns.
    WritePlaylistFile(fileSystem, fileName, tracks,
                      [](TextWriter& writer, const TrackVector& list) { WriteTmmsPlaylist(writer, list); });
}

void WriteTmmsPlaylist(TextWriter& writer, const TrackVector& tracks)
{
    WriteGamePlaylist(writer, GameFormatOf(PlaylistFormat::Tmms), tracks);
}

TrackVector ReadTmmsPlaylist(const FileSystem& fileSystem, const QString& fileName)
{
    // The format is fixed here, not detected as ReadPlaylistAsTheGame does.
    return ReadGameTracks(fileSystem, fileName, PlaylistFormat::Tmms);
}

TrackVector ReadTmmsPlaylist(QByteArrayView bytes, const QString& fileName)
{
    // The content comes from bytes alone, and of the reading only its tracks are kept.
    return ReadGamePlaylist(bytes, fileName, PlaylistFormat::Tmms).Tracks();
}

}  // namespace tvx
