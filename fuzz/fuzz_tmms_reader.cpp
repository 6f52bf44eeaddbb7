// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/FuzzBounds.h"
#include "platform/CodePage.h"
#include "platform/FileError.h"
#include "playlists/TmmsPlaylist.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    if (!tvx::fuzz::WithinFileBound(size)) {
        return 0;
    }
    tvx::TextReader reader(QStringLiteral("fuzz.t3u"),
                           tvx::BytesAsText(QByteArrayView(data, static_cast<qsizetype>(size))));
    try {
        tvx::ReadTmmsPlaylist(reader);
    } catch (const tvx::TrackLimitError&) {
    } catch (const tvx::FileError& error) {
        tvx::fuzz::ExpectLineBound(error);
    }
    return 0;
}
