// SPDX-License-Identifier: GPL-3.0-or-later
#include "playlists/EntryLines.h"

#include "platform/FileError.h"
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
    // Without this test the loop would read past the end of a line shorter than the key.
    if (text.size() < key.size()) {
        return false;
    }
    const char16_t* const data = text.utf16();
    for (qsizetype i = 0; i < key.size(); ++i) {
        // The cast keeps a key character above 0x7F from turning negative where char is signed, so
        // 0xE9 compares as U+00E9.
        if (data[i] != static_cast<unsigned char>(key[i].toLatin1())) {
            return false;
        }
    }
    return true;
}

}  // namespace

void AppendEntryLine(QByteArray& lines, QLatin1StringView key, qsizetype number, QLatin1StringView separator,
                     QByteArrayView value)
{
    // A 64-bit number takes at most 20 characters with its sign, so the conversion can't run out
    // of room and its error code isn't checked.
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    lines.append(key.data(), key.size());
    lines.append(digits.data(), end - digits.data());
    lines.append(separator.data(), separator.size());
    lines.append('"');
    lines.append(value);
    lines.append("\";\r\n");
}

void WriteEntries(TextWriter& writer, const EntryKeys& keys, PlaylistFormat format, const TrackVector& tracks)
{
    // Every line is made before any is written: a track the game cannot read
    // stops the writing with nothing of the entries written, to a pipe too.
    QByteArray lines;
    for (qsizetype k = 1; k <= tracks.size(); ++k) {
        const Track& track = tracks[k - 1];
        const QByteArray path = WrittenPathValue(track, format);
        const QByteArray name = WrittenNameValue(track);
        // An empty reason means the track can be written. Throwing here is early enough because
        // the writer is first used after the loop.
        const QString problem = UnwritableReason(k, track, path, name);
        if (!problem.isEmpty()) {
            throw FileError(writer.fileName(), problem);
        }
        AppendEntryLine(lines, keys.pathKey, k, keys.separator, path);
        AppendEntryLine(lines, keys.nameKey, k, keys.separator, name);
    }
    writer.Write(QByteArrayView(lines));
}

TrackVector ReadEntryLines(TextReader& reader, int headerLines, const EntryKeys& keys,
                           QString (*pathValue)(QStringView escapedValue))
{
    for (int i = 0; i < headerLines && !reader.atEnd(); ++i) {
        reader.skipLine();
    }
    TrackVector tracks;
    // Starts true so that a name line before the first path line is dropped instead of calling
    // last() on an empty list. It also makes the first of several name lines win.
    bool lastTrackNamed = true;
    while (!reader.atEnd()) {
        const QStringView line = reader.readLineView();
        const qsizetype quote = FirstOf(line, u'"');
        // A line without a quote is measured whole: a blank one ends the reading, while a longer
        // one, such as a comment, is merely passed over.
        const QStringView afterQuote = quote < 0 ? line : line.mid(quote + 1);
        if (afterQuote.size() < 2) {
            break;
        }
        // Drops the closing quote and semicolon by count, without looking at them: abc"; gives
        // abc.
        const QStringView raw = afterQuote.chopped(2);
        const QStringView key = line.trimmed();
        // Only the start of the line is compared. The entry number is never read, so tracks come
        // out in file order even if the numbers have gaps or repeat.
        if (StartsWith(key, keys.pathKey)) {
            // Tested before the append, so the list never grows past kMaxTracks; the throw
            // discards the tracks read so far.
            if (tracks.size() >= kMaxTracks) {
                throw TrackLimitError(reader.fileName());
            }
            // The marker stays as the name unless a name line follows before the next path line.
            tracks.append(Track{pathValue(raw), kUnnamedMarker});
            lastTrackNamed = false;
        } else if (StartsWith(key, keys.nameKey)) {
            if (!lastTrackNamed) {
                tracks.last().name = ScriptValueText(raw);
                lastTrackNamed = true;
            }
        }
    }
    return tracks;
}

}  // namespace tvx
