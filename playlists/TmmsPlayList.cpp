#include "playlists/TmmsPlayList.h"

#include "playlists/EntryLines.h"
#include "playlists/ReadTracks.h"
#include "playlists/ScriptString.h"
#include "tracks/Adding.h"

namespace tvx {

namespace {

constexpr int kHeaderLines = 12;
constexpr EntryKeys kKeys{QLatin1StringView("$TMMS::MP3list["), QLatin1StringView("$TMMS::MP3listName["),
                          QLatin1StringView("] = ")};
constexpr char16_t kRule[] =
    u"//------------------------------------------------------------------------------";

QString PathFromValue(QStringView escapedValue)
{
    return UnescapeScriptString(escapedValue);
}

}  // namespace

void WriteTmmsPlayList(const FileSystem& fileSystem, const QString& fileName, const TrackVector& tracks)
{
    const auto writer = fileSystem.CreateTextFile(fileName, true);
    WriteTmmsPlayList(*writer, tracks);
    writer->Close();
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
    for (qsizetype k = 1; k <= tracks.size(); ++k) {
        const Track& track = tracks[k - 1];
        WriteEntryLine(writer, kKeys.pathKey, k, kKeys.separator, track.path);
        WriteEntryLine(writer, kKeys.nameKey, k, kKeys.separator, SavedName(track));
    }
    writer.Writeline(u"");
    writer.Writeline(kRule);
    writer.Writeline(u"//");
    writer.Writeline(u"// End of TMMS playlist");
    writer.Writeline(u"//");
    writer.Writeline(kRule);
    }

TrackVector ReadTmmsPlayList(TextReader& reader)
{
    return ReadEntryLines(reader, kHeaderLines, kKeys, PathFromValue);
}

TrackVector ReadTmmsPlayList(const FileSystem& fileSystem, const QString& fileName)
{
    return ReadTracks(fileSystem.OpenTextFile(fileName), ReadTmmsPlayList);
}

}  // namespace tvx
