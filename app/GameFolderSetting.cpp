// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameFolderSetting.h"

#include "app/Settings.h"
#include "platform/GameFolders.h"

#include <QDir>
#include <QFileInfo>

namespace tvx {

namespace {

// Remembers one chosen host path in the program's settings and, separately, works out the base
// folder for any path given, without reading or changing the remembered one.
const QString kGameFolderKey = QStringLiteral("game/folder");

// The sub-folder of that name in any case, as Wine and Windows match names.
QString SubFolder(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // On a disk that tells case apart, "Base" and "base" can both exist; the first one listed
        // wins.
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            return dir.filePath(entry);
        }
    }
    return {};
}

}  // namespace

QString ChosenGameFolder()
{
    return Settings().value(kGameFolderKey).toString();
}

void SetChosenGameFolder(const QString& hostPath)
{
    Settings settings;
    if (hostPath.isEmpty()) {
        settings.remove(kGameFolderKey);
    } else {
        settings.setValue(kGameFolderKey, hostPath);
    }
}

HostPath BaseFolderOf(const HostPath& picked)
{
    const QFileInfo info(picked.text());
    if (info.isFile()) {
        // The picked file's own name is not checked: any file leads to the base folder beside it.
        return HostPath(SubFolder(info.absolutePath(), kBaseFolderName));
    }
    if (!info.isDir()) {
        return {};
    }
    // Tested before looking inside, so a folder named base is taken itself even when it holds
    // another base.
    if (info.fileName().compare(kBaseFolderName, Qt::CaseInsensitive) == 0) {
        return HostPath(QDir::cleanPath(info.absoluteFilePath()));
    }
    return HostPath(SubFolder(info.absoluteFilePath(), kBaseFolderName));
}

}  // namespace tvx
