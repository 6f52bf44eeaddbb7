// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OutputTargets.h"

#include "platform/FileError.h"
#include "playlists/PlaylistFiles.h"

#include <QFile>
#include <QFileInfo>

namespace tvx {

namespace {

// What a playlist of another player starts with, as the exports write it; a
// playlist without its marker is not told from any other text.
bool LooksLikeExport(FileKind kind, QByteArray head)
{
    // trimmed() strips only whitespace, so a UTF-8 byte order mark left here would make each
    // startsWith below fail.
    if (head.startsWith("\xEF\xBB\xBF")) {
        head.remove(0, 3);
    }
    head = head.trimmed();
    switch (kind) {
    case FileKind::M3U:
    case FileKind::M3U8: return head.startsWith("#EXTM3U");
    case FileKind::PLS: return head.toLower().startsWith("[playlist]");
    // Other XML files open with the same declaration, so the playlist element must also appear
    // within the bytes passed in.
    case FileKind::XSPF: return head.startsWith("<?xml") && head.contains("<playlist");
    default: return false;
    }
}

// The extension comes without its dot. For "a.m3u" and "m3u" the size test is 5 > 3 and the
// character at index 1 is the dot; a bare "m3u" fails the size test, which also keeps that index
// from going negative.
bool EndsWith(const QString& fileName, QLatin1StringView extension)
{
    return fileName.size() > extension.size() && fileName[fileName.size() - extension.size() - 1] == QLatin1Char('.') &&
        fileName.endsWith(extension, Qt::CaseInsensitive);
}

}  // namespace

bool IsPlaylistOutputName(const QString& fileName)
{
    for (const FileKindInfo& info : FileKinds()) {
        // The game's two kinds count whatever their exported flag says.
        if ((info.exported || info.kind == FileKind::TvlPlaylist || info.kind == FileKind::TmmsPlaylist) &&
            EndsWith(fileName, info.extension)) {
            return true;
        }
    }
    return false;
}

std::optional<QString> ReplaceProblem(const FileSystem& fileSystem, const QString& hostPath, FileKind kind)
{
    const QFileInfo info(hostPath);
    // Size counts only for a regular file, so a folder reporting size 0 is not taken for an empty
    // file.
    if (!info.exists() || (info.isFile() && info.size() == 0)) {
        return std::nullopt;
    }
    const QString notOne = QStringLiteral("not a playlist of this kind; it is left as it is");
    // Tested before anything is opened: opening a FIFO for reading could block.
    if (!info.isFile()) {
        return FileError(hostPath, notOne).message();
    }
    try {
        if (kind == FileKind::TvlPlaylist || kind == FileKind::TmmsPlaylist) {
            if (FileHeaderFormat(fileSystem, hostPath)) {
                return std::nullopt;
            }
        } else {
            QFile file(hostPath);
            constexpr qint64 kHead = 4096;
            if (!file.open(QIODevice::ReadOnly)) {
                return FileError(hostPath, file.errorString()).message();
            }
            // Only the first 4096 bytes are judged, so an XSPF whose playlist element starts later
            // is kept, not replaced.
            if (LooksLikeExport(kind, file.read(kHead))) {
                return std::nullopt;
            }
        }
    } catch (const FileError& error) {
        // A file whose first line cannot be read (too long, unreadable) is kept too.
        return error.message();
    }
    return FileError(hostPath, notOne).message();
}

}  // namespace tvx
