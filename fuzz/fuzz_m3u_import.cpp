#include "fuzz/ImportChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    tvx::fuzz::CheckImport(tvx::ImportM3U, QByteArrayView(data, static_cast<qsizetype>(size)),
                           QLatin1StringView("EXTINF"), QLatin1Char(','));
    return 0;
}
