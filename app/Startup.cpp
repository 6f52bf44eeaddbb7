#include "app/Startup.h"

#include "app/GameFolders.h"
#include "app/basRegistry.h"
#include "platform/FileError.h"

namespace tvx {

StartupResult RunStartup(const FileSystem& fileSystem, bool createFolders)
{
    StartupResult result;
    const regapi::Key root = regapi::LocalMachine();
    if (!basRegistry::RegKeyExists(root, kGameRegistryKey)) {
        // No game installed: run on without game folders, and make none.
        return result;
    }
    result.gameFound = true;
    const QVariant value = basRegistry::RegQueryValue(root, kGameRegistryKey, kGamePathValue);
    const QString path = value.typeId() == QMetaType::Int ? QString::number(value.toInt()) : value.toString();
    if (path.size() < kProgramNameLength) {
        result.fatalMessage = kRegistryIncompleteMessage;
        return result;
    }
    result.homeDir = path.left(path.size() - kProgramNameLength) + kBaseFolderName;
    result.saveDir = result.homeDir + kPlayerScriptFolder;

    if (!createFolders || fileSystem.FolderExists(result.saveDir)) {
        return result;
    }
    if (!fileSystem.FolderExists(result.homeDir)) {
        result.warning = FileError(result.homeDir, QStringLiteral("the game's base folder does not exist")).message();
        return result;
    }
    try {
        fileSystem.CreateFolder(result.saveDir);
    } catch (const FileError& error) {
        result.warning = error.message();
    }
    return result;
}

}  // namespace tvx
