// SPDX-License-Identifier: GPL-3.0-or-later
// Any list of tracks written in either format reads back as written, but for
// what the formats change on purpose: an unnamed track comes back with the name
// its path gives, and the player-script format keeps a path less its extension
// and without "base/music/" in front, and gives it back with ".mp3". The game's
// own reading of every file written (the test oracle) holds the model, and
// compiles. Then the same bytes drive a hand-edited playlist that uses every rule
// of the game's compiler (comments ending at LF, CR LF or a lone CR, blanks with
// VT and FF, names in any case, padded indices and numbers, entries out of order
// and repeated, calls, 0xFF anywhere, tokens about the length limit, bad escapes,
// backslash + CR, a leading colour code, unclosed strings): the product's reader
// and the oracle must play the same entries.

#include "fuzz/ReaderChecks.h"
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

// A playlist script written by the bytes, one choice a byte.
QByteArray HandEdited(const unsigned char* data, std::size_t size)
{
    std::size_t at = 0;
    const auto next = [&]() -> unsigned { return at < size ? data[at++] : 0U; };
    const bool tvl = (next() & 1U) != 0;
    const QByteArray paths = tvl ? "$tvxMusicPaths" : "$TMMS::MP3list";
    const QByteArray names = tvl ? "$tvxMusicName" : "$TMMS::MP3listName";
    const QByteArray count = tvl ? "$tvxTrackCount" : "$TMMS::TotalNumber";
    static const char* const kLineEnds[] = {"\n", "\r\n", "\r"};
    static const char* const kBlanks[] = {" ", "\t", "\v", "\f", " = "};
    static const char* const kValues[] = {"a.mp3", "/MP3/b", "x\\\"y",  "\\c0red", "T\\\rwo", "\\xg",
                                          "\\x41", "\\n\\t", "caf\xe9", "\\D",     "\\c9",    "\\cq"};
    const auto name = [&](const QByteArray& array) {
        QByteArray text = array;
        switch (next() % 4) {
        case 0: text = text.toLower(); break;
        case 1: text = text.toUpper(); break;
        default: break;
        }
        return text;
    };
    const auto index = [&] {
        const unsigned k = next() % 5 + 1;
        switch (next() % 4) {
        case 0: return "0" + QByteArray::number(k);
        case 1: return "\"" + QByteArray::number(k) + "\"";
        default: return QByteArray::number(k);
        }
    };
    QByteArray script = tvl ? "// #name = Tarvex's MP3Player PlayList\r\n" : "//---\r\n";
    while (at < size && script.size() < 40000) {
        switch (next() % 14) {
        case 0:
        case 1:
        case 2: {
            const QByteArray array = name(next() % 2 == 0 ? paths : names);
            script += array + "[" + index() + "]" + kBlanks[next() % 5] + "=" + kBlanks[next() % 5] + "\"" +
                kValues[next() % 12] + "\";";
            break;
        }
        case 3: script += name(count) + " = " + QByteArray::number(next() % 7) + (next() % 2 ? ".50;" : ";"); break;
        case 4: script += "// note \" " + QByteArray(static_cast<qsizetype>(next() % 3), 'c'); break;
        case 5: script += kLineEnds[next() % 3]; break;
        case 6: script += kBlanks[next() % 4]; break;
        case 7: script += "echo(\"hi\", 1, $x[2], word);"; break;
        case 8: script += '\xff'; break;
        case 9: {
            // About the limit: strings, comments, blanks.
            const qsizetype length = 4088 + static_cast<qsizetype>(next() % 12);
            switch (next() % 4) {
            case 0: script += name(paths) + "[1] = \"" + QByteArray(length - 2, 'v') + "\";"; break;
            case 1: script += name(names) + "[2] = \"" + QByteArray(length - 5, 'v') + "\\xg\";"; break;
            case 2: script += "//" + QByteArray(length - 2, 'c'); break;
            default: script += QByteArray(length, next() % 2 ? ' ' : '\f'); break;
            }
            break;
        }
        case 10: script += name(paths) + "[" + index() + "] = \"unclosed"; break;
        case 11: script += name(paths) + "\xff[" + index() + "\xff] =\xff \"ff\";"; break;
        case 12: script += QByteArray(1, static_cast<char>(next())); break;
        default: script += "$other = 007;"; break;
        }
    }
    return script;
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
    tvx::fuzz::CompareWithOracle(HandEdited(data, size));
    return 0;
}
