// Speed and memory of the editor at 1000 tracks and at the track limit, each
// measured against a floor in the same run: a raw read or write of the same
// bytes, a plain listing of the same folder, or the window-free command.

#include "bench/BenchTable.h"

#include "platform/FileSystem.h"
#include "playlists/Import.h"
#include "playlists/TmmsPlayList.h"
#include "playlists/TvlPlayList.h"
#include "tracks/Adding.h"
#include "tracks/TrackList.h"
#include "ui/Form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace tvx::bench {
namespace {

constexpr int kSizes[] = {1000, static_cast<int>(kMaxTracks)};

TrackVector SampleTracks(int count)
{
    TrackVector tracks;
    tracks.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString path = QStringLiteral("/MP3/Artist %1/Album %2/%3 - Track Title Number %3.mp3")
                                 .arg(i / 100, 4, 10, QLatin1Char('0'))
                                 .arg(i / 10, 5, 10, QLatin1Char('0'))
                                 .arg(i, 5, 10, QLatin1Char('0'));
        tracks.append(Track{path, i % 3 == 0 ? kUnnamedMarker : QStringLiteral("Artist %1 - Title %2").arg(i / 100).arg(i)});
    }
    return tracks;
}

struct Files {
    QString tvl, t3u, m3u, pls, folder;
    // The same TMMS and M3U files with lines that end in CR alone.
    QString t3uCr, m3uCr;
};

class Data {
public:
    Data()
    {
        const FileSystem fs;
        for (int size : kSizes) {
            Files files;
            const QString base = dir.filePath(QString::number(size));
            QDir().mkpath(base);
            files.tvl = base + QStringLiteral("/list.tvl");
            files.t3u = base + QStringLiteral("/list.t3u");
            files.m3u = base + QStringLiteral("/list.m3u");
            files.pls = base + QStringLiteral("/list.pls");
            files.folder = base + QStringLiteral("/music");
            files.t3uCr = base + QStringLiteral("/list-cr.t3u");
            files.m3uCr = base + QStringLiteral("/list-cr.m3u");
            const TrackVector tracks = SampleTracks(size);
            WriteTvlPlayList(fs, files.tvl, tracks);
            WriteTmmsPlayList(fs, files.t3u, tracks);
            QByteArray m3u = "#EXTM3U\r\n";
            QByteArray pls = "[playlist]\r\n";
            for (qsizetype i = 0; i < tracks.size(); ++i) {
                QString windowsPath = QStringLiteral("C:") + tracks[i].path;
                windowsPath.replace(QLatin1Char('/'), QLatin1Char('\\'));
                m3u += "#EXTINF:215," + tracks[i].name.toUtf8() + "\r\n" + windowsPath.toUtf8() + "\r\n";
                pls += "File" + QByteArray::number(i + 1) + "=" + windowsPath.toUtf8() + "\r\nTitle" +
                       QByteArray::number(i + 1) + "=" + tracks[i].name.toUtf8() + "\r\n";
            }
            Write(files.m3u, m3u);
            Write(files.pls, pls);
            Write(files.m3uCr, m3u.replace("\r\n", "\r"));
            QFile t3u(files.t3u);
            t3u.open(QIODevice::ReadOnly);
            Write(files.t3uCr, t3u.readAll().replace("\r\n", "\r"));
            QDir().mkpath(files.folder);
            for (int i = 0; i < size; ++i) {
                QFile file(files.folder + QStringLiteral("/%1 - Some Song Title.mp3").arg(i, 5, 10, QLatin1Char('0')));
                file.open(QIODevice::WriteOnly);
            }
            bySize.emplace(size, files);
        }
    }

    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }

    QTemporaryDir dir;
    std::map<int, Files> bySize;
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

void RawWrite(const QString& path, const QByteArray& bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const ssize_t written = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size()));
    benchmark::DoNotOptimize(written);
    ::close(fd);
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

// Answers every open dialog with one file.
class FixedDialogs : public DialogBackend {
public:
    bool RunOpen(FileDialogState& dialog) override
    {
        dialog.FileName = file;
        return true;
    }
    bool RunSave(FileDialogState& dialog) override { return RunOpen(dialog); }
    void Message(const QString& text) override { std::fprintf(stderr, "message: %s\n", qPrintable(text)); }
    SaveChoice AskToSave(const QString&) override { return SaveChoice::Discard; }

    QString file;
};

std::string Name(const char* what, int size)
{
    return std::string(what) + "/" + std::to_string(size);
}

void Register(std::vector<Target>& targets)
{
    for (const int size : kSizes) {
        const Files& files = data->bySize.at(size);
        const TrackVector tracks = SampleTracks(size);
        const QString out = data->dir.filePath(QStringLiteral("out-%1").arg(size));

        struct FileCase {
            const char* name;
            QString file;
        };
        for (const FileCase& c : {FileCase{"tvl", files.tvl}, FileCase{"t3u", files.t3u}, FileCase{"m3u", files.m3u},
                                  FileCase{"pls", files.pls}, FileCase{"t3u-cr", files.t3uCr},
                                  FileCase{"m3u-cr", files.m3uCr}}) {
            const QByteArray bytes = RawRead(c.file);
            benchmark::RegisterBenchmark(Name((std::string("RawRead/") + c.name).c_str(), size).c_str(),
                                         [file = c.file](benchmark::State& state) {
                                             for (auto _ : state) {
                                                 benchmark::DoNotOptimize(RawRead(file));
                                             }
                                         });
            benchmark::RegisterBenchmark(Name((std::string("RawWrite/") + c.name).c_str(), size).c_str(),
                                         [out, bytes](benchmark::State& state) {
                                             for (auto _ : state) {
                                                 RawWrite(out, bytes);
                                             }
                                         });
        }
        benchmark::RegisterBenchmark(Name("WriteTvl", size).c_str(), [out, tracks](benchmark::State& state) {
            for (auto _ : state) {
                WriteTvlPlayList(FileSystem(), out, tracks);
            }
        });
        benchmark::RegisterBenchmark(Name("WriteTmms", size).c_str(), [out, tracks](benchmark::State& state) {
            for (auto _ : state) {
                WriteTmmsPlayList(FileSystem(), out, tracks);
            }
        });
        benchmark::RegisterBenchmark(Name("ReadTvl", size).c_str(), [file = files.tvl](benchmark::State& state) {
            for (auto _ : state) {
                benchmark::DoNotOptimize(ReadTvlPlayList(FileSystem(), file));
            }
        });
        benchmark::RegisterBenchmark(Name("ReadTmms", size).c_str(), [file = files.t3u](benchmark::State& state) {
            for (auto _ : state) {
                benchmark::DoNotOptimize(ReadTmmsPlayList(FileSystem(), file));
            }
        });
        benchmark::RegisterBenchmark(Name("ImportM3U", size).c_str(), [file = files.m3u](benchmark::State& state) {
            for (auto _ : state) {
                benchmark::DoNotOptimize(ImportM3U(FileSystem(), file));
            }
        });
        benchmark::RegisterBenchmark(Name("ReadTmms/cr", size).c_str(), [file = files.t3uCr](benchmark::State& state) {
            for (auto _ : state) {
                benchmark::DoNotOptimize(ReadTmmsPlayList(FileSystem(), file));
            }
        });
        benchmark::RegisterBenchmark(Name("ImportM3U/cr", size).c_str(), [file = files.m3uCr](benchmark::State& state) {
            for (auto _ : state) {
                benchmark::DoNotOptimize(ImportM3U(FileSystem(), file));
            }
        });
        benchmark::RegisterBenchmark(Name("ImportPLS", size).c_str(), [file = files.pls](benchmark::State& state) {
            for (auto _ : state) {
                benchmark::DoNotOptimize(ImportPLS(FileSystem(), file));
            }
        });
        benchmark::RegisterBenchmark(Name("PlainListing", size).c_str(), [folder = files.folder](benchmark::State& state) {
            for (auto _ : state) {
                benchmark::DoNotOptimize(PlainListing(folder));
            }
        });
        benchmark::RegisterBenchmark(Name("AddDir", size).c_str(), [folder = files.folder](benchmark::State& state) {
            for (auto _ : state) {
                TrackList list;
                list.append(AddDir(FileSystem().ListFiles(folder, MusicFilePatterns()), QStringLiteral("D:\\Music")));
                benchmark::DoNotOptimize(list.count());
            }
        });

        targets.push_back({Name("WriteTvl", size), Name("RawWrite/tvl", size), 4});
        targets.push_back({Name("ReadTvl", size), Name("RawRead/tvl", size), 4});
        targets.push_back({Name("WriteTmms", size), Name("RawWrite/t3u", size), 4});
        targets.push_back({Name("ReadTmms", size), Name("RawRead/t3u", size), 4});
        targets.push_back({Name("ImportM3U", size), Name("RawRead/m3u", size), 4});
        // Lines ending in CR alone read as fast as any others.
        targets.push_back({Name("ReadTmms/cr", size), Name("RawRead/t3u-cr", size), 4});
        targets.push_back({Name("ImportM3U/cr", size), Name("RawRead/m3u-cr", size), 4});
        targets.push_back({Name("ImportPLS", size), Name("RawRead/pls", size), 4});
        targets.push_back({Name("AddDir", size), Name("PlainListing", size), 2});
    }

    // Edits in the middle of a full list; each is undone untimed where needed.
    const int full = static_cast<int>(kMaxTracks);
    const TrackVector fullTracks = SampleTracks(full);
    benchmark::RegisterBenchmark(Name("RemoveFile", full).c_str(), [fullTracks](benchmark::State& state) {
        TrackList list;
        list.append(fullTracks);
        for (auto _ : state) {
            list.setSelectedIndex(static_cast<int>(kMaxTracks / 2));
            list.RemoveFile();
            state.PauseTiming();
            list.append(fullTracks.first());
            state.ResumeTiming();
        }
    });
    benchmark::RegisterBenchmark(Name("MoveUp", full).c_str(), [fullTracks](benchmark::State& state) {
        TrackList list;
        list.append(fullTracks);
        for (auto _ : state) {
            list.setSelectedIndex(static_cast<int>(kMaxTracks / 2));
            list.MoveUp();
        }
    });
    benchmark::RegisterBenchmark(Name("MoveDown", full).c_str(), [fullTracks](benchmark::State& state) {
        TrackList list;
        list.append(fullTracks);
        for (auto _ : state) {
            list.setSelectedIndex(static_cast<int>(kMaxTracks / 2));
            list.MoveDown();
        }
    });
    benchmark::RegisterBenchmark(Name("ClearList", full).c_str(), [fullTracks](benchmark::State& state) {
        TrackList list;
        for (auto _ : state) {
            state.PauseTiming();
            list.append(fullTracks);
            state.ResumeTiming();
            list.ClearList();
        }
    });
    for (const char* edit : {"RemoveFile", "MoveUp", "MoveDown", "ClearList"}) {
        targets.push_back({Name(edit, full), Name("ReadTmms", full), 0.01});
    }

    // The window, offscreen, with the dialog answered by a script.
    for (const int size : kSizes) {
        const Files& files = data->bySize.at(size);
        benchmark::RegisterBenchmark(Name("WindowLoad", size).c_str(), [file = files.tvl](benchmark::State& state) {
            FixedDialogs dialogs;
            dialogs.file = file;
            Form1 form(dialogs);
            form.show();
            auto* load = form.findChild<QAbstractButton*>(QStringLiteral("LoadPlayLstBtn"));
            for (auto _ : state) {
                load->click();
                QApplication::processEvents();
            }
        });
        benchmark::RegisterBenchmark(Name("WindowAddDir", size).c_str(), [folder = files.folder](benchmark::State& state) {
            FixedDialogs dialogs;
            Form1 form(dialogs);
            form.setDirPath(folder);
            form.show();
            auto* addDir = form.findChild<QAbstractButton*>(QStringLiteral("AddDirBtn"));
            for (auto _ : state) {
                addDir->click();
                QApplication::processEvents();
                state.PauseTiming();
                form.tracks().ClearList();
                QApplication::processEvents();
                state.ResumeTiming();
            }
        });
        targets.push_back({Name("WindowLoad", size), Name("ReadTvl", size), 2});
        targets.push_back({Name("WindowAddDir", size), Name("AddDir", size), 2});
    }
}

long StatusKilobytes(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key)) {
            return line.mid(static_cast<qsizetype>(std::strlen(key))).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

// Run in a process of its own so nothing else has raised the peak: the editor
// empty, then with a full list loaded and shown.
int MeasureMemory(const QString& file)
{
    FixedDialogs dialogs;
    dialogs.file = file;
    Form1 form(dialogs);
    form.show();
    QApplication::processEvents();
    const long before = StatusKilobytes("VmHWM:");
    form.findChild<QAbstractButton*>(QStringLiteral("LoadPlayLstBtn"))->click();
    QApplication::processEvents();
    const long after = StatusKilobytes("VmHWM:");
    std::printf("%ld %lld\n", after - before, static_cast<long long>(form.tracks().count()));
    return 0;
}

double MemoryAboveEmpty(const QString& program, const QString& file)
{
    QProcess child;
    child.start(program, {QStringLiteral("--measure-memory"), file});
    child.waitForFinished(120000);
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 2 || fields[1].toLongLong() != kMaxTracks) {
        return -1;
    }
    return fields[0].toDouble() / 1024.0;
}

}  // namespace
}  // namespace tvx::bench

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--measure-memory") {
        return tvx::bench::MeasureMemory(QString::fromLocal8Bit(argv[2]));
    }
    tvx::bench::Data data;
    tvx::bench::data = &data;
    std::vector<tvx::bench::Target> targets;
    tvx::bench::Register(targets);
    benchmark::Initialize(&argc, argv);
    tvx::bench::CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double memory = tvx::bench::MemoryAboveEmpty(QCoreApplication::applicationFilePath(),
                                                       data.bySize.at(static_cast<int>(tvx::kMaxTracks)).tvl);
    tvx::bench::PrintTable(reporter.micros, targets, memory, 16);
    return 0;
}
