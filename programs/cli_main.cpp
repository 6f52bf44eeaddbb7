#include "app/Cli.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    const QCoreApplication app(argc, argv);
    // Standard output as a device of its own, so that convert can write a
    // playlist's bytes to it and every failed write is seen.
    QFile outFile;
    if (!outFile.open(1, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
        std::fputs("tvx-playlist: standard output is not open\n", stderr);
        return 1;
    }
    QTextStream out(&outFile);
    QTextStream err(stderr);
    QList<QByteArray> raw;
    for (int i = 1; i < argc; ++i) {
        raw.append(QByteArray(argv[i]));
    }
    int status = tvx::CheckArgumentNames(raw, err);
    if (status == 0) {
        status = tvx::RunCli(QCoreApplication::arguments().mid(1), out, err);
    }
    out.flush();
    if (out.status() != QTextStream::Ok && status == 0) {
        err << "standard output: " << outFile.errorString() << '\n';
        status = 1;
    }
    err.flush();
    return status;
}
