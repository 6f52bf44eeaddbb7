// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileSystem.h"

#include "platform/CodePage.h"
#include "platform/FileError.h"
#include "platform/GamePaths.h"
#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#ifndef Q_OS_WIN
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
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

QString NotRegularFile()
{
    return QCoreApplication::translate("tvx::FileSystem", "not a regular file");
}

// A name the file system would store under other bytes than the ones given
// (text that has no form in the system's encoding) is refused: the file written
// would be another one.
void CheckWritableName([[maybe_unused]] const QString& path, [[maybe_unused]] const QString& host)
{
#ifndef Q_OS_WIN
    if (QFile::decodeName(QFile::encodeName(host)) != host) {
        throw FileError(path, QCoreApplication::translate("tvx::FileSystem", "the name cannot be written as given"));
    }
#endif
}

}  // namespace

namespace {

// path is the folder as the user knows it, for the message.
void CreateFolderNamed(const QString& path, const HostPath& hostPath)
{
    std::error_code error;
    if (!std::filesystem::create_directory(NativePath(hostPath.text()), error) && error) {
        throw FileError(path, ErrorText(error));
    }
}

}  // namespace

bool FileSystem::FolderExists(const HostPath& hostPath) const
{
    return !hostPath.isEmpty() && QFileInfo(hostPath.text()).isDir();
}

bool FileSystem::FolderExists(const GamePath& path) const
{
    return !path.isEmpty() && FolderExists(ToHostPath(path));
}

void FileSystem::CreateFolder(const HostPath& hostPath) const
{
    CreateFolderNamed(hostPath.text(), hostPath);
}

void FileSystem::CreateFolder(const GamePath& path) const
{
    CreateFolderNamed(path.text(), ToHostPath(path));
}

bool FileSystem::FileExists(const HostPath& hostPath) const
{
    return !hostPath.isEmpty() && QFileInfo(hostPath.text()).isFile();
}

void FileSystem::DeleteFile(const HostPath& hostPath, bool force) const
{
    const QString& path = hostPath.text();
    const QString& host = path;
    const QFileInfo info(host);
    if (!info.exists() && !info.isSymLink()) {
        throw FileError(path, SystemErrorText(ENOENT));
    }
    if (info.isDir()) {
        throw FileError(path, SystemErrorText(EISDIR));
    }
    QFile file(host);
#ifdef Q_OS_WIN
    // Windows refuses to delete a read-only file; elsewhere only the folder counts.
    const QFileDevice::Permissions before = file.permissions();
    const bool unlock = force && !info.isWritable() && !info.isSymLink();
    if (unlock) {
        file.setPermissions(before | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    }
    if (!file.remove()) {
        const QString reason = file.errorString();
        if (unlock) {
            file.setPermissions(before);
        }
        throw FileError(path, reason);
    }
#else
    Q_UNUSED(force)
    if (!file.remove()) {
        throw FileError(path, file.errorString());
    }
#endif
}

std::unique_ptr<TextWriter> FileSystem::CreateTextFile(const HostPath& hostPath, bool overwrite) const
{
    const QString& path = hostPath.text();
    const QString& host = path;
    CheckWritableName(path, host);
    const QFileInfo info(host);
    if (info.isDir()) {
        throw FileError(path, SystemErrorText(EISDIR));
    }
    if (info.exists()) {
        if (!info.isFile()) {
            // A device, a FIFO or a socket: replacing it with a file would be wrong.
            throw FileError(path, NotRegularFile());
        }
        if (!overwrite) {
            throw FileError(path, SystemErrorText(EEXIST));
        }
        if (!info.isWritable()) {
            throw FileError(path, QCoreApplication::translate("tvx::FileSystem", "the file is read-only"));
        }
    }
    return std::make_unique<TextWriter>(path, hostPath);
}

namespace {

[[maybe_unused]] [[noreturn]] void ThrowReadFailure(const QString& path, ReadFailure failure, int error)
{
    switch (failure) {
    case ReadFailure::TooLarge: throw FileError(path, FileTooLargeMessage());
    case ReadFailure::NotRegularFile: throw FileError(path, error != 0 ? SystemErrorText(error) : NotRegularFile());
    case ReadFailure::System:
    case ReadFailure::None: break;
    }
    throw FileError(path, SystemErrorText(error));
}

// The file opened for reading. Only a regular file is read: a FIFO would block
// and a device never end. It is opened without blocking and looked at through
// its handle, so a name swapped for a FIFO after a check cannot stall the read.
std::unique_ptr<QFile> OpenForReading(const HostPath& hostPath)
{
    const QString& path = hostPath.text();
    const QString& host = path;
    auto file = std::make_unique<QFile>(host);
#ifdef Q_OS_WIN
    const QFileInfo info(host);
    if (info.isDir()) {
        throw FileError(path, SystemErrorText(EISDIR));
    }
    if (info.exists() && !info.isFile()) {
        throw FileError(path, NotRegularFile());
    }
    if (!file->open(QIODevice::ReadOnly)) {
        throw FileError(path, file->errorString());
    }
    const qint64 size = file->size();
#else
    RegularFile opened(QFile::encodeName(host).toStdString(), kMaxFileSize);
    if (!opened.isOpen()) {
        ThrowReadFailure(path, opened.failure(), opened.error());
    }
    const qint64 size = opened.size();
    const int fd = opened.Release();
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw FileError(path, file->errorString());
    }
#endif
    if (size > kMaxFileSize) {
        throw FileError(path, FileTooLargeMessage());
    }
    return file;
}

// The whole file into bytes (a QByteArray or a ByteBuffer): through the bounded
// regular-file reader, or on Windows through the QFile that opened it.
template <typename Bytes>
void ReadWhole(const HostPath& hostPath, Bytes& bytes)
{
    const QString& path = hostPath.text();
#ifdef Q_OS_WIN
    const auto file = OpenForReading(hostPath);
    using Size = decltype(bytes.size());
    Size filled = 0;
    bytes.resize(static_cast<Size>(file->size()) + 1);
    constexpr qint64 kChunk = qint64{256} * 1024;
    for (;;) {
        if (bytes.size() == filled) {
            bytes.resize(filled + static_cast<Size>(kChunk));
        }
        const qint64 got = file->read(bytes.data() + filled, static_cast<qint64>(bytes.size() - filled));
        if (got < 0) {
            throw FileError(path, file->errorString());
        }
        if (got == 0) {
            bytes.resize(filled);
            return;
        }
        filled += static_cast<Size>(got);
        if (static_cast<qint64>(filled) > kMaxFileSize) {
            // The file grew after it was opened.
            throw FileError(path, FileTooLargeMessage());
        }
    }
#else
    int error = 0;
    const ReadFailure failure = ReadRegularFile(QFile::encodeName(path).toStdString(), kMaxFileSize, bytes, &error);
    if (failure != ReadFailure::None) {
        ThrowReadFailure(path, failure, error);
    }
#endif
}

}  // namespace

QByteArray FileSystem::ReadAll(const HostPath& hostPath) const
{
    QByteArray bytes;
    ReadWhole(hostPath, bytes);
    return bytes;
}

ByteBuffer FileSystem::ReadBytes(const HostPath& hostPath) const
{
    ByteBuffer bytes;
    ReadWhole(hostPath, bytes);
    return bytes;
}

std::unique_ptr<TextReader> FileSystem::OpenTextFile(const HostPath& hostPath) const
{
    return std::make_unique<TextReader>(hostPath.text(), OpenForReading(hostPath), DecodeGameText);
}

std::unique_ptr<TextReader> FileSystem::OpenByteLines(const HostPath& hostPath) const
{
    return std::make_unique<TextReader>(hostPath.text(), OpenForReading(hostPath), BytesAsText);
}

std::unique_ptr<TextReader> FileSystem::OpenImportFile(const HostPath& hostPath) const
{
    return std::make_unique<TextReader>(hostPath.text(), DecodeImportText(ReadAll(hostPath)));
}

namespace {

// QString::compare without regard to case, with the common ASCII part compared
// inline: sorting a folder of songs makes hundreds of thousands of comparisons.
int CompareIgnoringCase(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x >= 0x80 || y >= 0x80) {
            return a.mid(i).compare(b.mid(i), Qt::CaseInsensitive);
        }
        x = (x >= u'A' && x <= u'Z') ? static_cast<char16_t>(x + 32) : x;
        y = (y >= u'A' && y <= u'Z') ? static_cast<char16_t>(y + 32) : y;
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

bool ListedBefore(QStringView a, QStringView b)
{
    const int byCase = CompareIgnoringCase(a, b);
    return byCase != 0 ? byCase < 0 : a < b;
}

#ifdef Q_OS_WIN

QStringList FileSystem::ListFiles(const HostPath& hostFolder, const QStringList& patterns,
                                  QStringList* unreadable) const
{
    // Windows names are UTF-16 throughout: every one is exact text.
    if (unreadable != nullptr) {
        unreadable->clear();
    }
    const QString& folder = hostFolder.text();
    const QString& host = folder;
    if (!QFileInfo(host).isDir()) {
        throw FileError(folder, SystemErrorText(ENOENT));
    }
    return QDir(host).entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

FolderEntries FileSystem::ListFolder(const HostPath& hostFolder, const QStringList& filePatterns) const
{
    FolderEntries entries;
    entries.files = ListFiles(hostFolder, filePatterns);
    entries.folders =
        QDir(hostFolder.text()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    return entries;
}

#else

namespace {

// Folders of tens of thousands of songs are listed often; QDir looks up every
// entry's metadata, while the entry types readdir gives are enough here.
class NameFilter {
public:
    explicit NameFilter(const QStringList& patterns)
    {
        for (const QString& pattern : patterns) {
            const QString rest = pattern.mid(1);
            if (pattern.startsWith(QLatin1Char('*')) && IsAscii(rest) && !rest.contains(QLatin1Char('*')) &&
                !rest.contains(QLatin1Char('?')) && !rest.contains(QLatin1Char('['))) {
                suffixes_.append(rest.toLower().toLatin1());
            } else {
                others_.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                                                  QRegularExpression::CaseInsensitiveOption));
            }
        }
    }

    bool Matches(const char* name, std::size_t length, const QString& decoded) const
    {
        for (const QByteArray& suffix : suffixes_) {
            const auto size = static_cast<std::size_t>(suffix.size());
            if (length >= size && qstrnicmp(name + length - size, suffix.constData(), size) == 0) {
                return true;
            }
        }
        for (const QRegularExpression& expression : others_) {
            if (expression.match(decoded).hasMatch()) {
                return true;
            }
        }
        return false;
    }

private:
    QList<QByteArray> suffixes_;
    QList<QRegularExpression> others_;
};

enum class EntryKind { PlainFile, Folder, Other };

// The entry types readdir gives; only links and file systems that give no type
// cost a look-up.
EntryKind KindOf(const QByteArray& folder, const dirent& entry)
{
    switch (entry.d_type) {
    case DT_REG: return EntryKind::PlainFile;
    case DT_DIR: return EntryKind::Folder;
    case DT_LNK:
    case DT_UNKNOWN: break;
    default: return EntryKind::Other;
    }
    struct stat info { };
    const QByteArray path = folder + '/' + entry.d_name;
    if (::stat(path.constData(), &info) != 0) {
        return EntryKind::Other;
    }
    return S_ISREG(info.st_mode) ? EntryKind::PlainFile : S_ISDIR(info.st_mode) ? EntryKind::Folder : EntryKind::Other;
}

// The names lowered once into one buffer when all are ASCII (the usual case), so
// that each of the many comparisons of a sort is a memcmp.
bool LoweredAsciiKeys(const std::vector<QString>& entries, std::string& keys, std::vector<std::string_view>& views)
{
    std::size_t total = 0;
    for (const QString& entry : entries) {
        total += static_cast<std::size_t>(entry.size());
    }
    keys.resize(total);
    char* out = keys.data();
    views.reserve(entries.size());
    for (const QString& entry : entries) {
        char* const start = out;
        const QChar* units = entry.constData();
        for (qsizetype i = 0; i < entry.size(); ++i) {
            const char16_t unit = units[i].unicode();
            if (unit >= 0x80) {
                return false;
            }
            *out++ = static_cast<char>(unit >= u'A' && unit <= u'Z' ? unit + 32 : unit);
        }
        views.emplace_back(start, static_cast<std::size_t>(out - start));
    }
    return true;
}

QStringList SortedNames(std::vector<QString>& entries)
{
    std::vector<std::size_t> order(entries.size());
    std::string keys;
    std::vector<std::string_view> views;
    if (LoweredAsciiKeys(entries, keys, views)) {
        // The first eight key bytes as one number settle most comparisons without
        // reaching into the buffer; a name that ends sooner has zeros there, which
        // sorts it first as the byte comparison does.
        struct Head {
            std::uint64_t bytes;
            std::size_t index;
        };
        std::vector<Head> heads(entries.size());
        for (std::size_t i = 0; i < heads.size(); ++i) {
            std::uint64_t bytes = 0;
            for (std::size_t b = 0; b < 8; ++b) {
                bytes = (bytes << 8) | (b < views[i].size() ? static_cast<unsigned char>(views[i][b]) : 0U);
            }
            heads[i] = {bytes, i};
        }
        std::sort(heads.begin(), heads.end(), [&](const Head& a, const Head& b) {
            if (a.bytes != b.bytes) {
                return a.bytes < b.bytes;
            }
            const int byKey = views[a.index].compare(views[b.index]);
            return byKey != 0 ? byKey < 0 : entries[a.index] < entries[b.index];
        });
        for (std::size_t i = 0; i < heads.size(); ++i) {
            order[i] = heads[i].index;
        }
    } else {
        for (std::size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        std::sort(order.begin(), order.end(),
                  [&](std::size_t a, std::size_t b) { return ListedBefore(entries[a], entries[b]); });
    }
    QStringList names;
    names.reserve(static_cast<qsizetype>(entries.size()));
    for (const std::size_t i : order) {
        names.append(std::move(entries[i]));
    }
    return names;
}

FolderEntries Listing(const HostPath& hostFolder, const QStringList& patterns, bool withFolders)
{
    const QString& folder = hostFolder.text();
    const QByteArray host = QFile::encodeName(folder);
    DIR* dir = ::opendir(host.constData());
    if (dir == nullptr) {
        throw FileError(folder, SystemErrorText(errno));
    }
    const NameFilter filter(patterns);
    std::vector<QString> files;
    std::vector<QString> folders;
    std::vector<QString> unreadable;
    for (;;) {
        // Only readdir's own failure counts: looking at an entry (a dangling
        // symlink) may leave errno set.
        errno = 0;
        // Each caller reads a DIR stream of its own, which readdir allows.
        // NOLINTNEXTLINE(concurrency-mt-unsafe)
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) {
            break;
        }
        if (entry->d_name[0] == '.') {
            continue;  // hidden, as a file browser shows it
        }
        const std::size_t length = std::strlen(entry->d_name);
        const QByteArray raw = QByteArray::fromRawData(entry->d_name, static_cast<qsizetype>(length));
        // An ASCII name is the same text in every encoding the system may use.
        const bool ascii = QtPrivate::isAscii(QLatin1StringView(raw));
        QString name = ascii ? QString::fromLatin1(raw) : QFile::decodeName(raw);
        const bool matches = filter.Matches(entry->d_name, length, name);
        if (!matches &&
            (!withFolders || (entry->d_type != DT_DIR && entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN))) {
            continue;
        }
        const EntryKind kind = KindOf(host, *entry);
        // A name that is no valid text in the system's encoding would name
        // another entry once it is text: it is never handed on as a name.
        if (!ascii && QFile::encodeName(name) != raw) {
            if (kind == EntryKind::PlainFile && matches) {
                unreadable.push_back(std::move(name));
            }
            continue;
        }
        if (kind == EntryKind::PlainFile && matches) {
            files.push_back(std::move(name));
        } else if (kind == EntryKind::Folder && withFolders) {
            folders.push_back(std::move(name));
        }
    }
    const int readError = errno;
    ::closedir(dir);
    if (readError != 0) {
        throw FileError(folder, SystemErrorText(readError));
    }
    return {SortedNames(files), SortedNames(folders), SortedNames(unreadable)};
}

}  // namespace

QStringList FileSystem::ListFiles(const HostPath& hostFolder, const QStringList& patterns,
                                  QStringList* unreadable) const
{
    FolderEntries entries = Listing(hostFolder, patterns, false);
    if (unreadable != nullptr) {
        *unreadable = std::move(entries.unreadable);
    }
    return std::move(entries.files);
}

FolderEntries FileSystem::ListFolder(const HostPath& hostFolder, const QStringList& filePatterns) const
{
    return Listing(hostFolder, filePatterns, true);
}

#endif

}  // namespace tvx
