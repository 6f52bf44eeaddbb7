// SPDX-License-Identifier: GPL-3.0-or-later
#include "playlists/GameValues.h"

#include "platform/CodePage.h"
#include "playlists/GamePlaylist.h"
#include "playlists/GameScript.h"
#include "playlists/ScriptString.h"
#include "playlists/TrackLosses.h"
#include "tracks/Adding.h"

namespace tvx {

namespace {

QString TooLong(QLatin1StringView what, qsizetype length)
{
    return QStringLiteral("the %1 is too long for the game (%2 characters written, at most %3)")
        .arg(what)
        .arg(length)
        .arg(kMaxScriptValue);
}

// The first problem of the path and name values written in one format.
QString ValueProblem(const QByteArray& pathValue, const QByteArray& nameValue)
{
    if (pathValue.size() > kMaxScriptValue) {
        return TooLong(QLatin1StringView("path"), pathValue.size());
    }
    if (nameValue.size() > kMaxScriptValue) {
        return TooLong(QLatin1StringView("name"), nameValue.size());
    }
    return {};
}

bool GameHolds(QStringView text, const QByteArray& written)
{
    const auto stored = GameStringValue(written);
    return stored && *stored == EncodeGameText(text);
}

}  // namespace

QByteArray WrittenPathValue(const Track& track, PlaylistFormat format)
{
    return GameFormatOf(format).pathValue(track);
}

QByteArray WrittenNameValue(const Track& track)
{
    return ScriptValueBytes(SavedName(track));
}

QString GameReadProblem(const Track& track)
{
    const QString name = SavedName(track);
    const QByteArray nameValue = WrittenNameValue(track);
    for (const PlaylistFormat format : {PlaylistFormat::Tmms, PlaylistFormat::Tvl}) {
        const QString problem = ValueProblem(WrittenPathValue(track, format), nameValue);
        if (!problem.isEmpty()) {
            return problem.at(0).toUpper() + problem.mid(1) + QLatin1Char('.');
        }
    }
    // What the game stores from what is written must be what the list holds;
    // short of a value too long, only a NUL, which is left out, differs.
    if (!GameHolds(track.path, WrittenPathValue(track, PlaylistFormat::Tmms)) || !GameHolds(name, nameValue)) {
        return QStringLiteral("The game cannot hold a NUL character; the track is saved without it.");
    }
    return TrackLossesText(track, std::nullopt);
}

QString UnwritableReason(qsizetype entry, const Track& track, const QByteArray& pathValue, const QByteArray& nameValue)
{
    const QString problem = ValueProblem(pathValue, nameValue);
    if (problem.isEmpty()) {
        return {};
    }
    return QStringLiteral("track %1 (%2): %3").arg(entry).arg(track.path, problem);
}

}  // namespace tvx
