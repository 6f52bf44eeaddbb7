#pragma once

#include <QString>

#include <optional>

namespace tvx {

// The most NameFromTags reads of one file: room for tags with large cover art.
constexpr unsigned long kTagReadLimit = 16UL * 1024 * 1024;

// "Artist - Title" from an MP3 file's tags, or the title alone; nothing when the
// file is not a regular file, cannot be read or has no title. Reads at most
// kTagReadLimit bytes of the file. Safe to call from a worker thread.
std::optional<QString> NameFromTags(const QString& hostFile);

}  // namespace tvx
