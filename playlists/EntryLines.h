// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileSystem.h"
#include "platform/TextStreams.h"
#include "playlists/GameValues.h"
#include "tracks/Track.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace tvx {

// The two keys and the separator of one playlist format's entry lines.
struct EntryKeys {
    QLatin1StringView pathKey;
    QLatin1StringView nameKey;
    QLatin1StringView separator;
};

// Appends key, entry number, separator, the value's bytes (escaped already) in
// quotes, ";" and CR LF.
void AppendEntryLine(QByteArray& lines, QLatin1StringView key, qsizetype number, QLatin1StringView separator,
                     QByteArrayView value);

// Writes the path and name lines of every track, after checking every track's
// values: a track the game cannot read raises an error naming it and the
// writer's file, and nothing of the entries is written.
void WriteEntries(TextWriter& writer, const EntryKeys& keys, PlaylistFormat format, const TrackVector& tracks);

// The one way a playlist file is written: the format's writer fills a new file
// that replaces the old one only once it is whole, and the hook of
// PlaylistFiles.h then sees the file.
void WritePlaylistFile(const FileSystem& fileSystem, const QString& fileName, const TrackVector& tracks,
                       void (*write)(TextWriter&, const TrackVector&));

// Reads the entry lines after the header (less the lines already read) until
// the end of the file or the first line whose text after its first quote is
// shorter than two characters. The reader gives one character a byte; each path
// line's value goes through pathValue. A name line belongs to the path line
// before it; a name without a path is dropped, a path without a name is unnamed.
TrackVector ReadEntryLines(TextReader& reader, int headerLines, const EntryKeys& keys,
                           QString (*pathValue)(QStringView escapedValue));

}  // namespace tvx
