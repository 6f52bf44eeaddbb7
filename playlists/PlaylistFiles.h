// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileSystem.h"
#include "playlists/GamePlaylist.h"
#include "playlists/GameValues.h"
#include "tracks/Track.h"

#include <QCoreApplication>

#include <optional>

namespace tvx {

// The format to write follows the name: the player-script format when its last
// three characters are "tvl" in any case, TMMS for every other name.
bool IsTvlName(const QString& fileName);

// What the programs answer when asked to save a list without tracks.
inline QString NotAPlaylistMessage()
{
    return QCoreApplication::translate("tvx::PlaylistFiles", "not a playlist");
}
inline QString EmptyListMessage()
{
    return QCoreApplication::translate("tvx::PlaylistFiles", "You must create a playlist before you can save it.");
}

// True when the last part of the path, in the game's or the host's form, has a
// "." after its first character.
bool HasFileExtension(const QString& path);

void WritePlaylist(const FileSystem& fileSystem, const QString& fileName, const TrackVector& tracks);
// The whole playlist in the format chosen, to a writer the caller closes.
void WritePlaylist(TextWriter& writer, bool tvl, const TrackVector& tracks);
// Reads a playlist as the game does (GamePlaylist.h), in the format it names
// (its first line, else the variables it assigns, else its name). A file that
// neither names a format nor assigns a variable of one is refused.
PlaylistReading ReadPlaylistAsTheGame(const FileSystem& fileSystem, const QString& fileName,
                                      PlayedEntries played = PlayedEntries::Keep);
// The same reading handed on an entry at a time (VisitGamePlaylist); a file that
// is no playlist is refused before the first.
PlaylistOutline VisitPlaylistAsTheGame(const FileSystem& fileSystem, const QString& fileName,
                                       const PlaylistEntryVisitor& each);
// What the editor loads of the same reading (LoadGamePlaylist), the file
// refused as above.
LoadedPlaylist LoadPlaylistAsTheGame(const FileSystem& fileSystem, const QString& fileName);
// The tracks of ReadPlaylistAsTheGame.
TrackVector ReadPlaylist(const FileSystem& fileSystem, const QString& fileName);

// The game format a playlist's first line names by its header; none for any
// other line (an MP3 file, an M3U, an empty file).
std::optional<PlaylistFormat> HeaderFormat(QStringView firstLine);
// The format of a file that is a game playlist, by the one rule of reading
// (PlaylistFormatOf: its first line, else the variables it assigns, else its
// name); none for any other file. A file that cannot be read throws its
// FileError.
std::optional<PlaylistFormat> FileHeaderFormat(const FileSystem& fileSystem, const QString& fileName);
// The game format a new file of this name is written in.
inline PlaylistFormat FormatOfName(const QString& fileName)
{
    return IsTvlName(fileName) ? PlaylistFormat::Tvl : PlaylistFormat::Tmms;
}
// The whole playlist in the format given, to the file, whatever its name.
void WritePlaylist(const FileSystem& fileSystem, const QString& fileName, PlaylistFormat format,
                   const TrackVector& tracks);

// Tests see every playlist once it is written.
using PlaylistWrittenHook = void (*)(const QString& fileName);
void SetPlaylistWrittenHook(PlaylistWrittenHook hook);

}  // namespace tvx
