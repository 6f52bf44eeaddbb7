// SPDX-License-Identifier: GPL-3.0-or-later
// What a user waits for at the 32767-track limit, each measured against a floor
// or a peer run alternately with it in the same case: a raw read or atomic
// replace of the same bytes, cat, a plain listing of the same folder, a plain
// script doing what the command does, TagLib alone, or a bare Qt window; plus
// the editor's commands and the longest stall of its event loop, and memory.

#include "app/Cli.h"
#include "bench/BenchTable.h"
#include "document/PlaylistDocument.h"
#include "document/TrackCommands.h"
#include "document/UndoHistory.h"
#include "platform/FileSystem.h"
#include "playlists/Import.h"
#include "playlists/TmmsPlaylist.h"
#include "playlists/TvlPlaylist.h"
#include "tracks/Adding.h"
#include "tracks/TrackList.h"
#include "ui/FirstPaint.h"
#include "ui/FolderCompletion.h"
#include "ui/MainWindow.h"
#include "ui/TrackListPresentation.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCompleter>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <benchmark/benchmark.h>
#include <taglib/audioproperties.h>
#include <taglib/fileref.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tag.h>

#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

extern char** environ;

namespace tvx::bench {
namespace {

constexpr int kFull = static_cast<int>(kMaxTracks);
constexpr int kTaggedFiles = 2000;
constexpr int kLoads = 25;

TrackVector SampleTracks(int count)
{
    TrackVector tracks;
    tracks.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString path = QStringLiteral("/MP3/Artist %1/Album %2/%3 - Track Title Number %3.mp3")
                                 .arg(i / 100, 4, 10, QLatin1Char('0'))
                                 .arg(i / 10, 5, 10, QLatin1Char('0'))
                                 .arg(i, 5, 10, QLatin1Char('0'));
        tracks.append(
            Track{path, i % 3 == 0 ? kUnnamedMarker : QStringLiteral("Artist %1 - Title %2").arg(i / 100).arg(i)});
    }
    return tracks;
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    }
}

// A few frames of a silent MPEG-1 Layer III stream with an ID3v2 tag.
void WriteTaggedMp3(const QString& path, int number)
{
    {
        std::ofstream out(QFile::encodeName(path).toStdString(), std::ios::binary);
        const std::string frame = std::string("\xFF\xFB\x90\x00", 4) + std::string(413, '\0');
        for (int i = 0; i < 8; ++i) {
            out << frame;
        }
    }
    TagLib::MPEG::File file(QFile::encodeName(path).constData());
    file.ID3v2Tag(true)->setTitle(TagLib::String("Title " + std::to_string(number)));
    file.ID3v2Tag(true)->setArtist(TagLib::String("Artist " + std::to_string(number / 10)));
    file.save();
}

// The files of the run, in a temporary folder with a Wine prefix of its own that
// maps Z: to the root, so tracks can name the tagged files by a Windows path.
class Data {
public:
    Data()
    {
        const FileSystem fs;
        QDir root(dir.path());
        root.mkpath(QStringLiteral("prefix/dosdevices"));
        QFile::link(QStringLiteral("/"), dir.filePath(QStringLiteral("prefix/dosdevices/z:")));
        qputenv("WINEPREFIX", QFile::encodeName(dir.filePath(QStringLiteral("prefix"))));
        // A prefix that holds the game, as the tests make one: drive C: with the
        // game's folders, Z: at the root, the game's key in system.reg.
        gamePrefix = dir.filePath(QStringLiteral("game-prefix"));
        root.mkpath(QStringLiteral("game-prefix/drive_c/Dynamix/Tribes2/GameData/base/music"));
        root.mkpath(QStringLiteral("game-prefix/dosdevices"));
        QFile::link(QStringLiteral("../drive_c"), gamePrefix + QStringLiteral("/dosdevices/c:"));
        QFile::link(QStringLiteral("/"), gamePrefix + QStringLiteral("/dosdevices/z:"));
        Write(gamePrefix + QStringLiteral("/system.reg"),
              "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n#arch=win64\n\n"
              "[Software\\\\Wow6432Node\\\\Sierra OnLine\\\\Setup\\\\Tribes2] 1797944436\n"
              "#time=1dd92146f9e6dcc\n\"path\"=\"C:\\\\Dynamix\\\\Tribes2\\\\GameData\\\\Tribes2.exe\"\n\n");
        // The programs run with a home of their own: no settings, no other prefix.
        home = dir.filePath(QStringLiteral("home"));
        root.mkpath(QStringLiteral("home/.config"));

        tvl = dir.filePath(QStringLiteral("list.tvl"));
        t3u = dir.filePath(QStringLiteral("list.t3u"));
        m3u = dir.filePath(QStringLiteral("list.m3u"));
        pls = dir.filePath(QStringLiteral("list.pls"));
        folder = dir.filePath(QStringLiteral("music"));
        tagged = dir.filePath(QStringLiteral("tagged"));
        const TrackVector tracks = SampleTracks(kFull);
        WriteTvlPlaylist(fs, tvl, tracks);
        WriteTmmsPlaylist(fs, t3u, tracks);
        QByteArray m3uBytes = "#EXTM3U\r\n";
        QByteArray plsBytes = "[playlist]\r\n";
        for (qsizetype i = 0; i < tracks.size(); ++i) {
            QString windowsPath = QStringLiteral("C:") + tracks[i].path;
            windowsPath.replace(QLatin1Char('/'), QLatin1Char('\\'));
            m3uBytes += "#EXTINF:215," + tracks[i].name.toUtf8() + "\r\n" + windowsPath.toUtf8() + "\r\n";
            plsBytes += "File" + QByteArray::number(i + 1) + "=" + windowsPath.toUtf8() + "\r\nTitle" +
                QByteArray::number(i + 1) + "=" + tracks[i].name.toUtf8() + "\r\n";
        }
        Write(m3u, m3uBytes);
        Write(pls, plsBytes);
        t3uCr = dir.filePath(QStringLiteral("list-cr.t3u"));
        m3uCr = dir.filePath(QStringLiteral("list-cr.m3u"));
        QFile written(t3u);
        written.open(QIODevice::ReadOnly);
        Write(t3uCr, written.readAll().replace("\r\n", "\r"));
        Write(m3uCr, m3uBytes.replace("\r\n", "\r"));
        root.mkpath(QStringLiteral("music"));
        for (int i = 0; i < kFull; ++i) {
            Write(folder + QStringLiteral("/%1 - Some Song Title.mp3").arg(i, 5, 10, QLatin1Char('0')), {});
        }
        // The same count of tracks whose files are there, named by drive Z:.
        tvlPresent = dir.filePath(QStringLiteral("present.tvl"));
        for (int i = 0; i < kFull; ++i) {
            presentTracks.append(Track{QStringLiteral("Z:") + folder +
                                           QStringLiteral("/%1 - Some Song Title.mp3").arg(i, 5, 10, QLatin1Char('0')),
                                       i % 2 == 0 ? kUnnamedMarker : QStringLiteral("Song %1").arg(i)});
        }
        WriteTvlPlaylist(fs, tvlPresent, presentTracks);
        root.mkpath(QStringLiteral("tagged"));
        for (int i = 0; i < kTaggedFiles; ++i) {
            const QString file = tagged + QStringLiteral("/%1.mp3").arg(i, 4, 10, QLatin1Char('0'));
            WriteTaggedMp3(file, i);
            taggedFiles.append(file);
            taggedTracks.append(Track{QStringLiteral("Z:") + QDir::toNativeSeparators(file), kUnnamedMarker});
        }
    }

    QTemporaryDir dir;
    QString tvl, t3u, m3u, pls, folder, tagged, gamePrefix, home;
    // The same TMMS and M3U lists with lines that end in CR alone.
    QString t3uCr, m3uCr;
    // A list of the files of the music folder, which are all there.
    QString tvlPresent;
    TrackVector presentTracks;
    QStringList taggedFiles;
    TrackVector taggedTracks;
};

Data* data = nullptr;

QByteArray RawRead(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    QByteArray bytes(QFileInfo(path).size(), Qt::Uninitialized);
    const ssize_t got = ::read(fd, bytes.data(), static_cast<size_t>(bytes.size()));
    ::close(fd);
    bytes.resize(got < 0 ? 0 : got);
    return bytes;
}

// What a safe save must do at least: write a file beside the target, make its
// data durable, and rename it over the target.
void RawAtomicReplace(const QString& path, const QByteArray& bytes)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = target + ".new";
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const ssize_t written = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size()));
    benchmark::DoNotOptimize(written);
    ::fdatasync(fd);
    ::close(fd);
    ::rename(temporary.constData(), target.constData());
}

int PlainListing(const QString& folder)
{
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    int count = 0;
    // Each caller reads a DIR stream of its own, which readdir allows.
    // NOLINTNEXTLINE(concurrency-mt-unsafe)
    while (const dirent* entry = ::readdir(dir)) {
        benchmark::DoNotOptimize(entry->d_name);
        ++count;
    }
    ::closedir(dir);
    return count;
}

// Answers every open dialog with one file; keeps the messages.
class FixedDialogs : public DialogBackend {
public:
    std::optional<ChosenFile> OpenFile(const FileRequest& request) override
    {
        // The filter of the file's kind, as a user picks it; else the first.
        const QStringList filters = SplitFilters(request.filters);
        const QString pattern = QStringLiteral("*.") + QFileInfo(file).suffix();
        for (const QString& filter : filters) {
            if (filter.contains(pattern, Qt::CaseInsensitive)) {
                return ChosenFile{file, filter};
            }
        }
        return ChosenFile{file, filters.value(0)};
    }
    std::optional<ChosenFile> SaveFile(const FileRequest& request) override { return OpenFile(request); }
    void Message(const QString& text) override { last = text; }
    SaveChoice AskToSave(const QString&) override { return SaveChoice::Discard; }

    QString file;
    QString last;
};

std::string Name(const std::string& what)
{
    return what + "/" + std::to_string(kFull);
}

// A program run to its end with the given environment changes, its standard
// output into a file (or nowhere); the seconds from start to exit.
struct Program {
    Program(QString program_, QStringList arguments_, std::map<std::string, std::string> environment_ = {})
        : program(std::move(program_)), arguments(std::move(arguments_)), environment(std::move(environment_))
    { }
    QString program;
    QStringList arguments;
    std::map<std::string, std::string> environment;
    QString output = QStringLiteral("/dev/null");
    int alsoSuccess = 0;  // an exit status that also counts as done (check's 1: problems found)
};

double RunProgram(const Program& p, std::string& error)
{
    std::vector<std::string> texts{QFile::encodeName(p.program).toStdString()};
    for (const QString& argument : p.arguments) {
        texts.push_back(QFile::encodeName(argument).toStdString());
    }
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        if (p.environment.count(text.substr(0, text.find('='))) == 0) {
            environment.push_back(text);
        }
    }
    for (const auto& [key, value] : p.environment) {
        environment.push_back(key + '=');
        environment.back() += value;
    }
    std::vector<char*> argv;
    std::vector<char*> envp;
    argv.reserve(texts.size() + 1);
    envp.reserve(environment.size() + 1);
    for (std::string& text : texts) {
        argv.push_back(text.data());
    }
    for (std::string& text : environment) {
        envp.push_back(text.data());
    }
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, QFile::encodeName(p.output).constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != p.alsoSuccess)) {
        error = qPrintable(QFileInfo(p.program).fileName() + QStringLiteral(" failed on ") +
                           p.arguments.join(QLatin1Char(' ')));
        return -1;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Side Runs(const Program& program)
{
    return [program](std::string& error) { return RunProgram(program, error); };
}

// The environment the command-line cases run in: the bench's home, and the
// prefix with the game or the one without.
std::map<std::string, std::string> Environment(bool withGame)
{
    return {{"HOME", data->home.toStdString()},
            {"XDG_CONFIG_HOME", (data->home + QStringLiteral("/.config")).toStdString()},
            {"WINEPREFIX", (withGame ? data->gamePrefix : data->dir.filePath(QStringLiteral("prefix"))).toStdString()}};
}

const QString kCli = QStringLiteral(TVX_CLI_PROGRAM);
const QString kEditor = QStringLiteral(TVX_EDITOR_PROGRAM);
const QString kPeerScript = QStringLiteral(TVX_PEER_SCRIPT);

// The file both wrote, compared once before the timing: the peer must do the
// same work, to the byte.
bool SameOutput(const Program& product, const Program& peer, std::string& error)
{
    if (RunProgram(product, error) < 0 || RunProgram(peer, error) < 0) {
        return false;
    }
    QFile a(product.output);
    QFile b(peer.output);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.readAll() != b.readAll()) {
        error = "the peer's output differs";
        return false;
    }
    return true;
}

void AddCommandLine(std::vector<Case>& cases)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    const QString out = data->dir.filePath(QStringLiteral("cli-out"));
    struct ListCase {
        const char* kind;
        QString file;
    };
    for (const bool game : {false, true}) {
        for (const ListCase& list : {ListCase{"m3u", data->m3u}, ListCase{"pls", data->pls}}) {
            for (const char* command : {"show", "convert"}) {
                const bool show = std::strcmp(command, "show") == 0;
                Program product{kCli, {QLatin1String(command), list.file}, Environment(game)};
                Program peer{python, {kPeerScript, QLatin1String(command), list.file}, Environment(game)};
                if (show) {
                    product.output = out + QStringLiteral(".tvx.txt");
                    peer.output = out + QStringLiteral(".peer.txt");
                } else {
                    product.arguments.append(out + QStringLiteral(".tvx.t3u"));
                    peer.arguments.append(out + QStringLiteral(".peer.t3u"));
                }
                const std::string name =
                    Name(std::string("Cli/") + command + "/" + list.kind + (game ? "/game-found" : "/no-game"));
                // For the comparison, convert's output is the file it writes.
                Program productFile = product;
                Program peerFile = peer;
                if (!show) {
                    productFile.output = product.arguments.last();
                    peerFile.output = peer.arguments.last();
                }
                auto checked = std::make_shared<int>(-1);
                Side productSide = [product, productFile, peerFile, checked, show, python](std::string& error) {
                    if (python.isEmpty()) {
                        error = "python3 not found";
                        return -1.0;
                    }
                    if (*checked < 0) {
                        std::string why;
                        if (show) {
                            *checked = SameOutput(product, peerFile, why) ? 1 : 0;
                        } else {
                            *checked = RunProgram(product, why) >= 0 &&
                                    RunProgram(Program(peerFile.program, peerFile.arguments, peerFile.environment),
                                               why) >= 0 &&
                                    RawRead(productFile.output) == RawRead(peerFile.output) &&
                                    !RawRead(productFile.output).isEmpty()
                                ? 1
                                : 0;
                            if (*checked == 0 && why.empty()) {
                                why = "the peer's output differs";
                            }
                        }
                        if (*checked == 0) {
                            error = why;
                            return -1.0;
                        }
                    }
                    Program quiet = product;
                    if (show) {
                        quiet.output = QStringLiteral("/dev/null");
                    }
                    return RunProgram(quiet, error);
                };
                Program quietPeer = peer;
                if (show) {
                    quietPeer.output = QStringLiteral("/dev/null");
                }
                cases.push_back(RatioCase(name, "the plain Python script", productSide, Runs(quietPeer), 0.2));
            }
        }
    }
    // The game's own formats against reading the same bytes with cat.
    for (const ListCase& list : {ListCase{"tvl", data->tvl}, ListCase{"t3u", data->t3u}}) {
        cases.push_back(RatioCase(Name(std::string("Cli/show/") + list.kind), "cat",
                                  Runs(Program(kCli, {QStringLiteral("show"), list.file}, Environment(true))),
                                  Runs(Program(QStandardPaths::findExecutable(QStringLiteral("cat")), {list.file})),
                                  10));
    }
    // check reads as the game does; it may take no longer than showing the list.
    // The list's files are missing, so check reports every track (status 1).
    Program check(kCli, {QStringLiteral("check"), data->tvl}, Environment(true));
    check.alsoSuccess = 1;
    cases.push_back(RatioCase(Name("Cli/check/tvl"), "show of the same list", Runs(check),
                              Runs(Program(kCli, {QStringLiteral("show"), data->tvl}, Environment(true))), 3, 3));
}

void AddDirWithoutWindow()
{
    TrackList list;
    list.append(
        AddDir(FileSystem().ListFiles(tvx::HostPath(data->folder), MusicFilePatterns()), QStringLiteral("D:\\Music")));
    benchmark::DoNotOptimize(list.count());
}

void AddFiles(std::vector<Case>& cases)
{
    const TrackVector tracks = SampleTracks(kFull);
    const QString out = data->dir.filePath(QStringLiteral("out"));
    struct FileCase {
        const char* reader;
        QString file;
        TrackVector (*read)(const FileSystem&, const QString&);
    };
    for (const FileCase& c :
         {FileCase{"ReadTvl", data->tvl, &ReadTvlPlaylist}, FileCase{"ReadTmms", data->t3u, &ReadTmmsPlaylist},
          FileCase{"ImportM3U", data->m3u, &ImportM3U}, FileCase{"ImportPLS", data->pls, &ImportPLS},
          FileCase{"ReadTmms/cr", data->t3uCr, &ReadTmmsPlaylist}, FileCase{"ImportM3U/cr", data->m3uCr, &ImportM3U}}) {
        cases.push_back(RatioCase(Name(c.reader), "a raw read of the file",
                                  Timed([c] { benchmark::DoNotOptimize(c.read(FileSystem(), c.file)); }),
                                  Timed([file = c.file] { benchmark::DoNotOptimize(RawRead(file)); }), 30));
    }
    struct WriteCase {
        const char* writer;
        QString file;
        void (*write)(const FileSystem&, const QString&, const TrackVector&);
    };
    for (const WriteCase& c :
         {WriteCase{"WriteTvl", data->tvl, &WriteTvlPlaylist}, WriteCase{"WriteTmms", data->t3u, &WriteTmmsPlaylist}}) {
        const QByteArray bytes = RawRead(c.file);
        cases.push_back(RatioCase(Name(c.writer), "an atomic replace with fsync",
                                  Timed([c, out, tracks] { c.write(FileSystem(), out, tracks); }),
                                  Timed([out, bytes] { RawAtomicReplace(out, bytes); }), 2));
    }
    cases.push_back(RatioCase(Name("AddDir"), "a plain listing", Timed(AddDirWithoutWindow),
                              Timed([] { benchmark::DoNotOptimize(PlainListing(data->folder)); }), 2));
    ;
}

// Edits of the track list itself, in the middle of a full list, against reading
// a full list: each is a step of its own, not a pass over the list.
void AddEdits(std::vector<Case>& cases)
{
    const TrackVector full = SampleTracks(kFull);
    const Side read = Timed([] { benchmark::DoNotOptimize(ReadTmmsPlaylist(FileSystem(), data->t3u)); });
    // The document's commands, each one undo step as the window runs them; the
    // undo is not timed.
    auto document = std::make_shared<PlaylistDocument>();
    document->tracks().append(full);
    const auto edit = [document](DocumentResult (*command)(PlaylistDocument & edited)) {
        return [document, command](std::string&) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(command(*document));
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            document->history().undo();
            return seconds;
        };
    };
    cases.push_back(RatioCase(Name("RemoveFile"), "reading a full list",
                              edit([](PlaylistDocument& edited) { return edited.Remove({kFull / 2}); }), read, 0.01));
    cases.push_back(RatioCase(Name("MoveUp"), "reading a full list",
                              edit([](PlaylistDocument& edited) { return edited.Move({kFull / 2}, true); }), read,
                              0.01));
    cases.push_back(RatioCase(Name("MoveDown"), "reading a full list",
                              edit([](PlaylistDocument& edited) { return edited.Move({kFull / 2}, false); }), read,
                              0.01));
    auto list = std::make_shared<TrackList>();
    list->append(full);
    auto history = std::make_shared<UndoHistory>();
    cases.push_back(RatioCase(
        Name("ClearList"), "reading a full list",
        [list, history](std::string&) {
            const auto start = std::chrono::steady_clock::now();
            history->push(new ReplaceListCommand(*list, {}, QStringLiteral("Clear List")));
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            history->undo();
            return seconds;
        },
        read, 0.01));
    // Every other row out, in one step, and back in.
    QList<int> everyOther;
    for (int row = 0; row < kFull; row += 2) {
        everyOther.append(row);
    }
    cases.push_back(TimeCase(
        Name("List/RemoveEveryOtherRow"),
        [list, everyOther](std::string&) {
            const auto start = std::chrono::steady_clock::now();
            const TrackVector taken = list->removeAt(everyOther);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            list->insertAt(everyOther, taken);
            return seconds;
        },
        100));
}

// The window whose batches the steps wait for.
MainWindow* shownWindow = nullptr;

// Runs the event loop until the window's batches (and those their ends start)
// are over.
void WaitForBatches()
{
    while (shownWindow != nullptr && shownWindow->batches().running()) {
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    QApplication::processEvents();
}

// The longest the event loop of the GUI thread went without running while the
// body ran, and the time the body took.
struct Probe {
    double seconds = 0;
    double longestStall = 0;
};

template <typename Body>
Probe ProbeEventLoop(Body body)
{
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, clock.nsecsElapsed() - last);
        last = clock.nsecsElapsed();
    });
    tick.start();
    clock.start();
    body();
    // What the command left queued for the loop (the views' layout) counts too,
    // and so do the batches it started: the loop runs while they do.
    QApplication::processEvents();
    WaitForBatches();
    const qint64 done = clock.nsecsElapsed();
    longest = std::max(longest, done - last);
    // The window's look at the tracks' files, which a new list starts, ends on
    // the GUI thread too: the stall counts it, the command's time does not.
    for (;;) {
        QApplication::processEvents();
        if (shownWindow == nullptr || !shownWindow->presentation().checkingProblems()) {
            break;
        }
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    longest = std::max(longest, clock.nsecsElapsed() - last);
    tick.stop();
    return {static_cast<double>(done) / 1e9, static_cast<double>(longest) / 1e9};
}

// A shown window with a full list, driven through its actions and its track
// view as a user drives it.
struct Editor {
    FixedDialogs dialogs;
    MainWindow window{dialogs};
    QTreeView* view = nullptr;

    Editor()
    {
        shownWindow = &window;
        window.show();
        QApplication::processEvents();
        view = window.findChild<QTreeView*>(QStringLiteral("trackList"));
    }
    ~Editor() { shownWindow = nullptr; }
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;
    void Fill(const TrackVector& tracks)
    {
        WaitForBatches();  // a batch's end would apply its results to the new list
        window.tracks().replaceAll(tracks);
        window.undoStack().clear();
        QApplication::processEvents();
    }
    // A step the user takes, to its end: the window's actions are disabled while
    // a batch runs, as they are for the user.
    bool Trigger(const char* action)
    {
        auto* found = window.findChild<QAction*>(QLatin1String(action));
        if (found == nullptr) {
            return false;
        }
        WaitForBatches();
        found->trigger();
        return true;
    }
    void SelectEveryOtherRow()
    {
        QItemSelection selection;
        const auto* model = view->model();
        for (int row = 0; row < model->rowCount(); row += 2) {
            selection.select(model->index(row, 0), model->index(row, model->columnCount() - 1));
        }
        view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }
};

Editor* editor = nullptr;

// One step of the editor timed, or its longest stall, after an untimed set-up.
// The check, when given, says whether the step did its work.
Side EditorStep(const std::function<void()>& setUp, const char* action, bool stall,
                const std::function<bool()>& check = {})
{
    return [setUp, action, stall, check](std::string& error) {
        setUp();
        WaitForBatches();
        bool found = true;
        const Probe probe = ProbeEventLoop([&] { found = editor->Trigger(action); });
        if (!found) {
            error = std::string("no action ") + action;
            return -1.0;
        }
        if (check && !check()) {
            error = std::string(action) + " did not do its work";
            return -1.0;
        }
        return stall ? probe.longestStall : probe.seconds;
    };
}

bool FullList()
{
    return editor->window.tracks().count() == kFull;
}

// A list with every track twice, as a path in two spellings of case.
TrackVector Doubled(const TrackVector& tracks)
{
    TrackVector doubled;
    for (qsizetype i = 0; i < tracks.size(); i += 2) {
        doubled.append(tracks[i]);
        if (i + 1 < tracks.size()) {
            doubled.append(Track{tracks[i].path.toUpper(), tracks[i + 1].name});
        }
    }
    return doubled;
}

// Add Dir of the music folder in the window: its time, or its longest stall.
Side AddDirInWindow(bool stall)
{
    return [stall](std::string& error) {
        editor->Fill({});
        editor->window.setDirPath(data->folder);
        QApplication::processEvents();
        auto* button = editor->window.findChild<QAbstractButton*>(QStringLiteral("AddDirBtn"));
        if (button == nullptr) {
            error = "no Add Dir button";
            return -1.0;
        }
        const Probe probe = ProbeEventLoop([button] { button->click(); });
        editor->window.setDirPath(data->dir.path());
        return stall ? probe.longestStall : probe.seconds;
    };
}

void AddEditor(std::vector<Case>& cases)
{
    constexpr int kRuns = 3;  // each run can take seconds where a step grows with the list
    const TrackVector full = SampleTracks(kFull);
    const TrackVector doubled = Doubled(full);
    // A list out of order, so that each sort moves every track.
    const TrackVector reversed(full.rbegin(), full.rend());
    const auto fill = [full] { editor->Fill(full); };
    const auto add = [&cases](const std::string& name, Side side, double limit) {
        cases.push_back(TimeCase(Name(name), std::move(side), limit, kRuns));
    };
    add("Editor/DeleteEveryOtherRow",
        EditorStep(
            [fill] {
                fill();
                editor->SelectEveryOtherRow();
            },
            "actionRemoveFile", false),
        100);
    add("Editor/SelectAllDelete",
        EditorStep(
            [fill] {
                fill();
                editor->view->selectAll();
            },
            "actionRemoveFile", false),
        100);
    // After an undo has given back half the rows one by one.
    add("Editor/SelectAllDelete/after-undo",
        EditorStep(
            [doubled] {
                editor->Fill(doubled);
                editor->Trigger("actionRemoveDuplicates");
                editor->Trigger("actionUndo");
                QApplication::processEvents();
                editor->view->selectAll();
            },
            "actionRemoveFile", false),
        100);
    struct Tool {
        const char* name;
        const char* action;
        TrackVector tracks;
    };
    for (const Tool& tool :
         {Tool{"RemoveDuplicates", "actionRemoveDuplicates", doubled},
          Tool{"RemoveUnplayable", "actionRemoveUnplayable", full}, Tool{"SortByTrack", "actionSortByTrack", reversed},
          Tool{"SortByName", "actionSortByName", reversed}, Tool{"Shuffle", "actionShuffle", full},
          Tool{"DeleteEveryOtherRow", "actionRemoveFile", full}, Tool{"ClearList", "actionClearList", full}}) {
        const auto fresh = [tool] {
            editor->Fill(tool.tracks);
            if (std::strcmp(tool.action, "actionRemoveFile") == 0) {
                editor->SelectEveryOtherRow();
            }
        };
        if (std::strcmp(tool.action, "actionRemoveFile") != 0) {
            add(std::string("Editor/") + tool.name, EditorStep(fresh, tool.action, false), 100);
        }
        const auto done = [fresh, tool] {
            fresh();
            editor->Trigger(tool.action);
            QApplication::processEvents();
        };
        add(std::string("Editor/Undo/") + tool.name, EditorStep(done, "actionUndo", false), 100);
        add(std::string("Editor/Redo/") + tool.name,
            EditorStep(
                [done] {
                    done();
                    editor->Trigger("actionUndo");
                    QApplication::processEvents();
                },
                "actionRedo", false),
            100);
    }
    // The longest stall of the GUI thread in the commands that read or write
    // many files.
    const auto stall = [&cases](const std::string& name, Side side) {
        cases.push_back(TimeCase("LongestStall/" + Name(name), std::move(side), 50, kRuns));
    };
    const auto load = [](const QString& file) {
        return [file] {
            editor->Fill({});
            editor->dialogs.file = file;
        };
    };
    stall("Load/files-missing", EditorStep(load(data->tvl), "actionLoadPlayList", true, FullList));
    stall("Load/files-present", EditorStep(load(data->tvlPresent), "actionLoadPlayList", true, FullList));
    // Import takes the file picked in the file list.
    stall("ImportM3U",
          EditorStep(
              [] {
                  editor->Fill({});
                  editor->window.setDirPath(data->dir.path());
                  QApplication::processEvents();
                  auto* files = editor->window.findChild<QListWidget*>(QStringLiteral("fileList"));
                  const auto found = files->findItems(QStringLiteral("list.m3u"), Qt::MatchExactly);
                  if (!found.isEmpty()) {
                      files->setCurrentItem(found.first());
                  }
              },
              "actionImportM3U", true, FullList));
    stall("ExportXSPF/files-present",
          EditorStep(
              [] {
                  editor->window.tracks().replaceAll(data->presentTracks);
                  editor->dialogs.file = data->dir.filePath(QStringLiteral("export.xspf"));
                  QFile::remove(editor->dialogs.file);
              },
              "actionExportPlayList", true, [] { return QFileInfo::exists(editor->dialogs.file); }));
    // Into the shown folder of the list's 32767 files: the new list shows up
    // there at once, without the folder being listed again on the GUI thread.
    stall("ExportXSPF/shown-folder", [](std::string& error) {
        const QString file = data->folder + QStringLiteral("/export.xspf");
        QFile::remove(file);
        editor->window.setDirPath(data->folder);
        QApplication::processEvents();
        const double longest = EditorStep(
            [file] {
                editor->window.tracks().replaceAll(data->presentTracks);
                editor->dialogs.file = file;
            },
            "actionExportPlayList", true,
            [file] {
                auto* files = editor->window.findChild<QListWidget*>(QStringLiteral("fileList"));
                return QFileInfo::exists(file) &&
                    files->findItems(QStringLiteral("export.xspf"), Qt::MatchExactly).size() == 1;
            })(error);
        QFile::remove(file);
        editor->window.setDirPath(data->dir.path());
        QApplication::processEvents();
        return longest;
    });
    // A path typed into the path field, a key at a time, down into a folder of
    // 32767 folders and on into their names: the folders are listed without
    // the window waiting, and offered by the thousand at every key.
    stall("PathCompletion", [](std::string& error) {
        const QString folders = data->dir.filePath(QStringLiteral("folders"));
        if (!QFileInfo::exists(folders)) {
            for (int i = 0; i < kFull; ++i) {
                QDir().mkpath(folders + QStringLiteral("/Artist %1").arg(i, 5, 10, QLatin1Char('0')));
            }
        }
        // A window started as the program starts one: its completion comes
        // with the rest of the start-up.
        FixedDialogs dialogs;
        MainWindow window(dialogs);
        if (!window.Load()) {
            error = "the window did not start";
            return -1.0;
        }
        window.show();
        QApplication::processEvents();
        auto* field = window.findChild<QLineEdit*>(QStringLiteral("pathField"));
        auto* completion = window.findChild<FolderCompletion*>();
        if (field == nullptr || completion == nullptr) {
            error = "no path field or no completion";
            return -1.0;
        }
        window.activateWindow();
        field->setFocus();
        field->clear();
        const auto type = [field](const QString& keys) {
            for (const QChar key : keys) {
                // Qt's key codes of printable ASCII are their upper-case letters.
                QKeyEvent press(QEvent::KeyPress, key.toUpper().unicode(), Qt::NoModifier, QString(key));
                QApplication::sendEvent(field, &press);
                QApplication::processEvents();
            }
        };
        int offered = 0;
        const Probe probe = ProbeEventLoop([&] {
            type(QDir::toNativeSeparators(folders) + QDir::separator());
            QElapsedTimer waited;
            waited.start();
            // The folders on the way are listed too, each as its separator is typed.
            while (completion->rowCount() != kFull && waited.elapsed() < 10000) {
                QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
            }
            type(QStringLiteral("artist 0"));
            offered = field->completer()->completionCount();
        });
        if (offered != 10000) {
            error = "the folders were not offered";
        }
        return probe.longestStall;
    });
    stall("DeleteEveryOtherRow",
          EditorStep(
              [fill] {
                  fill();
                  editor->SelectEveryOtherRow();
              },
              "actionRemoveFile", true));
    stall("Undo/RemoveDuplicates",
          EditorStep(
              [doubled] {
                  editor->Fill(doubled);
                  editor->Trigger("actionRemoveDuplicates");
                  QApplication::processEvents();
              },
              "actionUndo", true));
    stall("AddDir", AddDirInWindow(true));
}

void AddWindow(std::vector<Case>& cases)
{
    // Into the folder, until the lists have painted; back out untimed.
    cases.push_back(RatioCase(
        Name("WindowBrowse"), "a plain listing",
        [](std::string& error) {
            auto* files = editor->window.findChild<QListWidget*>(QStringLiteral("fileList"));
            const auto start = std::chrono::steady_clock::now();
            editor->window.setDirPath(data->folder);
            QApplication::processEvents();
            editor->window.repaint();
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (files == nullptr || files->count() != kFull) {
                error = "the folder's files were not listed";
            }
            editor->window.setDirPath(data->dir.path());
            QApplication::processEvents();
            return seconds;
        },
        Timed([] { benchmark::DoNotOptimize(PlainListing(data->folder)); }), 3));
    cases.push_back(RatioCase(
        Name("WindowLoad"), "reading the list",
        [](std::string& error) {
            editor->dialogs.file = data->tvl;
            auto* load = editor->window.findChild<QAbstractButton*>(QStringLiteral("LoadPlayLstBtn"));
            if (load == nullptr) {
                error = "no Load button";
                return -1.0;
            }
            const auto start = std::chrono::steady_clock::now();
            load->click();
            WaitForBatches();  // the lengths, read after a load
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        },
        Timed([] { benchmark::DoNotOptimize(ReadTvlPlaylist(FileSystem(), data->tvl)); }), 2));
    cases.push_back(RatioCase(Name("WindowAddDir"), "Add Dir without the window", AddDirInWindow(false),
                              Timed(AddDirWithoutWindow), 2));
}

void AddTags(std::vector<Case>& cases)
{
    const std::string count = std::to_string(kTaggedFiles);
    const Side direct = Timed([] {
        for (const QString& file : data->taggedFiles) {
            // The same read as the editor's: tags and the playing time it shows.
            const TagLib::FileRef ref(QFile::encodeName(file).constData(), true, TagLib::AudioProperties::Average);
            if (!ref.isNull() && ref.tag() != nullptr) {
                benchmark::DoNotOptimize(ref.tag()->title().to8Bit(true));
                benchmark::DoNotOptimize(ref.tag()->artist().to8Bit(true));
            }
            if (!ref.isNull() && ref.audioProperties() != nullptr) {
                benchmark::DoNotOptimize(ref.audioProperties()->lengthInMilliseconds());
            }
        }
    });
    // The window naming every track, and in a second case the longest the
    // window's event loop went without running meanwhile.
    const auto naming = [](bool stall) {
        return [stall](std::string& error) {
            editor->Fill(data->taggedTracks);
            const Probe probe = ProbeEventLoop([] { editor->window.NameUnnamedFromTags(); });
            if (editor->window.tracks().at(0).name == kUnnamedMarker) {
                error = qPrintable(editor->dialogs.last);
                return -1.0;
            }
            return stall ? probe.longestStall : probe.seconds;
        };
    };
    cases.push_back(RatioCase("NamesFromTags/" + count, "TagLib alone", naming(false), direct, 1.3));
    cases.push_back(TimeCase("LongestStall/NamesFromTags/" + count, naming(true), 50));
}

void AddStartup(std::vector<Case>& cases)
{
    const auto env = Environment(true);
    const Program bare{QCoreApplication::applicationFilePath(), {QStringLiteral("--bare-window")}, env};
    const Program empty{kEditor, {QStringLiteral("--quit-when-shown")}, env};
    const Program withList{kEditor, {QStringLiteral("--quit-when-shown"), data->tvlPresent}, env};
    cases.push_back(RatioCase("Startup/Editor", "a bare QMainWindow and QTreeView", Runs(empty), Runs(bare), 1.3));
    // The window shows before a list given to it is read.
    cases.push_back(RatioCase("Startup/EditorWithList/" + std::to_string(kFull), "the editor started empty",
                              Runs(withList), Runs(empty), 1.3));
}

// What a start-up timing compares with: the least a Qt widgets program does to
// show a main window with a tree view.
int BareWindow(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto* view = new QTreeView(&window);
    window.setCentralWidget(view);
    window.resize(535, 422);
    tvx::QuitAfterFirstPaint(window);
    window.show();
    return QApplication::exec();
}

long PeakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

// Run in a process of its own so nothing else has raised the peak: the editor
// empty, with a full list loaded and shown, then after more Loads of it.
int MeasureMemory(const QString& file)
{
    FixedDialogs dialogs;
    dialogs.file = file;
    MainWindow form(dialogs);
    shownWindow = &form;
    form.show();
    QApplication::processEvents();
    const long empty = PeakKilobytes();
    auto* load = form.findChild<QAbstractButton*>(QStringLiteral("LoadPlayLstBtn"));
    load->click();
    WaitForBatches();  // the lengths, read after a load
    form.repaint();
    const long one = PeakKilobytes();
    for (int i = 1; i < kLoads; ++i) {
        load->click();
        WaitForBatches();
    }
    const long many = PeakKilobytes();
    shownWindow = nullptr;
    std::printf("%ld %ld %lld\n", one - empty, many - one, static_cast<long long>(form.tracks().count()));
    return 0;
}

void AddMemory(std::vector<Case>& cases)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--measure-memory"), data->tvl});
    child.waitForFinished(300000);
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    const bool ok = fields.size() == 3 && fields[2].toLongLong() == kMaxTracks;
    const std::string error = ok ? "" : "the measuring process failed";
    cases.push_back(
        ValueCase("PeakMemory/FullListShown", "the empty editor", ok ? fields[0].toDouble() / 1024.0 : -1, 16, error));
    cases.push_back(ValueCase("PeakMemory/" + std::to_string(kLoads) + "Loads", "one Load",
                              ok ? fields[1].toDouble() / 1024.0 : -1, 30, error));
}

// check against show of the same 32767-track playlist, in this process: check
// reads the file as the game does and looks at every entry; it must stay within
// a few times show.
Side InProcessCli(const char* command)
{
    return [command](std::string&) {
        QBuffer out;
        QBuffer err;
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        const auto start = std::chrono::steady_clock::now();
        RunCli({QString::fromLatin1(command), data->t3u}, outStream, errStream);
        outStream.flush();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
}

void AddCheck(std::vector<Case>& cases)
{
    cases.push_back(RatioCase(Name("CheckAlternated"), "show, in the same process", InProcessCli("check"),
                              InProcessCli("show"), 3));
}

}  // namespace
}  // namespace tvx::bench

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        // Qt warns on every start without one; the children inherit it.
        const QByteArray runtime = "/tmp/tvx-bench-runtime-" + QByteArray::number(getuid());
        ::mkdir(runtime.constData(), 0700);
        qputenv("XDG_RUNTIME_DIR", runtime);
    }
    if (argc == 2 && std::string(argv[1]) == "--bare-window") {
        return tvx::bench::BareWindow(argc, argv);
    }
    tvx::bench::RunOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const auto value = [&argument](const char* option) {
            const std::string prefix = std::string(option) + "=";
            return argument.rfind(prefix, 0) == 0 ? argument.substr(prefix.size()) : std::string();
        };
        if (!value("--pairs").empty()) {
            options.pairs = std::max(1, std::stoi(value("--pairs")));
        } else if (!value("--filter").empty()) {
            options.filter = value("--filter");
        } else if (!value("--out").empty()) {
            options.output = value("--out");
        }
    }
    // Neither the bench nor its programs read the user's settings or prefixes.
    const QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    QApplication app(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--measure-memory") {
        return tvx::bench::MeasureMemory(QString::fromLocal8Bit(argv[2]));
    }
    tvx::bench::Data data;
    tvx::bench::data = &data;
    tvx::bench::Editor editor;
    tvx::bench::editor = &editor;
    std::vector<tvx::bench::Case> cases;
    tvx::bench::AddCommandLine(cases);
    tvx::bench::AddCheck(cases);
    tvx::bench::AddFiles(cases);
    tvx::bench::AddEdits(cases);
    tvx::bench::AddWindow(cases);
    tvx::bench::AddEditor(cases);
    tvx::bench::AddTags(cases);
    tvx::bench::AddStartup(cases);
    if (options.filter.empty() || std::regex_search(std::string("PeakMemory/"), std::regex(options.filter)) ||
        options.filter.find("PeakMemory") != std::string::npos) {
        tvx::bench::AddMemory(cases);
    }
    tvx::bench::RunCases(cases, options);
    return 0;
}
