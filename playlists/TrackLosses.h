// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playlists/GameValues.h"
#include "tracks/Track.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace tvx {

// What of a track does not arrive in the game as the list holds it.
enum class TrackLoss {
    NameOutsideCodePage,  // the game shows "?" for characters of its name
    PathOutsideCodePage,  // the game looks for a file with "?" in its path
    WindowsName,          // Windows cannot open a file by that name
    NotMp3,               // the player script adds ".mp3": another file plays
};

// True when the path ends in ".mp3", in any case.
bool EndsAsMp3(QStringView path);

// The losses of a track in a game playlist, in the order above. Without a format
// (the editor's marks, before the list is saved anywhere) a file that is no MP3
// counts as one, since the player script would play another file.
QList<TrackLoss> TrackLosses(const Track& track, std::optional<PlaylistFormat> format);

// One sentence for the user about a loss of the track.
QString TrackLossText(TrackLoss loss, const Track& track);

// Every loss of the track as one text, a sentence a line; empty when it has none.
QString TrackLossesText(const Track& track, std::optional<PlaylistFormat> format);

// A track of a list about to be saved that the game will not get as it is.
struct LostTrack {
    qsizetype row = 0;
    QList<TrackLoss> losses;
    // The name the track is saved with, and the closest the game can show (the
    // same when the name fits the code page).
    QString savedName;
    QString closestName;
};

// Every such track of the list, in list order.
QList<LostTrack> LossReport(const TrackVector& tracks, PlaylistFormat format);

// The track with the closest name the game can show in place of a name its code
// page cannot hold (an unnamed track is named so); its path stays, for the path
// names the file on this machine. The track as it is when its name fits.
Track WithClosestName(const Track& track);

// The rows whose saved name the game cannot show, each with the track as it is
// to be: the edit that "Use the closest letters the game can show" makes.
struct ClosestNameEdit {
    qsizetype row = 0;
    Track after;
};
QList<ClosestNameEdit> ClosestNameEdits(const TrackVector& tracks);

// The question Save asks before writing a list that loses tracks: each track of
// the report (the first few when there are many) with its reasons and the name
// the closest letters give. tracks is the list the report was made of.
QString LossReportText(const QList<LostTrack>& report, const TrackVector& tracks);

// The choices of that question, in their order; Cancel is the dialog's own.
QString UseClosestLettersChoice();
QString SaveWithQuestionMarksChoice();

// How many of the tracks have a name or path that loses characters in the
// game's code page.
qsizetype CountLosingCharacters(const TrackVector& tracks);

}  // namespace tvx
