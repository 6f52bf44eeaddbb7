#pragma once

#include "platform/TextStreams.h"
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

// Writes key, entry number, separator, the escaped value in quotes and ";" as
// one line.
void WriteEntryLine(TextWriter& writer, QLatin1StringView key, qsizetype number, QLatin1StringView separator,
                    QStringView value, QLatin1StringView valuePrefix = {});

// Reads the entry lines after the header until the end of the file or the first
// line whose text after its first quote is shorter than two characters. Each
// path line's value goes through pathValue. A name line belongs to the path line
// before it; a name without a path is dropped, a path without a name is unnamed.
TrackVector ReadEntryLines(TextReader& reader, int headerLines, const EntryKeys& keys,
                           QString (*pathValue)(QStringView escapedValue));

}  // namespace tvx
