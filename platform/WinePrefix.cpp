// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WinePrefix.h"

#include <cstdlib>

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

namespace tvx {

namespace {

std::string& ChosenPrefix()
{
    // Set by start-up on the UI thread before anything reads it.
    static std::string chosen;
    return chosen;
}

void DropTrailingSlashes(std::string& path)
{
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
}

}  // namespace

void UseWinePrefix(const std::string& prefix)
{
    ChosenPrefix() = prefix;
    DropTrailingSlashes(ChosenPrefix());
}

std::string ChosenWinePrefix()
{
    return ChosenPrefix();
}

std::string HomeFolder()
{
    std::string home;
    // NOLINTNEXTLINE(concurrency-mt-unsafe): read on the UI thread
    if (const char* env = std::getenv("HOME"); env != nullptr && *env != '\0') {
        home = env;
    }
#ifndef _WIN32
    if (home.empty()) {
        // NOLINTNEXTLINE(concurrency-mt-unsafe)
        if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
            home = entry->pw_dir;
        }
    }
#endif
    DropTrailingSlashes(home);
    return home;
}

std::string WinePrefix()
{
    if (!ChosenPrefix().empty()) {
        return ChosenPrefix();
    }
    // NOLINTNEXTLINE(concurrency-mt-unsafe): read once per lookup on the UI thread
    if (const char* prefix = std::getenv("WINEPREFIX"); prefix != nullptr && *prefix != '\0') {
        std::string path = prefix;
        DropTrailingSlashes(path);
        return path;
    }
    return HomeFolder() + "/.wine";
}

}  // namespace tvx
