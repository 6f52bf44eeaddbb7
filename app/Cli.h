#pragma once

#include <QStringList>
#include <QTextStream>

namespace tvx {

// The command-line tool: "where", "convert" and "show". Gives the exit status:
// 0 done, 1 failed (with a message on err), 2 a usage error.
int RunCli(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace tvx
