#include "platform/FileError.h"

#include <QDir>

#include <cstring>

namespace tvx {

FileError::FileError(const QString& file, const QString& reason)
    : std::runtime_error(QStringLiteral("%1: %2").arg(file, reason).toStdString()),
      file_(file),
      message_(QStringLiteral("%1: %2").arg(file, reason))
{
}

QString SystemErrorText(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));  // NOLINT(concurrency-mt-unsafe)
}

}  // namespace tvx
