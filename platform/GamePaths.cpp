// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GamePaths.h"

#include "platform/WinePrefix.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringBuilder>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#ifndef Q_OS_WIN
#include <dirent.h>
#include <sys/stat.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <utility>

namespace tvx {

QString JoinGamePath(const QString& folder, const QString& fileName)
{
    if (folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/'))) {
        return folder + fileName;
    }
    return folder + QLatin1Char('\\') + fileName;
}

bool HasDriveLetter(const QString& path)
{
    return path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].isLetter() && path[0].unicode() < 0x80;
}

bool IsGamePath(const QString& path)
{
    return HasDriveLetter(path) || path.startsWith(QLatin1Char('\\'));
}

HostPath HostPathOfTyped(const QString& text)
{
    return IsGamePath(text) ? ToHostPath(GamePath(text)) : HostPath(text);
}

HostPath ToHostPath(const GamePath& path)
{
    return GamePathResolver().ToHost(path);
}

GamePath ToGamePath(const HostPath& hostPath)
{
    return GamePathResolver().ToGame(hostPath);
}

#ifdef Q_OS_WIN

// Windows maps nothing: there is nothing to remember.
struct RememberedMapping { };

GamePathResolver::GamePathResolver() = default;

GamePathResolver GamePathResolver::Remembering()
{
    return {};
}

GamePathResolver::GamePathResolver(const GamePathResolver& other) : dosDevices_(other.dosDevices_)
{ }

GamePathResolver& GamePathResolver::operator=(const GamePathResolver& other)
{
    dosDevices_ = other.dosDevices_;
    return *this;
}

HostPath GamePathResolver::ToHost(const GamePath& path) const
{
    return HostPath(path.text());
}

GamePath GamePathResolver::ToGame(const HostPath& hostPath) const
{
    return GamePath(QDir::toNativeSeparators(hostPath.text()));
}

bool GamePathResolver::IsFile(const HostPath& path) const
{
    return IsHostFile(path);
}

MappingMemory::MappingMemory() : outermost_(false)
{ }
MappingMemory::~MappingMemory() = default;

bool IsHostFile(const HostPath& path)
{
    return QFileInfo(path.text()).isFile();
}

QStringList NamesWithOtherEnding(const HostPath& file, qsizetype ending)
{
    const QFileInfo info(file.text());
    const QString name = info.fileName();
    if (name.size() <= ending) {
        return {};
    }
    const QStringView stem = QStringView(name).chopped(ending);
    QStringList found;
    for (const QString& other : info.dir().entryList(QDir::Files | QDir::Hidden)) {
        if (other.size() == name.size() && other.compare(name, Qt::CaseInsensitive) != 0 &&
            QStringView(other).startsWith(stem, Qt::CaseInsensitive)) {
            found.append(other);
        }
    }
    return found;
}

#else

namespace {

// A folder as one read of it found it.
struct FolderListing {
    bool listed = false;
    bool missing = false;                  // not there, or not a folder
    QHash<QString, unsigned char> types;   // each name with its dirent type
    QHash<QString, QString> byFoldedName;  // the first name of each case-folded form
    // Names by their case-folded form less the last `stemEnding` characters,
    // made when first asked for.
    qsizetype stemEnding = -1;
    QMultiHash<QString, QString> byFoldedStem;
};

}  // namespace

// What a MappingMemory or a remembering resolver holds. The listings are the
// host's own; the rest holds for the drive table it was filled from.
struct RememberedMapping {
    QString dosDevices;
    QHash<QChar, QString> driveFolders;                      // drive letter (lower case): its folder
    std::optional<QList<std::pair<QChar, QString>>> drives;  // upper-case letter and target
    // Node-based, so that a listing stays where it is while others are added.
    std::unordered_map<QString, FolderListing> listings;
    // What a folder under one known to be missing is listed as (never changed:
    // it has no names).
    FolderListing missingBelow = [] {
        FolderListing missing;
        missing.missing = true;
        return missing;
    }();
    struct Folder {
        QString host;
        const FolderListing* listing = nullptr;
    };
    QHash<QString, Folder> folders;  // by the game folder
    // The folder asked about last, in either direction: the tracks of a list
    // mostly come a folder at a time.
    QString lastGameFolder;
    Folder lastFolder;
    // The listings asked for last, found without hashing their folder: a
    // track's questions go to its folder and one or two others in turn.
    struct Recent {
        QString folder;
        FolderListing* listing = nullptr;
    };
    std::array<Recent, 4> recent;
    std::size_t nextRecent = 0;
    QHash<QString, QString> gameTexts;
    // Game folders whose path matches nothing from some component on, with
    // their host paths (the rest as written).
    QHash<QString, QString> unmatchedFolders;
    QHash<QString, bool> files;  // paths the listing gave no type for
    // Paths on the way to a folder, by whether they are there as written.
    QHash<QString, bool> present;

    // What came of another drive table goes; what the folders held stays.
    void UseDriveTable(const QString& links)
    {
        // The same text most times: the resolver's own, asked a track at a time.
        if (links.isSharedWith(dosDevices) || links == dosDevices) {
            return;
        }
        dosDevices = links;
        driveFolders.clear();
        drives.reset();
        folders.clear();
        lastGameFolder.clear();
        lastFolder = {};
        gameTexts.clear();
        unmatchedFolders.clear();
    }
};

namespace {

thread_local RememberedMapping* remembered = nullptr;

// Where the last slash before `end` is, or -1: a loop over the code units,
// where QString's own search takes a call and its checks for each question.
qsizetype LastSlash(QStringView text, qsizetype end)
{
    const char16_t* const data = text.utf16();
    qsizetype i = end - 1;
    while (i >= 0 && data[i] != u'/') {
        --i;
    }
    return i;
}

// True when a remembered listing of a folder above says the folder is not
// there: nothing on the way down is asked about again.
bool KnownMissing(const RememberedMapping& memory, const QString& folder)
{
    qsizetype end = folder.size();
    while (end > 0) {
        const qsizetype cut = LastSlash(folder, end);
        if (cut < 0) {
            return false;
        }
        const QStringView name = QStringView(folder).mid(cut + 1, end - cut - 1);
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
            return false;
        }
        const auto above = memory.listings.find(folder.left(cut));
        if (above != memory.listings.end()) {
            return above->second.missing || (above->second.listed && !above->second.types.contains(name.toString()));
        }
        end = cut;
    }
    return false;
}

// The folder "" is the root, as paths are joined below.
FolderListing& FindOrList(RememberedMapping& memory, const QString& folder);

FolderListing& Listing(RememberedMapping& memory, QStringView folder)
{
    // From the one taken last back: a track's questions alternate between the
    // last two. The sizes first, then the characters.
    for (std::size_t back = 1; back <= memory.recent.size(); ++back) {
        const RememberedMapping::Recent& recent =
            memory.recent[(memory.nextRecent + memory.recent.size() - back) % memory.recent.size()];
        if (recent.listing != nullptr && recent.folder.size() == folder.size() &&
            std::memcmp(recent.folder.constData(), folder.data(),
                        static_cast<std::size_t>(folder.size()) * sizeof(QChar)) == 0) {
            return *recent.listing;
        }
    }
    QString text = folder.toString();
    FolderListing& listing = FindOrList(memory, text);
    memory.recent[memory.nextRecent] = {std::move(text), &listing};
    memory.nextRecent = (memory.nextRecent + 1) % memory.recent.size();
    return listing;
}

// The folders above a missing one that are missing too, up to the first that
// is there (which is not listed for it: it may be large), are kept as missing:
// the folders beside this one under them are then known to be missing without
// a system call each (a list's tracks name many folders under one that is not
// there).
void KeepMissingAbove(RememberedMapping& memory, const QString& folder)
{
    if (!folder.startsWith(QLatin1Char('/'))) {
        return;
    }
    QString above = folder;
    for (;;) {
        above.truncate(above.lastIndexOf(QLatin1Char('/')));
        if (above.isEmpty() || memory.listings.find(above) != memory.listings.end()) {
            return;
        }
        struct stat info { };
        if (::stat(QFile::encodeName(above).constData(), &info) == 0 || errno != ENOENT) {
            return;
        }
        FolderListing missing;
        missing.missing = true;
        memory.listings.emplace(above, std::move(missing));
    }
}

FolderListing& FindOrList(RememberedMapping& memory, const QString& folder)
{
    const auto known = memory.listings.find(folder);
    if (known != memory.listings.end()) {
        return known->second;
    }
    if (KnownMissing(memory, folder)) {
        // Answered by the listing every such folder shares, and not kept
        // itself: a list's tracks name thousands of folders under one that is
        // not there, and keeping each took more memory than the check's work.
        return memory.missingBelow;
    }
    FolderListing listing;
    const QByteArray name = folder.isEmpty() ? QByteArray("/") : QFile::encodeName(folder);
    if (DIR* dir = ::opendir(name.constData())) {
        listing.listed = true;
        // Each caller reads a DIR stream of its own, which readdir allows.
        // NOLINTNEXTLINE(concurrency-mt-unsafe)
        while (const dirent* entry = ::readdir(dir)) {
            if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) {
                continue;
            }
            const QString text = QFile::decodeName(entry->d_name);
            listing.types.insert(text, entry->d_type);
            const QString folded = text.toCaseFolded();
            if (!listing.byFoldedName.contains(folded)) {
                listing.byFoldedName.insert(folded, text);
            }
        }
        ::closedir(dir);
    } else {
        const int error = errno;
        listing.missing = error == ENOENT || error == ENOTDIR;
        if (error == ENOENT) {
            KeepMissingAbove(memory, folder);
        }
    }
    return memory.listings.emplace(folder, std::move(listing)).first->second;
}

// The name in the listing that a component stands for: itself, else the first
// that differs only in case; empty when none.
QString ListedName(const FolderListing& listing, const QString& component)
{
    if (listing.types.contains(component)) {
        return component;
    }
    return listing.byFoldedName.value(component.toCaseFolded());
}

// Where the last slash of an absolute path without "." or ".." components or
// doubled slashes is (its folder's listing names it); -1 for any other path.
// The slashes are found eight characters at a time where the machine can:
// every track's path is asked about twice in a check.
qsizetype PlainAbsoluteCut(QStringView path)
{
    const qsizetype size = path.size();
    const char16_t* const data = path.utf16();
    if (size == 0 || data[0] != u'/') {
        return -1;
    }
    // Past the end counts as a slash: the last component ends there.
    const auto at = [data, size](qsizetype i) { return i < size ? data[i] : u'/'; };
    // The component after the slash: none empty, "." or "..".
    const auto plainAfter = [&at](qsizetype slash) {
        const char16_t first = at(slash + 1);
        if (first == u'/') {
            return false;
        }
        if (first != u'.') {
            return true;
        }
        const char16_t second = at(slash + 2);
        return second != u'/' && (second != u'.' || at(slash + 3) != u'/');
    };
    qsizetype last = -1;
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i slash = _mm_set1_epi16(u'/');
    for (; i + 8 <= size; i += 8) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        // Two bits a character.
        auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(block, slash)));
        while (mask != 0) {
            const qsizetype found = i + std::countr_zero(mask) / 2;
            if (!plainAfter(found)) {
                return -1;
            }
            last = found;
            mask &= mask - 1;
            mask &= mask - 1;
        }
    }
#endif
    for (; i < size; ++i) {
        if (data[i] == u'/') {
            if (!plainAfter(i)) {
                return -1;
            }
            last = i;
        }
    }
    return last;
}

// True when a regular file (or a link to one) is at the path, by the memory's
// listings when there is one.
bool IsFileIn(RememberedMapping* memory, const QString& text)
{
    const qsizetype cut = memory == nullptr ? -1 : PlainAbsoluteCut(text);
    if (cut < 0) {
        return QFileInfo(text).isFile();
    }
    // The recent listings answer without a copy of the folder: a track's
    // questions go to two folders in turn.
    const FolderListing& listing = Listing(*memory, QStringView(text).left(cut));
    if (!listing.listed) {
        return !listing.missing && QFileInfo(text).isFile();
    }
    const auto type = listing.types.constFind(text.mid(cut + 1));
    if (type == listing.types.constEnd()) {
        return false;
    }
    if (*type == DT_REG) {
        return true;
    }
    if (*type != DT_LNK && *type != DT_UNKNOWN) {
        return false;
    }
    // A link is followed, as opening the file would.
    const auto known = memory->files.constFind(text);
    if (known != memory->files.constEnd()) {
        return *known;
    }
    return *memory->files.insert(text, QFileInfo(text).isFile());
}

// The mappings through one prefix's drive links, remembering in the memory when
// there is one and reading the disk afresh each time when not.
class Mapping {
public:
    Mapping(const QString& dosDevices, RememberedMapping* memory) : dosDevices_(dosDevices), memory_(memory)
    {
        if (memory_ != nullptr) {
            memory_->UseDriveTable(dosDevices_);
        }
    }

    QString HostText(const QString& path) const
    {
        if (memory_ != nullptr && HasDriveLetter(path)) {
            return RememberedHostText(path);
        }
        return HostTextOnDisk(path);
    }

    QString GameText(const QString& hostPath) const
    {
        if (HasDriveLetter(hostPath)) {
            return hostPath;
        }
        if (memory_ == nullptr) {
            return GameTextOnDisk(hostPath);
        }
        const auto known = memory_->gameTexts.constFind(hostPath);
        if (known != memory_->gameTexts.constEnd()) {
            return *known;
        }
        return *memory_->gameTexts.insert(hostPath, GameTextOnDisk(hostPath));
    }

private:
    // Wine tries a path as written, then matches each missing component without
    // regard to case. A component that matches nothing is kept as written, so a
    // file about to be created still gets its name.
    // unmatched, when given, is set to the index of the first component that
    // matched nothing, or -1.
    QString ResolveCaseInsensitively(const QString& base, const QStringList& components,
                                     qsizetype* unmatched = nullptr) const
    {
        QString resolved = base;
        for (qsizetype i = 0; i < components.size(); ++i) {
            const QString& component = components[i];
            const QString exact = resolved + QLatin1Char('/') + component;
            if (component == QLatin1String(".") || component == QLatin1String("..")) {
                resolved = exact;
                continue;
            }
            QString match;
            if (memory_ != nullptr) {
                // A folder listed already answers for the exact name too. One
                // that is not is listed only when the name as written is not
                // there: every batch listed each folder on the way down, and a
                // large one (a shared /tmp, a root of many songs) cost more than
                // the batch's own work. A folder that may be passed but not read
                // is asked about the name itself.
                const auto listed = memory_->listings.find(resolved);
                if ((listed == memory_->listings.end() || !listed->second.listed) && PresentAsWritten(exact)) {
                    match = component;
                } else if (const FolderListing& listing = Listing(*memory_, resolved); listing.listed) {
                    match = ListedName(listing, component);
                }
            } else if (QFileInfo::exists(exact)) {
                match = component;
            } else if (QFileInfo(resolved).isDir()) {
                const QStringList entries =
                    QDir(resolved).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                for (const QString& entry : entries) {
                    if (entry.compare(component, Qt::CaseInsensitive) == 0) {
                        match = entry;
                        break;
                    }
                }
            }
            if (match.isEmpty()) {
                if (unmatched != nullptr) {
                    *unmatched = i;
                }
                for (qsizetype rest = i; rest < components.size(); ++rest) {
                    resolved += QLatin1Char('/') + components[rest];
                }
                return resolved;
            }
            resolved += QLatin1Char('/') + match;
        }
        return resolved;
    }

    bool PresentAsWritten(const QString& path) const
    {
        const auto known = memory_->present.constFind(path);
        if (known != memory_->present.constEnd()) {
            return *known;
        }
        return *memory_->present.insert(path, !KnownMissing(*memory_, path) && QFileInfo::exists(path));
    }

    // The folder a drive's link leads to, "" for the root (components are joined
    // with a leading "/"); the link's own path when it leads nowhere.
    QString DriveFolder(QChar letter) const
    {
        if (memory_ != nullptr) {
            const auto known = memory_->driveFolders.constFind(letter);
            if (known != memory_->driveFolders.constEnd()) {
                return *known;
            }
        }
        const QString link = dosDevices_ + QLatin1Char('/') + letter + QLatin1Char(':');
        QString folder = QFileInfo(link).canonicalFilePath();
        if (folder.isEmpty()) {
            folder = link;
        }
        if (folder == QLatin1String("/")) {
            folder.clear();
        }
        if (memory_ != nullptr) {
            memory_->driveFolders.insert(letter, folder);
        }
        return folder;
    }

    // A file's host path by its folder's, which is worked out once for the files
    // of the folder; the name then by the folder's listing.
    QString RememberedHostText(const QString& path) const
    {
        RememberedMapping& memory = *memory_;
        const char16_t* const data = QStringView(path).utf16();
        qsizetype cut = path.size() - 1;
        while (cut >= 0 && data[cut] != u'\\' && data[cut] != u'/') {
            --cut;
        }
        const QStringView name = QStringView(path).mid(cut + 1);
        if (cut <= 2 || name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
            return HostTextOnDisk(path);
        }
        const QStringView gameFolder = QStringView(path).left(cut);
        if (memory.lastFolder.listing == nullptr || gameFolder != memory.lastGameFolder) {
            memory.lastGameFolder = gameFolder.toString();
            auto folder = memory.folders.constFind(memory.lastGameFolder);
            if (folder == memory.folders.constEnd()) {
                RememberedMapping::Folder found;
                found.host = FolderHostText(memory.lastGameFolder);
                found.listing = &Listing(memory, found.host);
                folder = memory.folders.insert(memory.lastGameFolder, found);
            }
            memory.lastFolder = *folder;
        }
        const FolderListing& listing = *memory.lastFolder.listing;
        const QString& hostFolder = memory.lastFolder.host;
        QString match;
        if (listing.listed) {
            match = ListedName(listing, name.toString());
        } else if (!listing.missing) {
            return HostTextOnDisk(path);  // a folder that may be passed but not read
        }
        // Joined in one piece: a name in a missing folder stays as written.
        const QStringView file = match.isEmpty() ? name : QStringView(match);
        const QStringView folder = hostFolder == QLatin1String("/") ? QStringView() : QStringView(hostFolder);
        return folder % QLatin1Char('/') % file;
    }

    // unmatched as for ResolveCaseInsensitively, and count set to how many
    // components the path has, when the path has a drive.
    QString HostTextOnDisk(const QString& path, qsizetype* unmatched = nullptr, qsizetype* count = nullptr) const
    {
        if (!HasDriveLetter(path)) {
            if (!IsGamePath(path)) {
                return path;
            }
            QString host = path;
            host.replace(QLatin1Char('\\'), QLatin1Char('/'));
            return host;
        }
        QString rest = path.mid(2);
        rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QStringList components = rest.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (count != nullptr) {
            *count = components.size();
        }
        const QString base = DriveFolder(path[0].toLower());
        if (components.isEmpty()) {
            return base.isEmpty() ? QStringLiteral("/") : base;
        }
        if (memory_ == nullptr) {
            QString asWritten = base + QLatin1Char('/') + components.join(QLatin1Char('/'));
            if (QFileInfo::exists(asWritten)) {
                return asWritten;
            }
        }
        return ResolveCaseInsensitively(base, components, unmatched);
    }

    // A game folder's host folder. The folders under one whose path matched
    // nothing from some component on are that folder's host path and their
    // own name as written: a list's tracks name many folders under one that
    // is not there, each worked out from the drive down before.
    QString FolderHostText(const QString& gameFolder) const
    {
        RememberedMapping& memory = *memory_;
        qsizetype cut = gameFolder.size() - 1;
        while (cut >= 0 && gameFolder[cut] != u'\\' && gameFolder[cut] != u'/') {
            --cut;
        }
        const QStringView name = QStringView(gameFolder).sliced(cut + 1);
        const bool plainName = cut > 2 && !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..");
        if (plainName) {
            const auto known = memory.unmatchedFolders.constFind(gameFolder.left(cut));
            if (known != memory.unmatchedFolders.constEnd()) {
                return *known % QLatin1Char('/') % name;
            }
        }
        qsizetype unmatched = -1;
        qsizetype count = 0;
        QString host = HostTextOnDisk(gameFolder, &unmatched, &count);
        // The folder above matched nothing either: its own host path is this
        // one without the name.
        if (plainName && unmatched >= 0 && unmatched < count - 1) {
            memory.unmatchedFolders.insert(gameFolder.left(cut), host.left(host.size() - name.size() - 1));
        }
        return host;
    }

    // Each drive of the prefix (upper-case letter) with the folder it leads to.
    QList<std::pair<QChar, QString>> Drives() const
    {
        if (memory_ != nullptr && memory_->drives) {
            return *memory_->drives;
        }
        QList<std::pair<QChar, QString>> drives;
        const QDir devices(dosDevices_);
        const QStringList names = devices.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& name : names) {
            if (name.size() != 2 || name[1] != QLatin1Char(':') || !name[0].isLetter()) {
                continue;  // "c::" and the like are raw devices, not drives
            }
            QString target = QFileInfo(devices.filePath(name)).canonicalFilePath();
            if (!target.isEmpty()) {
                drives.append({name[0].toUpper(), std::move(target)});
            }
        }
        if (memory_ != nullptr) {
            memory_->drives = drives;
        }
        return drives;
    }

    QString GameTextOnDisk(const QString& hostPath) const
    {
        const QFileInfo info(hostPath);
        QString absolute = info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
        if (absolute.isEmpty()) {
            absolute = QDir::cleanPath(info.absoluteFilePath());
        }

        QChar bestLetter;
        qsizetype bestLength = -1;
        for (const auto& [letter, target] : Drives()) {
            const bool holds =
                absolute == target || target == QLatin1String("/") || absolute.startsWith(target + QLatin1Char('/'));
            if (holds && target.size() > bestLength) {
                bestLength = target.size();
                bestLetter = letter;
            }
        }
        if (bestLength < 0) {
            QString game = absolute;
            game.replace(QLatin1Char('/'), QLatin1Char('\\'));
            return game;
        }
        QString rest = bestLength == 1 ? absolute.mid(1) : absolute.mid(bestLength + 1);
        rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
        return QString(bestLetter) + QStringLiteral(":\\") + rest;
    }

    const QString& dosDevices_;
    RememberedMapping* memory_;
};

}  // namespace

GamePathResolver::GamePathResolver() : dosDevices_(QString::fromLocal8Bit(WinePrefix()) + QStringLiteral("/dosdevices"))
{ }

GamePathResolver GamePathResolver::Remembering()
{
    GamePathResolver resolver;
    resolver.memory_ = std::make_unique<RememberedMapping>();
    return resolver;
}

GamePathResolver::GamePathResolver(const GamePathResolver& other)
    : dosDevices_(other.dosDevices_), memory_(other.memory_ ? std::make_unique<RememberedMapping>() : nullptr)
{ }

GamePathResolver& GamePathResolver::operator=(const GamePathResolver& other)
{
    if (this != &other) {
        dosDevices_ = other.dosDevices_;
        memory_ = other.memory_ ? std::make_unique<RememberedMapping>() : nullptr;
    }
    return *this;
}

HostPath GamePathResolver::ToHost(const GamePath& path) const
{
    return HostPath(Mapping(dosDevices_, memory_ ? memory_.get() : remembered).HostText(path.text()));
}

GamePath GamePathResolver::ToGame(const HostPath& hostPath) const
{
    return GamePath(Mapping(dosDevices_, memory_ ? memory_.get() : remembered).GameText(hostPath.text()));
}

bool GamePathResolver::IsFile(const HostPath& path) const
{
    return IsFileIn(memory_ ? memory_.get() : remembered, path.text());
}

MappingMemory::MappingMemory() : outermost_(remembered == nullptr)
{
    if (outermost_) {
        remembered = new RememberedMapping;
    }
}

MappingMemory::~MappingMemory()
{
    if (outermost_) {
        delete remembered;
        remembered = nullptr;
    }
}

bool IsHostFile(const HostPath& path)
{
    return IsFileIn(remembered, path.text());
}

QStringList NamesWithOtherEnding(const HostPath& file, qsizetype ending)
{
    const QString& text = file.text();
    const qsizetype cut = LastSlash(text, text.size());
    if (text.size() - cut - 1 <= ending || cut < 0) {
        return {};
    }
    std::optional<RememberedMapping> once;
    RememberedMapping& memory = remembered != nullptr ? *remembered : once.emplace();
    FolderListing& listing = Listing(memory, QStringView(text).left(cut));
    // A folder that is missing, or could not be read, has no other names.
    if (listing.types.isEmpty()) {
        return {};
    }
    const QString name = text.mid(cut + 1);
    const QString folder = text.left(cut);
    if (listing.stemEnding != ending) {
        listing.byFoldedStem.clear();
        for (auto entry = listing.types.cbegin(); entry != listing.types.cend(); ++entry) {
            if (entry.key().size() > ending) {
                listing.byFoldedStem.insert(entry.key().chopped(ending).toCaseFolded(), entry.key());
            }
        }
        listing.stemEnding = ending;
    }
    QStringList found;
    const QString folded = name.chopped(ending).toCaseFolded();
    for (auto other = listing.byFoldedStem.constFind(folded);
         other != listing.byFoldedStem.cend() && other.key() == folded; ++other) {
        const QString path = folder + QLatin1Char('/') + other.value();
        if (other.value().size() == name.size() && other.value().compare(name, Qt::CaseInsensitive) != 0 &&
            IsFileIn(remembered, path)) {
            found.append(other.value());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

#endif

GamePathResolver::~GamePathResolver() = default;
GamePathResolver::GamePathResolver(GamePathResolver&& other) noexcept = default;
GamePathResolver& GamePathResolver::operator=(GamePathResolver&& other) noexcept = default;

}  // namespace tvx
