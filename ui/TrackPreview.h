// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace tvx {

// Plays a track's file from its start so the user hears which song it is. Where
// the system has no audio output (or the program was built without Qt
// Multimedia) it cannot play, and says why.
class TrackPreview : public QObject {
    Q_OBJECT

public:
    explicit TrackPreview(QObject* parent = nullptr);
    ~TrackPreview() override;
    TrackPreview(const TrackPreview&) = delete;
    TrackPreview& operator=(const TrackPreview&) = delete;

    // Asks the sound system for an audio output, once: it connects to the sound
    // server, which the window's first paint need not wait for.
    void Start();
    bool started() const { return started_; }
    // Empty when previews can play; otherwise why they cannot. Before Start()
    // nothing plays.
    QString unavailableReason() const;
    bool playing() const;
    // Starts the file from its beginning, stopping any other.
    void Play(const QString& hostFile);
    void Stop();

signals:
    void playingChanged(bool playing);
    // The file could not be played: the message names it and the reason.
    void failed(const QString& message);

private:
    struct Player;
    std::unique_ptr<Player> player_;
    bool started_ = false;
};

}  // namespace tvx
