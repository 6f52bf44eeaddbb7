#include "playlists/EntryLines.h"

#include "playlists/ScriptString.h"
#include "tracks/Adding.h"

namespace tvx {

QString EntryLine(QLatin1StringView key, qsizetype number, QLatin1StringView separator, QStringView value)
{
    QString line;
    line.reserve(key.size() + separator.size() + value.size() + 12);
    line += key;
    line += QString::number(number);
    line += separator;
    line += QLatin1Char('"');
    line += EscapeScriptString(value);
    line += QLatin1String("\";");
    return line;
}

QString ShortenedPath(const QString& path)
{
    return path.size() < 4 ? QString() : path.left(path.size() - 4);
}

QString SavedName(const Track& track, const QString& shortenedPath)
{
    return track.name == kUnnamedMarker ? NameFromPath(shortenedPath) : track.name;
}

TrackVector ReadEntryLines(TextReader& reader, int headerLines, const EntryKeys& keys,
                           QString (*pathValue)(QString value))
{
    for (int i = 0; i < headerLines && !reader.AtEndOfStream(); ++i) {
        reader.Skipline();
    }
    TrackVector tracks;
    bool lastTrackNamed = true;
    while (!reader.AtEndOfStream()) {
        const QString line = reader.Readline();
        const qsizetype quote = line.indexOf(QLatin1Char('"'));
        const QStringView afterQuote = quote < 0 ? QStringView(line) : QStringView(line).mid(quote + 1);
        if (afterQuote.size() < 2) {
            break;
        }
        const QStringView raw = afterQuote.chopped(2);
        const QStringView key = QStringView(line).trimmed();
        if (key.startsWith(keys.pathKey)) {
            if (tracks.size() >= kMaxTracks) {
                throw TrackLimitError();
            }
            tracks.append(Track{pathValue(UnescapeScriptString(raw)), kUnnamedMarker});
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
