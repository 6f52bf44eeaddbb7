// SPDX-License-Identifier: GPL-3.0-or-later
#include "playlists/PlaylistFiles.h"

#include "platform/FileError.h"
#include "playlists/GamePlaylist.h"
#include "playlists/TmmsPlaylist.h"
#include "playlists/TvlPlaylist.h"

#include <algorithm>

namespace tvx {

namespace {

PlaylistWrittenHook writtenHook = nullptr;

}  // namespace

bool IsTvlName(const QString& fileName)
{
    // The tail alone is compared: "a.TVL" and "atvl" are true, "a.tvl.bak" is false.
    return fileName.right(3).compare(QLatin1String("tvl"), Qt::CaseInsensitive) == 0;
}

bool HasFileExtension(const QString& path)
{
    // The later of the two separators ends the folder part; with neither, -1 + 1 puts the name at
    // 0. For "x/.tvl" the name starts at 2 and the search at 3, past the dot, so the answer is
    // false; "x/a.tvl" gives true.
    const qsizetype nameStart = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1;
    return path.indexOf(QLatin1Char('.'), nameStart + 1) >= 0;
}

void WritePlaylist(const FileSystem& fileSystem, const QString& fileName, const TrackVector& tracks)
{
    if (IsTvlName(fileName)) {
        WriteTvlPlaylist(fileSystem, fileName, tracks);
    } else {
        WriteTmmsPlaylist(fileSystem, fileName, tracks);
    }
}

void WritePlaylist(TextWriter& writer, bool tvl, const TrackVector& tracks)
{
    if (tvl) {
        WriteTvlPlaylist(writer, tracks);
    } else {
        WriteTmmsPlaylist(writer, tracks);
    }
}

PlaylistReading ReadPlaylistAsTheGame(const FileSystem& fileSystem, const QString& fileName, PlayedEntries played)
{
    PlaylistReading reading = ReadGamePlaylist(fileSystem, fileName, std::nullopt, played);
    // Here the refusal comes once the reading is back; the functions below hand the same check
    // down instead.
    if (!reading.isPlaylist) {
        throw FileError(fileName, NotAPlaylistMessage());
    }
    return reading;
}

namespace {

PlaylistStart RefusedUnlessAPlaylist(const QString& fileName)
{
    // The name is captured by copy, since the check is returned and may outlive the caller's
    // string. Throwing is how it refuses; for a playlist it does nothing.
    return [fileName](const PlaylistOutline& outline) {
        if (!outline.isPlaylist) {
            throw FileError(fileName, NotAPlaylistMessage());
        }
    };
}

}  // namespace

PlaylistOutline VisitPlaylistAsTheGame(const FileSystem& fileSystem, const QString& fileName,
                                       const PlaylistEntryVisitor& each)
{
    return VisitGamePlaylist(fileSystem, fileName, std::nullopt, RefusedUnlessAPlaylist(fileName), each);
}

LoadedPlaylist LoadPlaylistAsTheGame(const FileSystem& fileSystem, const QString& fileName)
{
    return LoadGamePlaylist(fileSystem, fileName, RefusedUnlessAPlaylist(fileName));
}

TrackVector ReadPlaylist(const FileSystem& fileSystem, const QString& fileName)
{
    return ReadGameTracks(fileSystem, fileName, std::nullopt, RefusedUnlessAPlaylist(fileName));
}

std::optional<PlaylistFormat> HeaderFormat(QStringView firstLine)
{
    return FormatNamedBy(firstLine);
}

std::optional<PlaylistFormat> FileHeaderFormat(const FileSystem& fileSystem, const QString& fileName)
{
    // Reads the whole file, where HeaderFormat works on a line already at hand.
    return PlaylistFormatOf(fileSystem.ReadAll(HostPath(fileName)), fileName);
}

void WritePlaylist(const FileSystem& fileSystem, const QString& fileName, PlaylistFormat format,
                   const TrackVector& tracks)
{
    // The format given decides, whatever the name: "a.tvl" can be written as TMMS.
    if (format == PlaylistFormat::Tvl) {
        WriteTvlPlaylist(fileSystem, fileName, tracks);
    } else {
        WriteTmmsPlaylist(fileSystem, fileName, tracks);
    }
}

void SetPlaylistWrittenHook(PlaylistWrittenHook hook)
{
    // Replaces the hook set before; null turns the reports off.
    writtenHook = hook;
}

void WritePlaylistFile(const FileSystem& fileSystem, const QString& fileName, const TrackVector& tracks,
                       void (*write)(TextWriter&, const TrackVector&))
{
    const auto writer = fileSystem.CreateTextFile(HostPath(fileName), true);
    write(*writer, tracks);
    // Closed before the hook runs, so that it is told of a finished file; an exception from the
    // write or from Close leaves it uncalled.
    writer->Close();
    if (writtenHook != nullptr) {
        writtenHook(fileName);
    }
}

}  // namespace tvx
