// SPDX-License-Identifier: GPL-3.0-or-later
// A playlist read from a file gives what the same bytes give read whole: the
// same lines wherever a boundary of the reader's chunks falls, and the same
// tracks from every reader. The game's playlists are read as the game reads
// them: the test oracle, on its own, plays the same entries. And no read takes
// more than its bound: neither a source without end (the input over and over,
// in short lines or long) nor a file that grows while it is read.

#include "fuzz/FuzzBounds.h"
#include "fuzz/ImportChecks.h"
#include "fuzz/ReaderChecks.h"
#include "platform/FileError.h"
#include "platform/FileSystem.h"
#include "platform/RegularFile.h"
#include "playlists/TmmsPlaylist.h"
#include "playlists/TvlPlaylist.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace {

using tvx::fuzz::Require;

// The chunk the reader reads a file by (TextStreams.cpp).
constexpr qsizetype kChunk = qsizetype{256} * 1024;

void WriteFile(const QString& path, QByteArrayView bytes)
{
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                file.write(bytes.data(), bytes.size()) == bytes.size(),
            "the input file could not be written");
}

QStringList Lines(tvx::TextReader& reader)
{
    QStringList lines;
    while (!reader.atEnd()) {
        lines.append(reader.readLine());
    }
    return lines;
}

// The tracks, or nothing for a file over the track limit.
template <typename Read>
std::optional<tvx::TrackVector> Tracks(Read read)
{
    try {
        return read();
    } catch (const tvx::TrackLimitError&) {
        return std::nullopt;
    }
}

// The input again and again; it does end, far past any bound given here, so a
// reader without a bound is caught rather than left reading for ever.
class Repeating : public QIODevice {
public:
    Repeating(QByteArrayView bytes, qint64 limit, std::shared_ptr<qint64> given)
        : bytes_(bytes.toByteArray()), limit_(limit), given_(std::move(given))
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 count = std::min(maxSize, limit_ - *given_);
        for (qint64 i = 0; i < count; ++i) {
            data[i] = bytes_[static_cast<qsizetype>((*given_ + i) % bytes_.size())];
        }
        *given_ += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
    qint64 limit_;
    std::shared_ptr<qint64> given_;
};

void CheckBounds(QByteArrayView bytes, const QString& file)
{
    if (bytes.isEmpty()) {
        return;
    }
    const qint64 bound = 3 * bytes.size() + 1;
    const auto given = std::make_shared<qint64>(0);
    tvx::TextReader endless(QStringLiteral("fuzz"), std::make_unique<Repeating>(bytes, 4 * bound + 4 * kChunk, given),
                            tvx::BytesAsText, bound);
    bool stopped = false;
    try {
        while (!endless.atEnd()) {
            endless.skipLine();
        }
    } catch (const tvx::FileError& error) {
        stopped =
            error.message().endsWith(tvx::FileTooLargeMessage()) || error.message().endsWith(tvx::LineTooLongMessage());
        Require(stopped, "a source without end failed otherwise than by a bound");
    }
    Require(stopped, "a source without end was read to its end");
    Require(*given <= bound + kChunk, "more was taken from a source than its bound and one chunk");

    // A file that doubles once opened: its size passed the check, its bytes do not.
    WriteFile(file, bytes);
    tvx::RegularFile growing(QFile::encodeName(file).toStdString(), bound / 2);
    Require(growing.isOpen(), "a regular file within its bound was refused");
    {
        QFile more(file);
        Require(more.open(QIODevice::Append) && more.write(bytes.data(), bytes.size()) == bytes.size(),
                "the input file could not be grown");
    }
    QByteArray chunk(kChunk, Qt::Uninitialized);
    qint64 total = 0;
    qint64 got = 0;
    while ((got = growing.Read(chunk.data(), kChunk)) > 0) {
        total += got;
    }
    Require(total <= bound / 2, "a growing file was read past its bound");
    Require((2 * bytes.size() > bound / 2) == (got < 0 && growing.failure() == tvx::ReadFailure::TooLarge),
            "a file grown past its bound was not refused, or one within it was");
    QByteArray whole;
    Require(tvx::ReadRegularFile(QFile::encodeName(file).toStdString(), 2 * bytes.size(), whole) ==
                    tvx::ReadFailure::None &&
                whole.size() == 2 * bytes.size(),
            "a file within its bound was not read whole");
}

void CheckFile(const unsigned char* data, std::size_t size)
{
    static QTemporaryDir dir;
    static const QString file = dir.filePath(QStringLiteral("fuzz.txt"));
    const tvx::FileSystem fs;
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const QString text = tvx::DecodeGameText(bytes);
    const QString importText = tvx::DecodeImportText(bytes);
    WriteFile(file, bytes);

    tvx::TextReader whole(file, text);
    Require(Lines(*fs.OpenTextFile(tvx::HostPath(file))) == Lines(whole), "the file's lines differ from the text's");
    Require(Tracks([&] { return tvx::ReadTvlPlaylist(fs, file); }) ==
                Tracks([&] { return tvx::ReadTvlPlaylist(bytes, file); }),
            "player-script tracks of the file differ from the bytes'");
    Require(Tracks([&] { return tvx::ReadTmmsPlaylist(fs, file); }) ==
                Tracks([&] { return tvx::ReadTmmsPlaylist(bytes, file); }),
            "TMMS tracks of the file differ from the bytes'");
    tvx::fuzz::CompareWithOracle(bytes);
    // What the editor loads, made an entry at a time, is the reading's.
    try {
        const tvx::LoadedPlaylist loaded = tvx::LoadGamePlaylist(fs, file);
        const tvx::PlaylistReading reading =
            tvx::ReadGamePlaylist(bytes, file, std::nullopt, tvx::PlayedEntries::LeaveOut);
        QStringList notes = reading.TrackNotes();
        while (!notes.isEmpty() && notes.constLast().isEmpty()) {
            notes.removeLast();
        }
        Require(loaded.format == reading.format && loaded.tracks == reading.Tracks() && loaded.notes == notes &&
                    loaded.summary == tvx::ReadingSummary(reading),
                "the loaded tracks, notes or summary differ from the reading's");
    } catch (const tvx::TrackLimitError&) {
    }
    tvx::TextReader m3u(file, importText);
    Require(tvx::ImportM3U(fs, file) == tvx::ImportM3U(m3u), "M3U tracks of the file differ from the text's");
    tvx::TextReader pls(file, importText);
    Require(tvx::ImportPLS(fs, file) == tvx::ImportPLS(pls), "PLS tracks of the file differ from the text's");

    // Behind lines that put the end of the first chunk in the middle of the
    // input (short ones: a line may be at most 64 KiB), the input's lines are
    // still its own.
    const qsizetype padding = std::max<qsizetype>(1, kChunk - bytes.size() / 2);
    QByteArray padded;
    int paddingLines = 0;
    while (padded.size() < padding) {
        const qsizetype length = std::min<qsizetype>(1024, padding - padded.size());
        padded.append(QByteArray(length - 1, 'x')).append('\n');
        ++paddingLines;
    }
    WriteFile(file, padded.append(bytes));
    const auto reader = fs.OpenTextFile(tvx::HostPath(file));
    for (int i = 0; i < paddingLines; ++i) {
        reader->skipLine();
    }
    tvx::TextReader input(file, text);
    Require(Lines(*reader) == Lines(input), "a chunk boundary changed the lines");
    CheckBounds(bytes, file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    if (!tvx::fuzz::WithinFileBound(size)) {
        return 0;
    }
    try {
        CheckFile(data, size);
    } catch (const tvx::FileError& error) {
        // A line over the bound fails every reader alike.
        tvx::fuzz::ExpectLineBound(error);
    }
    return 0;
}
