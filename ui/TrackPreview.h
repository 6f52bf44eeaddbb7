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

    // Empty when previews can play; otherwise why they cannot.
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
};

}  // namespace tvx
