#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include "platform/WinePrefix.h"
#include "tracks/Track.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <ostream>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << '"' << bytes.toStdString() << '"';
}
QT_END_NAMESPACE

namespace tvx {
inline void PrintTo(const Track& track, std::ostream* os)
{
    *os << '{' << track.path.toStdString() << " | " << track.name.toStdString() << '}';
}
}  // namespace tvx

namespace tvx::test {

inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return file.readAll();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// A TMMS playlist of as many entries (paths only) as asked for; kMaxTracks + 1
// passes the track limit.
inline QByteArray TmmsPlayListOf(int tracks)
{
    QByteArray body(12, '\n');
    for (int i = 0; i < tracks; ++i) {
        body += "$TMMS::MP3list[1] = \"a.mp3\";\n";
    }
    return body;
}

// Sets (or, with a null value, unsets) an environment variable while the object
// lives.
class EnvVar {
public:
    EnvVar(const char* name, const QByteArray& value) : name_(name), old_(qgetenv(name)), hadOld_(qEnvironmentVariableIsSet(name))
    {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
    ~EnvVar()
    {
        if (hadOld_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    const char* name_;
    QByteArray old_;
    bool hadOld_;
};

// Keeps the editor's settings in a folder of the test's own while it lives, and
// drops the Wine prefix start-up chose, on both ends.
class TempSettings {
public:
    TempSettings()
    {
        UseWinePrefix({});
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    }
    ~TempSettings() { UseWinePrefix({}); }
    TempSettings(const TempSettings&) = delete;
    TempSettings& operator=(const TempSettings&) = delete;

private:
    QTemporaryDir dir_;
};

// A home of the test's own, with no WINEPREFIX: where the launchers keep their Wine
// prefixes. Settings are kept in it too.
class TempHome {
public:
    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const { return dir_.path() + QLatin1Char('/') + relative; }

    // A prefix (drive C: and Z: at "/") at a path below the home; with a game its
    // registry holds the game's entry, with its program at drive_c/<game>.
    void MakePrefix(const QString& relative, const char* game = nullptr) const
    {
        const QString prefix = file(relative);
        QDir root;
        root.mkpath(prefix + QStringLiteral("/drive_c"));
        root.mkpath(prefix + QStringLiteral("/dosdevices"));
        QFile::link(QStringLiteral("../drive_c"), prefix + QStringLiteral("/dosdevices/c:"));
        QFile::link(QStringLiteral("/"), prefix + QStringLiteral("/dosdevices/z:"));
        QByteArray reg = "WINE REGISTRY Version 2\n#arch=win32\n\n[Software\\\\Other] 1\n\"a\"=\"b\"\n";
        if (game != nullptr) {
            reg += "\n[Software\\\\Sierra OnLine\\\\Setup\\\\Tribes2] 1\n\"path\"=\"C:\\\\" +
                   QByteArray(game).replace("/", "\\\\") + "\\\\GameData\\\\Tribes2.exe\"\n";
            root.mkpath(prefix + QStringLiteral("/drive_c/") + QLatin1String(game) + QStringLiteral("/GameData/base"));
        }
        WriteBytes(prefix + QStringLiteral("/system.reg"), reg);
    }

private:
    QTemporaryDir dir_;
    EnvVar home_{"HOME", dir_.path().toLocal8Bit()};
    EnvVar config_{"XDG_CONFIG_HOME", QByteArray()};
    EnvVar data_{"XDG_DATA_HOME", QByteArray()};
    EnvVar prefix_{"WINEPREFIX", QByteArray()};
    TempSettings settings_;
};

// A Wine prefix of the test's own, with drive C: in drive_c and Z: at "/", set as
// WINEPREFIX while the object lives.
class TempWinePrefix {
public:
    TempWinePrefix()
    {
        old_ = qgetenv("WINEPREFIX");
        hadOld_ = qEnvironmentVariableIsSet("WINEPREFIX");
        QDir root(dir_.path());
        root.mkpath(QStringLiteral("drive_c"));
        root.mkpath(QStringLiteral("dosdevices"));
        QFile::link(QStringLiteral("../drive_c"), root.filePath(QStringLiteral("dosdevices/c:")));
        QFile::link(QStringLiteral("/"), root.filePath(QStringLiteral("dosdevices/z:")));
        qputenv("WINEPREFIX", dir_.path().toLocal8Bit());
    }
    ~TempWinePrefix()
    {
        if (hadOld_) {
            qputenv("WINEPREFIX", old_);
        } else {
            qunsetenv("WINEPREFIX");
        }
    }
    TempWinePrefix(const TempWinePrefix&) = delete;
    TempWinePrefix& operator=(const TempWinePrefix&) = delete;

    QString path() const { return dir_.path(); }
    QString driveC() const { return dir_.path() + QStringLiteral("/drive_c"); }

    void WriteSystemReg(const QByteArray& text) const { WriteBytes(dir_.path() + QStringLiteral("/system.reg"), text); }

    // A win64 system.reg holding one key (below Wow6432Node, as the game's 32-bit
    // setup writes it) with the given value lines.
    void WriteGameKey(const QByteArray& valueLines, bool win64 = true) const
    {
        const QByteArray key = win64 ? "Software\\\\Wow6432Node\\\\Sierra OnLine\\\\Setup\\\\Tribes2"
                                     : "Software\\\\Sierra OnLine\\\\Setup\\\\Tribes2";
        WriteSystemReg("WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n#arch=" +
                       QByteArray(win64 ? "win64" : "win32") + "\n\n[" + key + "] 1797944436\n#time=1dd92146f9e6dcc\n" +
                       valueLines + "\n");
    }

private:
    QTemporaryDir dir_;
    QByteArray old_;
    bool hadOld_ = false;
    TempSettings settings_;
};

// A small tmpfs mounted on a folder of its own while the object lives, for
// tests of full and read-only disks. Not mounted where the machine forbids it
// (not root, no mount rights, Windows): such a test skips with SkipReason().
class SmallDisk {
public:
    explicit SmallDisk(const char* size = "64k")
    {
#ifndef Q_OS_WIN
        mounted_ = dir_.isValid() && geteuid() == 0 &&
                   QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                               QStringLiteral("size=") + QLatin1String(size), QStringLiteral("tmpfs"),
                                                               dir_.path()}) == 0;
#else
        Q_UNUSED(size)
#endif
    }
    ~SmallDisk()
    {
        if (mounted_) {
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), dir_.path()});
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    static const char* SkipReason() { return "this machine does not let the test mount a small tmpfs (needs root and mount rights)"; }
    bool mounted() const { return mounted_; }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

    // Writes a filler file until the disk takes nothing more.
    void Fill() const
    {
        QFile filler(dir_.filePath(QStringLiteral(".filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'f');
        while (filler.write(block) == block.size()) {
        }
        filler.write("f", 1);  // the last bytes of a page
    }
    bool Remount(const char* options) const
    {
        return QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,") + QLatin1String(options),
                                                           dir_.path()}) == 0;
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

}  // namespace tvx::test
