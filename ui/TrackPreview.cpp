// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TrackPreview.h"

#include "platform/FileError.h"
#include "ui/PreviewPlayer.h"

#ifdef TVX_PREVIEW_MODULE
#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#elif defined(TVX_HAVE_MULTIMEDIA)
// MultimediaPreview.cpp, built into the program.
extern "C" tvx::PreviewPlayer* tvx_make_preview_player(tvx::PreviewPlayer::Events events);
#endif

#include <utility>

namespace tvx {

namespace {

#if defined(TVX_PREVIEW_MODULE) || defined(TVX_HAVE_MULTIMEDIA)
constexpr bool kBuiltWithMultimedia = true;
#else
constexpr bool kBuiltWithMultimedia = false;
#endif

// What makes a player; null where there is none to load.
MakePreviewPlayerFunction FindPlayerMaker()
{
#ifdef TVX_PREVIEW_MODULE
    // In the program's own library folder, found from the program's folder (the
    // build puts it there the same way). A library once loaded stays: the players
    // it makes may live to the end.
    QLibrary module(QDir(QCoreApplication::applicationDirPath())
                        .filePath(QStringLiteral(TVX_PREVIEW_MODULE_DIR "/" TVX_PREVIEW_MODULE_FILE)));
    if (module.load()) {
        return reinterpret_cast<MakePreviewPlayerFunction>(module.resolve(kMakePreviewPlayer));
    }
    return nullptr;
#elif defined(TVX_HAVE_MULTIMEDIA)
    return &tvx_make_preview_player;
#else
    return nullptr;
#endif
}

}  // namespace

struct TrackPreview::Player {
    std::unique_ptr<PreviewPlayer> player;
    bool moduleMissing = false;
    QString file;
};

TrackPreview::TrackPreview(QObject* parent) : QObject(parent)
{ }

TrackPreview::~TrackPreview() = default;

void TrackPreview::Start()
{
    if (std::exchange(started_, true)) {
        return;
    }
    player_ = std::make_unique<Player>();
    const MakePreviewPlayerFunction make = FindPlayerMaker();
    if (make == nullptr) {
        player_->moduleMissing = true;
        return;
    }
    PreviewPlayer::Events events;
    events.playingChanged = [this](bool playing) { emit playingChanged(playing); };
    events.failed = [this](const QString& reason) { emit failed(FileError(player_->file, reason).message()); };
    player_->player.reset(make(std::move(events)));
}

QString TrackPreview::unavailableReason() const
{
    if (player_ && player_->player) {
        return {};
    }
    if (!kBuiltWithMultimedia || (player_ && player_->moduleMissing)) {
        return tr("Preview needs Qt Multimedia, which this build of the editor does without.");
    }
    return tr("Preview needs an audio output, and this system has none.");
}

bool TrackPreview::playing() const
{
    return player_ && player_->player && player_->player->playing();
}

void TrackPreview::Play(const QString& hostFile)
{
    if (!player_ || !player_->player) {
        return;
    }
    player_->player->Stop();
    player_->file = hostFile;
    player_->player->Play(hostFile);
}

void TrackPreview::Stop()
{
    if (player_ && player_->player) {
        player_->player->Stop();
    }
}

}  // namespace tvx
