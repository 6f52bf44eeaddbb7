// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTreeView>

namespace tvx {

// The track list: paths and the names the game will show, with as many tracks
// selected as the user likes. Files dropped from a file manager and tracks
// dragged inside the list are handed on as requests, so the window turns them
// into undoable commands.
class TrackListView : public QTreeView {
    Q_OBJECT

public:
    explicit TrackListView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

    // What a drop at the point would do: insert before this row, or append (-1).
    int DropRow(const QPoint& position) const;
    // Handles dropped data as a drop at the point does; false when it is neither
    // local files nor a track of this list.
    bool Drop(const QMimeData* mime, const QPoint& position);

    // The height of every row: the font's, with its fallbacks for other scripts.
    int RowHeight() const;

    // The columns of the tags (artist, title, album) shown; the header's menu
    // shows and hides them.
    QList<int> shownTagColumns() const;
    void setShownTagColumns(const QList<int>& columns);
    void ShowHeaderMenu(const QPoint& position);

    // The share of the width the path column takes; the rest is the name's.
    double pathShare() const { return pathShare_; }
    void setPathShare(double share);

signals:
    void filesDropped(const QStringList& paths);
    void tagColumnsChanged();
    // The tracks in the rows (ascending) dragged in front of row before, or to the
    // end when before is the number of tracks.
    void moveRequested(const QList<int>& rows, int before);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The share of the width the path column keeps when the window stretches.
    double pathShare_ = 0.6;
    bool sizingColumns_ = false;
};

}  // namespace tvx
