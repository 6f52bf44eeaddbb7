#include "platform/TextStreams.h"

#include "platform/CodePage.h"
#include "platform/FileError.h"


namespace tvx {

namespace {
constexpr qsizetype kFlushThreshold = qsizetype{64} * 1024;
constexpr qint64 kChunkSize = qint64{256} * 1024;
}

namespace {

// The first CR or LF at or after from, or the size. One pass over the text:
// looking for LF first and then for a CR before it scans the rest of the text
// for every line of a file whose lines end in CR alone.
qsizetype LineEnd(QStringView text, qsizetype from)
{
    const char16_t* const data = text.utf16();
    const qsizetype size = text.size();
    for (qsizetype i = from; i < size; ++i) {
        // Both line-end characters are below 0x0E: one compare passes over the rest.
        if (data[i] <= u'\r' && (data[i] == u'\r' || data[i] == u'\n')) {
            return i;
        }
    }
    return size;
}

}  // namespace

TextReader::TextReader(QString fileName, QString text)
    : fileName_(std::move(fileName)), buffer_(std::move(text))
{
}

TextReader::TextReader(QString fileName, std::unique_ptr<QIODevice> source, Decoder decoder)
    : fileName_(std::move(fileName)), source_(std::move(source)), decoder_(decoder)
{
}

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
    QByteArray chunk(kChunkSize, Qt::Uninitialized);
    const qint64 got = source_->read(chunk.data(), kChunkSize);
    if (got < 0) {
        throw FileError(fileName_, source_->errorString());
    }
    if (got == 0) {
        source_.reset();
        return false;
    }
    buffer_ += decoder_(QByteArrayView(chunk.constData(), got));
    return true;
}

bool TextReader::AtEndOfStream()
{
    qsizetype scan = position_;
    while (position_ >= buffer_.size()) {
        if (!Fill(scan)) {
            return true;
        }
    }
    return false;
}

QStringView TextReader::ReadlineView()
{
    if (AtEndOfStream()) {
        throw FileError(fileName_, QStringLiteral("read past the end of the file"));
    }
    qsizetype scan = position_;
    for (;;) {
        const QChar* data = buffer_.constData();
        const qsizetype size = buffer_.size();
        qsizetype end = LineEnd(QStringView(buffer_), scan);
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

TextWriter::TextWriter(QString fileName, const QString& hostPath)
    : fileName_(std::move(fileName)), file_(std::make_unique<QSaveFile>(hostPath))
{
    if (!file_->open(QIODevice::WriteOnly)) {
        Fail();
    }
}

TextWriter::~TextWriter()
{
    if (file_ && file_->isOpen()) {
        file_->cancelWriting();
    }
}

void TextWriter::EndLine()
{
    pending_ += QLatin1String("\r\n");
    if (pending_.size() >= kFlushThreshold) {
        Flush();
    }
}

void TextWriter::Flush()
{
    if (pending_.isEmpty()) {
        return;
    }
    const QByteArray bytes = EncodeGameText(pending_);
    pending_.clear();
    if (file_->write(bytes) != bytes.size()) {
        Fail();
    }
}

void TextWriter::Close()
{
    Flush();
    if (!file_->commit()) {
        Fail();
    }
}

void TextWriter::Fail()
{
    const QString reason = file_->errorString();
    if (file_->isOpen()) {
        file_->cancelWriting();
        file_->commit();  // closes without touching the target
    }
    throw FileError(fileName_, reason);
}

}  // namespace tvx
