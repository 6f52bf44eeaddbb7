// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Trash.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace tvx {

#ifdef Q_OS_WIN

bool MoveToTrash(const QString& hostPath)
{
    QFile file(hostPath);
    return file.moveToTrash();
}

#else

// The freedesktop.org trash layout, written here because Qt's
// own loops for ever when the trash cannot take the file's record (a full or
// read-only disk).
namespace {

bool DeviceOf(const QByteArray& path, dev_t& device)
{
    struct stat info { };
    if (::stat(path.constData(), &info) != 0) {
        return false;
    }
    device = info.st_dev;
    return true;
}

// A folder made for the user alone, or one that is already there and is no
// symlink.
bool MakeFolder(const QByteArray& path)
{
    if (::mkdir(path.constData(), 0700) == 0) {
        return true;
    }
    struct stat info { };
    return errno == EEXIST && ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The trash for a file on the given device: the home trash when it lives on
// that device, else the device's own ".Trash-UID" at the top of its mount.
QByteArray TrashFolderFor(const QByteArray& file, dev_t device)
{
    const QString homeTrash =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash");
    // The home trash may not exist yet: its nearest folder that does decides.
    for (QString folder = homeTrash; !folder.isEmpty();) {
        dev_t homeDevice = 0;
        if (DeviceOf(QFile::encodeName(folder), homeDevice)) {
            if (homeDevice == device) {
                return QFile::encodeName(homeTrash);
            }
            break;
        }
        const QString up = QFileInfo(folder).path();
        folder = up == folder ? QString() : up;
    }
    // The top of the mount: the last folder upwards still on the device.
    QString top = QFileInfo(QFile::decodeName(file)).absolutePath();
    for (;;) {
        const QString up = QFileInfo(top).path();
        dev_t upDevice = 0;
        if (up == top || !DeviceOf(QFile::encodeName(up), upDevice) || upDevice != device) {
            break;
        }
        top = up;
    }
    return QFile::encodeName(top) + "/.Trash-" + QByteArray::number(::getuid());
}

bool WriteAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (written <= 0) {
            if (written < 0 && errno == EINTR) {
                continue;
            }
            return false;
        }
        done += written;
    }
    return true;
}

}  // namespace

bool MoveToTrash(const QString& hostPath)
{
    const QString absolute = QFileInfo(hostPath).absoluteFilePath();
    const QByteArray file = QFile::encodeName(absolute);
    struct stat info { };
    if (::lstat(file.constData(), &info) != 0 || S_ISDIR(info.st_mode)) {
        return false;
    }
    // A symlink's own device: the link is what goes to the trash.
    const QByteArray trash = TrashFolderFor(file, info.st_dev);
    const QByteArray files = trash + "/files";
    const QByteArray infos = trash + "/info";
    if (!QDir().mkpath(QFileInfo(QFile::decodeName(trash)).path()) || !MakeFolder(trash) || !MakeFolder(files) ||
        !MakeFolder(infos)) {
        return false;
    }
    dev_t trashDevice = 0;
    if (!DeviceOf(files, trashDevice) || trashDevice != info.st_dev) {
        return false;  // a rename cannot cross file systems
    }
    const QByteArray name = QFile::encodeName(QFileInfo(absolute).fileName());
    const QByteArray record = "[Trash Info]\nPath=" + QUrl::toPercentEncoding(QFile::decodeName(file), "/") +
        "\nDeletionDate=" + QDateTime::currentDateTime().toString(Qt::ISODate).left(19).toLatin1() + "\n";
    // A name of its own in the trash: the file's, else with a number; the record
    // is made first and exclusively, so two trashings never share one.
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        const QByteArray trashed = attempt == 1 ? name : name + '.' + QByteArray::number(attempt);
        const QByteArray infoPath = infos + '/' + trashed + ".trashinfo";
        const int fd = ::open(infoPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            return false;
        }
        const QByteArray target = files + '/' + trashed;
        const bool written = WriteAll(fd, record);
        if (::close(fd) != 0 || !written) {
            ::unlink(infoPath.constData());
            return false;
        }
        struct stat taken { };
        if (::lstat(target.constData(), &taken) == 0) {
            ::unlink(infoPath.constData());
            continue;  // a file of that name without its record
        }
        if (::rename(file.constData(), target.constData()) != 0) {
            ::unlink(infoPath.constData());
            return false;
        }
        return true;
    }
    return false;
}

#endif

}  // namespace tvx
