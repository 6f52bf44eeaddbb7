#include "playlists/Import.h"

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

}  // namespace

TrackVector ImportM3U(const FileSystem& fileSystem, const QString& fileName)
{
    const auto reader = fileSystem.OpenImportFile(fileName);
    TrackVector tracks = ImportM3U(*reader);
    reader->Close();
    return tracks;
}

TrackVector ImportPLS(const FileSystem& fileSystem, const QString& fileName)
{
    const auto reader = fileSystem.OpenImportFile(fileName);
    TrackVector tracks = ImportPLS(*reader);
    reader->Close();
    return tracks;
}

TrackVector ImportM3U(TextReader& reader)
{
    QStringList paths;
    QStringList names;
    while (!reader.AtEndOfStream()) {
        const QStringView line = reader.ReadlineView();
        if (line.contains(QLatin1String("EXTINF"))) {
            names.append(TextAfterFirst(line, QLatin1Char(',')).toString());
            // The line after a title is its path, whatever it holds. A title that
            // ends the file has none and is dropped when the two are paired.
            if (!reader.AtEndOfStream()) {
                paths.append(TurnSlashes(reader.ReadlineView()));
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
    while (!reader.AtEndOfStream()) {
        const QStringView line = reader.ReadlineView();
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

}  // namespace tvx
