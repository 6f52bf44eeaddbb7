// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/RecentFiles.h"

namespace tvx {

namespace {

// Keeps a list of files in the settings: each change reads the stored list afresh, edits it and
// writes it back, so no copy stays in memory.
const QString kKey = QStringLiteral("recent/files");

}  // namespace

QStringList RecentFiles::files() const
{
    QStringList files = settings_.value(kKey).toStringList();
    files.removeAll(QString());
    return files.mid(0, kLimit);
}

void RecentFiles::Add(const QString& file)
{
    if (file.isEmpty()) {
        return;
    }
    QStringList list = files();
    // Taken out first, so a file added again moves to the front.
    list.removeAll(file);
    list.prepend(file);
    Store(list.mid(0, kLimit));
}

void RecentFiles::Remove(const QString& file)
{
    QStringList list = files();
    list.removeAll(file);
    Store(list);
}

void RecentFiles::Store(const QStringList& files)
{
    settings_.setValue(kKey, files);
    settings_.sync();
}

}  // namespace tvx
