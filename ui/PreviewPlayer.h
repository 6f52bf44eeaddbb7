// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace tvx {

// What plays a preview. On Linux it lives in a module of its own, the one part
// of the editor that links Qt Multimedia: the module and the twenty-odd sound
// libraries Qt Multimedia brings load when the preview is set up, after the
// window has painted, not with the program.
class PreviewPlayer {
public:
    struct Events {
        std::function<void(bool playing)> playingChanged;
        // The player's own words for why the file did not play.
        std::function<void(const QString& reason)> failed;
    };

    PreviewPlayer() = default;
    virtual ~PreviewPlayer() = default;
    PreviewPlayer(const PreviewPlayer&) = delete;
    PreviewPlayer& operator=(const PreviewPlayer&) = delete;
    PreviewPlayer(PreviewPlayer&&) = delete;
    PreviewPlayer& operator=(PreviewPlayer&&) = delete;

    virtual bool playing() const = 0;
    // From the file's beginning, stopping any other.
    virtual void Play(const QString& hostFile) = 0;
    virtual void Stop() = 0;
};

// The module's one entry point: a player on the system's audio output, or null
// where the system has none.
using MakePreviewPlayerFunction = PreviewPlayer* (*)(PreviewPlayer::Events events);
inline constexpr const char* kMakePreviewPlayer = "tvx_make_preview_player";

}  // namespace tvx
