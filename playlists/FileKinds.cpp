// SPDX-License-Identifier: GPL-3.0-or-later
#include "playlists/FileKinds.h"

#include "playlists/Import.h"
#include "playlists/PlaylistFiles.h"
#include "tracks/Adding.h"

#include <array>

namespace tvx {

namespace {

// Decides from a file's name what kind it is and which function reads it, with this one table
// behind the name tests, the reader lookup and the browser patterns. Input and output names are
// tested row by row and the first match wins; a name that matches no row falls through to the
// saved playlist formats, so every name gets a kind. Reading then takes that kind back to its row
// and calls the row's reader. A new kind needs its row here, and its flags decide which of the
// tests see it.
constexpr std::array kKinds{
    FileKindInfo{FileKind::Mp3, QLatin1StringView("MP3"), nullptr, false, false},
    FileKindInfo{FileKind::M3U, QLatin1StringView("M3U"), ImportM3U, true, true},
    FileKindInfo{FileKind::M3U8, QLatin1StringView("M3U8"), ImportM3U8, true, true},
    FileKindInfo{FileKind::PLS, QLatin1StringView("PLS"), ImportPLS, true, true},
    FileKindInfo{FileKind::XSPF, QLatin1StringView("XSPF"), ImportXSPF, true, true},
    // Saved playlists are told apart by ReadPlayList and WritePlayList themselves.
    FileKindInfo{FileKind::TvlPlaylist, QLatin1StringView("TVL"), ReadPlaylist, false, false},
    FileKindInfo{FileKind::TmmsPlaylist, QLatin1StringView("T3U"), ReadPlaylist, false, false},
};

// Kept out of the table, so no file name can match it and FileKinds() doesn't list it.
constexpr FileKindInfo kFolder{FileKind::Folder, QLatin1StringView(), nullptr, false, false};

bool EndsWithExtension(const QString& fileName, QLatin1StringView extension)
{
    // The size test keeps the index of the dot from going below zero. For "a.m3u8" the dot is
    // looked for at 6 - 4 - 1 = 1.
    return fileName.size() > extension.size() && fileName[fileName.size() - extension.size() - 1] == QLatin1Char('.') &&
        fileName.endsWith(extension, Qt::CaseInsensitive);
}

FileKind SavedPlaylistKind(const QString& fileName)
{
    return IsTvlName(fileName) ? FileKind::TvlPlaylist : FileKind::TmmsPlaylist;
}

}  // namespace

std::span<const FileKindInfo> FileKinds()
{
    return kKinds;
}

const FileKindInfo& KindInfo(FileKind kind)
{
    for (const FileKindInfo& info : kKinds) {
        if (info.kind == kind) {
            return info;
        }
    }
    return kFolder;
}

FileKind InputKind(const QString& fileName)
{
    for (const FileKindInfo& info : kKinds) {
        // Skips the two saved playlist rows, which SavedPlaylistKind tells apart below.
        if (info.kind != FileKind::Mp3 && !info.imported) {
            continue;
        }
        // The original commands test the last three characters, with or without a dot.
        const bool matches = info.extension.size() == 3 ? HasExtension(fileName, info.extension)
                                                        : EndsWithExtension(fileName, info.extension);
        if (matches) {
            return info.kind;
        }
    }
    return SavedPlaylistKind(fileName);
}

FileKind PathKind(const QFileInfo& info)
{
    // The folder test comes first, so a folder named "x.mp3" is still a folder.
    return info.isDir() ? FileKind::Folder : InputKind(info.fileName());
}

FileKind OutputKind(const QString& fileName)
{
    for (const FileKindInfo& info : kKinds) {
        // The dot is required here: "songm3u" is written as a saved playlist, though InputKind
        // would read it as M3U. An ".mp3" name isn't exported either and also ends up as a saved
        // playlist.
        if (info.exported && EndsWithExtension(fileName, info.extension)) {
            return info.kind;
        }
    }
    return SavedPlaylistKind(fileName);
}

TrackVector ReadFileOfKind(const FileSystem& fileSystem, FileKind kind, const QString& fileName)
{
    const FileKindInfo& info = KindInfo(kind);
    // MP3 files and folders have no reader and give an empty list, not an error.
    return info.read != nullptr ? info.read(fileSystem, fileName) : TrackVector{};
}

QStringList MusicFilePatterns()
{
    QStringList patterns;
    for (const FileKindInfo& info : kKinds) {
        if (info.kind == FileKind::Mp3 || info.imported) {
            patterns.append(QStringLiteral("*.") + QString(info.extension).toLower());
        }
    }
    return patterns;
}

}  // namespace tvx
