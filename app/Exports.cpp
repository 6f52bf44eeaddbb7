// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Exports.h"

#include "app/TrackFiles.h"
#include "platform/GamePaths.h"
#include "platform/Plural.h"
#include "platform/WindowsNames.h"
#include "playlists/Export.h"
#include "tracks/Adding.h"
#include "tracks/TagNames.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

namespace tvx {

// Settles the entry in a fixed order: the title, then the location and length, then a short path
// if M3U needs one, and last the flag that judges what was finally chosen. A missing file only
// sets a flag, so each track yields an entry.
ExportedTrack ExportTrack(const Track& track, FileKind kind, const TrackLocator& locator)
{
    ExportedTrack exported;
    ExportEntry& entry = exported.entry;
    entry.title = SavedName(track);
    const bool webLink = QUrl(track.path).scheme().size() > 1 && track.path.contains(QLatin1String("://"));
    const QString host = webLink ? QString() : locator.HostPathOf(track.path).text();
    // A web link leaves host empty, so it takes the other branch: it keeps its path unchanged and
    // counts as not found.
    if (!host.isEmpty() && locator.paths().IsFile(HostPath(host))) {
        entry.location = host;
        const auto length = ReadTags(host).milliseconds;
        // A length of zero or less is left out, so the entry keeps its unset length.
        if (length && *length > 0) {
            entry.lengthMs = length;
        }
    } else {
        // Still written, with the best path there is: another player may
        // find what the game does not.
        entry.location = host.isEmpty() ? track.path : host;
        exported.notFound = true;
    }
    if (kind == FileKind::M3U && !M3uHolds(entry.location)) {
        // Windows opens a file by its short name too, which is ASCII.
        const QString shortPath = WindowsShortPath(entry.location);
        // With no short path, or one that M3U cannot hold either, the long path stays and the flag
        // below reports it.
        if (!shortPath.isEmpty() && M3uHolds(shortPath)) {
            entry.location = shortPath;
        }
    }
    // This must follow the swap above, since a short path can make the location fit. The title has
    // no such substitute, so it can set the flag alone.
    exported.notEncodable = kind == FileKind::M3U && !(M3uHolds(entry.location) && M3uHolds(entry.title));
    return exported;
}

ExportResult WriteExportedTracks(const FileSystem& fileSystem, const QString& fileName, FileKind kind,
                                 const QList<ExportedTrack>& tracks)
{
    ExportResult result;
    QList<ExportEntry> entries;
    entries.reserve(tracks.size());
    for (const ExportedTrack& track : tracks) {
        entries.append(track.entry);
        // One track can raise both counts, so their sum may exceed the number of tracks.
        result.notFound += track.notFound ? 1 : 0;
        result.notEncodable += track.notEncodable ? 1 : 0;
    }
    WriteExport(fileSystem, fileName, kind, entries);
    result.tracks = tracks.size();
    return result;
}

ExportResult ExportPlaylist(const FileSystem& fileSystem, const QString& fileName, FileKind kind,
                            const TrackVector& tracks, const GamePath& gameBase)
{
    // Tracks share their folders and drives: each is read once for the list.
    const MappingMemory memory;
    const TrackLocator locator(gameBase);
    QList<ExportedTrack> exported;
    exported.reserve(tracks.size());
    for (const Track& track : tracks) {
        // Entries are appended in list order, so the export plays in the same order as the list.
        exported.append(ExportTrack(track, kind, locator));
    }
    return WriteExportedTracks(fileSystem, fileName, kind, exported);
}

QString ExportMessage(const QString& fileName, const ExportResult& result)
{
    // The file name goes in last, after the count is settled, so a "%n" within a name stays as it
    // is.
    QString message = EnglishPlural(QCoreApplication::translate("tvx::Exports", "Exported %n track(s) to %1.", nullptr,
                                                                static_cast<int>(result.tracks)),
                                    result.tracks)
                          .arg(fileName);
    // Each further sentence appears only for a count above zero; an export without losses gives
    // the first sentence alone.
    if (result.notFound > 0) {
        message += QLatin1Char(' ') +
            EnglishPlural(QCoreApplication::translate("tvx::Exports",
                                                      "%n of them have no file where the game looks for them; they "
                                                      "are written with the path the game would try.",
                                                      nullptr, static_cast<int>(result.notFound)),
                          result.notFound);
    }
    if (result.notEncodable > 0) {
        message += QLatin1Char(' ') +
            EnglishPlural(QCoreApplication::translate("tvx::Exports",
                                                      "%n of them have characters that M3U cannot hold in this code "
                                                      "page; M3U8 keeps them.",
                                                      nullptr, static_cast<int>(result.notEncodable)),
                          result.notEncodable);
    }
    return message;
}

}  // namespace tvx
