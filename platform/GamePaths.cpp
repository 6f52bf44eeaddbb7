#include "platform/GamePaths.h"

#include "platform/WinePrefix.h"

#include <QDir>
#include <QFileInfo>

namespace tvx {

QString JoinGamePath(const QString& folder, const QString& fileName)
{
    if (folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/'))) {
        return folder + fileName;
    }
    return folder + QLatin1Char('\\') + fileName;
}

bool HasDriveLetter(const QString& path)
{
    return path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].isLetter() && path[0].unicode() < 0x80;
}

bool IsGamePath(const QString& path)
{
    return HasDriveLetter(path) || path.startsWith(QLatin1Char('\\'));
}

HostPath HostPathOfTyped(const QString& text)
{
    return IsGamePath(text) ? ToHostPath(GamePath(text)) : HostPath(text);
}

HostPath ToHostPath(const GamePath& path)
{
    return GamePathResolver().ToHost(path);
}

GamePath ToGamePath(const HostPath& hostPath)
{
    return GamePathResolver().ToGame(hostPath);
}

#ifdef Q_OS_WIN

GamePathResolver::GamePathResolver() = default;

HostPath GamePathResolver::ToHost(const GamePath& path) const
{
    return HostPath(path.text());
}

GamePath GamePathResolver::ToGame(const HostPath& hostPath) const
{
    return GamePath(QDir::toNativeSeparators(hostPath.text()));
}

#else

namespace {

// Wine tries a path as written, then matches each missing component without
// regard to case. A component that matches nothing is kept as written, so a file
// about to be created still gets its name.
QString ResolveCaseInsensitively(const QString& base, const QStringList& components)
{
    QString resolved = base;
    for (qsizetype i = 0; i < components.size(); ++i) {
        const QString& component = components[i];
        const QString exact = resolved + QLatin1Char('/') + component;
        if (QFileInfo::exists(exact) || component == QLatin1String(".") || component == QLatin1String("..")) {
            resolved = exact;
            continue;
        }
        const QStringList entries =
            QDir(resolved).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        QString match;
        for (const QString& entry : entries) {
            if (entry.compare(component, Qt::CaseInsensitive) == 0) {
                match = entry;
                break;
            }
        }
        if (match.isEmpty()) {
            for (qsizetype rest = i; rest < components.size(); ++rest) {
                resolved += QLatin1Char('/') + components[rest];
            }
            return resolved;
        }
        resolved += QLatin1Char('/') + match;
    }
    return resolved;
}

QString HostText(const QString& dosDevices, const QString& path)
{
    if (!HasDriveLetter(path)) {
        if (!IsGamePath(path)) {
            return path;
        }
        QString host = path;
        host.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return host;
    }
    const QString drive = dosDevices + QLatin1Char('/') + path[0].toLower() + QLatin1Char(':');
    QString rest = path.mid(2);
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList components = rest.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString base = QFileInfo(drive).canonicalFilePath();
    if (base.isEmpty()) {
        base = drive;
    }
    if (base == QLatin1String("/")) {
        base.clear();  // components are joined with a leading "/"
    }
    const QString asWritten = base + QLatin1Char('/') + components.join(QLatin1Char('/'));
    if (components.isEmpty()) {
        return base.isEmpty() ? QStringLiteral("/") : base;
    }
    if (QFileInfo::exists(asWritten)) {
        return asWritten;
    }
    return ResolveCaseInsensitively(base, components);
}

QString GameText(const QString& dosDevices, const QString& hostPath)
{
    if (HasDriveLetter(hostPath)) {
        return hostPath;
    }
    const QFileInfo info(hostPath);
    QString absolute = info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
    if (absolute.isEmpty()) {
        absolute = QDir::cleanPath(info.absoluteFilePath());
    }

    QChar bestLetter;
    qsizetype bestLength = -1;
    const QDir devices(dosDevices);
    const QStringList names = devices.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (name.size() != 2 || name[1] != QLatin1Char(':') || !name[0].isLetter()) {
            continue;  // "c::" and the like are raw devices, not drives
        }
        const QString target = QFileInfo(devices.filePath(name)).canonicalFilePath();
        if (target.isEmpty()) {
            continue;
        }
        const bool holds =
            absolute == target || target == QLatin1String("/") || absolute.startsWith(target + QLatin1Char('/'));
        if (holds && target.size() > bestLength) {
            bestLength = target.size();
            bestLetter = name[0].toUpper();
        }
    }
    if (bestLength < 0) {
        QString game = absolute;
        game.replace(QLatin1Char('/'), QLatin1Char('\\'));
        return game;
    }
    QString rest = bestLength == 1 ? absolute.mid(1) : absolute.mid(bestLength + 1);
    rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return QString(bestLetter) + QStringLiteral(":\\") + rest;
}

}  // namespace

GamePathResolver::GamePathResolver() : dosDevices_(QString::fromLocal8Bit(WinePrefix()) + QStringLiteral("/dosdevices"))
{ }

HostPath GamePathResolver::ToHost(const GamePath& path) const
{
    return HostPath(HostText(dosDevices_, path.text()));
}

GamePath GamePathResolver::ToGame(const HostPath& hostPath) const
{
    return GamePath(GameText(dosDevices_, hostPath.text()));
}

#endif

}  // namespace tvx
