#include "tracks/Adding.h"

namespace tvx {

namespace {
const QString kGameMusicFolder = QStringLiteral("GAMEDATA\\BASE\\MUSIC");
const QString kSoundtrackPrefix = QStringLiteral("Tribes2 SndTrk - ");
}  // namespace

QString NameFromPath(QStringView path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).toString();
}

QStringView ShortenedPath(const QString& path)
{
    return path.size() < 4 ? QStringView() : QStringView(path).chopped(4);
}

QString SavedName(const Track& track)
{
    return track.name == kUnnamedMarker ? NameFromPath(ShortenedPath(track.path)) : track.name;
}

bool HasExtension(const QString& fileName, QLatin1StringView upperExtension)
{
    return fileName.right(3).toUpper() == upperExtension;
}

bool IsMp3Name(const QString& fileName)
{
    return HasExtension(fileName, QLatin1StringView("MP3"));
}

QString FolderPrefix(const QString& gameFolder)
{
    if (gameFolder.toUpper().contains(kGameMusicFolder)) {
        return {};
    }
    // Only a drive (a letter and a colon) is dropped; a path without one stays whole.
    const bool hasDrive = gameFolder.size() >= 2 && gameFolder[1] == QLatin1Char(':') && gameFolder[0].isLetter();
    QString prefix = (hasDrive ? gameFolder.mid(2) : gameFolder) + QLatin1Char('/');
    prefix.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return prefix;
}

QString SoundtrackName(const QString& fileName)
{
    return kSoundtrackPrefix + fileName.left(fileName.size() - 4);
}

Track TrackForFile(const QString& prefix, const QString& fileName)
{
    return Track{prefix + fileName, prefix.isEmpty() ? SoundtrackName(fileName) : kUnnamedMarker};
}

std::optional<Track> AddFile(const QStringList& shownFiles, int selectedIndex, const QString& gameFolder)
{
    if (selectedIndex < 0 || selectedIndex >= shownFiles.size() || !IsMp3Name(shownFiles[selectedIndex])) {
        return std::nullopt;
    }
    return TrackForFile(FolderPrefix(gameFolder), shownFiles[selectedIndex]);
}

TrackVector AddDir(const QStringList& shownFiles, const QString& gameFolder)
{
    TrackVector tracks;
    if (shownFiles.isEmpty()) {
        return tracks;
    }
    const QString prefix = FolderPrefix(gameFolder);
    for (const QString& name : shownFiles) {
        if (IsMp3Name(name)) {
            tracks.append(TrackForFile(prefix, name));
        }
    }
    return tracks;
}

}  // namespace tvx
