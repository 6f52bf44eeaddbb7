// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileError.h"
#include "playlists/Export.h"
#include "playlists/Import.h"

#include <cstdio>
#include <cstdlib>

// Whatever the bytes: a broken file is refused with its line, and a file that is
// read gives tracks whose names survive being written out as XSPF and read again.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const QByteArray xml(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString file = QStringLiteral("/fuzz/list.xspf");
    tvx::TrackVector tracks;
    try {
        tracks = tvx::ImportXSPF(xml, file);
    } catch (const tvx::TrackLimitError&) {
        // An import stops at the entry past the limit, as it reads.
        return 0;
    } catch (const tvx::FileError& error) {
        if (!error.message().startsWith(file + QStringLiteral(": line "))) {
            std::fprintf(stderr, "a refusal without its line\n");
            std::abort();
        }
        return 0;
    }
    QList<tvx::ExportEntry> entries;
    for (const tvx::Track& track : tracks) {
        entries.append({QStringLiteral("/a.mp3"), track.name, std::nullopt});
    }
    const tvx::TrackVector again = tvx::ImportXSPF(tvx::ExportText(tvx::FileKind::XSPF, entries), file);
    bool same = again.size() == tracks.size();
    for (qsizetype i = 0; same && i < tracks.size(); ++i) {
        same = again[i].name == tracks[i].name;
    }
    if (!same) {
        std::fprintf(stderr, "names changed when written out and read again\n");
        std::abort();
    }
    return 0;
}
