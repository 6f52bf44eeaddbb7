#include "app/Inputs.h"

#include "platform/FileError.h"
#include "platform/GamePaths.h"
#include "playlists/Import.h"
#include "playlists/PlayListFiles.h"
#include "tracks/Adding.h"

#include <QFileInfo>

#include <cerrno>

namespace tvx {

TrackVector ReadInput(const FileSystem& fileSystem, const QString& input)
{
    const QString path = HasDriveLetter(input) ? input : QFileInfo(input).absoluteFilePath();
    const QFileInfo info(ToHostPath(path));
    if (info.isDir()) {
        const QStringList shown = fileSystem.ListFiles(path, MusicFilePatterns());
        return AddDir(shown, ToGamePath(info.absoluteFilePath()));
    }
    if (!info.exists()) {
        throw FileError(input, SystemErrorText(ENOENT));
    }
    const QString name = info.fileName();
    if (IsMp3Name(name)) {
        return {TrackForFile(FolderPrefix(ToGamePath(info.absolutePath())), name)};
    }
    if (HasExtension(name, QLatin1StringView("M3U"))) {
        return ImportM3U(fileSystem, path);
    }
    if (HasExtension(name, QLatin1StringView("PLS"))) {
        return ImportPLS(fileSystem, path);
    }
    return ReadPlayList(fileSystem, path);
}

}  // namespace tvx
