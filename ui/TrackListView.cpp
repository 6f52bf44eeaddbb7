// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TrackListView.h"

#include "tracks/TrackList.h"

#include <QAbstractProxyModel>
#include <QDropEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QResizeEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QUrl>

#include <algorithm>
#include <cmath>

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

// Latin with its accents, Greek, Cyrillic, CJK, Hangul, Thai, Arabic: the
// scripts a music library's names are written in.
const QString kTallScripts = QStringLiteral(u"\u00c5g\u0398\u0416\u65e5\u672c\u30a2\ud55c\u0e01\u0e39\u0639");

class RowHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // A path is cut in the middle, where its folders are; a name at its end.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->textElideMode = index.column() == TrackList::PathColumn ? Qt::ElideMiddle : Qt::ElideRight;
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(std::max(size.height(), RowHeight(option.font)));
        return size;
    }

    static int RowHeight(const QFont& font)
    {
        // A text layout takes the fallback fonts' ascents and descents into its
        // line; the font's own metrics know only its own glyphs.
        QFont measured = font;
#if !defined(Q_OS_WIN)
        // FreeType's sizes give the same ascents and descents hinted or not, but
        // a hinted glyph has its font's every script measured first: 2 MB of a
        // CJK fallback font read for the four glyphs that only set this height.
        measured.setHintingPreference(QFont::PreferNoHinting);
#endif
        QTextLayout layout(kTallScripts, measured);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        constexpr int kPadding = 4;
        return static_cast<int>(std::ceil(std::max<qreal>(line.height(), QFontMetricsF(font).height()))) + kPadding;
    }
};

// The row of the track list itself that a row of the view stands for.
int ListRow(const QAbstractItemModel* model, int viewRow)
{
    QModelIndex index = model->index(viewRow, 0);
    while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(index.model())) {
        index = proxy->mapToSource(index);
    }
    return index.row();
}

}  // namespace

int TrackListView::RowHeight() const
{
    return RowHeightDelegate::RowHeight(font());
}

TrackListView::TrackListView(QWidget* parent) : QTreeView(parent)
{
    setRootIsDecorated(false);
    // Every row as high as the tallest script the font falls back to, so the
    // height does not depend on which track happens to come first.
    setItemDelegate(new RowHeightDelegate(this));
    setUniformRowHeights(true);
    // A path keeps its file name in sight; the tooltip holds all of it.
    setTextElideMode(Qt::ElideMiddle);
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
    header()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header(), &QWidget::customContextMenuRequested, this, &TrackListView::ShowHeaderMenu);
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
        // The tags' columns are the user's to show, through the header's menu.
        for (int column = TrackList::ArtistColumn; column < model->columnCount(); ++column) {
            header()->setSectionResizeMode(column, QHeaderView::Interactive);
            header()->resizeSection(column, fontMetrics().horizontalAdvance(QLatin1Char('x')) * 16);
            setColumnHidden(column, true);
        }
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

QList<int> TrackListView::shownTagColumns() const
{
    QList<int> shown;
    for (int column = TrackList::ArtistColumn; model() != nullptr && column < model()->columnCount(); ++column) {
        if (!isColumnHidden(column)) {
            shown.append(column);
        }
    }
    return shown;
}

void TrackListView::setShownTagColumns(const QList<int>& columns)
{
    for (int column = TrackList::ArtistColumn; model() != nullptr && column < model()->columnCount(); ++column) {
        setColumnHidden(column, !columns.contains(column));
    }
}

void TrackListView::ShowHeaderMenu(const QPoint& position)
{
    QMenu menu(this);
    for (int column = TrackList::ArtistColumn; column < model()->columnCount(); ++column) {
        QAction* shown = menu.addAction(model()->headerData(column, Qt::Horizontal).toString());
        shown->setCheckable(true);
        shown->setChecked(!isColumnHidden(column));
        connect(shown, &QAction::toggled, this, [this, column](bool on) {
            setColumnHidden(column, !on);
            emit tagColumnsChanged();
        });
    }
    menu.exec(header()->viewport()->mapToGlobal(position));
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

bool TrackListView::Drop(const QMimeData* mime, const QPoint& position)
{
    const QStringList files = LocalFiles(mime);
    if (!files.isEmpty()) {
        emit filesDropped(files);
        return true;
    }
    const TrackList* tracks = Tracks(model());
    const QList<int> rows = tracks != nullptr ? tracks->DraggedRows(mime) : QList<int>();
    if (rows.isEmpty()) {
        return false;
    }
    // The view may show only some tracks: a drop goes in front of the track it
    // lands on, or behind the last one shown.
    const int viewRow = DropRow(position);
    const int shown = model()->rowCount();
    int before = static_cast<int>(tracks->count());
    if (viewRow >= 0 && viewRow < shown) {
        before = ListRow(model(), viewRow);
    } else if (viewRow == shown && shown > 0) {
        before = ListRow(model(), shown - 1) + 1;
    }
    emit moveRequested(rows, before);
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
