// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Paths.h"
#include "tracks/Track.h"

#include <QHash>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <optional>
#include <utility>

namespace tvx {

class TrackList;

// "3:07", "1:02:05".
QString FormatLength(qint64 seconds);
class PlaylistDocument;

// How the window shows the track list: unnamed tracks with the name they will be
// saved with, set apart; tracks the game cannot play marked with the reason.
// Renames typed in the list become undoable commands. The length column shows
// the playing times read from the files.
class TrackListPresentation : public QIdentityProxyModel {
    Q_OBJECT

public:
    // What a column sorts by: a number or a text, none where the track has no value.
    static constexpr int SortValueRole = Qt::UserRole + 1;

    explicit TrackListPresentation(PlaylistDocument& document, QObject* parent = nullptr);
    ~TrackListPresentation() override;

    void setGameBase(const GamePath& gameBase);

    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Why the game cannot play the track in the row; empty when it can. A file
    // not looked at yet is looked at now: meant for the rows in sight.
    QString PlayProblem(int row) const;
    // Whether PlayProblem has one, from what is known (looked at now if not).
    bool Unplayable(int row) const;
    // How many tracks the game cannot play (by ShownProblem), or nothing while
    // some files are still being looked at: those are looked at away from the
    // GUI thread, and problemsFound() tells when they are known.
    std::optional<qsizetype> UnplayableCount();
    // Waits for the files being looked at, so the count is known.
    void FinishProblemChecks();
    // Whether files are being looked at now.
    bool checkingProblems() const { return check_ != nullptr; }
    // What the game does with the loaded playlist's tracks as the file stands
    // (the reader's verdict, beside each track), until the list is saved.
    void setFileNotes(const TrackVector& tracks, const QStringList& notes);
    // The file's note on the track, else its PlayProblem: what the marks show.
    QString ShownProblem(int row) const;
    bool ShownUnplayable(int row) const;

    // Playing times in seconds, by track path, as read from the files, and the
    // paths read that gave none (a file without an audio stream, or none at all):
    // both count as read. Views hear of new ones at once; another game folder
    // forgets them.
    void setLengths(QHash<QString, int> lengths, QStringList withoutLength);
    // The paths of the tracks whose files have not been read, each once, in the
    // list's order.
    QStringList UnreadPaths(const TrackVector& tracks) const;
    // Artist, title and album, by track path, read with the lengths.
    struct Tags {
        QString artist;
        QString title;
        QString album;
    };
    void setTags(QHash<QString, Tags> tags);
    std::optional<int> Length(int row) const;
    // The playing time of the whole list, counting what is known.
    qint64 TotalSeconds() const;

signals:
    void problemsFound();

private:
    struct ProblemCheck;
    // Looks at these rows of the list (every row when none are given) off the
    // GUI thread.
    void StartProblemCheck(const TrackVector& tracks, QList<int> rows);
    void TakeProblems(const std::shared_ptr<ProblemCheck>& check);
    void ForgetProblems();
    void CancelProblemCheck();
    void JoinProblemChecks();

    PlaylistDocument& document_;
    TrackList& tracks_;
    GamePath gameBase_;
    // Whether there is a PlayProblem is the list's mark of each track: none yet,
    // or one of these.
    enum ProblemMark : quint8 { kNotLookedAt = 0, kPlayable = 1, kUnplayable = 2 };
    QHash<std::pair<QString, QString>, QString> fileNotes_;  // by track path and name
    QHash<QString, int> lengths_;                            // by track path, where the file gave one
    // Read, no length: a list of files that are not there is all of them, so
    // they are kept as a list (the paths shared with the tracks), not as nodes.
    QStringList withoutLength_;
    QHash<QString, Tags> tags_;  // by track path
    QIcon warning_;
    std::shared_ptr<ProblemCheck> check_;
    std::atomic<quint64> checksEnded_{0};
    QThreadPool checker_;
};

}  // namespace tvx
