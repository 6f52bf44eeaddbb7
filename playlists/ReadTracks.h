// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TextStreams.h"
#include "tracks/Track.h"

#include <memory>

namespace tvx {

// The one way a playlist file is read: the parser takes the whole stream, and the
// file is closed before its tracks are handed on (or when the parser throws).
inline TrackVector ReadTracks(std::unique_ptr<TextReader> reader, TrackVector (*parse)(TextReader&))
{
    TrackVector tracks = parse(*reader);
    reader->Close();
    return tracks;
}

}  // namespace tvx
