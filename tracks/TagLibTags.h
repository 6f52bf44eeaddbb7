// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class QString;

namespace tvx {
struct TagInfo;

// What reads one file's tags with TagLib: fills what the file gives, leaves the
// rest as it was. On Linux the entry point of the module that links TagLib.
using ReadTagsFunction = void (*)(const QString* hostFile, TagInfo* info);
inline constexpr const char* kReadTags = "tvx_read_tags";
}  // namespace tvx

// Built into the program where there is no module (Windows).
extern "C" Q_DECL_EXPORT void tvx_read_tags(const QString* hostFile, tvx::TagInfo* info);
