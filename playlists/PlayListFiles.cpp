/*
 * Picks between two playlist formats for reading and writing. Writing by file name looks at the
 * name alone, while reading trusts the first line and falls back on the name. Files that go
 * through WritePlayListFile are reported to a single hook, which must be set before the write it
 * should hear of.
 */
#include "playlists/PlayListFiles.h"

#include "playlists/EntryLines.h"
#include "playlists/TmmsPlayList.h"
#include "playlists/TvlPlayList.h"

#include <algorithm>

namespace tvx {

namespace {

PlayListWrittenHook writtenHook = nullptr;

}  // namespace

// Only the last three characters count, in any case and without a dot: "list.TVL" and "mytvl" both
// match.
bool IsTvlName(const QString& fileName)
{
    return fileName.right(3).compare(QLatin1String("tvl"), Qt::CaseInsensitive) == 0;
}

bool HasFileExtension(const QString& path)
{
    // The search starts one past the name's first character, so the dot of "music/.hidden" is no
    // extension; nor is a folder's: "a.b/song" gives false.
    const qsizetype nameStart = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1;
    return path.indexOf(QLatin1Char('.'), nameStart + 1) >= 0;
}

PlayListFormat FormatOfFile(QStringView firstLine, const QString& fileName)
{
    const QStringView line = firstLine.trimmed();
    if (line.startsWith(QLatin1String("// #name = Tarvex's MP3Player"), Qt::CaseInsensitive)) {
        return PlayListFormat::Tvl;
    }
    if (line.startsWith(QLatin1String("//---"))) {
        return PlayListFormat::Tmms;
    }
    return IsTvlName(fileName) ? PlayListFormat::Tvl : PlayListFormat::Tmms;
}

void WritePlayList(const FileSystem& fileSystem, const QString& fileName, const TrackVector& tracks)
{
    if (IsTvlName(fileName)) {
        WriteTvlPlayList(fileSystem, fileName, tracks);
    } else {
        WriteTmmsPlayList(fileSystem, fileName, tracks);
    }
}

void WritePlayList(TextWriter& writer, bool tvl, const TrackVector& tracks)
{
    if (tvl) {
        WriteTvlPlayList(writer, tracks);
    } else {
        WriteTmmsPlayList(writer, tracks);
    }
}

TrackVector ReadPlayList(const FileSystem& fileSystem, const QString& fileName)
{
    const auto reader = fileSystem.OpenByteLines(HostPath(fileName));
    TrackVector tracks;
    if (!reader->AtEndOfStream()) {
        // This takes the first line off the stream, so the format's reader goes on after it; an
        // empty file gives no tracks.
        const QString firstLine = reader->Readline();
        tracks = FormatOfFile(firstLine, fileName) == PlayListFormat::Tvl ? ReadTvlPlayList(*reader, 1)
                                                                          : ReadTmmsPlayList(*reader, 1);
    }
    reader->Close();
    return tracks;
}

void SetPlayListWrittenHook(PlayListWrittenHook hook)
{
    writtenHook = hook;
}

void WritePlayListFile(const FileSystem& fileSystem, const QString& fileName, const TrackVector& tracks,
                       void (*write)(TextWriter&, const TrackVector&))
{
    const auto writer = fileSystem.CreateTextFile(HostPath(fileName), true);
    write(*writer, tracks);
    writer->Close();
    // Reached only when neither the write nor Close threw.
    if (writtenHook != nullptr) {
        writtenHook(fileName);
    }
}

}  // namespace tvx
