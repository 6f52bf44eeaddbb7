#include "platform/FileSystem.h"

#include "platform/CodePage.h"
#include "platform/FileError.h"
#include "platform/GamePaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace tvx {

namespace {

std::filesystem::path NativePath(const QString& hostPath)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(hostPath.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(hostPath).toStdString());
#endif
}

QString ErrorText(const std::error_code& error)
{
    return QString::fromLocal8Bit(error.message());
}

}  // namespace

QStringList MusicFilePatterns()
{
    return {QStringLiteral("*.mp3"), QStringLiteral("*.m3u"), QStringLiteral("*.pls")};
}

bool FileSystem::FolderExists(const QString& path) const
{
    return !path.isEmpty() && QFileInfo(ToHostPath(path)).isDir();
}

void FileSystem::CreateFolder(const QString& path) const
{
    std::error_code error;
    const QString host = ToHostPath(path);
    if (!std::filesystem::create_directory(NativePath(host), error) && error) {
        throw FileError(path, ErrorText(error));
    }
}

bool FileSystem::FileExists(const QString& path) const
{
    return !path.isEmpty() && QFileInfo(ToHostPath(path)).isFile();
}

void FileSystem::DeleteFile(const QString& path, bool force) const
{
    const QString host = ToHostPath(path);
    const QFileInfo info(host);
    if (!info.exists() && !info.isSymLink()) {
        throw FileError(path, SystemErrorText(ENOENT));
    }
    if (info.isDir()) {
        throw FileError(path, SystemErrorText(EISDIR));
    }
    QFile file(host);
    if (force && !info.isWritable() && !info.isSymLink()) {
        file.setPermissions(file.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    }
    if (!file.remove()) {
        throw FileError(path, file.errorString());
    }
}

std::unique_ptr<TextWriter> FileSystem::CreateTextFile(const QString& path, bool overwrite) const
{
    const QString host = ToHostPath(path);
    const QFileInfo info(host);
    if (info.isDir()) {
        throw FileError(path, SystemErrorText(EISDIR));
    }
    if (info.exists()) {
        if (!overwrite) {
            throw FileError(path, SystemErrorText(EEXIST));
        }
        if (!info.isWritable()) {
            throw FileError(path, QStringLiteral("the file is read-only"));
        }
    }
    return std::make_unique<TextWriter>(path, host);
}

QByteArray FileSystem::ReadAll(const QString& path) const
{
    const QString host = ToHostPath(path);
    if (QFileInfo(host).isDir()) {
        throw FileError(path, SystemErrorText(EISDIR));
    }
    QFile file(host);
    if (!file.open(QIODevice::ReadOnly)) {
        throw FileError(path, file.errorString());
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw FileError(path, file.errorString());
    }
    return bytes;
}

std::unique_ptr<TextReader> FileSystem::OpenTextFile(const QString& path) const
{
    return std::make_unique<TextReader>(path, DecodeGameText(ReadAll(path)));
}

std::unique_ptr<TextReader> FileSystem::OpenImportFile(const QString& path) const
{
    return std::make_unique<TextReader>(path, DecodeImportText(ReadAll(path)));
}

QStringList FileSystem::ListFiles(const QString& folder, const QStringList& patterns) const
{
    const QString host = ToHostPath(folder);
    const QDir dir(host);
    if (!QFileInfo(host).isDir()) {
        throw FileError(folder, SystemErrorText(ENOENT));
    }
    if (!QFileInfo(host).isReadable()) {
        throw FileError(folder, SystemErrorText(EACCES));
    }
    return dir.entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

}  // namespace tvx
