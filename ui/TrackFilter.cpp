// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TrackFilter.h"

#include "tracks/TrackList.h"

namespace tvx {

// Leaves out the rows that do not hold the filter text. setText stores the text and makes the
// proxy ask filterAcceptsRow again, which reads the cells through the source model; an empty text
// lets each row pass.
TrackFilter::TrackFilter(QObject* parent) : QSortFilterProxyModel(parent)
{
    // The playlist's own order: the proxy only leaves rows out.
    setDynamicSortFilter(true);
}

void TrackFilter::setText(const QString& text)
{
    const QString trimmed = text.trimmed();
    // A space typed at either end changes nothing, and the rows need not be asked again.
    if (trimmed == text_) {
        return;
    }
    text_ = trimmed;
    invalidateRowsFilter();
}

bool TrackFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (text_.isEmpty()) {
        return true;
    }
    const QAbstractItemModel* tracks = sourceModel();
    for (const int column : {TrackList::PathColumn, TrackList::NameColumn, TrackList::ArtistColumn,
                             TrackList::TitleColumn, TrackList::AlbumColumn}) {
        // One matching column is enough, and the text may stand inside a word: "beat" finds
        // "Heartbeat".
        if (tracks->index(sourceRow, column, sourceParent)
                .data(Qt::DisplayRole)
                .toString()
                .contains(text_, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

}  // namespace tvx
