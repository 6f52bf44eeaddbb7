// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileError.h"

#include <QDir>

#include <cstring>

namespace tvx {

namespace {
QString MessageText(const QString& file, const QString& reason)
{
    return file.isEmpty() ? reason : QStringLiteral("%1: %2").arg(file, reason);
}
}  // namespace

FileError::FileError(const QString& file, const QString& reason)
    : std::runtime_error(MessageText(file, reason).toStdString()), file_(file), message_(MessageText(file, reason))
{ }

QString SystemErrorText(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));  // NOLINT(concurrency-mt-unsafe)
}

}  // namespace tvx
