#include "app/Exports.h"

#include "app/TrackFiles.h"
#include "platform/GamePaths.h"
#include "platform/WindowsNames.h"
#include "playlists/Export.h"
#include "tracks/Adding.h"
#include "tracks/TagNames.h"

#include <QUrl>

namespace tvx {

ExportResult ExportPlaylist(const FileSystem& fileSystem, const QString& fileName, FileKind kind,
                            const TrackVector& tracks, const QString& gameBase)
{
    ExportResult result;
    QList<ExportEntry> entries;
    entries.reserve(tracks.size());
    // Tracks share their folders and drives: each is read once for the list.
    const MappingMemory memory;
    for (const Track& track : tracks) {
        ExportEntry entry{{}, SavedName(track), std::nullopt};
        const bool webLink = QUrl(track.path).scheme().size() > 1 && track.path.contains(QLatin1String("://"));
        const QString host = webLink ? QString() : TrackHostPath(track.path, gameBase).text();
        if (!host.isEmpty() && IsHostFile(HostPath(host))) {
            entry.location = host;
            const auto length = ReadTags(host).milliseconds;
            if (length && *length > 0) {
                entry.lengthMs = length;
            }
        } else {
            // Still written, with the best path there is: another player may
            // find what the game does not.
            entry.location = host.isEmpty() ? track.path : host;
            ++result.notFound;
        }
        if (kind == FileKind::M3U && !M3uHolds(entry.location)) {
            // Windows opens a file by its short name too, which is ASCII.
            const QString shortPath = WindowsShortPath(entry.location);
            if (!shortPath.isEmpty() && M3uHolds(shortPath)) {
                entry.location = shortPath;
            }
        }
        if (kind == FileKind::M3U && !(M3uHolds(entry.location) && M3uHolds(entry.title))) {
            ++result.notEncodable;
        }
        entries.append(std::move(entry));
    }
    WriteExport(fileSystem, fileName, kind, entries);
    result.tracks = tracks.size();
    return result;
}

QString ExportMessage(const QString& fileName, const ExportResult& result)
{
    QString message = QStringLiteral("Exported %1 tracks to %2.").arg(result.tracks).arg(fileName);
    if (result.notFound > 0) {
        message += QStringLiteral(" %1 of them have no file where the game looks for them; they are written with "
                                  "the path the game would try.")
                       .arg(result.notFound);
    }
    if (result.notEncodable > 0) {
        message +=
            QStringLiteral(" %1 of them have characters that M3U cannot hold in this code page; M3U8 keeps them.")
                .arg(result.notEncodable);
    }
    return message;
}

}  // namespace tvx
