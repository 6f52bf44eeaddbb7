// SPDX-License-Identifier: GPL-3.0-or-later
#include "playlists/Import.h"

#include "platform/FileError.h"
#include "playlists/ReadTracks.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringDecoder>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tvx {

namespace {

QStringView TextAfterFirst(QStringView line, QChar separator)
{
    const qsizetype at = line.indexOf(separator);
    return at < 0 ? line : line.mid(at + 1);
}

// Where the key first stands in the line, or -1: the search for its first
// letter is the fast part of the library's, and keys are short.
qsizetype IndexOfKey(QStringView line, QLatin1StringView key)
{
    const QChar first(QLatin1Char(key.front()));
    const QLatin1StringView rest = key.sliced(1);
    for (qsizetype at = line.indexOf(first); at >= 0 && at + key.size() <= line.size();
         at = line.indexOf(first, at + 1)) {
        if (line.sliced(at + 1, rest.size()) == rest) {
            return at;
        }
    }
    return -1;
}

// One pass, copying and turning together: a list holds tens of thousands.
QString TurnSlashes(QStringView view)
{
    QString text(view.size(), Qt::Uninitialized);
    const char16_t* from = view.utf16();
    auto* to = reinterpret_cast<char16_t*>(text.data());
    const qsizetype size = view.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    // Eight characters at a time: a path is tens of them.
    const __m128i backslash = _mm_set1_epi16(u'\\');
    const __m128i slash = _mm_set1_epi16(u'/');
    for (; i + 8 <= size; i += 8) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const __m128i turn = _mm_cmpeq_epi16(block, backslash);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                         _mm_or_si128(_mm_and_si128(turn, slash), _mm_andnot_si128(turn, block)));
    }
#endif
    for (; i < size; ++i) {
        to[i] = from[i] == u'\\' ? u'/' : from[i];
    }
    return text;
}

// An import stops at the entry past the track limit, as it reads: a huge file
// must cost neither the memory nor the time of gathering every entry first.
void CheckEntryCount(qsizetype entries, const QString& fileName)
{
    if (entries > kMaxTracks) {
        throw TrackLimitError(fileName);
    }
}

QString DecodeUtf8(const QByteArray& bytes)
{
    // The decoder drops a leading byte-order mark.
    QStringDecoder decoder(QStringConverter::Utf8);
    return decoder.decode(bytes);
}

// A location relative to the playlist as the file URI it stands for; any other
// as written (a file URI, a web link).
QString LocationEntry(const QString& location, const QUrl& base)
{
    const QUrl url(location);
    if (url.isValid() && url.isRelative() && !location.isEmpty() && base.isLocalFile()) {
        return QString::fromLatin1(base.resolved(url).toEncoded());
    }
    return location;
}

std::optional<Track> ReadXspfTrack(QXmlStreamReader& xml, const QUrl& base)
{
    std::optional<QString> location;
    std::optional<QString> title;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("location") && !location) {
            location = xml.readElementText().trimmed();
        } else if (xml.name() == QLatin1String("title") && !title) {
            title = xml.readElementText();
        } else {
            xml.skipCurrentElement();
        }
    }
    // A track known only by an identifier has nothing to play.
    if (!location) {
        return std::nullopt;
    }
    return Track{LocationEntry(*location, base), title.value_or(kUnnamedMarker)};
}

// A path of blanks names no file.
bool IsBlank(QStringView text)
{
    return text.trimmed().isEmpty();
}

// Entries whose location is empty or blanks (a PLS "File1=", an XSPF location
// with no text) are no tracks.
ImportedEntries WithoutBlankLocations(TrackVector tracks, qsizetype notTracks)
{
    const auto blank = [](const Track& track) { return IsBlank(track.path); };
    notTracks += std::count_if(tracks.cbegin(), tracks.cend(), blank);
    tracks.removeIf(blank);
    return {std::move(tracks), notTracks};
}

ImportedEntries ReadLineEntries(const FileSystem& fileSystem, const QString& fileName,
                                ImportedEntries (*parse)(TextReader&))
{
    const auto reader = fileSystem.OpenImportFile(HostPath(fileName));
    ImportedEntries entries = parse(*reader);
    reader->Close();
    return entries;
}

}  // namespace

ImportedEntries ImportEntries(const FileSystem& fileSystem, FileKind kind, const QString& fileName)
{
    switch (kind) {
    case FileKind::M3U: return ReadLineEntries(fileSystem, fileName, ReadM3UEntries);
    case FileKind::PLS: return ReadLineEntries(fileSystem, fileName, ReadPLSEntries);
    case FileKind::M3U8: {
        TextReader reader(fileName, DecodeUtf8(fileSystem.ReadAll(HostPath(fileName))));
        ImportedEntries entries = ReadM3UEntries(reader);
        reader.Close();
        return entries;
    }
    case FileKind::XSPF: return ReadXSPFEntries(fileSystem.ReadAll(HostPath(fileName)), fileName);
    default: return {ReadFileOfKind(fileSystem, kind, fileName), 0};
    }
}

QString NotTracksText(qsizetype notTracks)
{
    if (notTracks <= 0) {
        return {};
    }
    // Two texts, so that the English reads right without a translation loaded;
    // each catalog gives both its own plural forms.
    const int count = static_cast<int>(notTracks);
    return notTracks == 1 ? QCoreApplication::translate("tvx::Import", "%n entry was not a track", nullptr, count)
                          : QCoreApplication::translate("tvx::Import", "%n entries were not tracks", nullptr, count);
}

TrackVector ImportM3U(const FileSystem& fileSystem, const QString& fileName)
{
    return ImportEntries(fileSystem, FileKind::M3U, fileName).tracks;
}

TrackVector ImportM3U8(const FileSystem& fileSystem, const QString& fileName)
{
    return ImportEntries(fileSystem, FileKind::M3U8, fileName).tracks;
}

TrackVector ImportPLS(const FileSystem& fileSystem, const QString& fileName)
{
    return ImportEntries(fileSystem, FileKind::PLS, fileName).tracks;
}

TrackVector ImportXSPF(const FileSystem& fileSystem, const QString& fileName)
{
    return ImportEntries(fileSystem, FileKind::XSPF, fileName).tracks;
}

TrackVector ImportM3U(TextReader& reader)
{
    return ReadM3UEntries(reader).tracks;
}

TrackVector ImportPLS(TextReader& reader)
{
    return ReadPLSEntries(reader).tracks;
}

TrackVector ImportXSPF(const QByteArray& xml, const QString& fileName)
{
    return ReadXSPFEntries(xml, fileName).tracks;
}

ImportedEntries ReadM3UEntries(TextReader& reader)
{
    ImportedEntries entries;
    std::optional<QString> title;  // of the entry to come
    while (!reader.atEnd()) {
        const QStringView line = reader.readLineView();
        const QStringView text = line.trimmed();
        if (text.isEmpty()) {
            // Blanks alone are no entry, but a line of them is not an empty line.
            entries.notTracks += line.isEmpty() ? 0 : 1;
            continue;
        }
        if (text.startsWith(QLatin1Char('#'))) {
            // A comment or a directive, never a track, whatever it holds.
            if (text.startsWith(QLatin1String("#EXTINF"))) {
                entries.notTracks += title ? 1 : 0;  // the title before had no entry
                title = TextAfterFirst(line, QLatin1Char(',')).toString();
            }
            continue;
        }
        entries.tracks.append(Track{TurnSlashes(line), kUnnamedMarker});
        if (title) {
            entries.tracks.back().name = std::move(*title);
        }
        title.reset();
        CheckEntryCount(entries.tracks.size(), reader.fileName());
    }
    entries.notTracks += title ? 1 : 0;
    return entries;
}

ImportedEntries ReadPLSEntries(TextReader& reader)
{
    QStringList paths;
    QStringList names;
    // Whether a path was blank, found while its line is at hand: looking at every
    // track again afterwards reaches into tens of thousands of cold strings.
    bool blankPath = false;
    while (!reader.atEnd()) {
        const QStringView line = reader.readLineView();
        const qsizetype file = IndexOfKey(line, QLatin1StringView("File"));
        // A line holding both keys counts by the one that comes first: only
        // what stands before "File" can hold a "Title" that does.
        const qsizetype title = IndexOfKey(file < 0 ? line : line.first(file), QLatin1StringView("Title"));
        const bool isPath = file >= 0 && title < 0;
        if (isPath) {
            if (paths.size() > names.size()) {
                names.append(kUnnamedMarker);
            }
            const QStringView path = TextAfterFirst(line, QLatin1Char('='));
            blankPath = blankPath || IsBlank(path);
            paths.append(TurnSlashes(path));
            CheckEntryCount(paths.size(), reader.fileName());
        } else if (title >= 0) {
            names.append(TextAfterFirst(line, QLatin1Char('=')).toString());
        }
    }
    if (paths.size() > names.size()) {
        names.append(kUnnamedMarker);
    }
    // Titles beyond the paths belong to no entry. The texts move into the
    // tracks: copies would touch every string's count twice more.
    const qsizetype unpaired = std::max<qsizetype>(0, names.size() - paths.size());
    TrackVector tracks;
    tracks.reserve(paths.size());
    for (qsizetype i = 0; i < paths.size(); ++i) {
        tracks.append(Track{std::move(paths[i]), std::move(names[i])});
    }
    if (!blankPath) {
        return {std::move(tracks), unpaired};
    }
    return WithoutBlankLocations(std::move(tracks), unpaired);
}

ImportedEntries ReadXSPFEntries(const QByteArray& xml, const QString& fileName)
{
    const QUrl base = QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath());
    QXmlStreamReader reader(xml);
    TrackVector tracks;
    qsizetype notTracks = 0;
    if (reader.readNextStartElement() && reader.name() != QLatin1String("playlist")) {
        reader.raiseError(QCoreApplication::translate("tvx::Import", "this is not an XSPF playlist"));
    }
    while (!reader.hasError() && reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("trackList")) {
            reader.skipCurrentElement();
            continue;
        }
        while (reader.readNextStartElement()) {
            if (reader.name() != QLatin1String("track")) {
                reader.skipCurrentElement();
            } else if (auto track = ReadXspfTrack(reader, base)) {
                tracks.append(std::move(*track));
                CheckEntryCount(tracks.size(), fileName);
            } else {
                ++notTracks;
            }
        }
    }
    // Whatever follows the playlist must be well-formed too.
    while (!reader.atEnd()) {
        reader.readNext();
    }
    if (reader.hasError()) {
        throw FileError(fileName,
                        QCoreApplication::translate("tvx::Import", "line %1: %2")
                            .arg(reader.lineNumber())
                            .arg(reader.errorString()));
    }
    return WithoutBlankLocations(std::move(tracks), notTracks);
}

}  // namespace tvx
