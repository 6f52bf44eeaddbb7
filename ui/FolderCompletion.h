// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QStringList>

#include <condition_variable>
#include <mutex>
#include <thread>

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
    // unless it is the one listed or being listed already.
    void setTyped(const QString& text);
    // The listing under way waited for and taken in at once.
    void finishListing();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

signals:
    // The folders of the folder typed are in: completion can be offered again.
    void listed();

private:
    void ListWhatIsAskedFor();  // the lister's thread
    void Take();

    QString folder_;  // listed, as typed up to and with its last separator
    QStringList names_;
    QString asked_;  // the folder typed now, listed or not

    // Shared with the lister's thread, under the lock. Its own locks, not Qt's,
    // so the thread sanitizer sees every hand-over.
    std::mutex mutex_;
    std::condition_variable changed_;
    QString toList_;
    bool listingAsked_ = false;
    bool listing_ = false;
    bool stopping_ = false;
    QString listedFolder_;
    QStringList listedNames_;
    bool listed_ = false;
    std::thread lister_;
};

}  // namespace tvx
