#include "ui/FolderList.h"

#include <QDir>
#include <QFileInfo>
#include <QStyle>

namespace tvx {

namespace {
constexpr int kPathRole = Qt::UserRole + 1;
constexpr int kIndentSpaces = 2;

QListWidgetItem* FolderItem(const QString& label, const QString& path, int depth, const QIcon& icon)
{
    auto* item = new QListWidgetItem(icon, QString(qsizetype{depth} * kIndentSpaces, QLatin1Char(' ')) + label);
    item->setData(kPathRole, path);
    item->setToolTip(QDir::toNativeSeparators(path));
    return item;
}
}  // namespace

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemActivated, this,
            [this](const QListWidgetItem* item) { setPath(item->data(kPathRole).toString()); });
}

void FolderList::setPath(const QString& hostPath)
{
    path_ = QDir::cleanPath(QFileInfo(hostPath).absoluteFilePath());
    Fill();
    emit pathChanged(path_);
}

void FolderList::Fill()
{
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);

    // The chain from the root (a drive on Windows) to the shown folder.
    QStringList chain;
    for (QDir dir(path_);; ) {
        chain.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp()) {
            break;
        }
    }
    int depth = 0;
#ifdef Q_OS_WIN
    for (const QFileInfo& drive : QDir::drives()) {
        const QString root = drive.absolutePath();
        if (root.compare(chain.first(), Qt::CaseInsensitive) != 0) {
            addItem(FolderItem(QDir::toNativeSeparators(root), root, 0, closed));
        }
    }
#endif
    QListWidgetItem* current = nullptr;
    for (const QString& folder : chain) {
        const QString name = QFileInfo(folder).fileName();
        current = FolderItem(name.isEmpty() ? QDir::toNativeSeparators(folder) : name, folder, depth++, open);
        addItem(current);
    }
    const QDir shown(path_);
    for (const QString& sub : shown.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        addItem(FolderItem(sub, shown.filePath(sub), depth, closed));
    }
    if (current != nullptr) {
        setCurrentItem(current);
        scrollToItem(current, QAbstractItemView::PositionAtCenter);
    }
}

}  // namespace tvx
