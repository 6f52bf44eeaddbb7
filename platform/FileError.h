// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <stdexcept>

namespace tvx {

// A failure the user must hear of: the message names the file and the reason
// (the reason alone where no file is known).
class FileError : public std::runtime_error {
public:
    FileError(const QString& file, const QString& reason);

    const QString& message() const { return message_; }
    const QString& file() const { return file_; }

private:
    QString file_;
    QString message_;
};

// The text of the operating system's error number, as strerror gives it; safe
// on any thread.
QString SystemErrorText(int errorNumber);

}  // namespace tvx
