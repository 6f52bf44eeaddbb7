// SPDX-License-Identifier: GPL-3.0-or-later
#include "tracks/Adding.h"

#include "platform/GameFolders.h"
#include "platform/GamePaths.h"

#include <algorithm>

namespace tvx {

namespace {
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
    // The same test as comparing the upper-cased last three characters, without
    // the two copies that takes: Add Dir asks it of every file of a folder.
    const qsizetype size = upperExtension.size();
    if (fileName.size() < size) {
        return false;
    }
    // An ASCII ending is compared here; only another goes through the library's
    // folding of case, which also knows letters beyond ASCII.
    const QChar* tail = fileName.constData() + fileName.size() - size;
    bool ascii = true;
    bool same = true;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t u = tail[i].unicode();
        ascii = ascii && u < 0x80;
        const char16_t upper = u >= u'a' && u <= u'z' ? static_cast<char16_t>(u - 32) : u;
        same = same && upper == upperExtension[i].unicode();
    }
    return ascii ? same : fileName.endsWith(upperExtension, Qt::CaseInsensitive);
}

bool IsMp3Name(const QString& fileName)
{
    return HasExtension(fileName, QLatin1StringView("MP3"));
}

QString FolderPrefix(const QString& gameFolder, const GamePath& gameBase)
{
    if (gameFolder.contains(kInstalledMusicFolder, Qt::CaseInsensitive)) {
        return {};
    }
    // The game takes a path from the drive root on its own drive; a drive it does
    // not run from must be named.
    const bool otherDrive = HasDriveLetter(gameFolder) && HasDriveLetter(gameBase.text()) &&
        gameFolder[0].toUpper() != gameBase.text()[0].toUpper();
    // Only a drive (a letter and a colon) is dropped; a path without one stays whole.
    const bool dropDrive = HasDriveLetter(gameFolder) && !otherDrive;
    QString prefix = dropDrive ? gameFolder.mid(2) : gameFolder;
    // The drive-root form keeps the "//" the game has always been given at a root;
    // a named drive's root needs no second separator.
    if (!otherDrive || !(prefix.endsWith(QLatin1Char('\\')) || prefix.endsWith(QLatin1Char('/')))) {
        prefix += QLatin1Char('/');
    }
    prefix.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return prefix;
}

QString SoundtrackName(const QString& fileName)
{
    return kSoundtrackPrefix + fileName.left(fileName.size() - 4);
}

Track TrackForFile(const QString& prefix, const QString& fileName)
{
    if (prefix.isEmpty()) {
        return Track{fileName, SoundtrackName(fileName)};
    }
    // Made at its size: a folder adds tens of thousands.
    QString path(prefix.size() + fileName.size(), Qt::Uninitialized);
    std::copy_n(prefix.constData(), prefix.size(), path.data());
    std::copy_n(fileName.constData(), fileName.size(), path.data() + prefix.size());
    return Track{std::move(path), kUnnamedMarker};
}

std::optional<Track> AddFile(const QStringList& shownFiles, int selectedIndex, const QString& gameFolder,
                             const GamePath& gameBase)
{
    if (selectedIndex < 0 || selectedIndex >= shownFiles.size() || !IsMp3Name(shownFiles[selectedIndex])) {
        return std::nullopt;
    }
    return TrackForFile(FolderPrefix(gameFolder, gameBase), shownFiles[selectedIndex]);
}

TrackVector AddDir(const QStringList& shownFiles, const QString& gameFolder, const GamePath& gameBase)
{
    TrackVector tracks;
    if (shownFiles.isEmpty()) {
        return tracks;
    }
    const QString prefix = FolderPrefix(gameFolder, gameBase);
    tracks.reserve(shownFiles.size());
    for (qsizetype i = 0; i < shownFiles.size(); ++i) {
#if defined(__GNUC__)
        // The names of a large folder have left the cache since the listing made
        // them: asking for a few ahead hides the wait for each (a tenth of the
        // time of Add Dir at the track limit).
        constexpr qsizetype kAhead = 8;
        if (i + kAhead < shownFiles.size()) {
            __builtin_prefetch(shownFiles[i + kAhead].constData() + shownFiles[i + kAhead].size() - 3);
        }
#endif
        const QString& name = shownFiles[i];
        if (IsMp3Name(name)) {
            tracks.append(TrackForFile(prefix, name));
        }
    }
    return tracks;
}

}  // namespace tvx
