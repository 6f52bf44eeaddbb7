#include "platform/WinePrefix.h"

#include <cstdlib>

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

namespace tvx {

std::string WinePrefix()
{
    // NOLINTNEXTLINE(concurrency-mt-unsafe): read once per lookup on the UI thread
    if (const char* prefix = std::getenv("WINEPREFIX"); prefix != nullptr && *prefix != '\0') {
        std::string path = prefix;
        while (path.size() > 1 && path.back() == '/') {
            path.pop_back();
        }
        return path;
    }
    std::string home;
    // NOLINTNEXTLINE(concurrency-mt-unsafe)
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
    while (home.size() > 1 && home.back() == '/') {
        home.pop_back();
    }
    return home + "/.wine";
}

}  // namespace tvx
