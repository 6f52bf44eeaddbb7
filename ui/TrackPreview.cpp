// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TrackPreview.h"

#include "platform/FileError.h"

#ifdef TVX_HAVE_MULTIMEDIA
#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#endif

#include <utility>

namespace tvx {

#ifdef TVX_HAVE_MULTIMEDIA

struct TrackPreview::Player {
    QAudioOutput output;
    QMediaPlayer player;
    QString file;
};

TrackPreview::TrackPreview(QObject* parent) : QObject(parent)
{ }

void TrackPreview::Start()
{
    if (std::exchange(started_, true) || QMediaDevices::audioOutputs().isEmpty()) {
        return;
    }
    player_ = std::make_unique<Player>();
    player_->player.setAudioOutput(&player_->output);
    connect(&player_->player, &QMediaPlayer::playbackStateChanged, this,
            [this](QMediaPlayer::PlaybackState state) { emit playingChanged(state == QMediaPlayer::PlayingState); });
    connect(&player_->player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& text) {
        emit failed(FileError(player_->file, text).message());
    });
}

TrackPreview::~TrackPreview() = default;

QString TrackPreview::unavailableReason() const
{
    return player_ ? QString() : tr("Preview needs an audio output, and this system has none.");
}

bool TrackPreview::playing() const
{
    return player_ && player_->player.playbackState() == QMediaPlayer::PlayingState;
}

void TrackPreview::Play(const QString& hostFile)
{
    if (!player_) {
        return;
    }
    player_->player.stop();
    player_->file = hostFile;
    player_->player.setSource(QUrl::fromLocalFile(hostFile));
    player_->player.setPosition(0);
    player_->player.play();
}

void TrackPreview::Stop()
{
    if (player_) {
        player_->player.stop();
    }
}

#else

struct TrackPreview::Player { };

TrackPreview::TrackPreview(QObject* parent) : QObject(parent)
{ }

void TrackPreview::Start()
{
    started_ = true;
}

TrackPreview::~TrackPreview() = default;

QString TrackPreview::unavailableReason() const
{
    return tr("Preview needs Qt Multimedia, which this build of the editor does without.");
}

bool TrackPreview::playing() const
{
    return false;
}

void TrackPreview::Play(const QString&)
{ }

void TrackPreview::Stop()
{ }

#endif

}  // namespace tvx
