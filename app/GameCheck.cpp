#include "app/GameCheck.h"

#include "app/TrackFiles.h"
#include "platform/CodePage.h"
#include "platform/GameFolders.h"
#include "playlists/GameScript.h"
#include "playlists/PlaylistFiles.h"

namespace tvx {

namespace {

struct Arrays {
    QByteArrayView count;
    QByteArrayView paths;
    QByteArrayView names;
};

constexpr Arrays kTvlArrays{"$tvxTrackCount", "$tvxMusicPaths", "$tvxMusicName"};
constexpr Arrays kTmmsArrays{"$TMMS::TotalNumber", "$TMMS::MP3list", "$TMMS::MP3listName"};

QString FirstLine(const QByteArray& bytes)
{
    const qsizetype end = bytes.indexOf('\n');
    return BytesAsText(end < 0 ? QByteArrayView(bytes) : QByteArrayView(bytes).first(end));
}

// How the player script turns its path value into the track's path.
QString PathOfValue(const QByteArray& value, PlaylistFormat format)
{
    QString path = DecodeGameText(value);
    if (format == PlaylistFormat::Tvl) {
        if (path.startsWith(kScriptMusicPrefix)) {
            path.remove(0, kScriptMusicPrefix.size());
        }
        path += QLatin1String(".mp3");
    }
    return path;
}

// Why the game does not read track k (1-based) as the editor shows it.
QString ReadingProblem(const GameScript& game, const Arrays& arrays, PlaylistFormat format, qsizetype k,
                       const Track& track)
{
    const QByteArray index = QByteArray::number(k);
    const GameAssignment* path = game.Find(arrays.paths, index);
    const GameAssignment* name = game.Find(arrays.names, index);
    const QString stop = QStringLiteral("line %1: %2").arg(game.errorLine).arg(game.error);
    if (game.quits) {
        return QStringLiteral("the game quits with a fatal error on this playlist (%1)").arg(stop);
    }
    if (path == nullptr || (name == nullptr && track.name != kUnnamedMarker)) {
        return game.error.isEmpty() ? QStringLiteral("the game finds no entry %1 in the playlist").arg(k)
                                    : QStringLiteral("the game stops reading the playlist before it (%1)").arg(stop);
    }
    const GameAssignment* count = game.Find(arrays.count);
    if (count == nullptr || count->value.toLongLong() < k) {
        return QStringLiteral("the playlist's track count leaves it out");
    }
    const QString gamePath = PathOfValue(path->value, format);
    if (gamePath != track.path) {
        return QStringLiteral("the game reads the path as \"%1\"").arg(gamePath);
    }
    if (name != nullptr) {
        const QString gameName = DecodeGameText(name->value);
        if (gameName != track.name) {
            return QStringLiteral("the game reads the name as \"%1\", not \"%2\"").arg(gameName, track.name);
        }
    }
    return {};
}

}  // namespace

QStringList GameCheckProblems(const FileSystem& fileSystem, const QString& fileName, const QString& gameBase)
{
    const QByteArray bytes = fileSystem.ReadAll(HostPath(fileName));
    const TrackVector tracks = ReadPlaylist(fileSystem, fileName);
    const PlaylistFormat format = FormatOfFile(FirstLine(bytes), fileName);
    const Arrays& arrays = format == PlaylistFormat::Tvl ? kTvlArrays : kTmmsArrays;
    const GameScript game = CompileAsTheGame(bytes);
    QStringList problems;
    for (qsizetype k = 1; k <= tracks.size(); ++k) {
        const Track& track = tracks[k - 1];
        QString problem = ReadingProblem(game, arrays, format, k, track);
        if (problem.isEmpty()) {
            problem = TrackArrivalProblem(track, format, gameBase);
        }
        if (problem.isEmpty()) {
            problem = TrackFileProblem(track.path, gameBase);
            if (!problem.isEmpty()) {
                problem[0] = problem[0].toLower();
            }
        }
        if (!problem.isEmpty()) {
            problems.append(QStringLiteral("%1: entry %2 (%3): %4").arg(fileName).arg(k).arg(track.path, problem));
        }
    }
    return problems;
}

}  // namespace tvx
