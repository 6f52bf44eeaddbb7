#include "ui/TrackListPresentation.h"

#include "app/TrackFiles.h"
#include "document/PlaylistDocument.h"
#include "playlists/GameValues.h"
#include "tracks/Adding.h"
#include "tracks/TrackList.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QStyle>

namespace tvx {

TrackListPresentation::TrackListPresentation(PlaylistDocument& document, QObject* parent)
    : QIdentityProxyModel(parent), document_(document), tracks_(document.tracks()),
      warning_(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning))
{
    setSourceModel(&tracks_);
    connect(&tracks_, &QAbstractItemModel::modelReset, this, [this] { fileProblem_.clear(); });
    connect(&document_, &PlaylistDocument::fileNotesChanged, this,
            [this] { setFileNotes(document_.noteTracks(), document_.fileNotes()); });
}

void TrackListPresentation::setHomeDir(const QString& gameBase)
{
    gameBase_ = gameBase;
    fileProblem_.clear();
    lengths_.clear();
    tags_.clear();
}

void TrackListPresentation::setTags(const QHash<QString, Tags>& tags)
{
    tags_.insert(tags);
    if (rowCount() > 0) {
        emit dataChanged(index(0, TrackList::ArtistColumn), index(rowCount() - 1, TrackList::AlbumColumn));
    }
}

QString TrackListPresentation::PlayProblem(int row) const
{
    const Track& track = tracks_.at(row);
    const QString gameProblem = GameReadProblem(track);
    if (!gameProblem.isEmpty()) {
        return gameProblem;
    }
    auto found = fileProblem_.constFind(track.path);
    if (found == fileProblem_.cend()) {
        found = fileProblem_.insert(track.path, TrackFileProblem(track.path, gameBase_));
    }
    return *found;
}

void TrackListPresentation::setFileNotes(const TrackVector& tracks, const QStringList& notes)
{
    fileNotes_.clear();
    for (qsizetype i = 0; i < tracks.size() && i < notes.size(); ++i) {
        if (!notes[i].isEmpty()) {
            fileNotes_.insert({tracks[i].path, tracks[i].name}, notes[i]);
        }
    }
    if (rowCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
}

QString TrackListPresentation::ShownProblem(int row) const
{
    if (!fileNotes_.isEmpty()) {
        const Track& track = tracks_.at(row);
        const auto note = fileNotes_.constFind({track.path, track.name});
        if (note != fileNotes_.cend()) {
            return QStringLiteral("In the file as saved, %1.").arg(*note);
        }
    }
    return PlayProblem(row);
}

void TrackListPresentation::setLengths(const QHash<QString, std::optional<int>>& lengths)
{
    lengths_.insert(lengths);
    if (rowCount() > 0) {
        emit dataChanged(index(0, TrackList::LengthColumn), index(rowCount() - 1, TrackList::LengthColumn));
    }
}

std::optional<int> TrackListPresentation::Length(int row) const
{
    return lengths_.value(tracks_.at(row).path);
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
        if (index.column() == TrackList::PathColumn && !ShownProblem(index.row()).isEmpty()) {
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
