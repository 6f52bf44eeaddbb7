#include "playlists/EntryLines.h"

#include "playlists/ScriptString.h"
#include "tracks/Adding.h"

#include <array>
#include <charconv>

namespace tvx {

namespace {

// Both are asked twice for each of up to 65534 lines; Qt 6.4 runs either through
// its general string search and comparison.
qsizetype FirstOf(QStringView text, char16_t wanted)
{
    const char16_t* const data = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (data[i] == wanted) {
            return i;
        }
    }
    return -1;
}

bool StartsWith(QStringView text, QLatin1StringView key)
{
    if (text.size() < key.size()) {
        return false;
    }
    const char16_t* const data = text.utf16();
    for (qsizetype i = 0; i < key.size(); ++i) {
        if (data[i] != static_cast<unsigned char>(key[i].toLatin1())) {
            return false;
        }
    }
    return true;
}

}  // namespace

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
        const qsizetype quote = FirstOf(line, u'"');
        const QStringView afterQuote = quote < 0 ? line : line.mid(quote + 1);
        if (afterQuote.size() < 2) {
            break;
        }
        const QStringView raw = afterQuote.chopped(2);
        const QStringView key = line.trimmed();
        if (StartsWith(key, keys.pathKey)) {
            if (tracks.size() >= kMaxTracks) {
                throw TrackLimitError(reader.fileName());
            }
            tracks.append(Track{pathValue(raw), kUnnamedMarker});
            lastTrackNamed = false;
        } else if (StartsWith(key, keys.nameKey)) {
            if (!lastTrackNamed) {
                tracks.last().name = UnescapeScriptString(raw);
                lastTrackNamed = true;
            }
        }
    }
    return tracks;
}

}  // namespace tvx
