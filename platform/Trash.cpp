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

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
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
// read-only disk), and takes another user's trash folder for its own.
namespace {

constexpr std::size_t kInfoSuffixLength = sizeof(".trashinfo") - 1;

bool DeviceOf(const QByteArray& path, dev_t& device)
{
    struct stat info { };
    if (::stat(path.constData(), &info) != 0) {
        return false;
    }
    device = info.st_dev;
    return true;
}

// A folder that is the user's alone: a real folder (no symlink), owned by the
// user, that nobody else may write to. Made so when it is missing.
bool MakePrivateFolder(const QByteArray& path)
{
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    struct stat info { };
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
        (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// A folder inside the home trash, made when missing; the home trash is the
// user's own, so a symlink there is followed.
bool MakeHomeFolder(const QByteArray& path)
{
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    struct stat info { };
    return ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

struct TrashFolder {
    QByteArray path;        // holds files/ and info/
    QByteArray pathPrefix;  // what the record's Path= leaves out: the top of the mount, or nothing
};

// The home trash. The trash itself may be a symlink (to another disk, say):
// its target decides.
QString HomeTrashPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash");
}

// The device of the home trash; it may not exist yet: its nearest folder that
// does decides.
std::optional<dev_t> HomeTrashDevice()
{
    for (QString folder = HomeTrashPath(); !folder.isEmpty();) {
        dev_t device = 0;
        if (DeviceOf(QFile::encodeName(folder), device)) {
            return device;
        }
        const QString up = QFileInfo(folder).path();
        folder = up == folder ? QString() : up;
    }
    return std::nullopt;
}

std::optional<TrashFolder> HomeTrash()
{
    const QString homeTrash = HomeTrashPath();
    const QByteArray trash = QFile::encodeName(homeTrash);
    if (!QDir().mkpath(homeTrash) || !MakeHomeFolder(trash) || !MakeHomeFolder(trash + "/files") ||
        !MakeHomeFolder(trash + "/info")) {
        return std::nullopt;
    }
    return TrashFolder{trash, {}};
}

// The top of the mount that holds a real (symlink-free) folder: the last folder
// upwards still on the device.
QByteArray MountTop(const QByteArray& realFolder, dev_t device)
{
    QByteArray top = realFolder;
    while (top != "/") {
        const qsizetype slash = top.lastIndexOf('/');
        const QByteArray up = slash <= 0 ? QByteArray("/") : top.left(slash);
        dev_t upDevice = 0;
        if (!DeviceOf(up, upDevice) || upDevice != device) {
            break;
        }
        top = up;
    }
    return top;
}

// The trash of the mount's top folder, as the freedesktop.org trash rules check it:
// $top/.Trash only when it is a real folder with the sticky bit, its $uid
// folder and $top/.Trash-$uid only when they are the user's alone.
std::optional<TrashFolder> TopTrash(const QByteArray& top)
{
    const QByteArray base = top == "/" ? QByteArray() : top;
    const QByteArray uid = QByteArray::number(::getuid());
    QList<QByteArray> candidates;
    struct stat shared { };
    if (::lstat((base + "/.Trash").constData(), &shared) == 0 && S_ISDIR(shared.st_mode) &&
        (shared.st_mode & S_ISVTX) != 0) {
        candidates.append(base + "/.Trash/" + uid);
    }
    candidates.append(base + "/.Trash-" + uid);
    for (const QByteArray& trash : candidates) {
        if (MakePrivateFolder(trash) && MakePrivateFolder(trash + "/files") && MakePrivateFolder(trash + "/info")) {
            return TrashFolder{trash, base + '/'};
        }
    }
    return std::nullopt;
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

// The name a file takes in the trash, with the suffix that makes it a name of
// its own, cut (before its extension, at a whole character) so that its
// record's name stays within the file system's limit. The record keeps the
// file's own name.
QByteArray TrashedName(const QByteArray& name, const QByteArray& suffix, std::size_t nameMax)
{
    const std::size_t room = nameMax - kInfoSuffixLength;
    if (static_cast<std::size_t>(name.size() + suffix.size()) <= room) {
        return name + suffix;
    }
    const qsizetype dot = name.lastIndexOf('.');
    const QByteArray extension = dot > 0 && name.size() - dot <= 16 ? name.mid(dot) : QByteArray();
    qsizetype keep = static_cast<qsizetype>(room) - extension.size() - suffix.size();
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0U) == 0x80U) {
        --keep;  // not inside a UTF-8 character
    }
    return name.left(std::max<qsizetype>(keep, 1)) + extension + suffix;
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
    // The folder as it really is: through a symlink the file may lie on another
    // disk, whose trash is at the top of that disk. A symlink itself is what
    // goes to the trash, so its own device counts.
    const qsizetype slash = file.lastIndexOf('/');
    const QByteArray name = file.mid(slash + 1);
    char* resolved = ::realpath(slash <= 0 ? "/" : file.left(slash).constData(), nullptr);
    if (resolved == nullptr) {
        return false;
    }
    const QByteArray realFolder(resolved);
    std::free(resolved);  // NOLINT(cppcoreguidelines-no-malloc): realpath's own
    const QByteArray realFile = (realFolder == "/" ? QByteArray() : realFolder) + '/' + name;

    // A file on the home trash's disk goes there; any other to its disk's own.
    const std::optional<TrashFolder> trash =
        HomeTrashDevice() == info.st_dev ? HomeTrash() : TopTrash(MountTop(realFolder, info.st_dev));
    if (!trash) {
        return false;
    }
    const QByteArray files = trash->path + "/files";
    const QByteArray infos = trash->path + "/info";
    dev_t trashDevice = 0;
    if (!DeviceOf(files, trashDevice) || trashDevice != info.st_dev) {
        return false;  // a rename cannot cross file systems
    }
    const long nameMax = ::pathconf(infos.constData(), _PC_NAME_MAX);
    const std::size_t limit =
        nameMax > static_cast<long>(kInfoSuffixLength) + 16 ? static_cast<std::size_t>(nameMax) : 255;
    // In the top folder's trash the path is kept from the top of the mount, so
    // the record stays right wherever the disk is mounted next.
    const QByteArray original = !trash->pathPrefix.isEmpty() && realFile.startsWith(trash->pathPrefix)
        ? realFile.mid(trash->pathPrefix.size())
        : realFile;
    const QByteArray record = "[Trash Info]\nPath=" + original.toPercentEncoding("/") +
        "\nDeletionDate=" + QDateTime::currentDateTime().toString(Qt::ISODate).left(19).toLatin1() + "\n";
    // A name of its own in the trash: the file's, else with a number; the record
    // is made first and exclusively, so two trashings never share one.
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        const QByteArray trashed =
            TrashedName(name, attempt == 1 ? QByteArray() : '.' + QByteArray::number(attempt), limit);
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
