#include "app/Cli.h"
#include "app/Translations.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    const QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    tvx::InstallTranslations(tvx::TakeLanguageOption(arguments));
    // Standard output as a device of its own, so that convert can write a
    // playlist's bytes to it and every failed write is seen.
    QFile outFile;
    if (!outFile.open(1, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
        std::fputs(qPrintable(QCoreApplication::translate("tvx::Cli", "tvx-playlist: standard output is not open") +
                              QLatin1Char('\n')),
                   stderr);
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
        status = tvx::RunCli(arguments.mid(1), out, err);
    }
    out.flush();
    if (out.status() != QTextStream::Ok && status == 0) {
        err << QCoreApplication::translate("tvx::Cli", "standard output: %1").arg(outFile.errorString()) << '\n';
        status = 1;
    }
    err.flush();
    return status;
}
