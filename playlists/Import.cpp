// SPDX-License-Identifier: GPL-3.0-or-later
#include "playlists/Import.h"

#include "platform/FileError.h"
#include "playlists/ReadTracks.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <QUrl>
#include <QXmlStreamReader>

#include <optional>

namespace tvx {

namespace {

QStringView TextAfterFirst(QStringView line, QChar separator)
{
    const qsizetype at = line.indexOf(separator);
    return at < 0 ? line : line.mid(at + 1);
}

QString TurnSlashes(QStringView view)
{
    QString text = view.toString();
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return text;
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

}  // namespace

TrackVector ImportM3U(const FileSystem& fileSystem, const QString& fileName)
{
    return ReadTracks(fileSystem.OpenImportFile(HostPath(fileName)), ImportM3U);
}

TrackVector ImportM3U8(const FileSystem& fileSystem, const QString& fileName)
{
    return ReadTracks(std::make_unique<TextReader>(fileName, DecodeUtf8(fileSystem.ReadAll(HostPath(fileName)))),
                      ImportM3U);
}

TrackVector ImportPLS(const FileSystem& fileSystem, const QString& fileName)
{
    return ReadTracks(fileSystem.OpenImportFile(HostPath(fileName)), ImportPLS);
}

TrackVector ImportXSPF(const FileSystem& fileSystem, const QString& fileName)
{
    return ImportXSPF(fileSystem.ReadAll(HostPath(fileName)), fileName);
}

TrackVector ImportM3U(TextReader& reader)
{
    QStringList paths;
    QStringList names;
    while (!reader.atEnd()) {
        const QStringView line = reader.readLineView();
        if (line.contains(QLatin1String("EXTINF"))) {
            names.append(TextAfterFirst(line, QLatin1Char(',')).toString());
            // The line after a title is its path, whatever it holds. A title that
            // ends the file has none and is dropped when the two are paired.
            if (!reader.atEnd()) {
                paths.append(TurnSlashes(reader.readLineView()));
            }
        } else if (line.contains(QLatin1Char('\\'))) {
            paths.append(TurnSlashes(line));
            names.append(kUnnamedMarker);
        }
    }
    return PairUp(paths, names);
}

TrackVector ImportPLS(TextReader& reader)
{
    QStringList paths;
    QStringList names;
    while (!reader.atEnd()) {
        const QStringView line = reader.readLineView();
        const qsizetype file = line.indexOf(QLatin1String("File"));
        const qsizetype title = line.indexOf(QLatin1String("Title"));
        // A line holding both keys counts by the one that comes first.
        const bool isPath = file >= 0 && (title < 0 || file < title);
        if (isPath) {
            if (paths.size() > names.size()) {
                names.append(kUnnamedMarker);
            }
            paths.append(TurnSlashes(TextAfterFirst(line, QLatin1Char('='))));
        } else if (title >= 0) {
            names.append(TextAfterFirst(line, QLatin1Char('=')).toString());
        }
    }
    if (paths.size() > names.size()) {
        names.append(kUnnamedMarker);
    }
    return PairUp(paths, names);
}

TrackVector ImportXSPF(const QByteArray& xml, const QString& fileName)
{
    const QUrl base = QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath());
    QXmlStreamReader reader(xml);
    TrackVector tracks;
    if (reader.readNextStartElement() && reader.name() != QLatin1String("playlist")) {
        reader.raiseError(QStringLiteral("this is not an XSPF playlist"));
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
            }
        }
    }
    // Whatever follows the playlist must be well-formed too.
    while (!reader.atEnd()) {
        reader.readNext();
    }
    if (reader.hasError()) {
        throw FileError(fileName, QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString()));
    }
    return tracks;
}

}  // namespace tvx
