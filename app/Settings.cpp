// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Settings.h"

#include "app/AppInfo.h"
#include "platform/FileError.h"
#include "platform/RegularFile.h"

#include <QFile>
#include <QStandardPaths>

#include <cerrno>

namespace tvx {

namespace {

// Settings are a few lines; a file this big is none of ours.
constexpr std::int64_t kMaxSettingsFile = std::int64_t{1024} * 1024;

#ifndef Q_OS_WIN
// Where QSettings keeps the native user settings of this organisation and
// application, so earlier runs' settings are found.
QString SettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + kAppTitle +
        QLatin1Char('/') + kAppTitle + QStringLiteral(".conf");
}
#endif

}  // namespace

QString Settings::Problem()
{
#ifdef Q_OS_WIN
    return {};
#else
    return ProblemOf(SettingsFile());
#endif
}

QString Settings::ProblemOf(const QString& file)
{
    const RegularFile opened(QFile::encodeName(file).toStdString(), kMaxSettingsFile);
    switch (opened.failure()) {
    case ReadFailure::None: return {};
    case ReadFailure::System:
        // Not there yet (the first run) is no problem: it is made when written.
        return opened.error() == ENOENT || opened.error() == ENOTDIR
            ? QString()
            : FileError(file, SystemErrorText(opened.error()) + QStringLiteral("; the settings were not read"))
                  .message();
    case ReadFailure::NotRegularFile:
        return FileError(file, QStringLiteral("not a regular file; the settings were not read")).message();
    case ReadFailure::TooLarge:
        return FileError(file, QStringLiteral("too large for a settings file; the settings were not read")).message();
    }
    return {};
}

Settings::Settings()
{
#ifdef Q_OS_WIN
    // The registry: no file that could stall a read.
    settings_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, kAppTitle, kAppTitle);
#else
    if (Problem().isEmpty()) {
        settings_ = std::make_unique<QSettings>(SettingsFile(), QSettings::IniFormat);
    }
#endif
}

Settings::Settings(const QString& iniFile)
{
    if (ProblemOf(iniFile).isEmpty()) {
        settings_ = std::make_unique<QSettings>(iniFile, QSettings::IniFormat);
    }
}

void Settings::sync()
{
    if (settings_) {
        settings_->sync();
    }
}

QVariant Settings::value(const QString& key) const
{
    return settings_ ? settings_->value(key) : QVariant();
}

void Settings::setValue(const QString& key, const QVariant& value)
{
    if (settings_) {
        settings_->setValue(key, value);
    }
}

void Settings::remove(const QString& key)
{
    if (settings_) {
        settings_->remove(key);
    }
}

}  // namespace tvx
