// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileError.h"

#include <QDir>

#include <array>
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

namespace {
// strerror_r comes in two kinds: POSIX's answers a status and fills the buffer,
// GNU's answers the text (which may or may not be the buffer).
[[maybe_unused]] const char* ErrorTextOf(int status, const char* buffer)
{
    return status == 0 ? buffer : nullptr;
}
[[maybe_unused]] const char* ErrorTextOf(const char* text, const char* /*buffer*/)
{
    return text;
}
}  // namespace

QString SystemErrorText(int errorNumber)
{
    // Not strerror: its buffer is shared, and a batch's worker reports errors too.
    std::array<char, 256> buffer{};
#ifdef _WIN32
    const char* text = strerror_s(buffer.data(), buffer.size(), errorNumber) == 0 ? buffer.data() : nullptr;
#else
    const char* text = ErrorTextOf(strerror_r(errorNumber, buffer.data(), buffer.size()), buffer.data());
#endif
    return text != nullptr ? QString::fromLocal8Bit(text) : QStringLiteral("error %1").arg(errorNumber);
}

}  // namespace tvx
