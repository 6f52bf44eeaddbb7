// SPDX-License-Identifier: GPL-3.0-or-later
#include "playlists/PlaylistFiles.h"

#include "playlists/EntryLines.h"
#include "playlists/TmmsPlaylist.h"
#include "playlists/TvlPlaylist.h"

#include <algorithm>

namespace tvx {

namespace {

PlaylistWrittenHook writtenHook = nullptr;

}  // namespace

bool IsTvlName(const QString& fileName)
{
    return fileName.right(3).compare(QLatin1String("tvl"), Qt::CaseInsensitive) == 0;
}

bool HasFileExtension(const QString& path)
{
    const qsizetype nameStart = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1;
    return path.indexOf(QLatin1Char('.'), nameStart + 1) >= 0;
}

PlaylistFormat FormatOfFile(QStringView firstLine, const QString& fileName)
{
    const QStringView line = firstLine.trimmed();
    if (line.startsWith(QLatin1String("// #name = Tarvex's MP3Player"), Qt::CaseInsensitive)) {
        return PlaylistFormat::Tvl;
    }
    if (line.startsWith(QLatin1String("//---"))) {
        return PlaylistFormat::Tmms;
    }
    return IsTvlName(fileName) ? PlaylistFormat::Tvl : PlaylistFormat::Tmms;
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

TrackVector ReadPlaylist(const FileSystem& fileSystem, const QString& fileName)
{
    const auto reader = fileSystem.OpenByteLines(HostPath(fileName));
    TrackVector tracks;
    if (!reader->atEnd()) {
        const QString firstLine = reader->readLine();
        tracks = FormatOfFile(firstLine, fileName) == PlaylistFormat::Tvl ? ReadTvlPlaylist(*reader, 1)
                                                                          : ReadTmmsPlaylist(*reader, 1);
    }
    reader->Close();
    return tracks;
}

std::optional<PlaylistFormat> HeaderFormat(QStringView firstLine)
{
    const QStringView line = firstLine.trimmed();
    if (line.startsWith(QLatin1String("// #name = Tarvex's MP3Player"), Qt::CaseInsensitive)) {
        return PlaylistFormat::Tvl;
    }
    if (line.startsWith(QLatin1String("//---"))) {
        return PlaylistFormat::Tmms;
    }
    return std::nullopt;
}

std::optional<PlaylistFormat> FileHeaderFormat(const FileSystem& fileSystem, const QString& fileName)
{
    const auto reader = fileSystem.OpenByteLines(HostPath(fileName));
    std::optional<PlaylistFormat> format;
    if (!reader->atEnd()) {
        format = HeaderFormat(reader->readLineView());
    }
    reader->Close();
    return format;
}

void WritePlaylist(const FileSystem& fileSystem, const QString& fileName, PlaylistFormat format,
                   const TrackVector& tracks)
{
    if (format == PlaylistFormat::Tvl) {
        WriteTvlPlaylist(fileSystem, fileName, tracks);
    } else {
        WriteTmmsPlaylist(fileSystem, fileName, tracks);
    }
}

void SetPlaylistWrittenHook(PlaylistWrittenHook hook)
{
    writtenHook = hook;
}

void WritePlaylistFile(const FileSystem& fileSystem, const QString& fileName, const TrackVector& tracks,
                       void (*write)(TextWriter&, const TrackVector&))
{
    const auto writer = fileSystem.CreateTextFile(HostPath(fileName), true);
    write(*writer, tracks);
    writer->Close();
    if (writtenHook != nullptr) {
        writtenHook(fileName);
    }
}

}  // namespace tvx
