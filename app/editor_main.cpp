/*
 * Starts the editor with one window and runs it until the event loop ends.
 */
#include "app/AppInfo.h"
#include "ui/Form1.h"
#include "ui/QtDialogBackend.h"
#include "ui/Resources.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(tvx::kAppTitle);
    QApplication::setApplicationVersion(tvx::VersionText());
    tvx::InitUiResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tvx-playlist-editor.svg")));

    tvx::QtDialogBackend dialogs;
    tvx::Form1 form(dialogs);
    // The window takes the backend when built, so its parent can be set only afterwards.
    dialogs.setParent(&form);
    if (!form.Load()) {
        return 1;
    }
    form.show();
    return QApplication::exec();
}
