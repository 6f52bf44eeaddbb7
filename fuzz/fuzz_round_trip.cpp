// SPDX-License-Identifier: GPL-3.0-or-later
// Any list of tracks written in either format reads back as written, but for
// what the formats change on purpose: an unnamed track comes back with the name
// its path gives, and the player-script format keeps a path less its extension
// and without "base/music/" in front, and gives it back with ".mp3". The game's
// own reading of every file written (the test oracle) holds the model, and
// compiles.

#include "platform/CodePage.h"
#include "playlists/PlaylistFiles.h"
#include "playlists/TmmsPlaylist.h"
#include "playlists/TvlPlaylist.h"
#include "tests/GameOracleCheck.h"
#include "tracks/Adding.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

bool Fits(const QString& text)
{
    return tvx::FitsGameCodePage(text) && tvx::DecodeGameText(tvx::EncodeGameText(text)) == text;
}

// The track as the player-script format gives it back.
tvx::Track AsTvlReadsIt(const tvx::Track& track)
{
    QString path = tvx::ShortenedPath(track.path).toString();
    const QLatin1StringView gameMusic("base/music/");
    if (path.startsWith(gameMusic)) {
        path.remove(0, gameMusic.size());
    }
    return tvx::Track{path + QLatin1String(".mp3"), tvx::SavedName(track)};
}

void Check(bool same, const char* format)
{
    if (!same) {
        std::fprintf(stderr, "%s round trip changed the list\n", format);
        std::abort();
    }
}

void CheckGame(const QString& file, const tvx::TrackVector& model, const char* format)
{
    QFile script(file);
    script.open(QIODevice::ReadOnly);
    const QString problem = tvx::test::GameDisagreesWithModel(script.readAll(), model);
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s: the game reads otherwise: %s\n", format, qPrintable(problem));
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    static QTemporaryDir dir;
    const QStringList fields =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split(QChar(0x1F));
    tvx::TrackVector tracks;
    tvx::TrackVector tmms;
    tvx::TrackVector tvl;
    tvx::TrackVector withNul;  // for the game alone: the editor reads them back without it
    for (qsizetype i = 0; i + 1 < fields.size() && tracks.size() < 200; i += 2) {
        const tvx::Track track{fields[i], fields[i + 1]};
        // Four escaped bytes a character at most: never too long for the game.
        if (!Fits(track.path) || !Fits(track.name) || track.path.size() > 1000 || track.name.size() > 1000) {
            continue;
        }
        if (track.path.contains(QChar(0)) || track.name.contains(QChar(0))) {
            withNul.append(track);
            continue;
        }
        tracks.append(track);
        tmms.append(tvx::Track{track.path, tvx::SavedName(track)});
        tvl.append(AsTvlReadsIt(track));
    }
    const tvx::FileSystem fs;
    const QString t3u = dir.filePath(QStringLiteral("round.t3u"));
    tvx::WriteTmmsPlaylist(fs, t3u, tracks);
    Check(tvx::ReadTmmsPlaylist(fs, t3u) == tmms, "TMMS");
    CheckGame(t3u, tracks, "TMMS");
    const QString tvlFile = dir.filePath(QStringLiteral("round.tvl"));
    tvx::WriteTvlPlaylist(fs, tvlFile, tracks);
    Check(tvx::ReadTvlPlaylist(fs, tvlFile) == tvl, "player-script");
    CheckGame(tvlFile, tracks, "player-script");
    for (const char* name : {"nul.t3u", "nul.tvl"}) {
        const QString file = dir.filePath(QLatin1String(name));
        tvx::WritePlaylist(fs, file, withNul);
        CheckGame(file, withNul, name);
    }
    return 0;
}
