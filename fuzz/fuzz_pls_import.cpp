/*
 * Puts the PLS importer through the shared import checks, with titles following "=" on "Title"
 * lines.
 */
#include "fuzz/ImportChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    tvx::fuzz::CheckImport(tvx::ImportPLS, QByteArrayView(data, static_cast<qsizetype>(size)),
                           QLatin1StringView("Title"), QLatin1Char('='));
    return 0;
}
