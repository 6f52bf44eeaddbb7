// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WineRegistryFile.h"

#include <string_view>

// Parses the bytes as a Wine registry file and, if that succeeds, looks up each key by the path
// the parse gave it.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const auto file = tvx::WineRegistryFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (file) {
        for (const tvx::WineRegistryKey& key : file->keys()) {
            file->HasKey(key.path);
            for (const tvx::WineRegistryValue* value : file->ValuesOf(key.path)) {
                (void)value->data.size();
            }
        }
        // A fixed path, so a lookup runs even when the parsed file holds no keys.
        file->HasKey(u"Software\\Wow6432Node\\Sierra OnLine\\Setup\\Tribes2");
    }
    return 0;
}
