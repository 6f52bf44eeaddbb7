// SPDX-License-Identifier: GPL-3.0-or-later
#include "playlists/TvlPlaylist.h"

#include "platform/GameFolders.h"
#include "playlists/EntryLines.h"
#include "playlists/ReadTracks.h"
#include "playlists/ScriptString.h"
#include "tracks/Adding.h"

namespace tvx {

namespace {

constexpr int kHeaderLines = 10;
constexpr EntryKeys kKeys{QLatin1StringView("$tvxMusicPaths["), QLatin1StringView("$tvxMusicName["),
                          QLatin1StringView("]=")};

QString PathFromValue(QStringView escapedValue)
{
    const QLatin1StringView extension(".mp3");
    QString value = ScriptValueText(escapedValue, extension.size());
    if (value.startsWith(kScriptMusicPrefix)) {
        value.remove(0, kScriptMusicPrefix.size());
    }
    value += extension;
    return value;
}

}  // namespace

void WriteTvlPlaylist(const FileSystem& fileSystem, const QString& fileName, const TrackVector& tracks)
{
    WritePlaylistFile(fileSystem, fileName, tracks,
                      [](TextWriter& writer, const TrackVector& list) { WriteTvlPlaylist(writer, list); });
}

void WriteTvlPlaylist(TextWriter& writer, const TrackVector& tracks)
{
    writer.writeLine(u"// #name = Tarvex's MP3Player PlayList");
    writer.writeLine(u"// All tracks controlled by my script are listed here.");
    writer.writeLine(u"// Please don't edit this file by hand. Its very easy to make mistakes.");
    writer.writeLine(u"");
    writer.writeLine(u"//How many music tracks do we have?");
    writer.writeLine(QStringLiteral("$tvxTrackCount = %1;").arg(tracks.size()));
    writer.writeLine(u"");
    writer.writeLine(u"//An array of paths to find each song to be played.");
    writer.writeLine(u"//Music found in the Tribes2 music directory are listed by the partial dir of BASE\\MUSIC.");
    writer.writeLine(u"");
    WriteEntries(writer, kKeys, PlaylistFormat::Tvl, tracks);
}

TrackVector ReadTvlPlaylist(TextReader& reader, int linesRead)
{
    return ReadEntryLines(reader, kHeaderLines - linesRead, kKeys, PathFromValue);
}

TrackVector ReadTvlPlaylist(const FileSystem& fileSystem, const QString& fileName)
{
    return ReadTracks(fileSystem.OpenByteLines(HostPath(fileName)),
                      [](TextReader& reader) { return ReadTvlPlaylist(reader); });
}

}  // namespace tvx
