// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Cli.h"

#include "app/AppInfo.h"
#include "app/Exports.h"
#include "app/GameCheck.h"
#include "app/Inputs.h"
#include "app/OutputTargets.h"
#include "app/Startup.h"
#include "platform/FileError.h"
#include "platform/GamePaths.h"
#include "playlists/FileKinds.h"
#include "playlists/PlaylistFiles.h"
#include "playlists/TrackLosses.h"
#include "tracks/TrackList.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <optional>

namespace tvx {

namespace {

// The help, a paragraph a command, so that a change of one leaves the
// translations of the others standing.
QString Usage()
{
    const char* const parts[] = {
        QT_TRANSLATE_NOOP("tvx::Cli",
                          "Usage: tvx-playlist COMMAND [ARGUMENTS]\n"
                          "\n"
                          "Commands:\n"),
        QT_TRANSLATE_NOOP("tvx::Cli",
                          "  where                  print the game's base folder (game form, then host\n"
                          "                         path), then the Wine prefix it was found in\n"),
        QT_TRANSLATE_NOOP("tvx::Cli",
                          "  convert [--format tvl|t3u] [--transliterate] INPUT... OUTPUT\n"
                          "                         build a playlist from folders, MP3 files, M3U, M3U8,\n"
                          "                         PLS and XSPF playlists and .tvl/.t3u playlists; OUTPUT\n"
                          "                         must end in .tvl (player script), .t3u (TMMS), or\n"
                          "                         .m3u, .m3u8, .pls or .xspf (exported for other\n"
                          "                         players), any case; an existing OUTPUT is replaced\n"
                          "                         only when it is a playlist of that kind; OUTPUT \"-\"\n"
                          "                         writes to standard output in the --format given (t3u\n"
                          "                         when none is); no file may be named twice;\n"
                          "                         --transliterate writes the names the game's code\n"
                          "                         page cannot hold in the closest letters it can, not\n"
                          "                         with \"?\"\n"),
        QT_TRANSLATE_NOOP("tvx::Cli",
                          "  show FILE              print each track of FILE: its path, a TAB, its name\n"
                          "                         (TAB, CR, LF and backslash within them as \\t \\r \\n \\\\)\n"),
        QT_TRANSLATE_NOOP("tvx::Cli",
                          "  check FILE...          read each playlist as the game does and print every\n"
                          "                         entry it loses, plays otherwise than the file spells\n"
                          "                         or will not find; exit 1 when there is one\n"),
        QT_TRANSLATE_NOOP("tvx::Cli",
                          "\n"
                          "Options:\n"
                          "  --help       show this help\n"
                          "  --version    show the version\n"
                          "  --lang CODE  speak this language (de, fr, en), not the system's\n"),
    };
    QString text;
    for (const char* part : parts) {
        text += QCoreApplication::translate("tvx::Cli", part);
    }
    return text;
}

// An input that would take the list past the track limit is named as the one.
// An imported playlist's entries that were not tracks are named on standard error.
void AppendInput(const FileSystem& fileSystem, TrackList& list, const QString& input, const GamePath& gameBase,
                 QTextStream* err = nullptr)
{
    qsizetype notTracks = 0;
    const TrackVector tracks = ReadInput(fileSystem, input, gameBase, &notTracks);
    if (err != nullptr && notTracks > 0) {
        *err << input << ": " << NotTracksText(notTracks) << '\n';
    }
    if (list.count() + tracks.size() > kMaxTracks) {
        throw TrackLimitError(input);
    }
    list.append(tracks);
}

QString StandardOutput()
{
    return QCoreApplication::translate("tvx::Cli", "standard output");
}

// A failed write to standard output (a full disk, a closed pipe) fails the command.
void CheckWritten(QTextStream& out)
{
    out.flush();
    if (out.status() != QTextStream::Ok) {
        const auto* file = qobject_cast<const QFileDevice*>(out.device());
        throw FileError(StandardOutput(),
                        file != nullptr && file->error() != QFileDevice::NoError ? file->errorString()
                                                                                 : SystemErrorText(ENOSPC));
    }
}

int Where(QTextStream& out, QTextStream& err)
{
    const FileSystem fileSystem;
    const StartupResult startup = RunStartup(fileSystem, false);
    if (!startup.warning.isEmpty()) {
        err << startup.warning << '\n';
    }
    if (!startup.gameFound) {
        err << QCoreApplication::translate("tvx::Cli",
                                           "The game's registry entry was not found in %1. Pick the game's folder "
                                           "with the editor's Game folder... command.")
                   .arg(WhereLookedText(startup))
            << '\n';
        return 1;
    }
    if (!startup.fatalMessage.isEmpty()) {
        err << startup.fatalMessage << '\n';
        return 1;
    }
    out << startup.gameBase.text() << '\n' << ToHostPath(startup.gameBase).text() << '\n';
    if (!startup.prefix.isEmpty()) {
        out << startup.prefix << '\n';
    }
    CheckWritten(out);
    return 0;
}

// What a game playlist is written with: the closest names the game can show, or
// (said on standard error) the names as they are, characters lost to "?".
TrackVector GameTracks(const TrackVector& tracks, bool transliterate, QTextStream& err)
{
    if (transliterate) {
        TrackVector closest;
        closest.reserve(tracks.size());
        for (const Track& track : tracks) {
            closest.append(WithClosestName(track));
        }
        return closest;
    }
    const qsizetype losing = CountLosingCharacters(tracks);
    if (losing > 0) {
        err << QCoreApplication::translate("tvx::Cli",
                                           losing == 1 ? "%n track lost characters the game's code page cannot hold; "
                                                         "they are written as \"?\" (--transliterate writes the "
                                                         "closest letters)."
                                                       : "%n tracks lost characters the game's code page cannot "
                                                         "hold; they are written as \"?\" (--transliterate writes "
                                                         "the closest letters).",
                                           nullptr, static_cast<int>(losing))
            << '\n';
    }
    return tracks;
}

int Convert(QStringList inputs, QTextStream& out, QTextStream& err)
{
    std::optional<bool> tvl;  // the format --format names
    bool transliterate = false;
    while (!inputs.isEmpty() &&
           (inputs[0] == QLatin1String("--format") || inputs[0] == QLatin1String("--transliterate"))) {
        if (inputs[0] == QLatin1String("--transliterate")) {
            transliterate = true;
            inputs.remove(0);
            continue;
        }
        if (inputs.size() < 2 || (inputs[1] != QLatin1String("tvl") && inputs[1] != QLatin1String("t3u"))) {
            err << QCoreApplication::translate("tvx::Cli", "--format takes tvl or t3u.") << '\n';
            return 2;
        }
        tvl = inputs[1] == QLatin1String("tvl");
        inputs.remove(0, 2);
    }
    if (inputs.size() < 2) {
        err << Usage();
        return 2;
    }
    const QString output = inputs.takeLast();
    const bool toStandardOutput = output == QLatin1String("-");
    if (!toStandardOutput && !IsPlaylistOutputName(output)) {
        // A glob's last file (an MP3) taken for the output must not be overwritten.
        err << QCoreApplication::translate("tvx::Cli",
                                           "%1: OUTPUT must be - or a name ending in .tvl, .t3u, .m3u, .m3u8, .pls "
                                           "or .xspf.")
                   .arg(output)
            << '\n';
        return 2;
    }
    // The same file twice, or an input as the output, is a mistake of the command
    // line: the output would replace what is being read.
    QStringList seen;
    for (const QString& name : toStandardOutput ? inputs : inputs + QStringList{output}) {
        const QFileInfo info(HostPathOfTyped(AbsoluteInput(name)).text());
        const QString key = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
        if (seen.contains(key)) {
            err << QCoreApplication::translate("tvx::Cli",
                                               "%1: named twice; an input may be given once and never as OUTPUT.")
                       .arg(name)
                << '\n';
            return 2;
        }
        seen.append(key);
    }
    const FileSystem fileSystem;
    // The game's drive and Wine prefix decide how a picked file is stored.
    const GamePath gameBase = RunStartup(fileSystem, false).gameBase;
    TrackList list;
    for (const QString& input : inputs) {
        AppendInput(fileSystem, list, input, gameBase, &err);
    }
    if (list.isEmpty()) {
        err << EmptyListMessage() << '\n';
        return 1;
    }
    if (toStandardOutput) {
        // The bytes of the file, for a pipe: the text stream must not stand
        // between them and the device.
        out.flush();
        if (out.device() == nullptr) {
            throw FileError(StandardOutput(), QCoreApplication::translate("tvx::Cli", "not a device"));
        }
        TextWriter writer(StandardOutput(), *out.device());
        WritePlaylist(writer, tvl.value_or(false), GameTracks(list.tracks(), transliterate, err));
        writer.Close();
        return 0;
    }
    // An argument in the game's form is recognised here, where it is given.
    const QString target = HostPathOfTyped(AbsoluteInput(output)).text();
    const FileKind kind = OutputKind(target);
    // --format writes a game playlist whatever the name: what it replaces must be one.
    const FileKind written = tvl.has_value() ? (*tvl ? FileKind::TvlPlaylist : FileKind::TmmsPlaylist) : kind;
    if (const std::optional<QString> problem = ReplaceProblem(fileSystem, target, written)) {
        err << *problem << '\n';
        return 1;
    }
    if (!tvl.has_value() && KindInfo(kind).exported) {
        const ExportResult result = ExportPlaylist(fileSystem, target, kind, list.tracks(), gameBase);
        if (result.notFound > 0 || result.notEncodable > 0) {
            err << ExportMessage(output, result) << '\n';
        }
        return 0;
    }
    if (tvl.has_value() && *tvl != IsTvlName(target)) {
        err << QCoreApplication::translate("tvx::Cli", "%1: the name's ending does not match --format.").arg(output)
            << '\n';
        return 2;
    }
    WritePlaylist(fileSystem, target, GameTracks(list.tracks(), transliterate, err));
    return 0;
}

// The most bytes a value takes in show's lines: three of UTF-8 a character,
// or two of an escape.
qsizetype MostEscapedBytes(QStringView value)
{
    return 3 * value.size();
}

// Writes the value as UTF-8 with TAB, CR, LF and backslash escaped, so that
// each line of show splits into its path and its name at its one TAB, into
// room for MostEscapedBytes; returns where it ends. Most values are plain
// ASCII with none of them: they are narrowed eight characters at a time where
// the machine can.
char* PutEscapedField(char* out, QStringView value)
{
    const char16_t* const data = value.utf16();
    const qsizetype size = value.size();
    qsizetype i = 0;
    while (i < size) {
#if defined(__SSE2__)
        const __m128i tab = _mm_set1_epi16(u'\t');
        const __m128i cr = _mm_set1_epi16(u'\r');
        const __m128i lf = _mm_set1_epi16(u'\n');
        const __m128i backslash = _mm_set1_epi16(u'\\');
        const __m128i ascii = _mm_set1_epi16(0x7f);
        while (i + 8 <= size) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
            // Beyond ASCII: above 0x7F as unsigned, which the signed compare
            // sees as above 0x7F or below zero.
            const __m128i wide =
                _mm_or_si128(_mm_cmpgt_epi16(block, ascii), _mm_cmplt_epi16(block, _mm_setzero_si128()));
            const __m128i stops =
                _mm_or_si128(_mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(block, tab), _mm_cmpeq_epi16(block, cr)),
                                          _mm_or_si128(_mm_cmpeq_epi16(block, lf), _mm_cmpeq_epi16(block, backslash))),
                             wide);
            const int mask = _mm_movemask_epi8(stops);
            const int plain = mask == 0 ? 8 : std::countr_zero(static_cast<unsigned>(mask)) / 2;
            // All eight go out narrowed; only the plain ones count.
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(block, block));
            out += plain;
            i += plain;
            if (plain < 8) {
                break;
            }
        }
#endif
        for (; i < size; ++i) {
            const char16_t c = data[i];
            if (c >= 0x80 || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\\') {
                break;
            }
            *out++ = static_cast<char>(c);
        }
        if (i == size) {
            break;
        }
        const char16_t c = data[i];
        const auto escape = [&out](char letter) {
            *out++ = '\\';
            *out++ = letter;
        };
        switch (c) {
        case u'\t': escape('t'); break;
        case u'\r': escape('r'); break;
        case u'\n': escape('n'); break;
        case u'\\': escape('\\'); break;
        default: {
            // The run of characters beyond ASCII, encoded whole: a surrogate
            // pair stays together.
            qsizetype end = i + 1;
            while (end < size && data[end] >= 0x80) {
                ++end;
            }
            const QByteArray encoded = value.sliced(i, end - i).toUtf8();
            std::memcpy(out, encoded.constData(), static_cast<std::size_t>(encoded.size()));
            out += encoded.size();
            i = end;
            continue;
        }
        }
        ++i;
    }
    return out;
}

// show's lines, made as UTF-8 in one buffer that keeps its room and written
// to standard output in large pieces.
class ShowLines {
public:
    explicit ShowLines(QTextStream& out) : out_(out)
    {
        // What the stream holds goes first.
        out_.flush();
        // A piece ends after the line that takes it past kPiece.
        bytes_.reserve(kPiece + (1 << 15));
    }

    void Add(QStringView path, QStringView name)
    {
        // One resize for the line and one to its end: Qt 6.4 takes every
        // append through its general insert.
        const qsizetype at = bytes_.size();
        bytes_.resize(at + MostEscapedBytes(path) + MostEscapedBytes(name) + 2);
        char* const begin = bytes_.data();
        char* out = PutEscapedField(begin + at, path);
        *out++ = '\t';
        out = PutEscapedField(out, name);
        *out++ = '\n';
        bytes_.resize(out - begin);
        if (bytes_.size() >= kPiece) {
            Flush();
        }
    }

    void Finish()
    {
        Flush();
        CheckWritten(out_);
    }

private:
    static constexpr qsizetype kPiece = 1 << 16;

    void Flush()
    {
        if (bytes_.isEmpty()) {
            return;
        }
        QIODevice* device = out_.device();
        if (device == nullptr) {
            // A stream on a string takes text.
            out_ << QString::fromUtf8(bytes_);
        } else if (device->write(bytes_) != bytes_.size()) {
            const auto* file = qobject_cast<const QFileDevice*>(device);
            throw FileError(StandardOutput(),
                            file != nullptr && file->error() != QFileDevice::NoError ? file->errorString()
                                                                                     : SystemErrorText(ENOSPC));
        }
        bytes_.resize(0);
    }

    QTextStream& out_;
    QByteArray bytes_;
};

// A saved playlist is shown as the game reads it, an entry at a time as it is
// made; what the game does otherwise with an entry goes to standard error, so
// that the tracks keep their format.
int Show(const QString& file, QTextStream& out, QTextStream& err)
{
    const FileSystem fileSystem;
    const HostPath path = HostPathOfTyped(AbsoluteInput(file));
    const QFileInfo info(path.text());
    const FileKind kind = PathKind(info);
    ShowLines lines(out);
    if (info.exists() && (kind == FileKind::TvlPlaylist || kind == FileKind::TmmsPlaylist)) {
        VisitPlaylistAsTheGame(fileSystem, path.text(), [&](PlaylistEntry& entry) {
            if (entry.lost) {
                err << file << ": entry " << entry.number << ": " << entry.note << '\n';
            }
            if (entry.hasPath) {
                lines.Add(entry.path, entry.hasName ? QStringView(entry.name) : QStringView(kUnnamedMarker));
            }
        });
    } else {
        TrackList list;
        AppendInput(fileSystem, list, file, RunStartup(fileSystem, false).gameBase);
        for (const Track& track : list.tracks()) {
            lines.Add(track.path, track.name);
        }
    }
    lines.Finish();
    return 0;
}

int Check(const QStringList& files, QTextStream& out, QTextStream& err)
{
    const FileSystem fileSystem;
    const StartupResult startup = RunStartup(fileSystem, false);
    int status = 0;
    for (const QString& file : files) {
        try {
            // An argument in the game's form is recognised here, where it is given.
            const qsizetype problems = GameCheckProblems(fileSystem, HostPathOfTyped(file).text(), startup.gameBase,
                                                         [&out](const QString& problem) { out << problem << '\n'; });
            // A clean file after one with problems keeps the status.
            status = problems == 0 ? status : 1;
        } catch (const FileError& error) {
            err << error.message() << '\n';
            status = 1;
        }
    }
    return status;
}

}  // namespace

QStringList ArgumentNameErrors([[maybe_unused]] const QList<QByteArray>& arguments,
                               [[maybe_unused]] QStringList* unfaithful)
{
    QStringList errors;
#ifndef Q_OS_WIN
    // Windows hands the program its arguments as UTF-16: nothing is lost there.
    for (const QByteArray& argument : arguments) {
        const QString text = QFile::decodeName(argument);
        if (QFile::encodeName(text) != argument) {
            errors.append(
                FileError(text, QCoreApplication::translate("tvx::Cli", "the name cannot be read or written as given"))
                    .message());
            if (unfaithful != nullptr) {
                unfaithful->append(text);
            }
        }
    }
#endif
    return errors;
}

int CheckArgumentNames(const QList<QByteArray>& arguments, QTextStream& err)
{
    const QStringList errors = ArgumentNameErrors(arguments);
    if (errors.isEmpty()) {
        return 0;
    }
    err << errors.first() << '\n';
    return 1;
}

int RunCli(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const QString command = arguments.value(0);
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        out << Usage();
        return 0;
    }
    if (command == QLatin1String("--version")) {
        out << "tvx-playlist " << VersionText() << '\n';
        return 0;
    }
    try {
        if (command == QLatin1String("where") && arguments.size() == 1) {
            return Where(out, err);
        }
        if (command == QLatin1String("convert")) {
            return Convert(arguments.mid(1), out, err);
        }
        if (command == QLatin1String("show") && arguments.size() == 2) {
            return Show(arguments[1], out, err);
        }
        if (command == QLatin1String("check") && arguments.size() >= 2) {
            return Check(arguments.mid(1), out, err);
        }
    } catch (const FileError& error) {
        err << error.message() << '\n';
        return 1;
    }
    err << Usage();
    return 2;
}

}  // namespace tvx
