// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TrackListPresentation.h"

#include "app/TrackFiles.h"
#include "document/PlaylistDocument.h"
#include "platform/GamePaths.h"
#include "playlists/GameValues.h"
#include "tracks/Adding.h"
#include "tracks/TrackList.h"
#include "ui/PoolWork.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QStyle>

#include <atomic>
#include <limits>
#include <vector>

namespace tvx {

namespace {

QString TrackProblem(const Track& track, const TrackLocator& locator)
{
    const QString gameProblem = GameReadProblem(track);
    return gameProblem.isEmpty() ? TrackFileProblem(track.path, locator) : gameProblem;
}

}  // namespace

// Tracks looked at on the checker's thread: what it was given, what it found.
// The locator is made on the GUI thread; the tracks share their folders and
// drives, and it reads each once for the check.
struct TrackListPresentation::ProblemCheck {
    TrackVector tracks;   // the list, shared: read with at(), which copies nothing
    QList<int> rows;      // the rows of it to look at; none for all of them
    quint64 changes = 0;  // the list's count of changes when it was given
    TrackLocator locator{GamePath()};
    QList<bool> unplayable;
    std::atomic<bool> cancelled{false};
};

TrackListPresentation::TrackListPresentation(PlaylistDocument& document, QObject* parent)
    : QIdentityProxyModel(parent), document_(document), tracks_(document.tracks()),
      warning_(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning))
{
    checker_.setMaxThreadCount(1);
    setSourceModel(&tracks_);
    // A list replaced whole comes without marks; one reset by a long edit
    // keeps the marks of its tracks. Either way the rows looked at are gone.
    connect(&tracks_, &QAbstractItemModel::modelReset, this, [this] { CancelProblemCheck(); });
    connect(&document_, &PlaylistDocument::fileNotesChanged, this,
            [this] { setFileNotes(document_.noteTracks(), document_.fileNotes()); });
}

TrackListPresentation::~TrackListPresentation()
{
    CancelProblemCheck();
    JoinProblemChecks();
}

void TrackListPresentation::JoinProblemChecks()
{
    checker_.waitForDone();
    // The checks' last store: what they wrote, and the result one posted that
    // may still wait in the queue, is this thread's from here on. The pool's
    // wait returns at once through a lock the sanitizers cannot see when the
    // check has already ended.
    static_cast<void>(checksEnded_.load(std::memory_order_acquire));
}

void TrackListPresentation::setGameBase(const GamePath& gameBase)
{
    gameBase_ = gameBase;
    ForgetProblems();
    // Times and tags shown go blank: the lengths read next tell the views only
    // of what they bring.
    const bool shown = !lengths_.isEmpty() || !tags_.isEmpty();
    lengths_.clear();
    withoutLength_.clear();
    tags_.clear();
    if (shown && rowCount() > 0) {
        emit dataChanged(index(0, TrackList::LengthColumn), index(rowCount() - 1, TrackList::AlbumColumn));
    }
}

void TrackListPresentation::setTags(QHash<QString, Tags> tags)
{
    // A list of files without tags (or not there) brings none: telling the
    // views that every row changed would have them look at every row.
    if (tags.isEmpty()) {
        return;
    }
    if (tags_.isEmpty()) {
        tags_ = std::move(tags);
    } else {
        tags_.insert(tags);
    }
    if (rowCount() > 0) {
        emit dataChanged(index(0, TrackList::ArtistColumn), index(rowCount() - 1, TrackList::AlbumColumn));
    }
}

void TrackListPresentation::ForgetProblems()
{
    tracks_.clearMarks();
    CancelProblemCheck();
}

void TrackListPresentation::CancelProblemCheck()
{
    if (check_) {
        check_->cancelled = true;
        check_.reset();
    }
}

std::optional<qsizetype> TrackListPresentation::UnplayableCount()
{
    qsizetype unplayable = 0;
    // A track that stands twice is looked at twice: cheaper than finding out.
    // While every track so far is unknown, the list itself (shared, not copied)
    // is what the check is given.
    const TrackVector& tracks = tracks_.tracks();
    QList<int> unknown;
    qsizetype unknownCount = 0;
    bool allUnknown = true;
    for (qsizetype row = 0; row < tracks.size(); ++row) {
        bool known = false;
        if (!fileNotes_.isEmpty()) {
            const Track& track = tracks[row];
            known = fileNotes_.contains({track.path, track.name});
        }
        bool bad = known;
        if (!known) {
            const quint8 mark = tracks_.mark(row);
            known = mark != kNotLookedAt;
            bad = mark == kUnplayable;
        }
        unplayable += bad ? 1 : 0;
        if (!known) {
            ++unknownCount;
            if (!allUnknown) {
                unknown.append(static_cast<int>(row));
            }
        } else if (allUnknown) {
            allUnknown = false;
            for (qsizetype before = 0; before < row; ++before) {
                unknown.append(static_cast<int>(before));
            }
        }
    }
    if (unknownCount == 0) {
        return unplayable;
    }
    if (!check_) {
        StartProblemCheck(tracks, allUnknown ? QList<int>() : std::move(unknown));
    }
    return std::nullopt;
}

void TrackListPresentation::StartProblemCheck(const TrackVector& tracks, QList<int> rows)
{
    auto check = std::make_shared<ProblemCheck>();
    check->tracks = tracks;
    check->rows = std::move(rows);
    check->changes = tracks_.changes();
    check->locator = TrackLocator(gameBase_, GamePathResolver::Remembering());
    check_ = check;
    checker_.start(MakePoolWork([this, check] {
        const qsizetype count = check->rows.isEmpty() ? check->tracks.size() : check->rows.size();
        check->unplayable.reserve(count);
        for (qsizetype i = 0; i < count; ++i) {
            if (check->cancelled) {
                checksEnded_.fetch_add(1, std::memory_order_release);
                return;
            }
            const Track& track = check->tracks.at(check->rows.isEmpty() ? i : check->rows.at(i));
            check->unplayable.append(!TrackProblem(track, check->locator).isEmpty());
        }
        // The locator's memory of the folders (a long list's whole listing) is
        // let go of here: freed on the GUI thread it held the window for 30 ms.
        {
            const TrackLocator done = std::move(check->locator);
        }
        QMetaObject::invokeMethod(
            this, [this, check] { TakeProblems(check); }, Qt::QueuedConnection);
        checksEnded_.fetch_add(1, std::memory_order_release);
    }));
}

void TrackListPresentation::TakeProblems(const std::shared_ptr<ProblemCheck>& check)
{
    // A check the list or the game folder has overtaken is of no use.
    const qsizetype count = check->rows.isEmpty() ? check->tracks.size() : check->rows.size();
    if (check != check_ || check->unplayable.size() != count) {
        return;
    }
    check_.reset();
    const auto markOf = [](bool unplayable) { return unplayable ? kUnplayable : kPlayable; };
    if (check->changes == tracks_.changes()) {
        for (qsizetype i = 0; i < count; ++i) {
            tracks_.setMark(check->rows.isEmpty() ? i : check->rows.at(i), markOf(check->unplayable.at(i)));
        }
    } else {
        // The rows moved or changed while they were looked at: what was found
        // goes to the tracks by path and name, wherever they stand now.
        QHash<std::pair<QString, QString>, bool> found;
        for (qsizetype i = 0; i < count; ++i) {
            const Track& track = check->tracks.at(check->rows.isEmpty() ? i : check->rows.at(i));
            found.insert({track.path, track.name}, check->unplayable.at(i));
        }
        for (qsizetype row = 0; row < tracks_.count(); ++row) {
            if (tracks_.mark(row) == kNotLookedAt) {
                const Track& track = tracks_.at(row);
                const auto it = found.constFind({track.path, track.name});
                if (it != found.cend()) {
                    tracks_.setMark(row, markOf(*it));
                }
            }
        }
    }
    emit problemsFound();
}

void TrackListPresentation::FinishProblemChecks()
{
    UnplayableCount();
    while (check_) {
        JoinProblemChecks();
        const std::shared_ptr<ProblemCheck> check = check_;
        TakeProblems(check);
        UnplayableCount();
    }
}

bool TrackListPresentation::Unplayable(int row) const
{
    quint8 mark = tracks_.mark(row);
    if (mark == kNotLookedAt) {
        mark = TrackProblem(tracks_.at(row), TrackLocator(gameBase_)).isEmpty() ? kPlayable : kUnplayable;
        tracks_.setMark(row, mark);
    }
    return mark == kUnplayable;
}

QString TrackListPresentation::PlayProblem(int row) const
{
    // Only whether there is one is kept: most reasons name the track's file, and
    // a text for every track of a long list would weigh more than the list.
    return Unplayable(row) ? TrackProblem(tracks_.at(row), TrackLocator(gameBase_)) : QString();
}

void TrackListPresentation::setFileNotes(const TrackVector& tracks, const QStringList& notes)
{
    QHash<std::pair<QString, QString>, QString> kept;
    for (qsizetype i = 0; i < tracks.size() && i < notes.size(); ++i) {
        if (!notes[i].isEmpty()) {
            kept.insert({tracks[i].path, tracks[i].name}, notes[i]);
        }
    }
    // Most lists have no notes, before and after: telling the views that every
    // row changed has them look at every row (18 ms for a full list).
    if (kept == fileNotes_) {
        return;
    }
    fileNotes_ = std::move(kept);
    if (rowCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
}

bool TrackListPresentation::ShownUnplayable(int row) const
{
    if (!fileNotes_.isEmpty()) {
        const Track& track = tracks_.at(row);
        if (fileNotes_.contains({track.path, track.name})) {
            return true;
        }
    }
    return Unplayable(row);
}

QString TrackListPresentation::ShownProblem(int row) const
{
    if (!fileNotes_.isEmpty()) {
        const Track& track = tracks_.at(row);
        const auto note = fileNotes_.constFind({track.path, track.name});
        if (note != fileNotes_.cend()) {
            return tr("In the file as saved, %1.").arg(*note);
        }
    }
    return PlayProblem(row);
}

void TrackListPresentation::setLengths(QHash<QString, int> lengths, QStringList withoutLength)
{
    // A file read without a time shows as one not read: while no row has a time
    // to lose, only lengths that bring one change what the views show.
    const bool changed = !lengths.isEmpty() || !lengths_.isEmpty();
    // The first lengths of a list are taken whole: inserting tens of thousands
    // held the window as long as reading them had.
    if (lengths_.isEmpty()) {
        if (!lengths.isEmpty()) {
            lengths_ = std::move(lengths);
        }
    } else {
        lengths_.insert(lengths);
    }
    if (withoutLength_.isEmpty()) {
        withoutLength_ = std::move(withoutLength);
    } else if (!withoutLength.isEmpty()) {
        withoutLength_.reserve(withoutLength_.size() + withoutLength.size());
        withoutLength_.append(withoutLength);
    }
    if (changed && rowCount() > 0) {
        emit dataChanged(index(0, TrackList::LengthColumn), index(rowCount() - 1, TrackList::LengthColumn));
    }
}

QStringList TrackListPresentation::UnreadPaths(const TrackVector& tracks) const
{
    std::vector<quint32> rows;
    rows.reserve(static_cast<std::size_t>(tracks.size()));
    // A list read or added again holds the paths read before in the same order:
    // those rows are known read by comparing each with the next read, without
    // hashing (the same string's storage after a Load, equal text after an
    // import or a folder added again).
    qsizetype next = 0;
    for (qsizetype row = 0; row < tracks.size(); ++row) {
        const QString& path = tracks.at(row).path;
        if (next < withoutLength_.size() && withoutLength_.at(next) == path) {
            ++next;
        } else if (!lengths_.contains(path)) {
            rows.push_back(static_cast<quint32>(row));
        }
    }
    if (rows.empty()) {
        return {};
    }
    // The rows by their path's hash, open addressed: each path once, and the
    // paths read without a length found again, without a node for each.
    constexpr quint32 kEmpty = 0;
    constexpr quint32 kRead = std::numeric_limits<quint32>::max();
    std::size_t size = 2;
    while (size < rows.size() * 2) {
        size *= 2;
    }
    const std::size_t mask = size - 1;
    std::vector<quint32> table(size, kEmpty);  // a row + 1, or kRead
    // Where a path stands in the table, or the empty slot it would take.
    const auto slotOf = [&](const QString& path) {
        std::size_t at = qHash(path) & mask;
        while (table[at] != kEmpty && (table[at] == kRead || tracks.at(table[at] - 1).path != path)) {
            at = (at + 1) & mask;
        }
        return at;
    };
    std::vector<quint32> firsts;  // the slot of each path's first row, in the list's order
    firsts.reserve(rows.size());
    for (const quint32 row : rows) {
        const std::size_t at = slotOf(tracks.at(row).path);
        if (table[at] == kEmpty) {
            table[at] = row + 1;
            firsts.push_back(static_cast<quint32>(at));
        }
    }
    rows = {};
    for (const QString& path : withoutLength_) {
        const std::size_t at = slotOf(path);
        if (table[at] != kEmpty) {
            table[at] = kRead;
        }
    }
    qsizetype unread = 0;
    for (const quint32 at : firsts) {
        unread += table[at] != kRead ? 1 : 0;
    }
    QStringList paths;
    paths.reserve(unread);
    for (const quint32 at : firsts) {
        if (table[at] != kRead) {
            paths.append(tracks.at(table[at] - 1).path);
        }
    }
    return paths;
}

std::optional<int> TrackListPresentation::Length(int row) const
{
    const auto found = lengths_.constFind(tracks_.at(row).path);
    return found == lengths_.cend() ? std::nullopt : std::optional<int>(*found);
}

qint64 TrackListPresentation::TotalSeconds() const
{
    // A long list whose files are not here has no time to add up: looking up
    // every row's path took milliseconds after each change.
    qint64 seconds = 0;
    if (!lengths_.isEmpty()) {
        for (const Track& track : tracks_.tracks()) {
            seconds += lengths_.value(track.path);
        }
    }
    return seconds;
}

QString FormatLength(qint64 seconds)
{
    const QString minutesAndSeconds =
        QStringLiteral("%1:%2").arg(seconds / 60 % 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (seconds < 3600) {
        return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    }
    return QStringLiteral("%1:%2").arg(seconds / 3600).arg(minutesAndSeconds.rightJustified(5, QLatin1Char('0')));
}

QVariant TrackListPresentation::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) {
        return {};
    }
    if (index.column() >= TrackList::ArtistColumn && (role == Qt::DisplayRole || role == SortValueRole)) {
        const auto found = tags_.constFind(tracks_.at(index.row()).path);
        if (found == tags_.cend()) {
            return {};
        }
        const QString& text = index.column() == TrackList::ArtistColumn ? found->artist
            : index.column() == TrackList::TitleColumn                  ? found->title
                                                                        : found->album;
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    if (role == SortValueRole) {
        const Track& track = tracks_.at(index.row());
        switch (index.column()) {
        case TrackList::PathColumn: return track.path;
        case TrackList::NameColumn: return SavedName(track);
        case TrackList::LengthColumn: {
            const std::optional<int> seconds = Length(index.row());
            return seconds ? QVariant(*seconds) : QVariant();
        }
        default: return {};
        }
    }
    if (index.column() == TrackList::LengthColumn) {
        if (role == Qt::TextAlignmentRole) {
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        }
        if (role == Qt::DisplayRole) {
            const std::optional<int> seconds = Length(index.row());
            return seconds ? FormatLength(*seconds) : QString();
        }
    }
    const bool unnamed = tracks_.at(index.row()).name == kUnnamedMarker;
    const bool nameColumn = index.column() == TrackList::NameColumn;
    switch (role) {
    case Qt::FontRole:
        if (nameColumn && unnamed) {
            QFont font = QApplication::font();
            font.setItalic(true);
            return font;
        }
        break;
    case Qt::ForegroundRole:
        if (nameColumn && unnamed) {
            return QApplication::palette().color(QPalette::Disabled, QPalette::Text);
        }
        break;
    case Qt::DecorationRole:
        if (index.column() == TrackList::PathColumn && ShownUnplayable(index.row())) {
            return warning_;
        }
        break;
    case Qt::ToolTipRole: {
        // The path column cuts a long path in the middle: its tooltip holds all
        // of it, and what keeps the game from playing the track below.
        const QString problem = ShownProblem(index.row());
        const QString shown = QIdentityProxyModel::data(index, Qt::DisplayRole).toString();
        if (index.column() == TrackList::PathColumn) {
            return problem.isEmpty() ? shown : shown + QLatin1Char('\n') + problem;
        }
        return problem.isEmpty() ? shown : problem;
    }
    case Qt::AccessibleDescriptionRole: {
        // What the icon and the italics show, for a screen reader: every cell
        // of the row says it, wherever the reader stands.
        const QString kind = unnamed ? tr("The name is derived from the file name when the playlist is saved.")
                                     : tr("The name is stored in the playlist.");
        const QString problem = PlayProblem(index.row());
        return problem.isEmpty() ? kind : tr("Warning: the game cannot play this track. %1 %2").arg(problem, kind);
    }
    default: break;
    }
    return QIdentityProxyModel::data(index, role);
}

bool TrackListPresentation::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.column() != TrackList::NameColumn) {
        return false;
    }
    const Track& track = tracks_.at(index.row());
    QString name = value.toString();
    if (name.isEmpty()) {
        name = kUnnamedMarker;
    }
    // Accepting the derived name unchanged keeps the track unnamed.
    if (name == track.name || (track.name == kUnnamedMarker && name == SavedName(track))) {
        return true;
    }
    document_.Rename(index.row(), name);
    return true;
}

}  // namespace tvx
