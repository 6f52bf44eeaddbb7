// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/FuzzBounds.h"
#include "playlists/TmmsPlaylist.h"

// Parses the fuzzer's bytes as a TMMS playlist; TrackLimitError is an accepted refusal, while any
// other exception escapes and counts as a crash.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    if (!tvx::fuzz::WithinFileBound(size)) {
        return 0;
    }
    try {
        tvx::ReadTmmsPlaylist(QByteArrayView(data, static_cast<qsizetype>(size)), QStringLiteral("fuzz.t3u"));
    } catch (const tvx::TrackLimitError&) {
    }
    return 0;
}
