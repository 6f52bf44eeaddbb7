// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include "app/GameFolderSetting.h"
#include "app/GameRegistry.h"
#include "app/GameSearch.h"
#include "app/Settings.h"
#include "platform/FileError.h"
#include "platform/GameFolders.h"
#include "platform/GamePaths.h"
#include "platform/WinePrefix.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tvx {

namespace {

// gameBase set: the save folder, and the player-script folder made when asked.
void FixSaveFolder(const FileSystem& fileSystem, bool createFolders, StartupResult& result)
{
    result.saveDir = result.gameBase + kPlayerScriptFolder;
    if (!createFolders || fileSystem.FolderExists(result.saveDir)) {
        return;
    }
    if (!fileSystem.FolderExists(result.gameBase)) {
        result.warning = FileError(result.gameBase.text(),
                                   QCoreApplication::translate("tvx::Startup", "the game's base folder does not exist"))
                             .message();
        return;
    }
    try {
        fileSystem.CreateFolder(result.saveDir);
    } catch (const FileError& error) {
        result.warning = error.message();
    }
}

// A chosen folder that still holds the game; false when there is none.
bool UseChosenFolder(StartupResult& result)
{
    const QString chosen = ChosenGameFolder();
    if (chosen.isEmpty()) {
        return false;
    }
    const HostPath base = BaseFolderOf(HostPath(chosen));
    if (base.isEmpty()) {
        result.warning = FileError(chosen,
                                   QCoreApplication::translate("tvx::Startup",
                                                               "the chosen game folder no longer holds the game's base "
                                                               "folder; the game is looked for as without it"))
                             .message();
        return false;
    }
#ifndef Q_OS_WIN
    // A game inside a Wine prefix maps its drives through that prefix.
    result.prefix = PrefixHolding(base.text());
    UseWinePrefix(result.prefix.toLocal8Bit().toStdString());
    if (result.prefix.isEmpty() && QFileInfo(QString::fromLocal8Bit(WinePrefix())).isDir()) {
        result.prefix = QString::fromLocal8Bit(WinePrefix());  // its drives still map the folder
    }
#endif
    result.gameFound = true;
    result.chosenFolder = chosen;
    QString gameBase = ToGamePath(base).text();
    while (gameBase.endsWith(QLatin1Char('\\')) && gameBase.size() > 3) {
        gameBase.chop(1);
    }
    result.gameBase = GamePath(gameBase);
    return true;
}

}  // namespace

StartupResult RunStartup(const FileSystem& fileSystem, bool createFolders)
{
    StartupResult result;
    // Settings that cannot be read are said once, whatever else is found.
    result.warning = Settings::Problem();
    if (UseChosenFolder(result)) {
        FixSaveFolder(fileSystem, createFolders, result);
        return result;
    }
#ifndef Q_OS_WIN
    const PrefixSearch search = FindGamePrefix();
    result.looked = search.looked;
    UseWinePrefix(search.prefix.toLocal8Bit().toStdString());
    result.prefix = QString::fromLocal8Bit(WinePrefix());
#endif
    const regapi::Key root = regapi::LocalMachine();
    if (!GameRegistry::RegKeyExists(root, kGameRegistryKey)) {
        // No game installed: run on without game folders, and make none.
#ifndef Q_OS_WIN
        // A registry that is no regular file (a FIFO) is not read at all; say so.
        const QString registry = result.prefix + QStringLiteral("/system.reg");
        if (const QFileInfo info(registry); info.exists() && !info.isFile()) {
            result.warning =
                FileError(registry,
                          QCoreApplication::translate("tvx::Startup", "not a regular file; the registry was not read"))
                    .message();
        }
#endif
        return result;
    }
    result.gameFound = true;
    const QVariant value = GameRegistry::RegQueryValue(root, kGameRegistryKey, kGamePathValue);
    const QString path = value.typeId() == QMetaType::Int ? QString::number(value.toInt()) : value.toString();
    // The base folder must be an absolute game path ("C:\\...\\base"): a value of
    // just the program's name (or a number) would give a relative "base", and
    // the folders would be made wherever the program was started.
    const QString gameBase =
        path.size() < kProgramNameLength ? QString() : path.left(path.size() - kProgramNameLength) + kBaseFolderName;
    if (!HasDriveLetter(gameBase) || gameBase.size() < 3 ||
        (gameBase[2] != QLatin1Char('\\') && gameBase[2] != QLatin1Char('/'))) {
        result.fatalMessage = RegistryIncompleteMessage();
        return result;
    }
    result.gameBase = GamePath(gameBase);
    FixSaveFolder(fileSystem, createFolders, result);
    return result;
}

QString WhereLookedText(const StartupResult& startup)
{
#ifdef Q_OS_WIN
    Q_UNUSED(startup)
    return QCoreApplication::translate("tvx::Startup", "the Windows registry");
#else
    if (startup.looked.isEmpty()) {
        return QCoreApplication::translate(
            "tvx::Startup",
            "no Wine prefix: none at $WINEPREFIX, ~/.wine, or where Lutris, Bottles, PlayOnLinux "
            "or Steam keep theirs");
    }
    return (startup.looked.size() == 1
                ? QCoreApplication::translate("tvx::Startup", "the registry of the Wine prefix %1")
                : QCoreApplication::translate("tvx::Startup", "the registry of the Wine prefixes %1"))
        .arg(startup.looked.join(QStringLiteral(", ")));
#endif
}

}  // namespace tvx
