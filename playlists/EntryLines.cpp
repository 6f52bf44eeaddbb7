#include "playlists/EntryLines.h"

#include "playlists/ScriptString.h"
#include "tracks/Adding.h"

#include <array>
#include <charconv>

namespace tvx {

void WriteEntryLine(TextWriter& writer, QLatin1StringView key, qsizetype number, QLatin1StringView separator,
                    QStringView value, QLatin1StringView valuePrefix)
{
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    writer.Write(key);
    writer.Write(QLatin1StringView(digits.data(), end));
    writer.Write(separator);
    writer.Write(QLatin1StringView("\""));
    writer.Write(valuePrefix);
    if (NeedsScriptEscape(value)) {
        QString escaped;
        escaped.reserve(value.size() + 8);
        AppendEscapedScriptString(escaped, value);
        writer.Write(escaped);
    } else {
        writer.Write(value);
    }
    writer.Write(QLatin1StringView("\";"));
    writer.EndLine();
}

TrackVector ReadEntryLines(TextReader& reader, int headerLines, const EntryKeys& keys,
                           QString (*pathValue)(QStringView escapedValue))
{
    for (int i = 0; i < headerLines && !reader.AtEndOfStream(); ++i) {
        reader.Skipline();
    }
    TrackVector tracks;
    bool lastTrackNamed = true;
    while (!reader.AtEndOfStream()) {
        const QStringView line = reader.ReadlineView();
        const qsizetype quote = line.indexOf(QLatin1Char('"'));
        const QStringView afterQuote = quote < 0 ? line : line.mid(quote + 1);
        if (afterQuote.size() < 2) {
            break;
        }
        const QStringView raw = afterQuote.chopped(2);
        const QStringView key = line.trimmed();
        if (key.startsWith(keys.pathKey)) {
            if (tracks.size() >= kMaxTracks) {
                throw TrackLimitError();
            }
            tracks.append(Track{pathValue(raw), kUnnamedMarker});
            lastTrackNamed = false;
        } else if (key.startsWith(keys.nameKey)) {
            if (!lastTrackNamed) {
                tracks.last().name = UnescapeScriptString(raw);
                lastTrackNamed = true;
            }
        }
    }
    return tracks;
}

}  // namespace tvx
