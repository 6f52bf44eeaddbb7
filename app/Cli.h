// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTextStream>

namespace tvx {

// The command-line tool: "where", "convert" and "show". Gives the exit status:
// 0 done, 1 failed (with a message on err), 2 a usage error.
int RunCli(const QStringList& arguments, QTextStream& out, QTextStream& err);

// The arguments as the system gave them: one that does not survive the way to
// text and back (a file name that is not valid in the system's encoding) would
// name another file, so it is refused with status 1. Gives 0 when all are sound.
int CheckArgumentNames(const QList<QByteArray>& arguments, QTextStream& err);
// The messages for such arguments, one for each, and their text in unfaithful.
QStringList ArgumentNameErrors(const QList<QByteArray>& arguments, QStringList* unfaithful = nullptr);

}  // namespace tvx
