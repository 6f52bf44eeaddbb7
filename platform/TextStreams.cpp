#include "platform/TextStreams.h"

#include "platform/CodePage.h"
#include "platform/FileError.h"


namespace tvx {

namespace {
constexpr qsizetype kFlushThreshold = qsizetype{64} * 1024;
}

TextReader::TextReader(QString fileName, QString text)
    : fileName_(std::move(fileName)), text_(std::move(text))
{
}

QStringView TextReader::NextLine()
{
    if (AtEndOfStream()) {
        throw FileError(fileName_, QStringLiteral("read past the end of the file"));
    }
    const QChar* data = text_.constData();
    const qsizetype size = text_.size();
    qsizetype end = position_;
    while (end < size && data[end] != QLatin1Char('\n') && data[end] != QLatin1Char('\r')) {
        ++end;
    }
    const QStringView line(data + position_, end - position_);
    if (end < size && data[end] == QLatin1Char('\r') && end + 1 < size && data[end + 1] == QLatin1Char('\n')) {
        ++end;
    }
    position_ = end < size ? end + 1 : end;
    return line;
}

QString TextReader::Readline()
{
    return NextLine().toString();
}

void TextReader::Skipline()
{
    NextLine();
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

void TextWriter::Writeline(QStringView line)
{
    pending_ += line;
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
