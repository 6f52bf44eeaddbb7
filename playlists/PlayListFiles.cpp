#include "playlists/PlayListFiles.h"

#include "playlists/TmmsPlayList.h"
#include "playlists/TvlPlayList.h"

namespace tvx {

bool IsTvlName(const QString& fileName)
{
    return fileName.right(3) == QLatin1String("tvl");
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
    return IsTvlName(fileName) ? ReadTvlPlayList(fileSystem, fileName) : ReadTmmsPlayList(fileSystem, fileName);
}

}  // namespace tvx
