// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Cli.h"

#include "app/AppInfo.h"
#include "app/Exports.h"
#include "app/GameCheck.h"
#include "app/Inputs.h"
#include "app/Startup.h"
#include "platform/FileError.h"
#include "platform/GamePaths.h"
#include "playlists/FileKinds.h"
#include "playlists/PlaylistFiles.h"
#include "tracks/TrackList.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <optional>

namespace tvx {

namespace {

const QString kUsage =
    QStringLiteral("Usage: tvx-playlist COMMAND [ARGUMENTS]\n"
                   "\n"
                   "Commands:\n"
                   "  where                  print the game's base folder (game form, then host\n"
                   "                         path), then the Wine prefix it was found in\n"
                   "  convert [--format tvl|t3u] INPUT... OUTPUT\n"
                   "                         build a playlist from folders, MP3 files, M3U, M3U8,\n"
                   "                         PLS and XSPF playlists and .tvl/.t3u playlists; OUTPUT\n"
                   "                         ending in .m3u, .m3u8, .pls or .xspf (any case) is\n"
                   "                         exported for other players, one ending in \"tvl\" is\n"
                   "                         written for the player script, any other as TMMS;\n"
                   "                         OUTPUT \"-\" writes to standard output in the --format\n"
                   "                         given (t3u when none is)\n"
                   "  show FILE              print each track of FILE: its path, a TAB, its name\n"
                   "                         (TAB, CR, LF and backslash within them as \\t \\r \\n \\\\)\n"
                   "  check FILE...          read each playlist as the game does and print every\n"
                   "                         track it will not read as shown or not find\n"
                   "\n"
                   "Options:\n"
                   "  --help     show this help\n"
                   "  --version  show the version\n");

// An input that would take the list past the track limit is named as the one.
void AppendInput(const FileSystem& fileSystem, TrackList& list, const QString& input, const QString& gameBase)
{
    const TrackVector tracks = ReadInput(fileSystem, input, gameBase);
    if (list.count() + tracks.size() > kMaxTracks) {
        throw TrackLimitError(input);
    }
    list.append(tracks);
}

const QString kStandardOutput = QStringLiteral("standard output");

// A failed write to standard output (a full disk, a closed pipe) fails the command.
void CheckWritten(QTextStream& out)
{
    out.flush();
    if (out.status() != QTextStream::Ok) {
        const auto* file = qobject_cast<const QFileDevice*>(out.device());
        throw FileError(kStandardOutput,
                        file != nullptr && file->error() != QFileDevice::NoError ? file->errorString()
                                                                                 : SystemErrorText(ENOSPC));
    }
}

int Where(QTextStream& out, QTextStream& err)
{
    const FileSystem fileSystem;
    const StartupResult startup = RunStartup(fileSystem, false);
    if (!startup.gameFound) {
        if (!startup.warning.isEmpty()) {
            err << startup.warning << '\n';
        }
        err << "The game's registry entry was not found in " << WhereLookedText(startup)
            << ". Pick the game's folder with the editor's Game folder... command.\n";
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

int Convert(QStringList inputs, QTextStream& out, QTextStream& err)
{
    std::optional<bool> tvl;  // the format --format names
    if (inputs.size() >= 2 && inputs[0] == QLatin1String("--format")) {
        if (inputs[1] != QLatin1String("tvl") && inputs[1] != QLatin1String("t3u")) {
            err << "--format takes tvl or t3u.\n";
            return 2;
        }
        tvl = inputs[1] == QLatin1String("tvl");
        inputs.remove(0, 2);
    }
    if (inputs.size() < 2) {
        err << kUsage;
        return 2;
    }
    const QString output = inputs.takeLast();
    const FileSystem fileSystem;
    // The game's drive and Wine prefix decide how a picked file is stored.
    const QString gameBase = RunStartup(fileSystem, false).gameBase.text();
    TrackList list;
    for (const QString& input : inputs) {
        AppendInput(fileSystem, list, input, gameBase);
    }
    if (list.isEmpty()) {
        err << kEmptyListMessage << '\n';
        return 1;
    }
    if (output == QLatin1String("-")) {
        // The bytes of the file, for a pipe: the text stream must not stand
        // between them and the device.
        out.flush();
        if (out.device() == nullptr) {
            throw FileError(kStandardOutput, QStringLiteral("not a device"));
        }
        TextWriter writer(kStandardOutput, *out.device());
        WritePlaylist(writer, tvl.value_or(false), list.tracks());
        writer.Close();
        return 0;
    }
    // An argument in the game's form is recognised here, where it is given.
    const QString target = HostPathOfTyped(AbsoluteInput(output)).text();
    const FileKind kind = OutputKind(target);
    if (!tvl.has_value() && KindInfo(kind).exported) {
        const ExportResult result = ExportPlaylist(fileSystem, target, kind, list.tracks(), gameBase);
        if (result.notFound > 0 || result.notEncodable > 0) {
            err << ExportMessage(output, result) << '\n';
        }
        return 0;
    }
    if (tvl.has_value() && *tvl != IsTvlName(target)) {
        err << output << ": the name's ending does not match --format.\n";
        return 2;
    }
    WritePlaylist(fileSystem, target, list.tracks());
    return 0;
}

// A value with TAB, CR, LF or backslash escaped, so that each line of show splits
// into its path and its name at its one TAB.
QString EscapedField(const QString& value)
{
    QString text;
    text.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'\t': text += QLatin1String("\\t"); break;
        case u'\r': text += QLatin1String("\\r"); break;
        case u'\n': text += QLatin1String("\\n"); break;
        case u'\\': text += QLatin1String("\\\\"); break;
        default: text += c;
        }
    }
    return text;
}

// A file show would read as a playlist must start as one: /etc/passwd or random
// bytes would otherwise print nothing and pass for an empty playlist.
void CheckPlaylistHeader(const FileSystem& fileSystem, const QString& file)
{
    const HostPath path = HostPathOfTyped(AbsoluteInput(file));
    const FileKind kind = PathKind(QFileInfo(path.text()));
    if (kind != FileKind::TvlPlaylist && kind != FileKind::TmmsPlaylist) {
        return;
    }
    const auto reader = fileSystem.OpenTextFile(path);
    const QString first = reader->atEnd() ? QString() : reader->readLine().trimmed();
    if (!first.startsWith(QLatin1String("// #name = Tarvex's MP3Player")) &&
        !first.startsWith(QLatin1String("//---"))) {
        throw FileError(file, QStringLiteral("not a playlist"));
    }
}

int Show(const QString& file, QTextStream& out)
{
    const FileSystem fileSystem;
    CheckPlaylistHeader(fileSystem, file);
    TrackList list;
    AppendInput(fileSystem, list, file, RunStartup(fileSystem, false).gameBase.text());
    for (const Track& track : list.tracks()) {
        out << EscapedField(track.path) << '\t' << EscapedField(track.name) << '\n';
    }
    CheckWritten(out);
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
            const QStringList problems =
                GameCheckProblems(fileSystem, HostPathOfTyped(file).text(), startup.gameBase.text());
            for (const QString& problem : problems) {
                out << problem << '\n';
            }
            status = problems.isEmpty() ? status : 1;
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
            errors.append(FileError(text, QStringLiteral("the name cannot be read or written as given")).message());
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
        out << kUsage;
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
            return Show(arguments[1], out);
        }
        if (command == QLatin1String("check") && arguments.size() >= 2) {
            return Check(arguments.mid(1), out, err);
        }
    } catch (const FileError& error) {
        err << error.message() << '\n';
        return 1;
    }
    err << kUsage;
    return 2;
}

}  // namespace tvx
