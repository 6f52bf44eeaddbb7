// Any list of tracks written as TMMS reads back identical, and as player-script
// the same for the paths that format keeps whole.

#include "platform/CodePage.h"
#include "playlists/TmmsPlayList.h"
#include "playlists/TvlPlayList.h"

#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

bool Fits(const QString& text)
{
    return tvx::FitsGameCodePage(text) && tvx::DecodeGameText(tvx::EncodeGameText(text)) == text;
}

void Check(bool same, const char* format)
{
    if (!same) {
        std::fprintf(stderr, "%s round trip changed the list\n", format);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    static QTemporaryDir dir;
    const QStringList fields =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split(QChar(0x1F));
    tvx::TrackVector tmms;
    tvx::TrackVector tvl;
    for (qsizetype i = 0; i + 1 < fields.size() && tmms.size() < 200; i += 2) {
        const tvx::Track track{fields[i], fields[i + 1]};
        if (track.name == tvx::kUnnamedMarker || !Fits(track.path) || !Fits(track.name)) {
            continue;
        }
        tmms.append(track);
        if (track.path.endsWith(QLatin1String(".mp3")) && track.path.contains(QLatin1Char('/')) &&
            !track.path.startsWith(QLatin1String("base/music/"))) {
            tvl.append(track);
        }
    }
    const tvx::FileSystem fs;
    const QString t3u = dir.filePath(QStringLiteral("round.t3u"));
    tvx::WriteTmmsPlayList(fs, t3u, tmms);
    Check(tvx::ReadTmmsPlayList(fs, t3u) == tmms, "TMMS");
    const QString tvlFile = dir.filePath(QStringLiteral("round.tvl"));
    tvx::WriteTvlPlayList(fs, tvlFile, tvl);
    Check(tvx::ReadTvlPlayList(fs, tvlFile) == tvl, "player-script");
    return 0;
}
