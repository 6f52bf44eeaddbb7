// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSortFilterProxyModel>

namespace tvx {

// The track list as the filter box narrows it: the tracks whose path, name (the
// one the game will show) or artist, title or album tag holds the text, case
// ignored. Only the view is
// narrowed; the playlist keeps every track, in its order.
class TrackFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit TrackFilter(QObject* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return text_; }
    bool active() const { return !text_.isEmpty(); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString text_;
};

}  // namespace tvx
