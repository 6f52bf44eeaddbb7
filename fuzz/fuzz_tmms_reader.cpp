#include "platform/CodePage.h"
#include "platform/FileError.h"
#include "playlists/TmmsPlayList.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    tvx::TextReader reader(QStringLiteral("fuzz.t3u"),
                           tvx::DecodeGameText(QByteArrayView(data, static_cast<qsizetype>(size))));
    try {
        tvx::ReadTmmsPlayList(reader);
    } catch (const tvx::TrackLimitError&) {
    }
    return 0;
}
