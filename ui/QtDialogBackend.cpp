// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtDialogBackend.h"

#include "app/AppInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>

namespace tvx {

// Asks the user through modal Qt dialogs and turns the answer into a plain value: a path, an
// index, a yes or no, or nothing when the user backs out. Opening and saving share Run. The calls
// built on exec() block in an event loop of their own until the user answers; progress is shown
// without blocking, and its caller drives it through Update.
std::optional<ChosenFile> QtDialogBackend::OpenFile(const FileRequest& request)
{
    return Run(request, false);
}

std::optional<ChosenFile> QtDialogBackend::SaveFile(const FileRequest& request)
{
    return Run(request, true);
}

std::optional<ChosenFile> QtDialogBackend::Run(const FileRequest& request, bool save)
{
    QFileDialog fileDialog(parent_, request.title);
    fileDialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile lets a save name a file that does not exist yet, while ExistingFile holds opening to
    // one that does.
    fileDialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = SplitFilters(request.filters);
    if (!filters.isEmpty()) {
        fileDialog.setNameFilters(filters);
        fileDialog.selectNameFilter(filters.contains(request.selectedFilter) ? request.selectedFilter
                                                                             : filters.first());
    }
    fileDialog.setDirectory(!request.folder.isEmpty() && QFileInfo(request.folder).isDir() ? request.folder
                                                                                           : QDir::homePath());
    // Each format has its folder: a filter chosen moves the dialog there, unless
    // the user has browsed elsewhere.
    FileRequest shown = request;
    // Read back from the dialog, since the home directory may have replaced the folder asked for
    // and FolderOnFilterChange is to be given the one really shown.
    shown.folder = fileDialog.directory().absolutePath();
    QString shownFilter = fileDialog.selectedNameFilter();
    // The locals are captured by reference: the user can change the filter only while exec() runs
    // below, and they are still alive then.
    QObject::connect(&fileDialog, &QFileDialog::filterSelected, &fileDialog, [&](const QString& chosen) {
        const QString target = FolderOnFilterChange(shown, shownFilter, chosen, fileDialog.directory().absolutePath());
        // Kept up to date even when the folder stays. Going from filter A to B and on to C passes
        // A and B the first time, B and C the second.
        shownFilter = chosen;
        if (!target.isEmpty() && QFileInfo(target).isDir()) {
            fileDialog.setDirectory(target);
        }
    });
    if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // The path gets the platform's separators. A request without filters gets an empty filter
    // back, even if the dialog has a default one of its own.
    return ChosenFile{QDir::toNativeSeparators(fileDialog.selectedFiles().constFirst()),
                      filters.isEmpty() ? QString() : fileDialog.selectedNameFilter()};
}

std::optional<QString> QtDialogBackend::ChooseFolder(const QString& title, const QString& folder)
{
    QFileDialog folderDialog(parent_, title);
    folderDialog.setFileMode(QFileDialog::Directory);
    folderDialog.setOption(QFileDialog::ShowDirsOnly);
    folderDialog.setDirectory(QFileInfo(folder).isDir() ? folder : QDir::homePath());
    if (folderDialog.exec() != QDialog::Accepted || folderDialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // Unlike the result of Run, this path keeps Qt's forward slashes.
    return folderDialog.selectedFiles().constFirst();
}

// Returns the position in choices of the button pressed, or nothing after Cancel. The buttons are
// collected in the order of the choices, so pressing the second of three gives 1.
std::optional<int> QtDialogBackend::Choose(const QString& text, const QStringList& choices)
{
    QMessageBox box(QMessageBox::Question, kAppTitle, text, QMessageBox::Cancel, parent_);
    QList<QAbstractButton*> buttons;
    for (const QString& choice : choices) {
        QPushButton* button = box.addButton(choice, QMessageBox::AcceptRole);
        if (buttons.isEmpty()) {
            box.setDefaultButton(button);
        }
        buttons.append(button);
    }
    box.exec();
    // The value exec() returns does not tell added buttons apart, so the button itself is looked
    // up. Cancel was never put in the list and gives -1.
    const qsizetype chosen = buttons.indexOf(box.clickedButton());
    return chosen < 0 ? std::nullopt : std::optional<int>(static_cast<int>(chosen));
}

void QtDialogBackend::Message(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, kAppTitle, text, QMessageBox::Ok, parent_);
    box.exec();
}

bool QtDialogBackend::Confirm(const QString& text)
{
    QMessageBox box(QMessageBox::Question, kAppTitle, text, QMessageBox::Yes | QMessageBox::No, parent_);
    // Enter alone must not confirm, so No is the default; anything but Yes counts as a refusal.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

SaveChoice QtDialogBackend::AskToSave(const QString& text)
{
    QMessageBox box(QMessageBox::Question, kAppTitle, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save: return SaveChoice::Save;
    case QMessageBox::Discard: return SaveChoice::Discard;
    // Closing the box ends here as well as Cancel, so Discard takes a deliberate click.
    default: return SaveChoice::Cancel;
    }
}

namespace {
class QtProgress : public ProgressDialog {
public:
    // The range of 0 to 0 shows a busy bar until the first Update brings a real total.
    QtProgress(const QString& text, QWidget* parent)
        : text_(text), dialog_(text, QCoreApplication::translate("tvx::QtDialogBackend", "Cancel"), 0, 0, parent)
    {
        dialog_.setWindowTitle(kAppTitle);
        dialog_.setWindowModality(Qt::WindowModal);
        // With these two left on, the dialog would reset and hide itself once the value reached
        // the maximum, though its owner may still have work to report.
        dialog_.setAutoClose(false);
        dialog_.setAutoReset(false);
        // Without this, Qt holds the dialog back for a few seconds to see whether the work is
        // short.
        dialog_.setMinimumDuration(0);
        dialog_.show();
    }

    bool Update(qsizetype done, qsizetype total) override
    {
        // The count in the label too: a bar alone does not say how far 32767 tracks are.
        dialog_.setLabelText(
            QCoreApplication::translate("tvx::QtDialogBackend", "%1\n%2 of %3", "the work, the items done, all items")
                .arg(text_)
                .arg(done)
                .arg(total));
        // The maximum goes first because the bar ignores a value beyond its range: after a total
        // of 100, a report of 150 of 200 would otherwise be lost.
        dialog_.setMaximum(static_cast<int>(total));
        // For a modal dialog setValue also processes events. That lets a click on Cancel arrive
        // before the check below, and it means other slots can run inside Update.
        dialog_.setValue(static_cast<int>(done));
        return !dialog_.wasCanceled();
    }

private:
    QString text_;
    QProgressDialog dialog_;
};
}  // namespace

// The caller owns the result, and destroying it takes the dialog away.
std::unique_ptr<ProgressDialog> QtDialogBackend::ShowProgress(const QString& text)
{
    return std::make_unique<QtProgress>(text, parent_);
}

}  // namespace tvx
