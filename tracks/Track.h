// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileError.h"

#include <QList>
#include <QString>

namespace tvx {

// A track as a playlist stores it: where to find the file, and the name shown.
struct Track {
    QString path;
    QString name;

    friend bool operator==(const Track&, const Track&) = default;
};

using TrackVector = QList<Track>;

// A name still to be derived from the path when the list is saved.
inline const QString kUnnamedMarker = QStringLiteral("!");

// Counts and entry numbers of the playlists are 16-bit signed.
inline constexpr qsizetype kMaxTracks = 32767;

inline const QString kTrackLimitMessage = QStringLiteral("A playlist holds at most 32767 tracks.");

// More tracks than a playlist holds. The reading of a file throws it with the
// file's name, so that it is reported as it comes; the track list itself, which
// knows no file, throws it without one.
class TrackLimitError : public FileError {
public:
    explicit TrackLimitError(const QString& file = {}) : FileError(file, kTrackLimitMessage) { }
};

// Pairs paths and names read from a file by position: a name without a path is
// dropped, a path without a name gets the unnamed marker.
TrackVector PairUp(const QStringList& paths, const QStringList& names);

}  // namespace tvx
