// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FileList.h"

#include <QDir>
#include <QMimeData>
#include <QUrl>

namespace tvx {

FileList::FileList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
}

QStringList FileList::mimeTypes() const
{
    return {QStringLiteral("text/uri-list")};
}

QMimeData* FileList::mimeData(const QList<QListWidgetItem*>& items) const
{
    QList<QUrl> urls;
    for (const QListWidgetItem* item : items) {
        urls.append(QUrl::fromLocalFile(QDir(folder_).filePath(item->text())));
    }
    // Without a parent, because the caller of mimeData takes ownership of the result.
    auto* mime = new QMimeData;
    mime->setUrls(urls);
    return mime;
}

}  // namespace tvx
