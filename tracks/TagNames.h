#pragma once

#include <QString>

#include <optional>

namespace tvx {

// "Artist - Title" from an MP3 file's tags, or the title alone; nothing when the
// file cannot be read or has no title.
std::optional<QString> NameFromTags(const QString& hostFile);

}  // namespace tvx
