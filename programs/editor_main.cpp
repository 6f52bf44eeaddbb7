// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppInfo.h"
#include "app/Cli.h"
#include "ui/FirstPaint.h"
#include "ui/MainWindow.h"
#include "ui/QtDialogBackend.h"
#include "ui/Resources.h"
#include "ui/SystemFont.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include <cstdio>

namespace {

QtMessageHandler qtHandler = nullptr;

// Qt's notes about the desktop the editor runs on (no runtime folder, no sound
// server) say nothing the user can act on: they are shown with --verbose, or
// when QT_LOGGING_RULES asks for logging of its own.
void QuietDesktopNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool note = type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg;
    const QLatin1StringView category(context.category != nullptr ? context.category : "");
    if (note &&
        (message.startsWith(QLatin1String("QStandardPaths: ")) || message.contains(QLatin1String("PulseAudio")) ||
         message.contains(QLatin1String("pa_context")) || category.startsWith(QLatin1String("qt.multimedia")))) {
        return;
    }
    qtHandler(type, context, message);
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(tvx::kAppTitle);
    QCoreApplication::setApplicationVersion(tvx::VersionText());

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Playlist editor for the MP3 player scripts of Tribes 2."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("files"),
                                 QStringLiteral("Playlists (.tvl, .t3u) to load, M3U or PLS playlists to import, "
                                                "MP3 files or folders to add."),
                                 QStringLiteral("[files...]"));
    const QCommandLineOption quitWhenShown(
        QStringLiteral("quit-when-shown"),
        QStringLiteral("Quit once the window has first painted, before files given are read (install checks, "
                       "timings)."));
    parser.addOption(quitWhenShown);
    const QCommandLineOption verbose(
        QStringLiteral("verbose"), QStringLiteral("Show Qt's notes about the desktop (sound server, runtime folder)."));
    parser.addOption(verbose);
    // --help and --version are answered before the window system is asked for,
    // so they work without a display.
    QStringList early;
    for (int i = 0; i < argc; ++i) {
        early.append(QString::fromLocal8Bit(argv[i]));
    }
    const auto asked = [&early](const QCommandLineOption& option) {
        for (const QString& name : option.names()) {
            const QString dashed = (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
            if (early.mid(1).contains(dashed)) {
                return true;
            }
        }
        return false;
    };
    if (asked(help)) {
        std::printf("%s",
                    qPrintable(parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                         QStringLiteral("tvx-playlist-editor"))));
        return 0;
    }
    if (asked(version)) {
        std::printf("tvx-playlist-editor %s\n", qPrintable(tvx::VersionText()));
        return 0;
    }

    if (!asked(verbose) && qEnvironmentVariableIsEmpty("QT_LOGGING_RULES")) {
        qtHandler = qInstallMessageHandler(QuietDesktopNotes);
    }

    // QApplication takes Qt's own options (-style, -platform, -reverse...) out of
    // the arguments before the editor reads the rest.
    QApplication app(argc, argv);
    if (!parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        return 2;
    }
    QApplication::setDesktopFileName(QStringLiteral("tvx-playlist-editor"));
    tvx::UseSystemDialogFont();
    tvx::InitUiResources();
    QApplication::setWindowIcon(tvx::UiIcon(QStringLiteral("tvx-playlist-editor")));

    tvx::QtDialogBackend dialogs;
    tvx::MainWindow form(dialogs);
    dialogs.setParent(&form);
    if (!form.Load()) {
        return 1;
    }
    // A name that is no valid text would open another file: it is left out, and
    // the user told.
    QList<QByteArray> raw;
    for (int i = 1; i < argc; ++i) {
        raw.append(QByteArray(argv[i]));
    }
    QStringList unfaithful;
    const QStringList nameErrors = tvx::ArgumentNameErrors(raw, &unfaithful);
    QStringList paths = parser.positionalArguments();
    paths.removeIf([&unfaithful](const QString& path) { return unfaithful.contains(path); });
    for (const QString& error : nameErrors) {
        dialogs.Message(error);
    }
    // The window is there before a list given to it is read: a long one shows
    // its progress in it.
    if (parser.isSet(quitWhenShown)) {
        tvx::QuitAfterFirstPaint(form);
    } else if (!paths.isEmpty()) {
        tvx::AfterFirstPaint(form, [&form, paths] { form.OpenPaths(paths); });
    }
    form.show();
    return QApplication::exec();
}
