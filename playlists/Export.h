// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileSystem.h"
#include "playlists/FileKinds.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace tvx {

// One track of a playlist for other players.
struct ExportEntry {
    QString location;  // the file as a path of this machine, or a web link
    QString title;
    std::optional<qint64> lengthMs;
};

// The playlist in an export format (M3U in the bytes of the system's file names:
// the ANSI code page on Windows, the locale's encoding, UTF-8, elsewhere; M3U8,
// PLS and XSPF in UTF-8); the lines of M3U and PLS end in CR LF.
// True when an M3U of this system holds every character of the text.
bool M3uHolds(QStringView text);

QByteArray ExportText(FileKind kind, const QList<ExportEntry>& entries);
void WriteExport(const FileSystem& fileSystem, const QString& fileName, FileKind kind,
                 const QList<ExportEntry>& entries);

}  // namespace tvx
