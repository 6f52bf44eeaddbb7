// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Paths.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QIODevice>
#include <QSaveFile>
#include <QString>

#include <memory>

namespace tvx {

// What one read may take. The game holds at most 4096 characters of a value, so
// a longer line is no playlist line, and the largest playlist the track limit
// allows (32767 tracks of two such lines, with their keys, and a header) sets
// the largest file. Anything beyond is refused before it fills the memory.
inline constexpr qsizetype kMaxLineLength = qsizetype{64} * 1024;
inline constexpr qint64 kMaxFileSize = qint64{32767} * 2 * (4096 + 64) + qint64{64} * 1024;
// A file is read this much at a time.
inline constexpr qint64 kReadChunkSize = qint64{256} * 1024;
inline QString LineTooLongMessage()
{
    return QCoreApplication::translate("tvx::TextStreams", "a line is longer than 64 KiB: this is no playlist");
}
inline QString FileTooLargeMessage()
{
    return QCoreApplication::translate("tvx::TextStreams", "the file is larger than the largest playlist can be");
}

// Lines of a text file. A line ends at CR LF, LF or a lone CR; the last line
// needs no line end. A line longer than kMaxLineLength or a source longer than
// kMaxFileSize fails the read with a FileError. A file is read and decoded a chunk at a time, so even the
// largest playlist never sits in memory twice.
class TextReader {
public:
    using Decoder = QString (*)(QByteArrayView bytes);

    // Reads the device to its end, decoding each chunk on its own (the decoder
    // must be single-byte). More than maxBytes taken from it fails the read.
    TextReader(QString fileName, std::unique_ptr<QIODevice> source, Decoder decoder, qint64 maxBytes = kMaxFileSize);
    // Lines of a text already decoded whole.
    TextReader(QString fileName, QString text);

    QString readLine() { return readLineView().toString(); }
    // The next line; the view is good until the next call on the reader.
    QStringView readLineView();
    void skipLine() { readLineView(); }
    bool atEnd();
    void Close();

    const QString& fileName() const { return fileName_; }

private:
    // Appends the next chunk; false at the end of the source.
    bool Fill(qsizetype& scan);

    QString fileName_;
    QString buffer_;
    qsizetype position_ = 0;
    std::unique_ptr<QIODevice> source_;
    qint64 taken_ = 0;  // bytes read from the source
    qint64 maxBytes_ = kMaxFileSize;
    Decoder decoder_ = nullptr;
};

// A text file written in the game's code page with CR LF after every line. A
// file is replaced only by Close(): a writer dropped before that, or one whose
// writing failed, leaves an existing file exactly as it was. Every byte handed to
// the operating system is checked, so a full disk is an error, never a cut file.
class TextWriter {
public:
    // Replaces the file at hostPath as a whole; an existing file's permission
    // bits, owner and group are kept where the process may set them.
    TextWriter(QString fileName, const HostPath& hostPath);
    // Writes to a device already open for writing (standard output) as it goes;
    // the device must outlive the writer.
    TextWriter(QString fileName, QIODevice& stream);
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;
    ~TextWriter();

    void writeLine(QStringView line)
    {
        Write(line);
        EndLine();
    }
    // A line may also be written piece by piece, then ended.
    void Write(QStringView text) { pending_ += text; }
    void Write(QLatin1StringView text) { pending_ += text; }
    // Bytes already encoded (in the game's code page, or in an export's own
    // encoding), written as they are.
    void Write(QByteArrayView bytes);
    void EndLine();
    void Close();

    const QString& fileName() const { return fileName_; }

private:
    void Encode();
    void Flush();
    // Every byte to the device, or Fail.
    void WriteOut(QByteArrayView bytes);
    [[noreturn]] void Fail(const QString& reason);
    void DropShortName();

    QString fileName_;
    std::unique_ptr<QSaveFile> save_;  // null when writing to a stream
    // A target whose name leaves QSaveFile no room for its own temporary name is
    // written under this short name beside it and renamed at the end.
    QString shortName_;
    QString target_;
    QIODevice* device_ = nullptr;
    QString pending_;   // text not yet encoded
    QByteArray bytes_;  // encoded, not yet written
};

}  // namespace tvx
