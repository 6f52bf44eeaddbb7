// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameSearch.h"

#include "app/GameRegistry.h"
#include "platform/GameFolders.h"
#include "platform/RegularFile.h"
#include "platform/WinePrefix.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>
#include <vector>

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

// A launcher's settings file, read through the one bounded reader: a FIFO or a
// device in its place is passed over, never waited on. Empty when it cannot
// be read: a settings file, not a place the game must be.
QStringList SettingsLines(const QString& path)
{
    QByteArray bytes;
    if (ReadRegularFile(QFile::encodeName(path).toStdString(), kMaxSettingsFile, bytes) != ReadFailure::None) {
        return {};
    }
    return QString::fromUtf8(bytes).split(QLatin1Char('\n'));
}

// Lutris keeps each game in a YAML file; its prefix is the value of a "prefix:" key.
QStringList LutrisGamePrefixes()
{
    static const QRegularExpression prefixLine(QStringLiteral("^\\s*prefix:\\s*(\\S.*)$"));
    const QDir games(XdgFolder("XDG_CONFIG_HOME", QStringLiteral("/.config")) + QStringLiteral("/lutris/games"));
    QStringList prefixes;
    for (const QString& name : games.entryList({QStringLiteral("*.yml")}, QDir::Files, QDir::Name)) {
        for (const QString& line : SettingsLines(games.filePath(name))) {
            const QRegularExpressionMatch match = prefixLine.match(line.trimmed());
            if (match.hasMatch()) {
                prefixes.append(ExpandHome(Unquoted(match.captured(1))));
            }
        }
    }
    return prefixes;
}

QStringList SteamRoots()
{
    const QString data = XdgFolder("XDG_DATA_HOME", QStringLiteral("/.local/share"));
    return {Home() + QStringLiteral("/.steam/steam"), data + QStringLiteral("/Steam"),
            Home() + QStringLiteral("/.var/app/com.valvesoftware.Steam/.local/share/Steam"),
            Home() + QStringLiteral("/.var/app/com.valvesoftware.Steam/data/Steam")};
}

// The Steam libraries a Steam installation names in its libraryfolders.vdf.
QStringList SteamLibrariesOf(const QString& root)
{
    static const QRegularExpression pathLine(QStringLiteral("^\\s*\"path\"\\s*\"(.*)\"\\s*$"));
    QStringList libraries;
    for (const char* vdf : {"/steamapps/libraryfolders.vdf", "/config/libraryfolders.vdf"}) {
        for (const QString& line : SettingsLines(root + QLatin1String(vdf))) {
            const QRegularExpressionMatch match = pathLine.match(line.trimmed());
            if (match.hasMatch()) {
                libraries.append(match.captured(1).replace(QStringLiteral("\\\\"), QStringLiteral("\\")));
            }
        }
    }
    return libraries;
}

QStringList ProtonPrefixes(const QStringList& libraries)
{
    QStringList prefixes;
    for (const QString& library : libraries) {
        for (const QString& game : SubFolders(library + QStringLiteral("/steamapps/compatdata"))) {
            prefixes.append(game + QStringLiteral("/pfx"));
        }
    }
    return prefixes;
}

bool HoldsGame(const QString& prefix)
{
    UseWinePrefix(prefix.toLocal8Bit().toStdString());
    return GameRegistry::RegKeyExists(regapi::LocalMachine(), kGameRegistryKey);
}

// The places to look, a launcher at a time: a launcher's folders and files are
// looked at only once the search gets to it, so a game found in $WINEPREFIX
// reads nothing of Lutris or Steam.
std::vector<std::function<QStringList()>> PlaceGroups()
{
    const QString data = XdgFolder("XDG_DATA_HOME", QStringLiteral("/.local/share"));
    std::vector<std::function<QStringList()>> groups = {
        [] {
            const QString env = qEnvironmentVariable("WINEPREFIX");
            return env.isEmpty() ? QStringList() : QStringList{env};
        },
        [] { return QStringList{Home() + QStringLiteral("/.wine")}; },
        [] { return SubFolders(Home() + QStringLiteral("/Games")); },
        LutrisGamePrefixes,
        [data] { return SubFolders(data + QStringLiteral("/bottles/bottles")); },
        [] { return SubFolders(Home() + QStringLiteral("/.var/app/com.usebottles.bottles/data/bottles/bottles")); },
        [] { return SubFolders(Home() + QStringLiteral("/.PlayOnLinux/wineprefix")); },
    };
    for (const QString& root : SteamRoots()) {
        groups.emplace_back([root] { return ProtonPrefixes({root}); });
        groups.emplace_back([root] { return ProtonPrefixes(SteamLibrariesOf(root)); });
    }
    return groups;
}

// Walks the candidates in order, each existing folder once, until visit says stop.
void WalkCandidates(const std::function<bool(const QString&)>& visit)
{
    QStringList seen;
    for (const auto& group : PlaceGroups()) {
        for (const QString& place : group()) {
            const QFileInfo info(place);
            const QString canonical = info.canonicalFilePath();
            if (!info.isDir() || seen.contains(canonical)) {
                continue;
            }
            seen.append(canonical);
            if (!visit(QDir::cleanPath(info.absoluteFilePath()))) {
                return;
            }
        }
    }
}

}  // namespace

QStringList CandidatePrefixes()
{
    QStringList prefixes;
    WalkCandidates([&](const QString& prefix) {
        prefixes.append(prefix);
        return true;
    });
    return prefixes;
}

PrefixSearch FindGamePrefix()
{
    const std::string inUse = ChosenWinePrefix();
    PrefixSearch search;
    WalkCandidates([&](const QString& prefix) {
        search.looked.append(prefix);
        if (HoldsGame(prefix)) {
            search.prefix = prefix;
            return false;
        }
        return true;
    });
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
