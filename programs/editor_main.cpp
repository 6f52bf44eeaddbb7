// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppInfo.h"
#include "app/Cli.h"
#include "app/Translations.h"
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

// The options the editor reads itself; Qt's own are taken by QApplication.
struct EditorOptions {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QCoreApplication::translate("tvx::EditorCommandLine", "Show this help.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QCoreApplication::translate("tvx::EditorCommandLine", "Show the version.")};
    QCommandLineOption language{
        QStringLiteral("lang"),
        QCoreApplication::translate("tvx::EditorCommandLine",
                                    "Show the editor in this language (de, fr, en), not the system's."),
        QCoreApplication::translate("tvx::EditorCommandLine", "CODE")};
    QCommandLineOption quitWhenShown{
        QStringLiteral("quit-when-shown"),
        QCoreApplication::translate("tvx::EditorCommandLine",
                                    "Quit once the window has first painted, before files given are read (install "
                                    "checks, timings).")};
    QCommandLineOption verbose{
        QStringLiteral("verbose"),
        QCoreApplication::translate("tvx::EditorCommandLine",
                                    "Show Qt's notes about the desktop (sound server, runtime folder).")};

    void AddTo(QCommandLineParser& parser) const
    {
        parser.setApplicationDescription(QCoreApplication::translate(
            "tvx::EditorCommandLine", "Playlist editor for the MP3 player scripts of Tribes 2."));
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(language);
        parser.addPositionalArgument(
            QStringLiteral("files"),
            QCoreApplication::translate("tvx::EditorCommandLine",
                                        "Playlists (.tvl, .t3u) to load, M3U or PLS playlists to import, MP3 "
                                        "files or folders to add."),
            QCoreApplication::translate("tvx::EditorCommandLine", "[files...]"));
        parser.addOption(quitWhenShown);
        parser.addOption(verbose);
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(tvx::kAppTitle);
    QCoreApplication::setApplicationVersion(tvx::VersionText());

    // --help and --version are answered before the window system is asked for,
    // so they work without a display.
    QStringList early;
    for (int i = 0; i < argc; ++i) {
        early.append(QString::fromLocal8Bit(argv[i]));
    }
    const QString language = tvx::TakeLanguageOption(early);
    const auto asked = [&early](const QStringList& names) {
        for (const QString& name : names) {
            const QString dashed = (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
            if (early.mid(1).contains(dashed)) {
                return true;
            }
        }
        return false;
    };
    if (asked({QStringLiteral("h"), QStringLiteral("help")})) {
        const QCoreApplication core(argc, argv);
        tvx::InstallTranslations(language);
        QCommandLineParser parser;
        EditorOptions().AddTo(parser);
        std::printf("%s",
                    qPrintable(parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                         QStringLiteral("tvx-playlist-editor"))));
        return 0;
    }
    if (asked({QStringLiteral("v"), QStringLiteral("version")})) {
        std::printf("tvx-playlist-editor %s\n", qPrintable(tvx::VersionText()));
        return 0;
    }

    if (!asked({QStringLiteral("verbose")}) && qEnvironmentVariableIsEmpty("QT_LOGGING_RULES")) {
        qtHandler = qInstallMessageHandler(QuietDesktopNotes);
    }

    // QApplication takes Qt's own options (-style, -platform, -reverse...) out of
    // the arguments before the editor reads the rest.
    QApplication app(argc, argv);
    tvx::InstallTranslations(language);
    QCommandLineParser parser;
    const EditorOptions options;
    options.AddTo(parser);
    QStringList arguments = QCoreApplication::arguments();
    tvx::TakeLanguageOption(arguments);
    if (!parser.parse(arguments)) {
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
    // The window paints before the rest of start-up runs (finding the game, the
    // folders, the sound system): a timing of the first paint stops there.
    if (parser.isSet(options.quitWhenShown)) {
        tvx::QuitAfterFirstPaint(form);
    }
    form.LoadWindow();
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
    if (!parser.isSet(options.quitWhenShown) && !paths.isEmpty()) {
        tvx::AfterFirstPaint(form, [&form, paths] { form.OpenPaths(paths); });
    }
    form.show();
    return QApplication::exec();
}
