// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Paths.h"
#include "tracks/Track.h"

#include <QStringList>

#include <optional>

namespace tvx {

// The text after the last "/", all of the text when it holds none.
QString NameFromPath(QStringView path);

// The path less its last four characters (its extension); the empty text for a
// path shorter than that.
QStringView ShortenedPath(const QString& path);

// The name a track is saved with: its own, or for the unnamed marker the one
// NameFromPath derives from its shortened path.
QString SavedName(const Track& track);

// True when the last three characters, upper-cased, are "MP3".
bool IsMp3Name(const QString& fileName);
// The same test for any three-letter extension in upper case ("M3U", "PLS").
bool HasExtension(const QString& fileName, QLatin1StringView upperExtension);

// What goes ahead of a file name to make its track path, for a folder in the
// game's form: nothing in the game's music folder (or below it), else the folder
// with forward slashes and a closing "/": from its drive root on the drive of the
// game's base folder gameBase (or any drive while that is unknown), with its drive
// letter on any other drive, where the game would not look otherwise.
QString FolderPrefix(const QString& gameFolder, const GamePath& gameBase = {});

// "Tribes2 SndTrk - " and the file name less its last four characters.
QString SoundtrackName(const QString& fileName);

// The track for a file of the folder whose prefix is given.
Track TrackForFile(const QString& prefix, const QString& fileName);

// Add File: the selected name of the file list, when it is an MP3 file.
std::optional<Track> AddFile(const QStringList& shownFiles, int selectedIndex, const QString& gameFolder,
                             const GamePath& gameBase = {});
// Add Dir: every MP3 file the file list shows, in its order.
TrackVector AddDir(const QStringList& shownFiles, const QString& gameFolder, const GamePath& gameBase = {});

}  // namespace tvx
