/*
 * Decodes the fuzzer's bytes as game text, then reads that text as a TVL playlist, with running
 * into the track limit accepted as a normal end.
 */
#include "platform/CodePage.h"
#include "platform/FileError.h"
#include "playlists/TvlPlayList.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    tvx::TextReader reader(QStringLiteral("fuzz.tvl"),
                           tvx::DecodeGameText(QByteArrayView(data, static_cast<qsizetype>(size))));
    try {
        tvx::ReadTvlPlayList(reader);
    } catch (const tvx::TrackLimitError&) {
    }
    return 0;
}
