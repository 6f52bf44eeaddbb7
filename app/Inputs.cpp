// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Inputs.h"

#include "platform/FileError.h"
#include "platform/GamePaths.h"
#include "playlists/FileKinds.h"
#include "tracks/Adding.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <cerrno>

namespace tvx {

namespace {

// The local file a file:// URI names; empty for any other entry. A Windows URI
// (file:///C:/x.mp3) names a drive's path.
QString LocalFileOf(const QString& entry)
{
    if (!entry.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        return {};
    }
    QString local = QUrl(entry).toLocalFile();
    if (local.startsWith(QLatin1Char('/')) && HasDriveLetter(local.mid(1))) {
        local.remove(0, 1);
    }
    return local;
}

// The track for a file named in the game's form, split as it stands whether or not
// this machine maps its drive.
Track TrackForGameFile(QString gameFile, const GamePath& gameBase)
{
    gameFile.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const qsizetype cut = gameFile.lastIndexOf(QLatin1Char('\\'));
    // A file at a drive's root keeps the root's backslash with its folder.
    const QString folder = cut <= 2 ? gameFile.left(std::max<qsizetype>(cut + 1, 2)) : gameFile.left(cut);
    return TrackForFile(FolderPrefix(folder, gameBase), gameFile.mid(cut + 1));
}

Track TrackForHostFileIn(const QString& hostFile, const TrackLocator& locator)
{
    const QFileInfo info(hostFile);
    return TrackForFile(FolderPrefix(locator.paths().ToGame(HostPath(info.absolutePath())).text(), locator.gameBase()),
                        info.fileName());
}

Track PlayableEntry(const Track& entry, const QString& playListFolder, const TrackLocator& locator)
{
    const GamePath& gameBase = locator.gameBase();
    const QString& path = entry.path;
    Track track;
    if (HasUrlScheme(path)) {
        const QString local = LocalFileOf(path);
        if (local.isEmpty()) {
            return entry;  // a web link: the game cannot play it, and it is marked so
        }
        track = HasDriveLetter(local) ? TrackForGameFile(local, gameBase) : TrackForHostFileIn(local, locator);
    } else if (path.startsWith(QLatin1Char('/')) || HasDriveLetter(path)) {
        // Players of this machine write its full paths; a file there is stored as
        // a picked file is, so a list exported by the editor comes back the same.
        // Any other full path is one the game may find as written.
        const QString host = HasDriveLetter(path) ? locator.paths().ToHost(GamePath(path)).text() : path;
        if (!locator.paths().IsFile(HostPath(host))) {
            return entry;
        }
        track = HasDriveLetter(path) ? TrackForGameFile(path, gameBase) : TrackForHostFileIn(host, locator);
    } else if (path.isEmpty()) {
        return entry;
    } else {
        track = TrackForHostFileIn(QDir::cleanPath(QDir(playListFolder).absoluteFilePath(path)), locator);
    }
    if (entry.name != kUnnamedMarker) {
        track.name = entry.name;
    }
    return track;
}

}  // namespace

bool HasUrlScheme(const QString& path)
{
    // A letter, at least one more letter, digit, "+", "." or "-", then a colon
    // (so "C:" is a drive, not a scheme). Asked of every entry of an import.
    const auto isLetter = [](char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    const auto inScheme = [&](char16_t c) {
        return isLetter(c) || (c >= u'0' && c <= u'9') || c == u'+' || c == u'.' || c == u'-';
    };
    if (path.isEmpty() || !isLetter(path[0].unicode())) {
        return false;
    }
    qsizetype i = 1;
    while (i < path.size() && inScheme(path[i].unicode())) {
        ++i;
    }
    return i >= 2 && i < path.size() && path[i] == QLatin1Char(':');
}

Track TrackForHostFile(const QString& hostFile, const GamePath& gameBase)
{
    return TrackForHostFileIn(hostFile, TrackLocator(gameBase));
}

Track PlayableImportEntry(const Track& entry, const QString& playlistFolder, const TrackLocator& locator)
{
    return PlayableEntry(entry, playlistFolder, locator);
}

ImportedEntries ImportPlaylistEntries(const FileSystem& fileSystem, const HostPath& file, FileKind kind,
                                      const GamePath& gameBase)
{
    ImportedEntries entries = ImportEntries(fileSystem, kind, file.text());
    const QString folder = QFileInfo(file.text()).absolutePath();
    // Entries share their folders and drives: each is read once for the list.
    const MappingMemory memory;
    const TrackLocator locator(gameBase);
    for (Track& track : entries.tracks) {
        track = PlayableEntry(track, folder, locator);
    }
    return entries;
}

TrackVector ImportPlaylist(const FileSystem& fileSystem, const HostPath& file, FileKind kind, const GamePath& gameBase)
{
    return ImportPlaylistEntries(fileSystem, file, kind, gameBase).tracks;
}

TrackVector ReadInput(const FileSystem& fileSystem, const QString& input, const GamePath& gameBase,
                      qsizetype* notTracks)
{
    // An argument in the game's form is recognised here, where it is given.
    const HostPath path = HostPathOfTyped(AbsoluteInput(input));
    const QFileInfo info(path.text());
    if (!info.exists()) {
        throw FileError(input, SystemErrorText(ENOENT));
    }
    const FileKind kind = PathKind(info);
    switch (kind) {
    case FileKind::Folder:
        return AddDir(fileSystem.ListFiles(path, MusicFilePatterns()),
                      ToGamePath(HostPath(info.absoluteFilePath())).text(), gameBase);
    case FileKind::Mp3: return {TrackForHostFile(info.absoluteFilePath(), gameBase)};
    default:
        if (!KindInfo(kind).imported) {
            return ReadFileOfKind(fileSystem, kind, path.text());
        }
        ImportedEntries entries = ImportPlaylistEntries(fileSystem, path, kind, gameBase);
        if (notTracks != nullptr) {
            *notTracks += entries.notTracks;
        }
        return std::move(entries.tracks);
    }
}

QString AbsoluteInput(const QString& path)
{
    return HasDriveLetter(path) ? path : QFileInfo(path).absoluteFilePath();
}

}  // namespace tvx
