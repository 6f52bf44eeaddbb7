// SPDX-License-Identifier: GPL-3.0-or-later
#include "tracks/TagNames.h"

#include "tracks/TagLibTags.h"

#include <QFileInfo>

#ifdef TVX_TAG_READER_MODULE
#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#endif

namespace tvx {

namespace {

#ifdef TVX_TAG_READER_MODULE
// The folder of the running program. The test programs have no application
// object, and Linux says it all the same.
QString ProgramFolder()
{
#ifdef Q_OS_LINUX
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
#else
    return QCoreApplication::applicationDirPath();
#endif
}
#endif

// TagLib's reader; null where it cannot be loaded, and every file then reads as
// one without tags.
ReadTagsFunction LoadTagReader()
{
#ifdef TVX_TAG_READER_MODULE
    // In the program's own library folder, found from the program's folder (the
    // build puts it there the same way): no other place, where someone else
    // could put a library. Once loaded it stays for the program's life.
    QLibrary module(
        QDir(ProgramFolder()).filePath(QStringLiteral(TVX_TAG_READER_MODULE_DIR "/" TVX_TAG_READER_MODULE_FILE)));
    if (module.load()) {
        if (auto* read = reinterpret_cast<ReadTagsFunction>(module.resolve(kReadTags))) {
            return read;
        }
    }
    // An installation without its tag reader is broken: said once, where a
    // user starting the program from a terminal or a log sees it.
    qWarning("%s",
             qUtf8Printable(QCoreApplication::translate("tvx::TagNames", "Tags cannot be read: %1: %2")
                                .arg(QDir::toNativeSeparators(module.fileName()), module.errorString())));
    return nullptr;
#else
    return &tvx_read_tags;
#endif
}

}  // namespace

TagInfo ReadTags(const QString& hostFile)
{
    // Only regular files: a FIFO or a device would block the read or never end.
    if (hostFile.isEmpty() || !QFileInfo(hostFile).isFile()) {
        return {};
    }
    // Loaded on the first read, by whichever thread asks first; the others wait.
    static const ReadTagsFunction read = LoadTagReader();
    TagInfo info;
    if (read != nullptr) {
        read(&hostFile, &info);
    }
    return info;
}

}  // namespace tvx
