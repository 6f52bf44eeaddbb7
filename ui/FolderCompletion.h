// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <memory>

namespace tvx {

// The folders a path typed so far can go on with: the subfolders of the folder
// it names up to its last separator (the drives where it has none, on Windows).
// A folder of tens of thousands of entries is listed on a thread of its own, so
// typing never waits for it; completion offers its folders once they are in.
// Each row shows a folder's name; its edit text is the whole path, as typed.
class FolderCompletion : public QAbstractListModel {
    Q_OBJECT

public:
    explicit FolderCompletion(QObject* parent = nullptr);
    ~FolderCompletion() override;

    // The field's text as the user edits it: the folder it is in is listed
    // unless it is the one listed already.
    void setTyped(const QString& text);
    // The listing under way taken in at once (tests, shutdown).
    void finishListing();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

signals:
    // The folders of the folder typed are in: completion can be offered again.
    void listed();

private:
    struct Listing;
    void Take(const std::shared_ptr<Listing>& listing);
    void JoinListings();

    QString folder_;  // as typed, up to and with its last separator
    QStringList names_;
    std::shared_ptr<Listing> listing_;
    std::atomic<quint64> listingsEnded_{0};
    QThreadPool lister_;
};

}  // namespace tvx
