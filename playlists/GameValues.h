// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tracks/Track.h"

#include <QByteArray>
#include <QString>

namespace tvx {

enum class PlaylistFormat { Tvl, Tmms };

// The bytes between the quotes of a track's path line and name line, as the
// writer of the format puts them.
QByteArray WrittenPathValue(const Track& track, PlaylistFormat format);
QByteArray WrittenNameValue(const Track& track);

// Why the game will not read the track as the editor shows it, quits on it, or
// cannot open or play its file by its name (TrackLosses); empty when it reads
// the track as it is. Checked in both formats.
QString GameReadProblem(const Track& track);

// The reason a track cannot be written in the format, for the error naming the
// file; empty when it can.
QString UnwritableReason(qsizetype entry, const Track& track, const QByteArray& pathValue, const QByteArray& nameValue);

}  // namespace tvx
