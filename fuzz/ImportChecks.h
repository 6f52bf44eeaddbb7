// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What an import must give whatever the bytes: a name for every track (the
// unnamed marker or a title the file gives), paths with forward slashes only,
// and the same list whichever line end the file's lines use.

#include "platform/CodePage.h"
#include "playlists/Import.h"

#include <QSet>

#include <cstdio>
#include <cstdlib>

namespace tvx::fuzz {

inline void Require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

// titleKey marks a title line, and the title is what follows its first separator.
inline void CheckImport(TrackVector (*import)(TextReader&), QByteArrayView bytes, QLatin1StringView titleKey,
                        QChar separator)
{
    const QString text = DecodeImportText(bytes);
    TextReader reader(QStringLiteral("fuzz"), text);
    const TrackVector tracks = import(reader);

    QStringList lines;
    QSet<QString> titles;
    TextReader again(QStringLiteral("fuzz"), text);
    while (!again.atEnd()) {
        const QString line = again.readLine();
        if (line.contains(titleKey)) {
            const qsizetype at = line.indexOf(separator);
            titles.insert(at < 0 ? line : line.mid(at + 1));
        }
        lines.append(line);
    }
    for (const Track& track : tracks) {
        Require(!track.path.contains(QLatin1Char('\\')), "an imported path kept a backslash");
        Require(track.name == kUnnamedMarker || titles.contains(track.name),
                "an imported track has a name the file does not give");
    }
    for (const QLatin1StringView end : {QLatin1StringView("\r\n"), QLatin1StringView("\n"), QLatin1StringView("\r")}) {
        TextReader rejoined(QStringLiteral("fuzz"), lines.join(end) + end);
        Require(import(rejoined) == tracks, "the line ends changed the imported list");
    }
}

}  // namespace tvx::fuzz
