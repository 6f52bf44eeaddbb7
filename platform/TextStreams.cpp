// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TextStreams.h"

#include "platform/CodePage.h"
#include "platform/FileError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tvx {

namespace {
constexpr qsizetype kFlushThreshold = qsizetype{64} * 1024;
}

namespace {

// The first CR or LF at or after from, or the size. One pass over the text:
// looking for LF first and then for a CR before it scans the rest of the text
// for every line of a file whose lines end in CR alone.
qsizetype LineEnd(QStringView text, qsizetype from)
{
    const char16_t* const data = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = from;
#if defined(__SSE2__)
    // Eight characters at a time: most lines are tens of characters long.
    const __m128i cr = _mm_set1_epi16(u'\r');
    const __m128i lf = _mm_set1_epi16(u'\n');
    while (i + 8 <= size) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(block, cr), _mm_cmpeq_epi16(block, lf)));
        if (mask != 0) {
            return i + std::countr_zero(static_cast<unsigned>(mask)) / 2;
        }
        i += 8;
    }
#else
    // Four characters at a time: a block is looked into only when one of its
    // characters is below 0x0E, as both line ends are (the test may also stop at
    // a tab, never pass a line end).
    const auto mayHoldLineEnd = [](const char16_t* block) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, block, sizeof bits);
        return ((bits - 0x000E000E000E000EULL) & ~bits & 0x8000800080008000ULL) != 0;
    };
    while (i + 4 <= size && !mayHoldLineEnd(data + i)) {
        i += 4;
    }
#endif
    for (; i < size; ++i) {
        if (data[i] <= u'\r' && (data[i] == u'\r' || data[i] == u'\n')) {
            return i;
        }
    }
    return size;
}

}  // namespace

TextReader::TextReader(QString fileName, QString text) : fileName_(std::move(fileName)), buffer_(std::move(text))
{ }

TextReader::TextReader(QString fileName, std::unique_ptr<QIODevice> source, Decoder decoder, qint64 maxBytes)
    : fileName_(std::move(fileName)), source_(std::move(source)), maxBytes_(maxBytes), decoder_(decoder)
{ }

bool TextReader::Fill(qsizetype& scan)
{
    if (!source_) {
        return false;
    }
    // Drop the lines already read once they are the larger part of the buffer,
    // so a long line is never copied more than a few times.
    if (position_ > 0 && position_ >= buffer_.size() / 2) {
        buffer_.remove(0, position_);
        scan -= position_;
        position_ = 0;
    }
    QByteArray chunk(kReadChunkSize, Qt::Uninitialized);
    const qint64 got = source_->read(chunk.data(), kReadChunkSize);
    if (got < 0) {
        throw FileError(fileName_, source_->errorString());
    }
    taken_ += got;
    if (taken_ > maxBytes_) {
        // The file grew after it was opened, or its size was not known.
        throw FileError(fileName_, FileTooLargeMessage());
    }
    if (got == 0) {
        source_.reset();
        return false;
    }
    const QByteArrayView bytes(chunk.constData(), got);
    // ASCII is the same in every single-byte code page: such a chunk (the usual
    // one) goes into the buffer as it is widened, with no string of its own.
    if (IsAscii(bytes)) {
        buffer_.append(QLatin1StringView(bytes.data(), bytes.size()));
    } else {
        buffer_ += decoder_(bytes);
    }
    return true;
}

bool TextReader::atEnd()
{
    qsizetype scan = position_;
    while (position_ >= buffer_.size()) {
        if (!Fill(scan)) {
            return true;
        }
    }
    return false;
}

QStringView TextReader::readLineView()
{
    if (atEnd()) {
        throw FileError(fileName_, QCoreApplication::translate("tvx::TextStreams", "read past the end of the file"));
    }
    qsizetype scan = position_;
    for (;;) {
        const QChar* data = buffer_.constData();
        const qsizetype size = buffer_.size();
        qsizetype end = LineEnd(QStringView(buffer_), scan);
        if (end - position_ > kMaxLineLength) {
            throw FileError(fileName_, LineTooLongMessage());
        }
        if (end == size || (data[end] == QLatin1Char('\r') && end + 1 == size)) {
            // The line, or its CR LF, may go on in the next chunk.
            scan = end;
            const bool more = Fill(scan);
            end = scan;
            if (more) {
                continue;
            }
        }
        const QChar* line = buffer_.constData() + position_;
        const qsizetype length = end - position_;
        qsizetype next = end;
        if (next < buffer_.size()) {
            const bool crLf = buffer_[next] == QLatin1Char('\r') && next + 1 < buffer_.size() &&
                buffer_[next + 1] == QLatin1Char('\n');
            next += crLf ? 2 : 1;
        }
        position_ = next;
        return {line, length};
    }
}

void TextReader::Close()
{
    source_.reset();
}

namespace {

// The bits, owner and group of an existing target go to the new file before it
// replaces the old one. Where the process may not hand a file to another owner,
// the new file stays the process's own: the save goes on.
void KeepOwnerAndMode([[maybe_unused]] const QSaveFile& file, [[maybe_unused]] const QString& hostPath)
{
#ifndef Q_OS_WIN
    struct stat target { };
    if (::stat(QFile::encodeName(hostPath).constData(), &target) != 0 || !S_ISREG(target.st_mode)) {
        return;
    }
    const int fd = file.handle();
    if (fd < 0) {
        return;
    }
    [[maybe_unused]] const int owned = ::fchown(fd, target.st_uid, target.st_gid);
    [[maybe_unused]] const int moded = ::fchmod(fd, target.st_mode & 07777);
#endif
}

// The text of a device's last error; a write that took nothing without one is a
// full device.
QString WriteErrorText(const QIODevice& device)
{
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    if (file != nullptr && file->error() != QFileDevice::NoError) {
        return file->errorString();
    }
    return SystemErrorText(ENOSPC);
}

#ifndef Q_OS_WIN

// The file a save replaces: a symlink is followed to the file it names, as
// QSaveFile follows it.
QString SaveTarget(const QString& hostPath)
{
    QString target = hostPath;
    for (int depth = 0; depth < 40; ++depth) {
        const QFileInfo info(target);
        if (!info.isSymLink()) {
            break;
        }
        target = info.symLinkTarget();
    }
    return target;
}

// QSaveFile writes beside the target under the target's name and six more
// characters: a name near the file system's limit leaves no room for them.
bool NameLeavesNoRoom(const QString& target)
{
    const QFileInfo info(target);
    const long nameMax = ::pathconf(QFile::encodeName(info.absolutePath()).constData(), _PC_NAME_MAX);
    const qsizetype limit = nameMax > 0 ? static_cast<qsizetype>(nameMax) : 255;
    return QFile::encodeName(info.fileName()).size() + 7 > limit;
}

// A short name of the save's own beside the target, made exclusively, that the
// new file is written under and then renamed from. It is made with the mode a
// new file gets, so a file that did not exist comes out as QSaveFile makes one.
QString ReserveShortName(const QString& fileName, const QString& target)
{
    const QString folder = QFileInfo(target).absolutePath();
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name =
            folder + QStringLiteral("/.tvx-save-") + QString::number(QRandomGenerator::global()->generate(), 36);
        const int fd = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return name;
        }
        if (errno != EEXIST) {
            throw FileError(fileName, SystemErrorText(errno));
        }
    }
    throw FileError(fileName, SystemErrorText(EEXIST));
}

#endif

// QSaveFile's reason, which for some failures of the operating system is only
// "Unknown error": then the system's own text says more.
QString SaveErrorText(const QSaveFile& file, int systemError)
{
    QString reason = file.errorString();
    if (!reason.isEmpty() && reason != QLatin1String("Unknown error")) {
        return reason;
    }
    return systemError != 0 ? SystemErrorText(systemError)
                            : QCoreApplication::translate("tvx::TextStreams", "the file could not be written");
}

}  // namespace

TextWriter::TextWriter(QString fileName, const HostPath& hostPath) : fileName_(std::move(fileName))
{
    QString target = hostPath.text();
#ifndef Q_OS_WIN
    target = SaveTarget(target);
    if (NameLeavesNoRoom(target)) {
        shortName_ = ReserveShortName(fileName_, target);
        target_ = target;
    }
#endif
    save_ = std::make_unique<QSaveFile>(shortName_.isEmpty() ? hostPath.text() : shortName_);
    device_ = save_.get();
    // Unbuffered: each write reaches the file engine at once and is checked
    // there; a buffer flushed at commit would hide a short write.
    errno = 0;
    if (!save_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        Fail(SaveErrorText(*save_, errno));
    }
    KeepOwnerAndMode(*save_, target);
}

TextWriter::TextWriter(QString fileName, QIODevice& stream) : fileName_(std::move(fileName)), device_(&stream)
{ }

TextWriter::~TextWriter()
{
    if (save_ && save_->isOpen()) {
        save_->cancelWriting();
    }
    DropShortName();
}

void TextWriter::DropShortName()
{
#ifndef Q_OS_WIN
    if (!shortName_.isEmpty()) {
        ::unlink(QFile::encodeName(shortName_).constData());
        shortName_.clear();
    }
#endif
}

void TextWriter::Write(QByteArrayView bytes)
{
    Encode();
    if (bytes_.size() + bytes.size() < kFlushThreshold) {
        bytes_ += bytes;
        return;
    }
    // A large block (a playlist's entries) goes out after what is pending, as it
    // is: a copy of megabytes costs as much as writing them.
    Flush();
    WriteOut(bytes);
}

void TextWriter::EndLine()
{
    pending_ += QLatin1String("\r\n");
    if (pending_.size() + bytes_.size() >= kFlushThreshold) {
        Flush();
    }
}

void TextWriter::Encode()
{
    if (!pending_.isEmpty()) {
        bytes_ += EncodeGameText(pending_);
        pending_.clear();
    }
}

void TextWriter::Flush()
{
    Encode();
    WriteOut(bytes_);
    bytes_.clear();
}

void TextWriter::WriteOut(QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 written = device_->write(bytes.data() + done, bytes.size() - done);
        if (written <= 0) {
            Fail(WriteErrorText(*device_));
        }
        done += written;
    }
}

void TextWriter::Close()
{
    Flush();
    if (auto* file = qobject_cast<QFileDevice*>(device_); file != nullptr && !file->flush()) {
        Fail(WriteErrorText(*file));
    }
    errno = 0;
    if (save_ && !save_->commit()) {
        Fail(SaveErrorText(*save_, errno));
    }
#ifndef Q_OS_WIN
    if (!shortName_.isEmpty()) {
        // The whole new file is on the disk under the short name: one rename
        // puts it in the old one's place.
        if (::rename(QFile::encodeName(shortName_).constData(), QFile::encodeName(target_).constData()) != 0) {
            const int error = errno;
            DropShortName();
            throw FileError(fileName_, SystemErrorText(error));
        }
        shortName_.clear();
    }
#endif
}

void TextWriter::Fail(const QString& reason)
{
    if (save_ && save_->isOpen()) {
        save_->cancelWriting();
        save_->commit();  // closes without touching the target
    }
    DropShortName();
    throw FileError(fileName_, reason);
}

}  // namespace tvx
