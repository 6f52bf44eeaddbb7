// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace tvx {

// The most NameFromTags reads of one file: room for tags with large cover art.
constexpr unsigned long kTagReadLimit = 16UL * 1024 * 1024;

// What one read of an MP3 file's tags gives: "Artist - Title", or the title
// alone, and the playing time in whole seconds (and in milliseconds) from its
// audio properties. Each is missing when the file is not a regular file, cannot
// be read, or has no title or no audio stream. Reads at most kTagReadLimit bytes of the file. Safe
// to call from a worker thread.
struct TagInfo {
    std::optional<QString> name;
    // The tags themselves, empty where the file has none.
    QString artist;
    QString title;
    QString album;
    std::optional<int> seconds;
    std::optional<qint64> milliseconds;
};
TagInfo ReadTags(const QString& hostFile);

inline std::optional<QString> NameFromTags(const QString& hostFile)
{
    return ReadTags(hostFile).name;
}

}  // namespace tvx
