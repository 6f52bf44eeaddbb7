// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileSystem.h"
#include "playlists/FileKinds.h"
#include "tracks/Track.h"

namespace tvx {

// The tracks of an imported playlist, and how many of its entries the import
// could not make into tracks (a title with no entry after it, an entry without
// a location or with blanks for one); those are counted, never dropped unsaid.
struct ImportedEntries {
    TrackVector tracks;
    qsizetype notTracks = 0;
};

// The entries of a playlist of an imported kind (M3U, M3U8, PLS, XSPF).
ImportedEntries ImportEntries(const FileSystem& fileSystem, FileKind kind, const QString& fileName);

// What an import says about the entries it could not use: "3 entries were not
// tracks"; empty for none.
QString NotTracksText(qsizetype notTracks);

// The entries of a playlist of another player as tracks: paths as the playlist
// writes them with every "\\" turned into "/", names from its titles or unnamed.
// In an M3U every line that is not empty and does not start with "#" is an
// entry, and an "#EXTINF" line gives its title to the entry after it.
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
ImportedEntries ReadM3UEntries(TextReader& reader);
ImportedEntries ReadPLSEntries(TextReader& reader);
ImportedEntries ReadXSPFEntries(const QByteArray& xml, const QString& fileName);

}  // namespace tvx
