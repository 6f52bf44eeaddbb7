// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FolderList.h"

#include "platform/FileError.h"
#include "platform/FileSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

namespace tvx {

namespace {
// Labels are bare names, so each item carries its full host path and its level in roles of its
// own.
constexpr int kPathRole = Qt::UserRole + 1;
constexpr int kDepthRole = Qt::UserRole + 2;

QListWidgetItem* FolderItem(const QString& label, const QString& path, int depth, const QIcon& icon)
{
    auto* item = new QListWidgetItem(icon, label);
    item->setData(kPathRole, path);
    item->setData(kDepthRole, depth);
    item->setToolTip(QDir::toNativeSeparators(path));
    return item;
}

// Draws each item moved in by its level, as a tree does.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem indented = option;
        indented.rect.setLeft(option.rect.left() + Indent(option, index));
        QStyledItemDelegate::paint(painter, indented, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The width grows by the same indent that paint uses, so that the list can scroll to the
        // end of a deeply indented name.
        return QStyledItemDelegate::sizeHint(option, index) + QSize(Indent(option, index), 0);
    }

private:
    static int Indent(const QStyleOptionViewItem& option, const QModelIndex& index)
    {
        // One line height a level: at level 2 with a 16-pixel font height the item moves in by 32
        // pixels.
        return index.data(kDepthRole).toInt() * option.fontMetrics.height();
    }
};

}  // namespace

int FolderList::Depth(const QListWidgetItem* item)
{
    return item->data(kDepthRole).toInt();
}

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new IndentDelegate(this));
    // The path is copied out of the item before setPath runs, because Fill deletes every item of
    // the list.
    connect(this, &QListWidget::itemActivated, this,
            [this](const QListWidgetItem* item) { setPath(item->data(kPathRole).toString()); });
}

void FolderList::setPath(const QString& hostPath)
{
    // Relative parts are resolved here, so "/music/a/../b/" is kept as "/music/b". The signal
    // comes after Fill, so its receivers already find files() and listError() of the new folder.
    path_ = QDir::cleanPath(QFileInfo(hostPath).absoluteFilePath());
    Fill();
    emit pathChanged(path_);
}

std::optional<qsizetype> FolderList::AddFile(const QString& name)
{
    // Hidden files are left out of the listing, and so is what no pattern takes.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || !QDir::match(filePatterns_, name)) {
        return std::nullopt;
    }
    // The binary search relies on files_ being in the order of ListedBefore. A name that belongs
    // between two listed files gets row 1, and inserting it there keeps the order for the next
    // call.
    const auto place = std::lower_bound(files_.cbegin(), files_.cend(), name,
                                        [](const QString& a, const QString& b) { return ListedBefore(a, b); });
    if (place != files_.cend() && *place == name) {
        return std::nullopt;
    }
    const qsizetype row = place - files_.cbegin();
    files_.insert(row, name);
    return row;
}

void FolderList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier) {
        QDir up(path_);
        if (up.cdUp()) {
            setPath(up.absolutePath());
        }
        // The key is used up even at the root, where cdUp fails and the folder stays.
        return;
    }
    QListWidget::keyPressEvent(event);
}

void FolderList::Fill()
{
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);

    // The chain from the root (a drive on Windows) to the shown folder.
    QStringList chain;
    for (QDir dir(path_);;) {
        // The shown folder goes in before the way up is tried, so the chain is never empty. For
        // "/music/rock" it becomes "/", "/music", "/music/rock".
        chain.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp()) {
            break;
        }
    }
    int depth = 0;
#ifdef Q_OS_WIN
    for (const QFileInfo& drive : QDir::drives()) {
        const QString root = drive.absolutePath();
        // The drive of the shown folder comes with the chain below; without this test it would be
        // listed twice.
        if (root.compare(chain.first(), Qt::CaseInsensitive) != 0) {
            addItem(FolderItem(QDir::toNativeSeparators(root), root, 0, closed));
        }
    }
#endif
    QListWidgetItem* current = nullptr;
    for (const QString& folder : chain) {
        const QString name = QFileInfo(folder).fileName();
        // A root has no file name, so its path is the label. The depth counts up with the chain:
        // three folders take levels 0 to 2, and the subfolders then share level 3.
        current = FolderItem(name.isEmpty() ? QDir::toNativeSeparators(folder) : name, folder, depth++, open);
        addItem(current);
    }
    const QDir shown(path_);
    FolderEntries entries;
    // Cleared before each listing, so an earlier folder's error does not stay. If this listing
    // fails, entries remains empty and so do files_ and the subfolders.
    listError_.clear();
    try {
        entries = FileSystem().ListFolder(HostPath(path_), filePatterns_);
    } catch (const FileError& error) {
        listError_ = error.message();
    }
    files_ = std::move(entries.files);
    for (const QString& sub : std::as_const(entries.folders)) {
        addItem(FolderItem(sub, shown.filePath(sub), depth, closed));
    }
    if (current != nullptr) {
        setCurrentItem(current);
        scrollToItem(current, QAbstractItemView::PositionAtCenter);
    }
}

}  // namespace tvx
