/*
 * Writes a track list as a TMMS script and reads one back: a fixed header, the entries, then a
 * closing banner. The overloads taking a file name open the stream and pass it to the overloads
 * working on a stream, which hold the format itself. Both directions share kKeys, so the spelling
 * written is the spelling looked for.
 */
#include "playlists/TmmsPlayList.h"

#include "playlists/EntryLines.h"
#include "playlists/ReadTracks.h"
#include "playlists/ScriptString.h"
#include "tracks/Adding.h"

namespace tvx {

namespace {

// Must equal the number of lines WriteTmmsPlayList puts before WriteEntries, blank ones included;
// change both together.
constexpr int kHeaderLines = 12;
constexpr EntryKeys kKeys{QLatin1StringView("$TMMS::MP3list["), QLatin1StringView("$TMMS::MP3listName["),
                          QLatin1StringView("] = ")};
constexpr char16_t kRule[] = u"//------------------------------------------------------------------------------";

QString PathFromValue(QStringView escapedValue)
{
    // The value is already the whole path, extension included, so nothing is added after
    // unescaping.
    return ScriptValueText(escapedValue);
}

}  // namespace

void WriteTmmsPlayList(const FileSystem& fileSystem, const QString& fileName, const TrackVector& tracks)
{
    WritePlayListFile(fileSystem, fileName, tracks,
                      [](TextWriter& writer, const TrackVector& list) { WriteTmmsPlayList(writer, list); });
}

void WriteTmmsPlayList(TextWriter& writer, const TrackVector& tracks)
{
    writer.Writeline(kRule);
    writer.Writeline(u"//");
    writer.Writeline(u"// Tribes 2 TMMS playlist");
    writer.Writeline(u"//");
    writer.Writeline(kRule);
    writer.Writeline(u"");
    writer.Writeline(QStringLiteral("$TMMS::TotalNumber = %1;").arg(tracks.size()));
    writer.Writeline(u"$TMMS::Randomplay = 0;");
    writer.Writeline(u"");
    writer.Writeline(kRule);
    writer.Writeline(u"//");
    writer.Writeline(u"");
    WriteEntries(writer, kKeys, PlayListFormat::Tmms, tracks);
    writer.Writeline(u"");
    writer.Writeline(kRule);
    writer.Writeline(u"//");
    writer.Writeline(u"// End of TMMS playlist");
    writer.Writeline(u"//");
    writer.Writeline(kRule);
}

TrackVector ReadTmmsPlayList(TextReader& reader, int linesRead)
{
    // A caller that has taken the first line passes 1, leaving 11 header lines.
    return ReadEntryLines(reader, kHeaderLines - linesRead, kKeys, PathFromValue);
}

TrackVector ReadTmmsPlayList(const FileSystem& fileSystem, const QString& fileName)
{
    return ReadTracks(fileSystem.OpenByteLines(HostPath(fileName)),
                      [](TextReader& reader) { return ReadTmmsPlayList(reader); });
}

}  // namespace tvx
