// SPDX-License-Identifier: GPL-3.0-or-later
// The preview module: the player on Qt Multimedia, loaded by TrackPreview.
#include "ui/PreviewPlayer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

#include <utility>

namespace tvx {
namespace {

// Plays one file at a time through Qt Multimedia and reports back through the two callbacks it was
// built with. The exported factory looks for an audio output first and only then creates the
// player. The constructor joins output and player and wires the player's signals to the callbacks,
// so changes of state and errors reach the owner without polling.
class MultimediaPlayer final : public PreviewPlayer {
public:
    explicit MultimediaPlayer(Events events) : events_(std::move(events))
    {
        player_.setAudioOutput(&output_);
        QObject::connect(
            &player_, &QMediaPlayer::playbackStateChanged, &player_,
            [this](QMediaPlayer::PlaybackState state) { events_.playingChanged(state == QMediaPlayer::PlayingState); });
        QObject::connect(&player_, &QMediaPlayer::errorOccurred, &player_,
                         [this](QMediaPlayer::Error, const QString& text) { events_.failed(text); });
    }

    bool playing() const override { return player_.playbackState() == QMediaPlayer::PlayingState; }

    void Play(const QString& hostFile) override
    {
        player_.stop();
        player_.setSource(QUrl::fromLocalFile(hostFile));
        // The same file may be asked for again, so the start is set here and not left to a change
        // of source.
        player_.setPosition(0);
        player_.play();
    }

    void Stop() override { player_.stop(); }

private:
    // Declared first, gone last: the player may still report as it goes.
    Events events_;
    // The player only points to the output and does not own it, so the output is declared first
    // and outlives it.
    QAudioOutput output_;
    QMediaPlayer player_;
};

}  // namespace
}  // namespace tvx

// C linkage keeps the symbol unmangled, so a lookup by kMakePreviewPlayer finds it. The caller
// owns the player returned.
extern "C" Q_DECL_EXPORT tvx::PreviewPlayer* tvx_make_preview_player(tvx::PreviewPlayer::Events events)
{
    if (QMediaDevices::audioOutputs().isEmpty()) {
        return nullptr;
    }
    return new tvx::MultimediaPlayer(std::move(events));
}
