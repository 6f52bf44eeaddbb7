// SPDX-License-Identifier: GPL-3.0-or-later
#include "playlists/TmmsPlaylist.h"

#include "playlists/EntryLines.h"
#include "playlists/ReadTracks.h"
#include "playlists/ScriptString.h"
#include "tracks/Adding.h"

namespace tvx {

namespace {

constexpr int kHeaderLines = 12;
constexpr EntryKeys kKeys{QLatin1StringView("$TMMS::MP3list["), QLatin1StringView("$TMMS::MP3listName["),
                          QLatin1StringView("] = ")};
constexpr char16_t kRule[] = u"//------------------------------------------------------------------------------";

QString PathFromValue(QStringView escapedValue)
{
    return ScriptValueText(escapedValue);
}

}  // namespace

void WriteTmmsPlaylist(const FileSystem& fileSystem, const QString& fileName, const TrackVector& tracks)
{
    WritePlaylistFile(fileSystem, fileName, tracks,
                      [](TextWriter& writer, const TrackVector& list) { WriteTmmsPlaylist(writer, list); });
}

void WriteTmmsPlaylist(TextWriter& writer, const TrackVector& tracks)
{
    writer.writeLine(kRule);
    writer.writeLine(u"//");
    writer.writeLine(u"// Tribes 2 TMMS playlist");
    writer.writeLine(u"//");
    writer.writeLine(kRule);
    writer.writeLine(u"");
    writer.writeLine(QStringLiteral("$TMMS::TotalNumber = %1;").arg(tracks.size()));
    writer.writeLine(u"$TMMS::Randomplay = 0;");
    writer.writeLine(u"");
    writer.writeLine(kRule);
    writer.writeLine(u"//");
    writer.writeLine(u"");
    WriteEntries(writer, kKeys, PlaylistFormat::Tmms, tracks);
    writer.writeLine(u"");
    writer.writeLine(kRule);
    writer.writeLine(u"//");
    writer.writeLine(u"// End of TMMS playlist");
    writer.writeLine(u"//");
    writer.writeLine(kRule);
}

TrackVector ReadTmmsPlaylist(TextReader& reader, int linesRead)
{
    return ReadEntryLines(reader, kHeaderLines - linesRead, kKeys, PathFromValue);
}

TrackVector ReadTmmsPlaylist(const FileSystem& fileSystem, const QString& fileName)
{
    return ReadTracks(fileSystem.OpenByteLines(HostPath(fileName)),
                      [](TextReader& reader) { return ReadTmmsPlaylist(reader); });
}

}  // namespace tvx
