// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TrackListView.h"

#include "tracks/TrackList.h"

#include <QAbstractProxyModel>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QResizeEvent>
#include <QStyle>
#include <QUrl>

#include <algorithm>

namespace tvx {

namespace {

QStringList LocalFiles(const QMimeData* data)
{
    QStringList files;
    if (data == nullptr || !data->hasUrls()) {
        return files;
    }
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            files.append(url.toLocalFile());
        }
    }
    return files;
}

const TrackList* Tracks(const QAbstractItemModel* model)
{
    while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(model)) {
        model = proxy->sourceModel();
    }
    return qobject_cast<const TrackList*>(model);
}

}  // namespace

TrackListView::TrackListView(QWidget* parent) : QTreeView(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setItemsExpandable(false);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    header()->setStretchLastSection(true);
    connect(header(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (section == 0 && !sizingColumns_ && viewport()->width() > 0) {
            pathShare_ = static_cast<double>(size) / viewport()->width();
        }
    });
}

void TrackListView::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    sizingColumns_ = true;
    setColumnWidth(0, static_cast<int>(viewport()->width() * pathShare_));
    sizingColumns_ = false;
}

void TrackListView::setModel(QAbstractItemModel* model)
{
    QTreeView::setModel(model);
    // The path keeps its share, the length is as wide as a long time, the name
    // takes the rest.
    if (model != nullptr && model->columnCount() > TrackList::LengthColumn) {
        header()->setStretchLastSection(false);
        header()->setSectionResizeMode(TrackList::NameColumn, QHeaderView::Stretch);
        header()->setSectionResizeMode(TrackList::LengthColumn, QHeaderView::Fixed);
        header()->resizeSection(TrackList::LengthColumn,
                                fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) +
                                    2 * style()->pixelMetric(QStyle::PM_HeaderMargin) + 4);
    }
}

void TrackListView::setPathShare(double share)
{
    // Both columns stay in sight, whatever a settings file says.
    constexpr double kLeast = 0.1;
    pathShare_ = std::clamp(share, kLeast, 1 - kLeast);
    sizingColumns_ = true;
    setColumnWidth(0, static_cast<int>(viewport()->width() * pathShare_));
    sizingColumns_ = false;
}

int TrackListView::DropRow(const QPoint& position) const
{
    const QModelIndex index = indexAt(position);
    if (!index.isValid()) {
        return -1;
    }
    const QRect rect = visualRect(index);
    return position.y() < rect.center().y() ? index.row() : index.row() + 1;
}

void TrackListView::dragEnterEvent(QDragEnterEvent* event)
{
    const TrackList* tracks = Tracks(model());
    if (!LocalFiles(event->mimeData()).isEmpty() ||
        (tracks != nullptr && !tracks->DraggedRows(event->mimeData()).isEmpty())) {
        event->acceptProposedAction();
        return;
    }
    event->ignore();
}

void TrackListView::dragMoveEvent(QDragMoveEvent* event)
{
    QTreeView::dragMoveEvent(event);
    const TrackList* tracks = Tracks(model());
    if (!LocalFiles(event->mimeData()).isEmpty() ||
        (tracks != nullptr && !tracks->DraggedRows(event->mimeData()).isEmpty())) {
        event->acceptProposedAction();
    }
}

void TrackListView::dropEvent(QDropEvent* event)
{
    if (!Drop(event->mimeData(), event->position().toPoint())) {
        event->ignore();
        return;
    }
    // The window makes the change; the view must not remove a dragged row itself.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

bool TrackListView::Drop(const QMimeData* data, const QPoint& position)
{
    const QStringList files = LocalFiles(data);
    if (!files.isEmpty()) {
        emit filesDropped(files);
        return true;
    }
    const TrackList* tracks = Tracks(model());
    const QList<int> rows = tracks != nullptr ? tracks->DraggedRows(data) : QList<int>();
    if (rows.isEmpty()) {
        return false;
    }
    const int before = DropRow(position);
    emit moveRequested(rows, before < 0 ? static_cast<int>(tracks->count()) : before);
    return true;
}

void TrackListView::keyPressEvent(QKeyEvent* event)
{
    // F2 renames the track in the current row, whichever column has the focus.
    if (event->key() == Qt::Key_F2 && currentIndex().isValid() && state() != EditingState) {
        edit(currentIndex().siblingAtColumn(TrackList::NameColumn));
        return;
    }
    QTreeView::keyPressEvent(event);
}

}  // namespace tvx
