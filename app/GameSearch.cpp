// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameSearch.h"

#include "app/GameRegistry.h"
#include "platform/GameFolders.h"
#include "platform/WinePrefix.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace tvx {

namespace {

// A launcher's settings file bigger than this is no settings file.
constexpr qint64 kMaxSettingsFile = qint64{1024} * 1024;

QString Home()
{
    return QString::fromLocal8Bit(HomeFolder());
}

QString XdgFolder(const char* variable, const QString& fallback)
{
    const QString value = qEnvironmentVariable(variable);
    return QDir::isAbsolutePath(value) ? value : Home() + fallback;
}

QString ExpandHome(QString path)
{
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/"))) {
        path.replace(0, 1, Home());
    }
    return path;
}

// The sub-folders of a folder, by name, so the order does not depend on the disk.
QStringList SubFolders(const QString& folder)
{
    const QDir dir(folder);
    QStringList paths;
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        paths.append(dir.filePath(name));
    }
    return paths;
}

QString Unquoted(QString text)
{
    text = text.trimmed();
    if (text.size() >= 2 && (text.front() == QLatin1Char('"') || text.front() == QLatin1Char('\'')) &&
        text.back() == text.front()) {
        text = text.mid(1, text.size() - 2);
    }
    return text;
}

// Lutris keeps each game in a YAML file; its prefix is the value of a "prefix:" key.
QStringList LutrisGamePrefixes()
{
    static const QRegularExpression prefixLine(QStringLiteral("^\\s*prefix:\\s*(\\S.*)$"));
    const QDir games(XdgFolder("XDG_CONFIG_HOME", QStringLiteral("/.config")) + QStringLiteral("/lutris/games"));
    QStringList prefixes;
    for (const QString& name : games.entryList({QStringLiteral("*.yml")}, QDir::Files, QDir::Name)) {
        QFile file(games.filePath(name));
        if (file.size() > kMaxSettingsFile || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            continue;  // a settings file, not a place the game must be
        }
        while (!file.atEnd()) {
            const QRegularExpressionMatch match = prefixLine.match(QString::fromUtf8(file.readLine()).trimmed());
            if (match.hasMatch()) {
                prefixes.append(ExpandHome(Unquoted(match.captured(1))));
            }
        }
    }
    return prefixes;
}

// Every Steam library: each Steam installation, and the "path" entries of its
// libraryfolders.vdf.
QStringList SteamLibraries()
{
    static const QRegularExpression pathLine(QStringLiteral("^\\s*\"path\"\\s*\"(.*)\"\\s*$"));
    const QString data = XdgFolder("XDG_DATA_HOME", QStringLiteral("/.local/share"));
    const QStringList roots = {Home() + QStringLiteral("/.steam/steam"), data + QStringLiteral("/Steam"),
                               Home() + QStringLiteral("/.var/app/com.valvesoftware.Steam/.local/share/Steam"),
                               Home() + QStringLiteral("/.var/app/com.valvesoftware.Steam/data/Steam")};
    QStringList libraries;
    for (const QString& root : roots) {
        libraries.append(root);
        for (const char* vdf : {"/steamapps/libraryfolders.vdf", "/config/libraryfolders.vdf"}) {
            QFile file(root + QLatin1String(vdf));
            if (file.size() > kMaxSettingsFile || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
                continue;
            }
            while (!file.atEnd()) {
                const QRegularExpressionMatch match = pathLine.match(QString::fromUtf8(file.readLine()));
                if (match.hasMatch()) {
                    libraries.append(match.captured(1).replace(QStringLiteral("\\\\"), QStringLiteral("\\")));
                }
            }
        }
    }
    return libraries;
}

bool HoldsGame(const QString& prefix)
{
    UseWinePrefix(prefix.toLocal8Bit().toStdString());
    return GameRegistry::RegKeyExists(regapi::LocalMachine(), kGameRegistryKey);
}

}  // namespace

QStringList CandidatePrefixes()
{
    QStringList places;
    if (const QString env = qEnvironmentVariable("WINEPREFIX"); !env.isEmpty()) {
        places.append(env);
    }
    places.append(Home() + QStringLiteral("/.wine"));
    places.append(SubFolders(Home() + QStringLiteral("/Games")));
    places.append(LutrisGamePrefixes());
    const QString data = XdgFolder("XDG_DATA_HOME", QStringLiteral("/.local/share"));
    places.append(SubFolders(data + QStringLiteral("/bottles/bottles")));
    places.append(SubFolders(Home() + QStringLiteral("/.var/app/com.usebottles.bottles/data/bottles/bottles")));
    places.append(SubFolders(Home() + QStringLiteral("/.PlayOnLinux/wineprefix")));
    for (const QString& library : SteamLibraries()) {
        for (const QString& game : SubFolders(library + QStringLiteral("/steamapps/compatdata"))) {
            places.append(game + QStringLiteral("/pfx"));
        }
    }

    QStringList prefixes;
    QStringList seen;
    for (const QString& place : places) {
        const QFileInfo info(place);
        const QString canonical = info.canonicalFilePath();
        if (!info.isDir() || seen.contains(canonical)) {
            continue;
        }
        seen.append(canonical);
        prefixes.append(QDir::cleanPath(info.absoluteFilePath()));
    }
    return prefixes;
}

PrefixSearch FindGamePrefix()
{
    const std::string inUse = ChosenWinePrefix();
    PrefixSearch search;
    for (const QString& prefix : CandidatePrefixes()) {
        search.looked.append(prefix);
        if (HoldsGame(prefix)) {
            search.prefix = prefix;
            break;
        }
    }
    UseWinePrefix(inUse);
    return search;
}

QString PrefixHolding(const QString& hostPath)
{
    QDir dir(QFileInfo(hostPath).absoluteFilePath());
    do {
        if (QFileInfo(dir.filePath(QStringLiteral("dosdevices"))).isDir()) {
            return dir.absolutePath();
        }
    } while (dir.cdUp());
    return {};
}

}  // namespace tvx
