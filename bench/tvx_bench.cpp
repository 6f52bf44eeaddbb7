// What a user waits for at the 32767-track limit, each measured against a floor
// in the same run: a raw read or atomic replace of the same bytes, a plain
// listing of the same folder, the window-free command, TagLib alone, or a bare
// Qt window; plus the longest stall of the window's event loop and memory.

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
#include "ui/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <taglib/audioproperties.h>
#include <taglib/fileref.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tag.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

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
        root.mkpath(QStringLiteral("tagged"));
        for (int i = 0; i < kTaggedFiles; ++i) {
            const QString file = tagged + QStringLiteral("/%1.mp3").arg(i, 4, 10, QLatin1Char('0'));
            WriteTaggedMp3(file, i);
            taggedFiles.append(file);
            taggedTracks.append(Track{QStringLiteral("Z:") + QDir::toNativeSeparators(file), kUnnamedMarker});
        }
    }

    QTemporaryDir dir;
    QString tvl, t3u, m3u, pls, folder, tagged;
    // The same TMMS and M3U lists with lines that end in CR alone.
    QString t3uCr, m3uCr;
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
        return ChosenFile{file, SplitFilters(request.filters).value(0)};
    }
    std::optional<ChosenFile> SaveFile(const FileRequest& request) override { return OpenFile(request); }
    void Message(const QString& text) override { last = text; }
    SaveChoice AskToSave(const QString&) override { return SaveChoice::Discard; }

    QString file;
    QString last;
};

std::string Name(const char* what)
{
    return std::string(what) + "/" + std::to_string(kFull);
}

template <typename F>
void Timed(const std::string& name, F body)
{
    benchmark::RegisterBenchmark(name.c_str(), [body](benchmark::State& state) {
        for (auto _ : state) {
            body();
        }
    });
}

void RegisterFiles(std::vector<Target>& targets)
{
    const TrackVector tracks = SampleTracks(kFull);
    const QString out = data->dir.filePath(QStringLiteral("out"));
    struct FileCase {
        const char* kind;
        QString file;
        const char* reader;
    };
    for (const FileCase& c :
         {FileCase{"tvl", data->tvl, "ReadTvl"}, FileCase{"t3u", data->t3u, "ReadTmms"},
          FileCase{"m3u", data->m3u, "ImportM3U"}, FileCase{"pls", data->pls, "ImportPLS"},
          FileCase{"t3u-cr", data->t3uCr, "ReadTmms/cr"}, FileCase{"m3u-cr", data->m3uCr, "ImportM3U/cr"}}) {
        const std::string raw = Name((std::string("RawRead/") + c.kind).c_str());
        Timed(raw, [file = c.file] { benchmark::DoNotOptimize(RawRead(file)); });
        targets.push_back({Name(c.reader), raw, 30});
    }
    Timed(Name("ReadTvl"), [] { benchmark::DoNotOptimize(ReadTvlPlaylist(FileSystem(), data->tvl)); });
    Timed(Name("ReadTmms"), [] { benchmark::DoNotOptimize(ReadTmmsPlaylist(FileSystem(), data->t3u)); });
    Timed(Name("ImportM3U"), [] { benchmark::DoNotOptimize(ImportM3U(FileSystem(), data->m3u)); });
    Timed(Name("ImportPLS"), [] { benchmark::DoNotOptimize(ImportPLS(FileSystem(), data->pls)); });
    Timed(Name("ReadTmms/cr"), [] { benchmark::DoNotOptimize(ReadTmmsPlaylist(FileSystem(), data->t3uCr)); });
    Timed(Name("ImportM3U/cr"), [] { benchmark::DoNotOptimize(ImportM3U(FileSystem(), data->m3uCr)); });

    for (const char* kind : {"tvl", "t3u"}) {
        const QByteArray bytes = RawRead(std::strcmp(kind, "tvl") == 0 ? data->tvl : data->t3u);
        const std::string raw = Name((std::string("RawAtomicReplace/") + kind).c_str());
        Timed(raw, [out, bytes] { RawAtomicReplace(out, bytes); });
    }
    Timed(Name("WriteTvl"), [out, tracks] { WriteTvlPlaylist(FileSystem(), out, tracks); });
    Timed(Name("WriteTmms"), [out, tracks] { WriteTmmsPlaylist(FileSystem(), out, tracks); });
    targets.push_back({Name("WriteTvl"), Name("RawAtomicReplace/tvl"), 2});
    targets.push_back({Name("WriteTmms"), Name("RawAtomicReplace/t3u"), 2});

    Timed(Name("PlainListing"), [] { benchmark::DoNotOptimize(PlainListing(data->folder)); });
    Timed(Name("AddDir"), [] {
        TrackList list;
        list.append(AddDir(FileSystem().ListFiles(tvx::HostPath(data->folder), MusicFilePatterns()),
                           QStringLiteral("D:\\Music")));
        benchmark::DoNotOptimize(list.count());
    });
    targets.push_back({Name("AddDir"), Name("PlainListing"), 2});
}

void RegisterEdits(std::vector<Target>& targets)
{
    // Edits in the middle of a full list; each is undone untimed where needed.
    const TrackVector full = SampleTracks(kFull);
    // The document's commands, each one undo step, as the window runs them.
    const auto edit = [full](DocumentResult (*command)(PlaylistDocument & document)) {
        return [full, command](benchmark::State& state) {
            PlaylistDocument document;
            document.tracks().append(full);
            for (auto _ : state) {
                command(document);
                state.PauseTiming();
                document.history().undo();
                state.ResumeTiming();
            }
        };
    };
    benchmark::RegisterBenchmark(Name("RemoveFile").c_str(),
                                 edit([](PlaylistDocument& document) { return document.Remove({kFull / 2}); }));
    benchmark::RegisterBenchmark(Name("MoveUp").c_str(),
                                 edit([](PlaylistDocument& document) { return document.Move({kFull / 2}, true); }));
    benchmark::RegisterBenchmark(Name("MoveDown").c_str(),
                                 edit([](PlaylistDocument& document) { return document.Move({kFull / 2}, false); }));
    // Clear List as the editor does it: one undoable step that keeps the list.
    benchmark::RegisterBenchmark(Name("ClearList").c_str(), [full](benchmark::State& state) {
        TrackList list;
        list.append(full);
        UndoHistory history;
        for (auto _ : state) {
            history.push(new ReplaceListCommand(list, {}, QStringLiteral("Clear List")));
            state.PauseTiming();
            history.undo();
            state.ResumeTiming();
        }
    });
    for (const char* name : {"RemoveFile", "MoveUp", "MoveDown", "ClearList"}) {
        targets.push_back({Name(name), Name("ReadTmms"), 0.01});
    }
}

void RegisterWindow(std::vector<Target>& targets)
{
    // The window, offscreen, with its dialogs answered by a script.
    benchmark::RegisterBenchmark(Name("WindowBrowse").c_str(), [](benchmark::State& state) {
        FixedDialogs dialogs;
        MainWindow form(dialogs);
        form.show();
        QApplication::processEvents();
        auto* files = form.findChild<QListWidget*>(QStringLiteral("fileList"));
        for (auto _ : state) {
            // Into the folder, until the lists have painted.
            form.setDirPath(data->folder);
            QApplication::processEvents();
            form.repaint();
            state.PauseTiming();
            if (files->count() != kFull) {
                state.SkipWithError("the folder's files were not listed");
            }
            form.setDirPath(data->dir.path());
            QApplication::processEvents();
            state.ResumeTiming();
        }
    });
    targets.push_back({Name("WindowBrowse"), Name("PlainListing"), 3});

    benchmark::RegisterBenchmark(Name("WindowLoad").c_str(), [](benchmark::State& state) {
        FixedDialogs dialogs;
        dialogs.file = data->tvl;
        MainWindow form(dialogs);
        form.show();
        auto* load = form.findChild<QAbstractButton*>(QStringLiteral("LoadPlayLstBtn"));
        for (auto _ : state) {
            load->click();
            form.batches().Wait();  // the lengths, read after a load
            QApplication::processEvents();
        }
    });
    benchmark::RegisterBenchmark(Name("WindowAddDir").c_str(), [](benchmark::State& state) {
        FixedDialogs dialogs;
        MainWindow form(dialogs);
        form.setDirPath(data->folder);
        form.show();
        auto* addDir = form.findChild<QAbstractButton*>(QStringLiteral("AddDirBtn"));
        for (auto _ : state) {
            addDir->click();
            form.batches().Wait();
            QApplication::processEvents();
            state.PauseTiming();
            form.tracks().replaceAll({});
            QApplication::processEvents();
            state.ResumeTiming();
        }
    });
    targets.push_back({Name("WindowLoad"), Name("ReadTvl"), 2});
    targets.push_back({Name("WindowAddDir"), Name("AddDir"), 2});
}

const std::string kTagsName = "NamesFromTags/" + std::to_string(kTaggedFiles);

void RegisterTags(std::vector<Target>& targets)
{
    const std::string direct = "TagLibDirect/" + std::to_string(kTaggedFiles);
    Timed(direct, [] {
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
    // The window naming every track, and, in a second case, the longest the
    // window's event loop went without running meanwhile.
    const auto naming = [](benchmark::State& state, bool stall) {
        FixedDialogs dialogs;
        MainWindow form(dialogs);
        form.show();
        QApplication::processEvents();
        form.tracks().append(data->taggedTracks);
        for (auto _ : state) {
            QElapsedTimer clock;
            qint64 last = 0;
            qint64 longest = 0;
            QTimer tick;
            tick.setInterval(0);
            QObject::connect(&tick, &QTimer::timeout, [&] {
                longest = std::max(longest, clock.nsecsElapsed() - last);
                last = clock.nsecsElapsed();
            });
            // The tick keeps the GUI thread busy; only the stall case pays for it.
            if (stall) {
                tick.start();
            }
            clock.start();
            QEventLoop loop;
            QObject::connect(&form.batches(), &BatchRunner::finished, &loop, &QEventLoop::quit);
            form.NameUnnamedFromTags();
            if (form.batches().running()) {
                loop.exec();
            }
            longest = std::max(longest, clock.nsecsElapsed() - last);
            if (stall) {
                state.SetIterationTime(static_cast<double>(longest) / 1e9);
            }
            state.PauseTiming();
            tick.stop();
            if (form.tracks().at(0).name == kUnnamedMarker) {
                state.SkipWithError(qPrintable(dialogs.last));
            }
            form.undoStack().undo();
            state.ResumeTiming();
        }
    };
    benchmark::RegisterBenchmark(kTagsName.c_str(), [naming](benchmark::State& state) { naming(state, false); });
    benchmark::RegisterBenchmark(("LongestStall/" + kTagsName).c_str(), [naming](benchmark::State& state) {
        naming(state, true);
    })->UseManualTime();
    targets.push_back({kTagsName, direct, 1.3});
    targets.push_back({"LongestStall/" + kTagsName + "/manual_time", "-", 50, Target::Milliseconds});
}

void RegisterStartup(std::vector<Target>& targets)
{
    const auto run = [](const QString& program, const QStringList& arguments) {
        return [program, arguments](benchmark::State& state) {
            for (auto _ : state) {
                QProcess child;
                child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
                child.start(program, arguments);
                if (!child.waitForFinished(60000) || child.exitCode() != 0) {
                    state.SkipWithError(qPrintable(program + QStringLiteral(" did not start and quit")));
                }
            }
        };
    };
    benchmark::RegisterBenchmark("Startup/BareWindow",
                                 run(QCoreApplication::applicationFilePath(), {QStringLiteral("--bare-window")}));
    benchmark::RegisterBenchmark("Startup/Editor",
                                 run(QStringLiteral(TVX_EDITOR_PROGRAM), {QStringLiteral("--quit-when-shown")}));
    targets.push_back({"Startup/Editor", "Startup/BareWindow", 1.3});
}

// What a start-up timing compares with: the least a Qt widgets program does to
// show a window.
int BareWindow(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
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
    form.show();
    QApplication::processEvents();
    const long empty = PeakKilobytes();
    auto* load = form.findChild<QAbstractButton*>(QStringLiteral("LoadPlayLstBtn"));
    load->click();
    form.batches().Wait();
    QApplication::processEvents();
    const long one = PeakKilobytes();
    for (int i = 1; i < kLoads; ++i) {
        load->click();
        form.batches().Wait();
        QApplication::processEvents();
    }
    const long many = PeakKilobytes();
    std::printf("%ld %ld %lld\n", one - empty, many - one, static_cast<long long>(form.tracks().count()));
    return 0;
}

void MeasureMemoryInChild(std::map<std::string, double>& megabytes, std::vector<Target>& targets)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--measure-memory"), data->tvl});
    child.waitForFinished(300000);
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    const bool ok = fields.size() == 3 && fields[2].toLongLong() == kMaxTracks;
    const std::string shown = "PeakMemory/FullListShown";
    const std::string loads = "PeakMemory/" + std::to_string(kLoads) + "Loads";
    megabytes[shown] = ok ? fields[0].toDouble() / 1024.0 : -1;
    megabytes[loads] = ok ? fields[1].toDouble() / 1024.0 : -1;
    targets.push_back({shown, "above the empty editor", 16, Target::Megabytes});
    targets.push_back({loads, "above one Load", 30, Target::Megabytes});
}

// check against show of the same 32767-track playlist, alternated pair by pair
// in this run, so that a busy machine slows both alike: the median of the pairs'
// ratios and their spread. check reads the file as the game does and looks at
// every entry; it must stay within a few times show.
void MeasureCheckAgainstShow(std::map<std::string, double>& micros, std::vector<Target>& targets)
{
    constexpr int kPairs = 10;
    const auto timed = [](const char* command) {
        QBuffer out;
        QBuffer err;
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        QElapsedTimer timer;
        timer.start();
        RunCli({QString::fromLatin1(command), data->t3u}, outStream, errStream);
        outStream.flush();
        return static_cast<double>(timer.nsecsElapsed()) / 1000.0;
    };
    std::vector<double> ratios;
    std::vector<double> shows;
    for (int i = 0; i < kPairs; ++i) {
        const double check = timed("check");
        const double show = timed("show");
        ratios.push_back(check / show);
        shows.push_back(show);
    }
    std::sort(ratios.begin(), ratios.end());
    std::sort(shows.begin(), shows.end());
    const double median = (ratios[kPairs / 2 - 1] + ratios[kPairs / 2]) / 2;
    const double show = (shows[kPairs / 2 - 1] + shows[kPairs / 2]) / 2;
    std::printf("check against show, %d alternated pairs: ratio median %.2fx, spread %.2fx to %.2fx\n", kPairs, median,
                ratios.front(), ratios.back());
    const std::string name = Name("CheckAlternated");
    const std::string floor = Name("ShowAlternated");
    micros[floor] = show;
    micros[name] = show * median;
    targets.push_back({name, floor, 3});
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
    QApplication app(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--measure-memory") {
        return tvx::bench::MeasureMemory(QString::fromLocal8Bit(argv[2]));
    }
    tvx::bench::Data data;
    tvx::bench::data = &data;
    std::vector<tvx::bench::Target> targets;
    tvx::bench::RegisterFiles(targets);
    tvx::bench::RegisterEdits(targets);
    tvx::bench::RegisterWindow(targets);
    tvx::bench::RegisterTags(targets);
    tvx::bench::RegisterStartup(targets);
    benchmark::Initialize(&argc, argv);
    tvx::bench::CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    tvx::bench::MeasureCheckAgainstShow(reporter.micros, targets);
    std::map<std::string, double> megabytes;
    tvx::bench::MeasureMemoryInChild(megabytes, targets);
    tvx::bench::PrintTable(reporter.micros, megabytes, targets);
    return 0;
}
