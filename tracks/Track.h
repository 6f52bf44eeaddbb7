#pragma once

#include <QList>
#include <QString>

#include <stdexcept>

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

class TrackLimitError : public std::runtime_error {
public:
    TrackLimitError() : std::runtime_error(kTrackLimitMessage.toStdString()) {}
};

// Pairs paths and names read from a file by position: a name without a path is
// dropped, a path without a name gets the unnamed marker.
TrackVector PairUp(const QStringList& paths, const QStringList& names);

}  // namespace tvx
