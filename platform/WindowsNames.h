// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace tvx {

// Why Windows cannot open a file by this path (folders separated by "/" or "\",
// a drive letter at the front allowed), naming the part at fault; empty when it
// can. Windows refuses a name holding ? * " < > | : or a control character
// (CreateFile fails with "The filename, directory name, or volume label syntax
// is incorrect"), takes a name ending in a dot or a blank for the name without
// them, and opens the device for CON, PRN, AUX, NUL, COM1-COM9 and LPT1-LPT9,
// with or without an extension.
QString WindowsPathProblem(QStringView path);

// A file name Windows opens as itself: each character it refuses becomes "_",
// trailing dots and blanks go, and a device name gets a "_" in front.
QString SafeWindowsName(QStringView fileName);

// The short (8.3) form of an existing file's path on Windows, which an ANSI
// program can open whatever the characters of its long name; empty where the
// volume keeps none, and on other systems.
QString WindowsShortPath(const QString& path);

}  // namespace tvx
