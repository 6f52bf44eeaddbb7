// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/FuzzBounds.h"
#include "fuzz/ImportChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    if (!tvx::fuzz::WithinFileBound(size)) {
        return 0;
    }
    try {
        tvx::fuzz::CheckImport(tvx::ImportM3U, QByteArrayView(data, static_cast<qsizetype>(size)),
                               QLatin1StringView("EXTINF"), QLatin1Char(','));
    } catch (const tvx::TrackLimitError&) {
        // An import stops at the entry past the limit, as it reads.
        return 0;
    } catch (const tvx::FileError& error) {
        tvx::fuzz::ExpectLineBound(error);
    }
    return 0;
}
