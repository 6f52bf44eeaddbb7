// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/WinePrefix.h"
#include "tracks/Track.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#ifdef Q_OS_WIN
#include "app/AppInfo.h"
#include "tests/ScratchMachine.h"

#include <QStringList>
#include <QVariantMap>
#endif

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/mount.h>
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
inline QByteArray TmmsPlaylistOf(int tracks)
{
    QByteArray body = "//---\n" + QByteArray(11, '\n');
    for (int i = 1; i <= tracks; ++i) {
        body += "$TMMS::MP3list[" + QByteArray::number(i) + "] = \"a.mp3\";\n";
    }
    return body;
}

// Sets (or, with a null value, unsets) an environment variable while the object
// lives.
class EnvVar {
public:
    EnvVar(const char* name, const QByteArray& value)
        : name_(name), old_(qgetenv(name)), hadOld_(qEnvironmentVariableIsSet(name))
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
#ifndef Q_OS_WIN
        // The settings file is found where Qt keeps it by default, below
        // $XDG_CONFIG_HOME.
        config_ = std::make_unique<EnvVar>("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
#endif
#ifdef Q_OS_WIN
        // Windows keeps native settings in the registry, where no path leads
        // elsewhere: the editor's key is emptied for the test and given back after.
        QSettings settings = EditorKey();
        for (const QString& key : settings.allKeys()) {
            saved_.insert(key, settings.value(key));
        }
        settings.clear();
#endif
    }
    ~TempSettings()
    {
        UseWinePrefix({});
#ifdef Q_OS_WIN
        QSettings settings = EditorKey();
        settings.clear();
        for (auto it = saved_.cbegin(); it != saved_.cend(); ++it) {
            settings.setValue(it.key(), it.value());
        }
#endif
    }
    TempSettings(const TempSettings&) = delete;
    TempSettings& operator=(const TempSettings&) = delete;

private:
    QTemporaryDir dir_;
    std::unique_ptr<EnvVar> config_;
#ifdef Q_OS_WIN
    static QSettings EditorKey()
    {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, kAppTitle, kAppTitle);
    }
    QVariantMap saved_;
#endif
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
    // Before the variables: the settings go below the home's own .config.
    TempSettings settings_;
    EnvVar config_{"XDG_CONFIG_HOME", QByteArray()};
    EnvVar data_{"XDG_DATA_HOME", QByteArray()};
    EnvVar prefix_{"WINEPREFIX", QByteArray()};
};

// A win64 system.reg holding one key (below Wow6432Node, as the game's 32-bit
// setup writes it) with the given value lines.
inline QByteArray GameKeyText(const QByteArray& valueLines, bool win64)
{
    const QByteArray key = win64 ? "Software\\\\Wow6432Node\\\\Sierra OnLine\\\\Setup\\\\Tribes2"
                                 : "Software\\\\Sierra OnLine\\\\Setup\\\\Tribes2";
    return "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n#arch=" +
        QByteArray(win64 ? "win64" : "win32") + "\n\n[" + key + "] 1797944436\n#time=1dd92146f9e6dcc\n" + valueLines +
        "\n";
}

#ifdef Q_OS_WIN
// What a Wine prefix of the test's own gives the Linux build, on Windows: the
// game's machine is this one, so its keys go into the registry (and are deleted
// again) and drive C: is the real one, where whatever the test made is removed
// again. Only a throwaway machine may be used so (a Wine prefix, or a Windows
// with TVX_SCRATCH_MACHINE=1); anywhere else the test fails before it writes
// anything.
class TempWinePrefix {
public:
    TempWinePrefix() : scratch_(OnScratchMachine()), before_(DriveCEntries())
    {
        if (!scratch_) {
            ADD_FAILURE() << "this test writes drive C: and the registry: run it under Wine (make test-windows) "
                             "or on a Windows made for it, with TVX_SCRATCH_MACHINE=1";
        }
    }
    ~TempWinePrefix()
    {
        DeleteMachineKeys(keys_);
        if (!scratch_) {
            return;
        }
        for (const QString& entry : DriveCEntries()) {
            if (!before_.contains(entry)) {
                const QString path = driveC() + QLatin1Char('/') + entry;
                if (!QDir(path).removeRecursively()) {
                    QFile::remove(path);
                }
            }
        }
    }
    TempWinePrefix(const TempWinePrefix&) = delete;
    TempWinePrefix& operator=(const TempWinePrefix&) = delete;

    // A folder of the test's own, as a prefix's folder is on Linux.
    QString path() const { return dir_.path(); }
    QString driveC() const { return QStringLiteral("C:"); }

    void WriteSystemReg(const QByteArray& text) const
    {
        // As a prefix's system.reg would be, the text replaces what was written before.
        DeleteMachineKeys(keys_);
        keys_.clear();
        if (scratch_) {
            WriteMachineRegistry(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), keys_);
        }
    }

    void WriteGameKey(const QByteArray& valueLines, bool win64 = true) const
    {
        WriteSystemReg(GameKeyText(valueLines, win64));
    }

private:
    static QStringList DriveCEntries()
    {
        return QDir(QStringLiteral("C:/"))
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }

    QTemporaryDir dir_;
    bool scratch_;
    QStringList before_;
    mutable std::vector<ScratchKey> keys_;
    TempSettings settings_;
};
#else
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

    // The game's key with the given value lines (see GameKeyText).
    void WriteGameKey(const QByteArray& valueLines, bool win64 = true) const
    {
        WriteSystemReg(GameKeyText(valueLines, win64));
    }

private:
    QTemporaryDir dir_;
    QByteArray old_;
    bool hadOld_ = false;
    TempSettings settings_;
};

#endif

// A small tmpfs mounted on a folder of its own while the object lives, for
// tests of full and read-only disks. Not mounted where the machine forbids it
// (not root, no mount rights, not Linux): such a test skips with SkipReason().
// The system calls themselves, not the mount program: no child process, which
// the thread sanitizer's runtime cannot follow through Qt's process start.
class SmallDisk {
public:
    explicit SmallDisk(const char* size = "64k")
    {
#ifdef Q_OS_LINUX
        const std::string options = std::string("size=") + size;
        mounted_ = dir_.isValid() && geteuid() == 0 &&
            ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0, options.c_str()) == 0;
#else
        Q_UNUSED(size)
#endif
    }
    ~SmallDisk()
    {
#ifdef Q_OS_LINUX
        if (mounted_) {
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
        }
#endif
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    static const char* SkipReason()
    {
        return "this machine does not let the test mount a small tmpfs (needs root and mount rights)";
    }
    bool mounted() const
    {
        return mounted_;
    }
    QString path() const
    {
        return dir_.path();
    }
    QString filePath(const QString& name) const
    {
        return dir_.filePath(name);
    }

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
    // Mounts the disk again read-only ("ro") or writable ("rw").
    bool Remount(const char* options) const
    {
#ifdef Q_OS_LINUX
        const unsigned long readOnly = std::string(options) == "ro" ? MS_RDONLY : 0;
        return ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", MS_REMOUNT | readOnly, nullptr) ==
            0;
#else
        Q_UNUSED(options)
        return false;
#endif
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

}  // namespace tvx::test
