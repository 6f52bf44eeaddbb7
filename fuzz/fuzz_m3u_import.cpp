#include "platform/CodePage.h"
#include "playlists/Import.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    tvx::TextReader reader(QStringLiteral("fuzz.m3u"),
                           tvx::DecodeImportText(QByteArrayView(data, static_cast<qsizetype>(size))));
    tvx::ImportM3U(reader);
    return 0;
}
