// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileSystem.h"
#include "playlists/FileKinds.h"

#include <optional>

namespace tvx {

// Why a playlist of the kind must not replace what stands at the path: an
// existing file that is not a playlist of that kind (an MP3 file, a text, a
// playlist of another player for a game playlist) is kept. None when nothing is
// there, the file is empty, or it is such a playlist. The game's two formats are
// one kind: either header may be replaced by either.
std::optional<QString> ReplaceProblem(const FileSystem& fileSystem, const QString& hostPath, FileKind kind);

// True for the kinds a playlist is written as: the game's two, and the exports.
bool IsPlaylistOutputName(const QString& fileName);

}  // namespace tvx
