/*
 * Writes a track list as a player script and reads one back, the entries following a fixed header
 * and ending the file. File overloads open the stream and leave the format to the stream
 * overloads. Reading turns each value into a path through PathFromValue, which takes off the music
 * folder prefix and puts the extension on.
 */
#include "playlists/TvlPlayList.h"

#include "platform/GameFolders.h"
#include "playlists/EntryLines.h"
#include "playlists/ReadTracks.h"
#include "playlists/ScriptString.h"
#include "tracks/Adding.h"

namespace tvx {

namespace {

// Must match the lines WriteTvlPlayList writes before WriteEntries, blank ones included.
constexpr int kHeaderLines = 10;
constexpr EntryKeys kKeys{QLatin1StringView("$tvxMusicPaths["), QLatin1StringView("$tvxMusicName["),
                          QLatin1StringView("]=")};

QString PathFromValue(QStringView escapedValue)
{
    const QLatin1StringView extension(".mp3");
    // The extra capacity leaves room for the extension, so appending it need not reallocate.
    QString value = ScriptValueText(escapedValue, extension.size());
    // Removed only at the very start and in exactly this case; other paths stay whole.
    if (value.startsWith(kScriptMusicPrefix)) {
        value.remove(0, kScriptMusicPrefix.size());
    }
    // Added unconditionally: "a" becomes "a.mp3", and an empty value becomes ".mp3".
    value += extension;
    return value;
}

}  // namespace

void WriteTvlPlayList(const FileSystem& fileSystem, const QString& fileName, const TrackVector& tracks)
{
    WritePlayListFile(fileSystem, fileName, tracks,
                      [](TextWriter& writer, const TrackVector& list) { WriteTvlPlayList(writer, list); });
}

void WriteTvlPlayList(TextWriter& writer, const TrackVector& tracks)
{
    writer.Writeline(u"// #name = Tarvex's MP3Player PlayList");
    writer.Writeline(u"// All tracks controlled by my script are listed here.");
    writer.Writeline(u"// Please don't edit this file by hand. Its very easy to make mistakes.");
    writer.Writeline(u"");
    writer.Writeline(u"//How many music tracks do we have?");
    writer.Writeline(QStringLiteral("$tvxTrackCount = %1;").arg(tracks.size()));
    writer.Writeline(u"");
    writer.Writeline(u"//An array of paths to find each song to be played.");
    writer.Writeline(u"//Music found in the Tribes2 music directory are listed by the partial dir of BASE\\MUSIC.");
    writer.Writeline(u"");
    WriteEntries(writer, kKeys, PlayListFormat::Tvl, tracks);
}

TrackVector ReadTvlPlayList(TextReader& reader, int linesRead)
{
    // With one line already read, 9 header lines remain.
    return ReadEntryLines(reader, kHeaderLines - linesRead, kKeys, PathFromValue);
}

TrackVector ReadTvlPlayList(const FileSystem& fileSystem, const QString& fileName)
{
    return ReadTracks(fileSystem.OpenByteLines(HostPath(fileName)),
                      [](TextReader& reader) { return ReadTvlPlayList(reader); });
}

}  // namespace tvx
