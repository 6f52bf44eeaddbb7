// SPDX-License-Identifier: GPL-3.0-or-later
#include "playlists/GameValues.h"

#include "platform/CodePage.h"
#include "playlists/GamePlaylist.h"
#include "playlists/GameScript.h"
#include "playlists/ScriptString.h"
#include "playlists/TrackLosses.h"
#include "tracks/Adding.h"

#include <QCoreApplication>

namespace tvx {

namespace {

// The path's or the name's text, with %1 the characters written and %2 the most.
QString TooLong(const char* text, qsizetype length)
{
    return QCoreApplication::translate("tvx::GameValues", text).arg(length).arg(kMaxScriptValue);
}

// The first problem of the path and name values written in one format.
QString ValueProblem(const QByteArray& pathValue, const QByteArray& nameValue)
{
    if (pathValue.size() > kMaxScriptValue) {
        return TooLong(QT_TRANSLATE_NOOP("tvx::GameValues",
                                         "the path is too long for the game (%1 characters written, at most %2)"),
                       pathValue.size());
    }
    if (nameValue.size() > kMaxScriptValue) {
        return TooLong(QT_TRANSLATE_NOOP("tvx::GameValues",
                                         "the name is too long for the game (%1 characters written, at most %2)"),
                       nameValue.size());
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
    QByteArray value;
    GameFormatOf(format).pathValue(value, track);
    return value;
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
        return QCoreApplication::translate("tvx::GameValues",
                                           "The game cannot hold a NUL character; the track is saved without it.");
    }
    return TrackLossesText(track, std::nullopt);
}

QString UnwritableReason(qsizetype entry, const Track& track, const QByteArray& pathValue, const QByteArray& nameValue)
{
    const QString problem = ValueProblem(pathValue, nameValue);
    if (problem.isEmpty()) {
        return {};
    }
    return QCoreApplication::translate("tvx::GameValues", "track %1 (%2): %3").arg(entry).arg(track.path, problem);
}

}  // namespace tvx
