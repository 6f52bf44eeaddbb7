#include "app/Cli.h"

#include "app/AppInfo.h"
#include "app/Inputs.h"
#include "app/Startup.h"
#include "platform/FileError.h"
#include "platform/GamePaths.h"
#include "platform/WinePrefix.h"
#include "playlists/PlayListFiles.h"
#include "tracks/TrackList.h"

#include <QFileInfo>


namespace tvx {

namespace {

const QString kUsage = QStringLiteral(
    "Usage: tvx-playlist COMMAND [ARGUMENTS]\n"
    "\n"
    "Commands:\n"
    "  where                  print the game's base folder (game form, then host path)\n"
    "  convert INPUT... OUTPUT  build a playlist from folders, MP3 files, M3U/PLS\n"
    "                         playlists and .tvl/.t3u playlists; OUTPUT ending in\n"
    "                         \"tvl\" is written for the player script, any other as TMMS\n"
    "  show FILE              print each track of FILE: its path, a TAB, its name\n"
    "\n"
    "Options:\n"
    "  --help     show this help\n"
    "  --version  show the version\n");

const QString kEmptyListMessage = QStringLiteral("You must create a playlist before you can save it.");

QString Absolute(const QString& path)
{
    return HasDriveLetter(path) ? path : QFileInfo(path).absoluteFilePath();
}

void AppendInput(const FileSystem& fileSystem, TrackList& list, const QString& input)
{
    try {
        list.append(ReadInput(fileSystem, input));
    } catch (const TrackLimitError&) {
        throw FileError(input, kTrackLimitMessage);
    }
}

int Where(QTextStream& out, QTextStream& err)
{
    const FileSystem fileSystem;
    const StartupResult startup = RunStartup(fileSystem, false);
    if (!startup.gameFound) {
#ifdef Q_OS_WIN
        err << "The game's registry entry was not found in the Windows registry.\n";
#else
        err << "The game's registry entry was not found in the Wine registry "
            << QString::fromLocal8Bit(WinePrefix()) << "/system.reg.\n";
#endif
        return 1;
    }
    if (!startup.fatalMessage.isEmpty()) {
        err << startup.fatalMessage << '\n';
        return 1;
    }
    out << startup.homeDir << '\n' << ToHostPath(startup.homeDir) << '\n';
    return 0;
}

int Convert(const QStringList& inputs, const QString& output, QTextStream& err)
{
    const FileSystem fileSystem;
    TrackList list;
    for (const QString& input : inputs) {
        AppendInput(fileSystem, list, input);
    }
    if (list.isEmpty()) {
        err << kEmptyListMessage << '\n';
        return 1;
    }
    WritePlayList(fileSystem, Absolute(output), list.tracks());
    return 0;
}

int Show(const QString& file, QTextStream& out)
{
    const FileSystem fileSystem;
    TrackList list;
    AppendInput(fileSystem, list, file);
    for (const Track& track : list.tracks()) {
        out << track.path << '\t' << track.name << '\n';
    }
    return 0;
}

}  // namespace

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
        if (command == QLatin1String("convert") && arguments.size() >= 3) {
            return Convert(arguments.mid(1, arguments.size() - 2), arguments.last(), err);
        }
        if (command == QLatin1String("show") && arguments.size() == 2) {
            return Show(arguments[1], out);
        }
    } catch (const FileError& error) {
        err << error.message() << '\n';
        return 1;
    }
    err << kUsage;
    return 2;
}

}  // namespace tvx
