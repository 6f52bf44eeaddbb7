#pragma once

#include "platform/FileSystem.h"
#include "tracks/Track.h"

namespace tvx {

// The format follows the name: the player-script format when its last three
// characters are "tvl" exactly, TMMS for every other name.
bool IsTvlName(const QString& fileName);

// What the programs answer when asked to save a list without tracks.
inline const QString kEmptyListMessage = QStringLiteral("You must create a playlist before you can save it.");

void WritePlayList(const FileSystem& fileSystem, const QString& fileName, const TrackVector& tracks);
// The whole playlist in the format chosen, to a writer the caller closes.
void WritePlayList(TextWriter& writer, bool tvl, const TrackVector& tracks);
TrackVector ReadPlayList(const FileSystem& fileSystem, const QString& fileName);

}  // namespace tvx
