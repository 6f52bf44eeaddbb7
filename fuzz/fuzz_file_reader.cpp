// A playlist read from a file gives what the same bytes give read whole: the
// same lines wherever a boundary of the reader's chunks falls, and the same
// tracks from every reader. The game's playlists are read as the game reads
// them: the test oracle, on its own, plays the same entries.

#include "fuzz/FuzzBounds.h"
#include "fuzz/ImportChecks.h"
#include "fuzz/ReaderChecks.h"
#include "platform/FileError.h"
#include "platform/FileSystem.h"
#include "playlists/TmmsPlaylist.h"
#include "playlists/TvlPlaylist.h"

#include <QFile>
#include <QTemporaryDir>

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
