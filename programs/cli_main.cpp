// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Cli.h"
#include "platform/WindowsHeaders.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

#ifdef _WIN32
// A Windows console shows text in its own code page, not the UTF-8 that the
// tool writes: the text goes to it as UTF-16 through WriteConsoleW, which shows
// every character the console's font has.
class ConsoleDevice : public QIODevice {
public:
    explicit ConsoleDevice(HANDLE console) : console_(console) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

protected:
    qint64 readData(char* /*data*/, qint64 /*maxSize*/) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        // The decoder keeps a character split between two writes for the next.
        const QString text = decoder_.decode(QByteArrayView(data, size));
        const auto* rest = reinterpret_cast<const wchar_t*>(text.utf16());
        qsizetype left = text.size();
        while (left > 0) {
            DWORD written = 0;
            const auto chunk = static_cast<DWORD>(std::min<qsizetype>(left, 16384));
            if (!WriteConsoleW(console_, rest, chunk, &written, nullptr) || written == 0) {
                return -1;
            }
            rest += written;
            left -= written;
        }
        return size;
    }

private:
    HANDLE console_;
    QStringDecoder decoder_{QStringDecoder::Utf8};
};

// The console behind a standard handle, or null when it goes to a file or pipe.
std::unique_ptr<QIODevice> ConsoleBehind(DWORD standardHandle)
{
    HANDLE handle = GetStdHandle(standardHandle);
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr || !GetConsoleMode(handle, &mode)) {
        return nullptr;
    }
    return std::make_unique<ConsoleDevice>(handle);
}
#endif

}  // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication app(argc, argv);
    // Standard output as a device of its own, so that convert can write a
    // playlist's bytes to it and every failed write is seen. On Windows it is
    // put in binary mode: the C runtime would make every LF of a playlist's CR
    // LF into CR LF, and the playlist would read back with no tracks.
    QFile outFile;
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    if (!outFile.open(1, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
        std::fputs("tvx-playlist: standard output is not open\n", stderr);
        return 1;
    }
    QIODevice* outDevice = &outFile;
    QTextStream err(stderr);
#ifdef _WIN32
    const std::unique_ptr<QIODevice> outConsole = ConsoleBehind(STD_OUTPUT_HANDLE);
    if (outConsole) {
        outDevice = outConsole.get();
    }
    const std::unique_ptr<QIODevice> errConsole = ConsoleBehind(STD_ERROR_HANDLE);
    if (errConsole) {
        err.setDevice(errConsole.get());
    }
#endif
    QTextStream out(outDevice);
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
        err << "standard output: " << outDevice->errorString() << '\n';
        status = 1;
    }
    err.flush();
    return status;
}
