// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tracks/Track.h"

#include <QByteArray>
#include <QString>

namespace tvx::test {

// Empty when the game compiles the playlist whole and holds exactly the tracks
// the editor reads from it; else what differs.
QString GameDisagreesWithEditor(const QString& fileName);

// Empty when the game compiles the playlist whole and holds the tracks of the
// model as the format stores them (NUL characters left out); else what differs.
QString GameDisagreesWithModel(const QByteArray& script, const TrackVector& model);

// Empty when the game compiles the playlist whole and shows exactly these names,
// character for character (a name that lost characters to "?" differs); else
// what differs.
QString GameShowsOtherNames(const QByteArray& script, const QStringList& names);

}  // namespace tvx::test
